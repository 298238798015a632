#pragma once

#include <cstdint>
#include <string>

// One step of the game: a hidden-object scene and, optionally, the minigame
// that follows it. An absent part counts as done from the start.
struct SceneEntry {
    std::int32_t number = -1;
    std::string name;
    // Below "content/scenes/".
    std::string folder;
    // Search mechanic; -1 when the entry has no scene.
    std::int32_t mechanics = -1;
    // Minigame type 0..7; -1 when the entry has none.
    std::int32_t minigame = -1;
    std::int32_t music = -1;
    bool enabled = false;
    bool sceneDone = false;
    bool minigameDone = false;
    bool entryDone = false;
    // Its scene file would not load this run: play goes on without it, and
    // nothing records it as played.
    bool sceneUnreadable = false;

    bool hasScene() const { return mechanics >= 0; }
    // A scene that normal progression can still start.
    bool sceneLeft() const { return !sceneDone && hasScene() && !sceneUnreadable; }
    bool hasMinigame() const { return minigame >= 0; }
    bool isComplete() const { return sceneDone && minigameDone; }
    // The flags as a fresh load leaves them: only absent parts are done. A
    // negative number counts as absent, so no entry waits for a part that
    // can never be played.
    void resetFlags() {
        sceneDone = !hasScene();
        minigameDone = !hasMinigame();
        entryDone = false;
    }
};
