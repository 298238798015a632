/*
 * Saves and loads the twelve persisted figures through one table of member pointers in file order,
 * so write and read cannot disagree on the order. clear resets a record but keeps its play time
 * and its accuracy list.
 */
#include "progress/Statistics.h"

#include "platform/Saturating.h"
#include "progress/SaveBytes.h"

namespace {

// The saved fields, in file order.
constexpr std::int32_t Statistics::*PERSISTED[] = {
    &Statistics::attention, &Statistics::memory,    &Statistics::problemSolving, &Statistics::speed,
    &Statistics::playTime,  &Statistics::hits,      &Statistics::misses,         &Statistics::objectsFound,
    &Statistics::hintsUsed, &Statistics::sceneTime, &Statistics::itemsToFind,    &Statistics::score,
};
// Ties the table to PERSISTED_BYTES: 12 fields at 4 bytes make 48.
static_assert(sizeof(PERSISTED) / sizeof(PERSISTED[0]) * 4 == Statistics::PERSISTED_BYTES);

}  // namespace

void Statistics::clear() {
    const std::int32_t keptPlayTime = playTime;
    std::vector<float> keptClicks;
    // The list is swapped out rather than copied, then swapped back after the reset.
    keptClicks.swap(clicksPerObject);
    *this = Statistics();
    playTime = keptPlayTime;
    clicksPerObject.swap(keptClicks);
}

void Statistics::addPlayTime(int ms) {
    if (ms > 0) playTime = addSaturating(playTime, ms);
}

void Statistics::write(SaveGame& store) const {
    for (auto field : PERSISTED) SaveBytes::writeInt(store, this->*field);
}

bool Statistics::read(SaveGame& store) {
    // A failed read stops at once; fields read before it keep their new values.
    for (auto field : PERSISTED)
        if (!SaveBytes::readInt(store, this->*field)) return false;
    return true;
}
