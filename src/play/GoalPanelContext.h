#pragma once

#include <functional>

class Font;
class GoalListener;
class GoalManager;
class PickUpTarget;
class Scene;
class ScreenBase;
class Sound;
class Texture;
struct Statistics;

// The pictures, fonts and sounds of the goal panels; what is null is not
// drawn or played.
struct GoalPanelLook {
    Texture* rowBackground = nullptr;        // GAMEGUI_ITEM_BG: its size is a row's size
    Texture* rowBackgroundHover = nullptr;   // GAMEGUI_ITEM_BG_CLOSED
    Font* names = nullptr;                   // FONT_ITEM_NORMAL_LIST
    Font* count = nullptr;                   // FONT_NUMBERS_BIG
    Texture* clockBackdrop = nullptr;        // GAMEGUI_TIMER_BG
    Font* clockNumbers = nullptr;            // FONT_NUMBERS_SMALL
    Texture* slotBackground = nullptr;       // GAMEGUI_ITEM_SIL_BG: its size is a slot's size
    Texture* slotBackgroundHover = nullptr;  // GAMEGUI_ITEM_SIL_BG_OVER
    Sound* fadeSound = nullptr;              // SFX_DISTRACTION_COUNTDOWN
    Sound* flippedSound = nullptr;           // SFX_DISTRACTION_FLIPPED
    Sound* showingSound = nullptr;           // SFX_OBJECT_SHOWING
    Sound* focusCountdownSound = nullptr;    // SFX_FOCUS_COUNTDOWN
    Texture* focusMarker = nullptr;          // GAMEGUI_FOCUS_CENTER
    Texture* countdownBar = nullptr;         // GAMEGUI_PANEL_SLIDER
    Texture* crosshair = nullptr;            // GAMEGUI_CROSSHAIR

    // The resources of the in-game and global groups, as far as they are registered.
    static GoalPanelLook fromResources();
};

// What a goal panel needs of the game scene that builds it.
struct GoalPanelContext {
    GoalManager* goals = nullptr;       // the scene's goals; the panel finds the root by id
    GoalListener* gameScene = nullptr;  // hears the scene-finished goal
    Scene* scene = nullptr;             // its objects (mirrored, switched off); hears focus clicks
    ScreenBase* screen = nullptr;       // where the distraction fades and the countdown are shown
    // A click on a listed item asks for a hint on it, as the hint button would.
    std::function<void(PickUpTarget*)> useHint;
    // True while the hint marker is still showing (the scene must not flip under it).
    std::function<bool()> hintShowing;
    // Memory: the opening countdown is over, the scene clock may run.
    std::function<void()> startClock;
    // Focus: the scene's record, filled when the last turn ends.
    Statistics* statistics = nullptr;
    bool relax = false;          // the profile plays without a countdown
    int elapsedMs = 0;           // time already spent in the scene (a resumed scene goes on)
    bool reducedMotion = false;  // the player's choice: fades, nothing that turns or flashes
    GoalPanelLook look;
};
