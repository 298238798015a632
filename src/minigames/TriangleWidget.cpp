/*
 * Draws a figure as four outer triangles and one centre triangle, all from a single looping strip
 * animation and turned by the figure's angles; update only advances that animation.
 */
#include "minigames/TriangleWidget.h"

#include "anim/Animation.h"
#include "media/Graphics.h"
#include "minigames/TriangleFigure.h"

TriangleWidget::TriangleWidget(Texture* strip, int x, int y, const TriangleFigure* figure)
    : animation_(std::make_unique<Animation>(strip, FRAME_SIZE, FRAME_SIZE, 1, FRAMES, FRAMES, FRAME_MS)),
      figure_(figure) {
    setRect(WidgetRect{x, y, 0, 0, 0});
    animation_->setMode(Animation::LOOP);
}

TriangleWidget::~TriangleWidget() = default;

void TriangleWidget::update(int ms, ScreenBase* /*screen*/) { animation_->advance(ms); }

bool TriangleWidget::hitTest(int /*x*/, int /*y*/) { return false; }

void TriangleWidget::draw(Graphics* g, ScreenBase* /*screen*/) {
    const TriangleFigure::Arrangement* arrangement = figure_ ? TriangleFigure::arrangement(figure_->layout()) : nullptr;
    if (!arrangement) return;
    const float a = static_cast<float>(arrangement->offsetX);
    const float b = static_cast<float>(arrangement->offsetY);
    // The manager has moved the origin to the figure's centre.
    g->pushMatrix();
    // Turning before the shift spins the offset layout with the whole figure, so the outer
    // triangles sit at their layout corners in the turned frame.
    g->rotate(figure_->baseAngle(), 0.0f, 0.0f, 1.0f);
    g->translate(a, b);
    for (const auto& corner : arrangement->outer)
        animation_->draw(g, PointF{static_cast<float>(corner[0]), static_cast<float>(corner[1])});
    // Undoing the shift returns to the figure's centre, so the centre triangle is turned by base
    // plus centre angle about its own middle, half a frame (32 pixels) back.
    g->translate(-a, -b);
    g->rotate(figure_->centreAngle(), 0.0f, 0.0f, 1.0f);
    g->translate(-FRAME_SIZE / 2.0f, -FRAME_SIZE / 2.0f);
    animation_->draw(g, PointF{0.0f, 0.0f});
    g->popMatrix();
}
