#pragma once

#include "progress/SceneRecord.h"

#include <set>
#include <vector>

class Profile;
class SaveGame;
class SceneCatalogue;
class SceneState;

// Everything a scene writes into the player's profile, and when:
// - a fresh scene's targets go into the profile's scene state as it starts;
// - a found item is marked found there at the click that found it (its
//   score with it), so a quit during its pick-up effect keeps it found;
// - score, misses, hints and clock go there when the scene is left or the
//   game quits, and the save file is written when the scene is left;
// - the end (all found, or time up) marks the catalogue's phase done and
//   clears the scene state the moment it happens, and counts the scene's
//   figures into the totals once.
// A scene without a player, started on its own, in quick play or in time
// fight keeps no unfinished state.
class SceneProgress {
public:
    struct Setup {
        Profile* profile = nullptr;
        SceneCatalogue* catalogue = nullptr;
        SaveGame* store = nullptr;
        bool standalone = false;
        bool quickPlay = false;
        bool timeFight = false;
        // The focus panel fills the record's counts itself.
        bool focus = false;
    };

    explicit SceneProgress(const Setup& setup);

    // The scene is one the player can leave and take up again.
    bool keepsUnfinished() const;
    // The scene's file would not load: nothing of the profile is touched.
    void setUnreadable() { unreadable_ = true; }
    // The unfinished scene to take up; null when there is none.
    const SceneState* unfinished() const;
    // A new scene: its items (to find, and the pieces of multi-part items)
    // replace whatever unfinished scene there was.
    void startAfresh(const std::vector<int>& itemIds);
    void itemFound(int itemId, int score);
    // The unfinished scene's figures, as it is left.
    void storeUnfinished(int score, int hintsUsed, int misses, int elapsedMs, bool specialItemEnabled);
    // The scene ended: finished (all found) or timed out.
    void ended(bool finished);
    // The figures so far into the record; an ended scene's into the profile, once.
    void count(const SceneTally& tally, bool ended);
    // The unfinished scene and the catalogue position into the save file.
    void saveLeft();

    Statistics& record() { return record_.record(); }
    const Statistics& record() const { return record_.record(); }
    // The time-fight results show the profile's time-fight figures.
    const Statistics& results() const;

private:
    Setup setup_;
    SceneRecord record_;
    std::set<int> found_;
    bool unreadable_ = false;
};
