#pragma once

#include <cstdint>
#include <vector>

class SaveGame;

// What a player did: a profile's totals, its time-fight figures, or one scene.
struct Statistics {
    // Fields attention to score, 4 bytes each.
    static constexpr int PERSISTED_BYTES = 48;

    std::int32_t attention = 0;
    std::int32_t memory = 0;
    std::int32_t problemSolving = 0;
    std::int32_t speed = 0;
    std::int32_t playTime = 0;
    std::int32_t hits = 0;
    std::int32_t misses = 0;
    std::int32_t objectsFound = 0;
    std::int32_t hintsUsed = 0;
    std::int32_t sceneTime = 0;
    std::int32_t itemsToFind = 0;
    std::int32_t score = 0;
    // Not saved.
    std::int32_t sceneScore = 0;
    // The focus mechanic's accuracy per turn of the last scene, in per cent; not saved.
    std::vector<float> clicksPerObject;

    // Every figure to 0 except the play time and the accuracy list.
    void clear();
    // Stops at the largest int instead of wrapping; a negative time adds nothing.
    void addPlayTime(int ms);
    void write(SaveGame& store) const;
    // False on a short read.
    bool read(SaveGame& store);
};
