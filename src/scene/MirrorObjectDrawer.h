#pragma once

#include "scene/SceneObjectDrawer.h"

#include <memory>

// Draws the object mirrored about the screen's centre: an object whose left
// edge is at x is drawn with its right edge at 1024 - x.
class MirrorObjectDrawer : public SceneObjectDrawer {
public:
    MirrorObjectDrawer(bool mirrorX, bool mirrorY) : mirrorX_(mirrorX), mirrorY_(mirrorY) {}

    void draw(Graphics* g) override;

    bool mirrorX() const { return mirrorX_; }
    bool mirrorY() const { return mirrorY_; }

private:
    bool mirrorX_;
    bool mirrorY_;
};

// A mirroring drawer when either flag is set, else a plain one.
std::unique_ptr<SceneObjectDrawer> mirroredDrawer(bool mirrorX, bool mirrorY);
