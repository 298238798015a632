#pragma once

#include "engine/SaveGameEntry.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class SaveGame;

// Everything the save file holds beyond its first six entries, in one entry
// whose key sorts after theirs, so files from before stay readable and files
// written now keep their old bytes in place. Its data is a list of records,
// each a four-letter tag, a 4-byte length and that many bytes, closed by
// "END_" with length 0. Records this version does not know are kept and
// written back unchanged. With no records the entry writes nothing at all:
// a file that ends before it is a whole file from before.
class ExtensionEntry : public SaveGameEntry {
public:
    static constexpr const char* KEY = "~EXT";
    static constexpr const char* END_TAG = "END_";
    // More records than a player could ever collect is damage, not data.
    static constexpr std::size_t MAX_RECORDS = 4096;

    bool loadEntry(SaveGame& store) override;
    bool saveEntry(SaveGame& store) override;

    // The record's bytes, if the file or this run set it.
    std::optional<std::string> record(const std::string& tag) const;
    // Replaces or adds the record; tags are four ASCII letters.
    void setRecord(const std::string& tag, std::string bytes);
    void removeRecord(const std::string& tag);

    static ExtensionEntry* in(SaveGame* store);

private:
    std::vector<std::pair<std::string, std::string>> records_;
};
