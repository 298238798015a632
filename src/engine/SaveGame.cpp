/*
 * Keeps the store's entries by key: addEntry ignores a null entry and replaces an existing one,
 * and getEntry gives null for an unknown key.
 */
#include "engine/SaveGame.h"

#include "engine/SaveGameEntry.h"

SaveGame::~SaveGame() = default;

void SaveGame::addEntry(std::unique_ptr<SaveGameEntry> entry, const std::string& key) {
    if (entry) entries_[key] = std::move(entry);
}

SaveGameEntry* SaveGame::getEntry(const std::string& key) const {
    auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : found->second.get();
}
