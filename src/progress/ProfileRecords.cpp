/*
 * Counts the profiles in the store's container, or returns zero without a store or container.
 */
#include "progress/ProfileRecords.h"

#include "progress/ProfileContainer.h"

namespace ProfileRecords {

int profileCount(const SaveGame* store) {
    const ProfileContainer* profiles = ProfileContainer::in(store);
    return profiles ? profiles->count() : 0;
}

}  // namespace ProfileRecords
