/*
 * Holds every profile and the index of the current one, and stores them as one save record: the
 * count, the current index, then each profile's record in order. remove keeps current_ on the same
 * profile, and loadEntry builds a fresh list before swapping it in.
 */
#include "progress/ProfileContainer.h"

#include "engine/SaveGame.h"
#include "progress/SaveBytes.h"

ProfileContainer* ProfileContainer::in(const SaveGame* store) {
    return store ? store->entryAs<ProfileContainer>(KEY) : nullptr;
}

Profile* ProfileContainer::profileAt(int index) const {
    return index >= 0 && index < count() ? profiles_[static_cast<std::size_t>(index)].get() : nullptr;
}

void ProfileContainer::add(std::unique_ptr<Profile> profile) {
    if (profile) profiles_.push_back(std::move(profile));
}

void ProfileContainer::remove(int index) {
    if (index < 0 || index >= count()) return;
    // For example, with current 3, removing index 1 makes current 2, removing 3 makes it -1, and
    // removing 5 leaves it at 3.
    if (index < current_) --current_;
    else if (index == current_) current_ = -1;
    profiles_.erase(profiles_.begin() + index);
}

bool ProfileContainer::saveEntry(SaveGame& store) {
    SaveBytes::writeInt(store, count());
    SaveBytes::writeInt(store, current_);
    bool ok = true;
    // Stops at the first profile that fails to save; the count has already been written.
    for (auto it = profiles_.begin(); ok && it != profiles_.end(); ++it) ok = (*it)->saveEntry(store);
    return ok;
}

bool ProfileContainer::loadEntry(SaveGame& store) {
    std::int32_t profileCount = 0;
    std::int32_t current = -1;
    // countFits rejects a negative count, or one whose smallest records exceed the bytes left,
    // before reserve allocates.
    if (!SaveBytes::readInt(store, profileCount) || !SaveBytes::readInt(store, current) ||
        !SaveBytes::countFits(store, profileCount, Profile::MIN_BYTES))
        return false;
    std::vector<std::unique_ptr<Profile>> loaded;
    loaded.reserve(static_cast<std::size_t>(profileCount));
    for (std::int32_t i = 0; i < profileCount; ++i) {
        auto profile = std::make_unique<Profile>();
        if (!profile->loadEntry(store)) return false;
        loaded.push_back(std::move(profile));
    }
    // The old list is swapped in only after every profile has loaded, and it is freed with loaded.
    profiles_.swap(loaded);
    // A current index that names no profile means none.
    current_ = current >= 0 && current < profileCount ? current : -1;
    return true;
}
