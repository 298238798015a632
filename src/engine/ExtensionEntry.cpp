/*
 * Reads and writes the extension entry's records through the save store, each tag followed by a
 * little-endian length, and keeps them in file order for lookup, replacement and removal.
 * loadEntry clears the records first and fills them only when a whole, valid list up to the end
 * tag was read, so a failed load leaves none.
 */
#include "engine/ExtensionEntry.h"

#include "engine/SaveGame.h"

#include <algorithm>
#include <cstdint>

namespace {

// Exactly four characters, each an ASCII letter, digit or underscore, so "END_" passes too.
bool isTag(const std::string& tag) {
    return tag.size() == 4 && std::all_of(tag.begin(), tag.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
           });
}

bool readLength(SaveGame& store, std::uint32_t& length) {
    unsigned char bytes[4];
    if (!store.readBytes(bytes, 4)) return false;
    // Little-endian whatever the host order: bytes 01 00 00 00 give 1.
    length = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
             static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    return true;
}

void writeLength(SaveGame& store, std::uint32_t length) {
    const unsigned char bytes[4] = {static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8),
                                    static_cast<unsigned char>(length >> 16), static_cast<unsigned char>(length >> 24)};
    store.writeBytes(bytes, 4);
}

}  // namespace

bool ExtensionEntry::loadEntry(SaveGame& store) {
    records_.clear();
    // A file from before the extension ends here.
    if (store.bytesLeft() == 0) return true;
    std::vector<std::pair<std::string, std::string>> read;
    // A list of MAX_RECORDS records is accepted; one more record before the end tag fails the
    // load.
    while (read.size() <= MAX_RECORDS) {
        std::string tag(4, '\0');
        std::uint32_t length = 0;
        // A short read or a tag with any other character fails at once.
        if (!store.readBytes(tag.data(), 4) || !isTag(tag) || !readLength(store, length)) return false;
        if (tag == END_TAG) {
            if (length != 0) return false;
            records_ = std::move(read);
            return true;
        }
        // Checked against what is left before anything is allocated.
        if (length > store.bytesLeft()) return false;
        std::string bytes(length, '\0');
        if (!store.readBytes(bytes.data(), static_cast<int>(length))) return false;
        // A tag repeated in the file is treated as damage, since record() could only ever return
        // the first.
        if (std::any_of(read.begin(), read.end(), [&](const auto& r) { return r.first == tag; })) return false;
        read.emplace_back(std::move(tag), std::move(bytes));
    }
    return false;
}

bool ExtensionEntry::saveEntry(SaveGame& store) {
    if (records_.empty()) return true;
    for (const auto& [tag, bytes] : records_) {
        store.writeBytes(tag.data(), 4);
        writeLength(store, static_cast<std::uint32_t>(bytes.size()));
        store.writeBytes(bytes.data(), static_cast<int>(bytes.size()));
    }
    store.writeBytes(END_TAG, 4);
    writeLength(store, 0);
    return true;
}

std::optional<std::string> ExtensionEntry::record(const std::string& tag) const {
    for (const auto& [t, bytes] : records_)
        if (t == tag) return bytes;
    return std::nullopt;
}

void ExtensionEntry::setRecord(const std::string& tag, std::string bytes) {
    // The end tag is refused, since written as a record it would close the list early on load.
    if (!isTag(tag) || tag == END_TAG) return;
    for (auto& [t, b] : records_)
        if (t == tag) {
            b = std::move(bytes);
            return;
        }
    records_.emplace_back(tag, std::move(bytes));
}

void ExtensionEntry::removeRecord(const std::string& tag) {
    records_.erase(std::remove_if(records_.begin(), records_.end(), [&](const auto& r) { return r.first == tag; }),
                   records_.end());
}

// Null when the store is null; otherwise whatever entryAs gives for KEY.
ExtensionEntry* ExtensionEntry::in(SaveGame* store) { return store ? store->entryAs<ExtensionEntry>(KEY) : nullptr; }
