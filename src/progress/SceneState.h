#pragma once

#include "engine/SaveGameEntry.h"

#include <cstdint>
#include <vector>

// The state of a scene the player left unfinished, so that continuing
// rebuilds it instead of choosing new targets.
class SceneState : public SaveGameEntry {
public:
    struct Item {
        std::int32_t itemId = 0;
        // 1 when the item was found.
        std::int32_t found = 0;
    };

    static constexpr std::int32_t INITIAL_TIMER = 300000;
    // Five integers, a flag, an integer and the two list counts.
    static constexpr std::size_t MIN_BYTES = 33;

    bool loadEntry(SaveGame& store) override;
    bool saveEntry(SaveGame& store) override;
    // Every field back to its initial value, both lists empty.
    void reset();

    std::int32_t score = 0;
    std::int32_t hintsUsed = 0;
    std::int32_t misses = 0;
    // Milliseconds already spent in the scene.
    std::int32_t timerValue = INITIAL_TIMER;
    std::int32_t specialItemEnabled = 0;
    bool inProgress = false;
    std::vector<Item> items;
    // Carried through the file, never filled by the game.
    std::vector<std::int32_t> reserved;
};
