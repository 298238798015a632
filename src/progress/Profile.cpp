/*
 * Keeps one player's settings and progress and turns them into and out of a save record. saveEntry
 * and loadEntry walk the same fields in the same order: a 15-byte name, the ints and flags through
 * SaveBytes, the reserved byte, the statistics and last the scene state. Changing one side without
 * the other shifts every later field.
 */
#include "progress/Profile.h"

#include "engine/SaveGame.h"
#include "progress/SaveBytes.h"
#include "progress/SceneCatalogue.h"

#include <algorithm>

void Profile::setMode(int mode) {
    mode_ = mode;
    // Any other mode leaves the time limit as it was.
    if (mode == MODE_NORMAL) timeLimit_ = NORMAL_TIME_LIMIT;
    if (mode == MODE_RELAX) timeLimit_ = -1;
}

void Profile::restoreCatalogueState(SceneCatalogue& catalogue) const {
    catalogue.restorePosition(savedIndex_, savedPhase_);
}

void Profile::storeCatalogueState(const SceneCatalogue& catalogue) {
    savedIndex_ = catalogue.currentIndex();
    savedPhase_ = catalogue.phase();
    // Nothing played yet: the record a fresh profile has (read back the same way).
    if (savedIndex_ == 0 && savedPhase_ == SceneCatalogue::PHASE_SCENE) savedPhase_ = 0;
}

bool Profile::unlockTimeFightIfEarned() {
    // Returns false when the flag was already set, so the caller reacts only once.
    if (timeFightUnlocked_ || !SceneCatalogue::earnsTimeFight(statistics_.playTime, savedIndex_)) return false;
    timeFightUnlocked_ = true;
    return true;
}

bool Profile::saveEntry(SaveGame& store) {
    char name[NAME_BYTES] = {};
    // A longer name is cut to 15 bytes; a shorter one is padded with the zeros from the
    // initializer, and a 15-byte name has no terminating zero.
    std::copy_n(name_.begin(), std::min<std::size_t>(name_.size(), NAME_BYTES), name);
    store.writeBytes(name, NAME_BYTES);
    SaveBytes::writeInt(store, savedIndex_);
    SaveBytes::writeInt(store, savedPhase_);
    SaveBytes::writeFlag(store, gameStarted_);
    SaveBytes::writeInt(store, mode_);
    SaveBytes::writeInt(store, timeLimit_);
    SaveBytes::writeFlag(store, timeFightUnlocked_);
    store.writeBytes(&reserved_, 1);
    SaveBytes::writeFlag(store, gameFinished_);
    statistics_.write(store);
    return sceneState_.saveEntry(store);
}

bool Profile::loadEntry(SaveGame& store) {
    // The name ends at its first zero byte or after 15 characters.
    char name[NAME_BYTES + 1] = {};
    if (!store.readBytes(name, NAME_BYTES)) return false;
    name_ = name;
    // The && chain stops at the first failed read, and fields read before it stay changed.
    return SaveBytes::readInt(store, savedIndex_) && SaveBytes::readInt(store, savedPhase_) &&
           SaveBytes::readFlag(store, gameStarted_) && SaveBytes::readInt(store, mode_) &&
           SaveBytes::readInt(store, timeLimit_) && SaveBytes::readFlag(store, timeFightUnlocked_) &&
           store.readBytes(&reserved_, 1) && SaveBytes::readFlag(store, gameFinished_) && statistics_.read(store) &&
           sceneState_.loadEntry(store);
}
