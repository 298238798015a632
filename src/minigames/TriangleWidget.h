#pragma once

#include "gui/Widget.h"

#include <memory>

class Animation;
class Texture;
class TriangleFigure;

// Draws the five animated triangles of a figure around its position; a point
// that the mouse never hits.
class TriangleWidget : public Widget {
public:
    static constexpr int FRAME_SIZE = 64;
    static constexpr int FRAMES = 22;
    static constexpr int FRAME_MS = 62;

    // The figure stays the caller's; the widget only reads it.
    TriangleWidget(Texture* strip, int x, int y, const TriangleFigure* figure);
    ~TriangleWidget() override;

    void update(int ms, ScreenBase* screen) override;
    void draw(Graphics* g, ScreenBase* screen) override;
    bool hitTest(int x, int y) override;

    const Animation& animation() const { return *animation_; }

private:
    std::unique_ptr<Animation> animation_;
    const TriangleFigure* figure_;
};
