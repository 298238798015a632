/*
 * Writes and reads the saved record of an unfinished scene as a flat run of integers through
 * SaveBytes. The order is five integers, the in-progress flag, the special-item value, the item
 * count with an id and found value per item, then the reserved count and its values. saveEntry and
 * loadEntry must keep exactly this order.
 */
#include "progress/SceneState.h"

#include "engine/SaveGame.h"
#include "progress/SaveBytes.h"

// Whole-object assignment from a default record, so the timer goes back to INITIAL_TIMER, not 0.
void SceneState::reset() { *this = SceneState(); }

bool SceneState::saveEntry(SaveGame& store) {
    // Score fills both the first and the fifth slot; loadEntry throws the first away and keeps the
    // fifth.
    for (std::int32_t value : {score, hintsUsed, misses, timerValue, score}) SaveBytes::writeInt(store, value);
    SaveBytes::writeFlag(store, inProgress);
    SaveBytes::writeInt(store, specialItemEnabled);
    SaveBytes::writeInt(store, static_cast<std::int32_t>(items.size()));
    for (const Item& item : items) {
        SaveBytes::writeInt(store, item.itemId);
        SaveBytes::writeInt(store, item.found);
    }
    SaveBytes::writeInt(store, static_cast<std::int32_t>(reserved.size()));
    for (std::int32_t value : reserved) SaveBytes::writeInt(store, value);
    return true;
}

// Reads into a fresh record and keeps it only when every byte was there.
bool SceneState::loadEntry(SaveGame& store) {
    SceneState read;
    std::int32_t firstScore = 0;
    // The first slot lands in a scratch variable; read.score is taken from the fifth.
    for (std::int32_t* field : {&firstScore, &read.hintsUsed, &read.misses, &read.timerValue, &read.score})
        if (!SaveBytes::readInt(store, *field)) return false;
    std::int32_t itemCount = 0;
    if (!SaveBytes::readFlag(store, read.inProgress) || !SaveBytes::readInt(store, read.specialItemEnabled) ||
        !SaveBytes::readInt(store, itemCount))
        return false;
    // The reserved count follows the items.
    if (!SaveBytes::countFits(store, itemCount, 8) || static_cast<std::size_t>(itemCount) * 8 + 4 > store.bytesLeft())
        return false;
    // Reached only when the bytes left cover 8 per item plus 4 for the reserved count; for
    // example, 3 items need at least 28 bytes.
    read.items.resize(static_cast<std::size_t>(itemCount));
    for (Item& item : read.items)
        if (!SaveBytes::readInt(store, item.itemId) || !SaveBytes::readInt(store, item.found)) return false;
    std::int32_t reservedCount = 0;
    // The reserved count is read only after every item, matching the order saveEntry writes.
    if (!SaveBytes::readInt(store, reservedCount) || !SaveBytes::countFits(store, reservedCount, 4)) return false;
    read.reserved.resize(static_cast<std::size_t>(reservedCount));
    for (std::int32_t& value : read.reserved)
        if (!SaveBytes::readInt(store, value)) return false;
    *this = std::move(read);
    return true;
}
