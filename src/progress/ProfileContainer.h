#pragma once

#include "engine/SaveGameEntry.h"
#include "progress/Profile.h"

#include <memory>
#include <vector>

// Every player's profile and which one is playing. It is the "PROFILES" entry
// of the settings store, which owns it.
class ProfileContainer : public SaveGameEntry {
public:
    static constexpr const char* KEY = "PROFILES";

    // The container registered in store, or null.
    static ProfileContainer* in(const SaveGame* store);

    int count() const { return static_cast<int>(profiles_.size()); }
    // Null when the index is outside the list.
    Profile* profileAt(int index) const;
    Profile* currentProfile() const { return profileAt(current_); }
    int currentIndex() const { return current_; }
    // -1 for none; no range check (currentProfile() is then null).
    void setCurrentIndex(int index) { current_ = index; }
    void add(std::unique_ptr<Profile> profile);
    // Keeps the same profile current, or none when the current one goes.
    void remove(int index);

    // Replaces the list, never appends. Counts are checked against the bytes
    // left before anything is allocated; on any failure the list stays as it was.
    bool loadEntry(SaveGame& store) override;
    bool saveEntry(SaveGame& store) override;

private:
    std::vector<std::unique_ptr<Profile>> profiles_;
    int current_ = -1;
};
