#pragma once

#include "progress/DailySceneCache.h"
#include "progress/SceneEntry.h"

#include <memory>
#include <string>
#include <vector>

class ContentResolver;
class GameState;
class MinigameFactory;
class SceneFactory;

// The game as a sequence of catalogue entries, each a scene and then maybe a
// minigame, and the rules of the three ways of playing it: normal progression
// in file order, time fight (shuffled scenes on a short clock) and quick play
// (one random scene, one random minigame). Every operation that starts
// something returns the screen to show, or null when there is nothing to show;
// with no factory set there never is.
class SceneCatalogue {
public:
    static constexpr int PHASE_SCENE = 1;
    static constexpr int PHASE_MINIGAME = 2;
    static constexpr int PHASE_COMPLETE = 3;
    static constexpr int MINIGAME_TYPES = 8;
    static constexpr int COMIC_BOOK = 7;
    static constexpr const char* TIME_FIGHT_EXCLUDED = "A02";

    explicit SceneCatalogue(std::vector<SceneEntry> entries = {});

    // Replaces the entries with the file's and resets every position. False
    // after one error line; the catalogue is then empty.
    bool load(const ContentResolver& resolver, const std::string& path);
    bool loadFailed() const { return loadFailed_; }

    // Not owned; null switches scenes or minigames off.
    void setSceneFactory(SceneFactory* factory) { sceneFactory_ = factory; }
    void setMinigameFactory(MinigameFactory* factory) { minigameFactory_ = factory; }

    const std::vector<SceneEntry>& entries() const { return entries_; }
    int count() const { return static_cast<int>(entries_.size()); }

    int currentIndex() const { return currentIndex_; }
    // No range check: every reader checks the index before using it.
    void setCurrentIndex(int index) { currentIndex_ = index; }
    int phase() const { return phase_; }
    // Sets the phase and marks the parts it implies as done.
    void restorePhase(int phase);
    // A profile's saved position: every entry's flags back to their loaded
    // values, then the index and phase clamped into the catalogue and restored.
    void restorePosition(int savedIndex, int savedPhase);
    void markPhaseDone();
    bool isFinalStep() const;
    // Whether any enabled entry has a scene or a minigame that can be played.
    bool hasAnythingToPlay() const;
    // The scene that createScene(index) started would not load: it is left
    // out for the rest of the run, and normal progression goes back to where
    // the next() that started it found it.
    void setSceneUnreadable(int index);
    // Null when the position is outside the list.
    const SceneEntry* currentEntry() const;
    const SceneEntry* currentTimeFightEntry() const;
    void advanceTimeFight() { ++timeFightPos_; }
    int timeFightPos() const { return timeFightPos_; }
    // Positions in entries(), in time fight order.
    const std::vector<int>& timeFightList() const { return timeFightList_; }

    bool isQuickPlay() const { return quickPlay_; }
    void setQuickPlay(bool on) { quickPlay_ = on; }
    bool isTimeFight() const { return timeFight_; }
    void setTimeFight(bool on) { timeFight_ = on; }
    bool isMinigameDue() const { return minigameDue_; }
    void setMinigameDue(bool due) { minigameDue_ = due; }

    void resetProgress();
    std::unique_ptr<GameState> createScene(int index);

    // The daily scene: made from the catalogue's scenes, kept in the player's data folder.
    DailySceneCache& dailyScene() { return daily_; }
    // Every folder with a scene, once, in catalogue order.
    std::vector<std::string> sceneFolders() const;
    // The day's scene screen; null when it cannot be made (the reason is on standard error).
    std::unique_ptr<GameState> startDaily(int day);
    std::unique_ptr<GameState> createMinigame(int type);
    // The next step of normal progression, or of time fight while it runs.
    // Null ends time fight; the position then stays where it was.
    std::unique_ptr<GameState> next();
    // The next step of quick play. Null ends quick play.
    std::unique_ptr<GameState> nextQuickPlay();
    std::unique_ptr<GameState> startNewGame();
    std::unique_ptr<GameState> startTimeFight();

    // The countdown of a scene at this position in normal progression, -1 for none.
    static int timeLimitFor(int index);
    // Whether a profile with this play time and saved position earns time fight.
    static bool earnsTimeFight(int playTimeMs, int savedIndex);

private:
    void buildTimeFightList();
    SceneEntry* entryAt(int index);
    const SceneEntry* entryAt(int index) const;
    // The entry at a position of the list next() walks.
    SceneEntry& walkedEntry(int position);
    bool skippedByNext(const SceneEntry& entry) const;

    std::vector<SceneEntry> entries_;
    std::vector<int> timeFightList_;
    int currentIndex_ = 0;
    int phase_ = PHASE_SCENE;
    // Where the last next() of normal progression started from.
    int indexBeforeNext_ = 0;
    int phaseBeforeNext_ = PHASE_SCENE;
    int timeFightPos_ = 0;
    bool quickPlay_ = false;
    bool timeFight_ = false;
    bool minigameDue_ = false;
    bool loadFailed_ = false;
    SceneFactory* sceneFactory_ = nullptr;
    MinigameFactory* minigameFactory_ = nullptr;
    DailySceneCache daily_;
};
