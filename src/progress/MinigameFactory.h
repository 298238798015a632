#pragma once

#include <memory>

class GameState;

// Builds the screen of one minigame by its type (0..7); variant is the comic
// book's story and 0 for the others. Implemented by the game's top layer.
class MinigameFactory {
public:
    virtual ~MinigameFactory() = default;
    // Null for a type it cannot build.
    virtual std::unique_ptr<GameState> createMinigame(int type, int variant) = 0;
};
