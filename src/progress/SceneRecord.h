#pragma once

#include "progress/SceneMechanics.h"
#include "progress/Statistics.h"

class Profile;

// What one scene counted by the time it ended, or was paused.
struct SceneTally {
    int elapsedMs = 0;
    // Items found by clicking.
    int found = 0;
    int misses = 0;
    int score = 0;
    int hintsUsed = 0;
    // What the scene asked for: 20, or fewer when the scene has fewer items.
    int itemsToFind = SceneNumbers::TARGETS;
};

// The statistics of one scene and how they reach the profile: the record is
// refreshed whenever the scene asks (at the pause menu, at the end), and a
// finished scene is added to the profile's totals in normal play, or written
// to its time-fight record in time fight, once; quick play adds nothing.
class SceneRecord {
public:
    enum class Way { NORMAL, QUICK_PLAY, TIME_FIGHT };

    // fillsItself: the focus mechanic, whose panel fills the counts of the
    // record; only the scene time and score are taken from the tally then.
    explicit SceneRecord(bool fillsItself = false) : fillsItself_(fillsItself) {}

    // finished: the scene is over (all found, or time up). No profile: the
    // record alone.
    void update(const SceneTally& tally, bool finished, Way way, Profile* profile);

    Statistics& record() { return record_; }
    const Statistics& record() const { return record_; }
    // A finished scene has reached the profile.
    bool counted() const { return counted_; }

private:
    Statistics record_;
    bool fillsItself_;
    bool counted_ = false;
};
