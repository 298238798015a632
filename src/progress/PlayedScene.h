#pragma once

// The hidden-object scene being played, as the screens opened over it call it
// back: the pause menu and the results screen live beside the scene, not above it.
class PlayedScene {
public:
    virtual ~PlayedScene() = default;
    // The pause menu closed with "resume".
    virtual void resumePlay() = 0;
    // The pause menu's way back to the main menu: the scene leaves.
    virtual void leavePlay() = 0;
    // The results screen closed.
    virtual void afterStatistics() = 0;
};
