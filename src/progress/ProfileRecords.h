#pragma once

#include "engine/ExtensionEntry.h"

#include <limits>
#include <optional>
#include <string>

class SaveGame;

// Records of the extension entry that are kept per profile (the score
// history, the daily bests). T has
//   static std::optional<T> fromBytes(const std::string&, int profileCount, std::string& problem),
//   std::string toBytes() const and bool empty() const.
namespace ProfileRecords {

int profileCount(const SaveGame* store);

// The record as the store holds it; empty when absent or damaged (the load
// has set a damaged one aside already).
template <class T>
T load(const SaveGame* store, const std::string& tag) {
    const ExtensionEntry* extension = ExtensionEntry::in(const_cast<SaveGame*>(store));
    const auto bytes = extension ? extension->record(tag) : std::nullopt;
    if (!bytes) return {};
    std::string problem;
    // Checked against the profiles at load; a profile deleted since may
    // still be listed until the record forgets it.
    auto value = T::fromBytes(*bytes, std::numeric_limits<int>::max(), problem);
    return value ? std::move(*value) : T{};
}

// An empty value takes the record out, so a file without one stays as it was.
template <class T>
void store(SaveGame* store, const std::string& tag, const T& value) {
    ExtensionEntry* extension = ExtensionEntry::in(store);
    if (!extension) return;
    if (value.empty()) extension->removeRecord(tag);
    else extension->setRecord(tag, value.toBytes());
}

// After a load: false, with the problem and the record's bytes, when the
// record does not read against the profiles; it is then taken out.
template <class T>
bool check(SaveGame* store, const std::string& tag, std::string& problem, std::string& damaged) {
    ExtensionEntry* extension = ExtensionEntry::in(store);
    const auto bytes = extension ? extension->record(tag) : std::nullopt;
    if (!bytes || T::fromBytes(*bytes, profileCount(store), problem)) return true;
    damaged = *bytes;
    extension->removeRecord(tag);
    return false;
}

}  // namespace ProfileRecords
