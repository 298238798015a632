#pragma once

#include "engine/SaveGameEntry.h"
#include "progress/SceneState.h"
#include "progress/Statistics.h"

#include <cstdint>
#include <string>

class SceneCatalogue;

// One player: name, catalogue position, chosen mode, what is unlocked, the
// statistics and the scene left unfinished.
class Profile : public SaveGameEntry {
public:
    static constexpr int MODE_NORMAL = 0;
    static constexpr int MODE_RELAX = 1;
    static constexpr int NORMAL_TIME_LIMIT = 300000;
    // Longer names are cut when saved.
    static constexpr int NAME_BYTES = 15;
    // The record before its scene state.
    static constexpr std::size_t FIXED_BYTES = 83;
    static constexpr std::size_t MIN_BYTES = FIXED_BYTES + SceneState::MIN_BYTES;

    bool loadEntry(SaveGame& store) override;
    bool saveEntry(SaveGame& store) override;

    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int mode() const { return mode_; }
    // Normal mode starts the countdown at 300000 ms, relax mode switches it off.
    void setMode(int mode);
    int timeLimit() const { return timeLimit_; }
    void setTimeLimit(int ms) { timeLimit_ = ms; }
    int savedIndex() const { return savedIndex_; }
    void setSavedIndex(int index) { savedIndex_ = index; }
    int savedPhase() const { return savedPhase_; }
    void setSavedPhase(int phase) { savedPhase_ = phase; }
    bool timeFightUnlocked() const { return timeFightUnlocked_; }
    void setTimeFightUnlocked(bool on) { timeFightUnlocked_ = on; }
    bool gameStarted() const { return gameStarted_; }
    void setGameStarted(bool on) { gameStarted_ = on; }
    bool gameFinished() const { return gameFinished_; }
    void setGameFinished(bool on) { gameFinished_ = on; }

    SceneState& sceneState() { return sceneState_; }
    const SceneState& sceneState() const { return sceneState_; }
    Statistics& statistics() { return statistics_; }
    const Statistics& statistics() const { return statistics_; }
    // Lives only while the program runs.
    Statistics& timeFightStatistics() { return timeFightStatistics_; }

    // Puts the catalogue where this profile left it.
    void restoreCatalogueState(SceneCatalogue& catalogue) const;
    void storeCatalogueState(const SceneCatalogue& catalogue);
    // Sets the time-fight flag when the play time or the saved position has
    // earned it; true only when it was set just now.
    bool unlockTimeFightIfEarned();

private:
    bool timeFightUnlocked_ = false;
    std::uint8_t reserved_ = 0;
    bool gameStarted_ = false;
    bool gameFinished_ = false;
    std::string name_;
    std::int32_t savedIndex_ = 0;
    std::int32_t savedPhase_ = 0;
    std::int32_t mode_ = MODE_NORMAL;
    std::int32_t timeLimit_ = -1;
    SceneState sceneState_;
    Statistics statistics_;
    Statistics timeFightStatistics_;
};
