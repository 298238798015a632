#pragma once

#include "engine/InputEvents.h"

class GameApp;
class Graphics;

// Everything on the application's state stack. The stack owns its states: a
// state hears exit() when it leaves and is destroyed right after.
class GameState : public InputListener {
public:
    // Called by showScreen before the push is requested (a screen registers
    // its resources here).
    virtual void show(GameApp* app) = 0;
    virtual void enter(GameApp* app) = 0;
    virtual void exit(GameApp* app) = 0;
    virtual void pause(GameApp* app) = 0;
    virtual void resume(GameApp* app) = 0;
    virtual void draw(Graphics* graphics) = 0;
    virtual void update(int ms) = 0;
    virtual void releaseVideoResources() = 0;
    virtual void restoreVideoResources() = 0;

    bool isActive() const { return active; }
    // While the topmost active state says yes, the application turns the
    // arrows and Space into pointer moves and clicks (KeyboardPointer).
    virtual bool takesKeyboardPointer() const { return false; }

protected:
    bool active = true;
};
