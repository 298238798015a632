#pragma once

#include "gui/ScreenBase.h"

#include <vector>

// A screen that draws a test pattern, marks clicks and quits on Escape: the
// engine's own end-to-end tests drive it.
class SandboxState : public ScreenBase {
public:
    SandboxState() : ScreenBase("Sandbox") {}

    void registerResources() override {}
    void createContent() override {}
    void onKeyEvent(KeyEvent* event) override;
    void onMouseDown(MouseEvent* event) override;
    void onMouseMove(MouseEvent* event) override;
    void onUpdate(int ms) override { elapsedMs_ += ms; }
    void drawBackground(Graphics* g) override;

private:
    struct Mark {
        int x, y, button;
    };
    std::vector<Mark> marks_;
    int pointerX_ = 512, pointerY_ = 384;
    int elapsedMs_ = 0;
    int keysPressed_ = 0;
};
