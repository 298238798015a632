#pragma once

#include "engine/GameState.h"

#include <vector>

// A plain state that draws a test pattern, marks clicks and quits on Escape:
// the first screen until the menus exist.
class SandboxState : public GameState {
public:
    void onKeyEvent(KeyEvent* event) override;
    void onMouseEvent(MouseEvent* event) override;
    void show(GameApp* app) override;
    void enter(GameApp* app) override;
    void exit(GameApp* app) override;
    void pause(GameApp* app) override;
    void resume(GameApp* app) override;
    void draw(Graphics* graphics) override;
    void update(int ms) override;
    void releaseVideoResources() override {}
    void restoreVideoResources() override {}

private:
    struct Mark {
        int x, y, button;
    };
    GameApp* app_ = nullptr;
    std::vector<Mark> marks_;
    int pointerX_ = 512, pointerY_ = 384;
    int elapsedMs_ = 0;
    int keysPressed_ = 0;
};
