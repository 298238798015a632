#pragma once

#include "progress/SceneRecord.h"

#include <vector>

// The rules of one hidden-object scene, apart from its screen: the score, hits
// and misses, the rapid-click rule, time fight's time changes, hints, and
// when the scene ends. Times are the scene clock's, in milliseconds.
class SceneRules {
public:
    struct Setup {
        int mechanic = 0;
        bool timeFight = false;
        bool quickPlay = false;
        // Normal mode: the only one whose countdown rapid clicks can shorten.
        bool normalMode = false;
    };
    // What a click did besides counting.
    struct Outcome {
        // The countdown's change: time fight's bonus or cost, or the rapid-click penalty.
        int timeChangeMs = 0;
        // A miss took points (a miss at 0 takes none).
        bool pointsTaken = false;
        // Misses came too quickly: the warning shows and the countdown shrinks.
        bool rapidClicks = false;
    };

    explicit SceneRules(const Setup& setup) : setup_(setup) {}

    // An unfinished scene taken up again.
    void restore(int score, int misses, int hintsUsed);
    // An item found earlier, replayed from the save: counted, not scored.
    void countRestoredHit() { ++hits_; }
    Outcome hit(int nowMs);
    // hasCountdown: the scene's clock counts down.
    Outcome miss(int nowMs, bool hasCountdown);
    void hintUsed() { ++hintsUsed_; }
    // The hint button recharges in this scene (not in focus or time fight).
    bool hintsRecharge() const;
    // False when the scene had already ended: the first end holds.
    bool end(bool finished);

    void setItemsToFind(int count) { itemsToFind_ = count; }
    // What the end-of-scene record takes from the scene.
    SceneTally tally(int elapsedMs, int found) const;

    int score() const { return score_; }
    int hits() const { return hits_; }
    int misses() const { return misses_; }
    int hintsUsed() const { return hintsUsed_; }
    int itemsToFind() const { return itemsToFind_; }
    bool hasEnded() const { return ended_; }
    bool isFinished() const { return finished_; }
    const Setup& setup() const { return setup_; }

private:
    Setup setup_;
    int score_ = 0;
    int hits_ = 0;
    int misses_ = 0;
    int hintsUsed_ = 0;
    int itemsToFind_ = 0;
    bool ended_ = false;
    bool finished_ = false;
    std::vector<int> missTimes_;
    std::vector<int> hitTimes_;
};
