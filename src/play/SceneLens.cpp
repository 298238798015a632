/*
 * Tracks the pointer and two reasons to show the lens, a held right button and a toggle; it shows
 * while either holds. Every change goes through report, which logs a diagnostic event only when
 * visibility flips. draw magnifies the scene round the pointer and rims it with two rings of
 * triangles.
 */
#include "play/SceneLens.h"

#include "engine/InputEvents.h"
#include "media/Color.h"
#include "media/Graphics.h"
#include "platform/Log.h"

#include <cmath>

bool SceneLens::onMouse(const MouseEvent& event) {
    // Taken from every mouse event, even those left to others, so the lens follows the pointer.
    x_ = event.x;
    y_ = event.y;
    const bool right = (event.buttons & MouseEvent::BUTTON_RIGHT) != 0;
    // Events without the right button pass through untouched.
    if (!right) return false;
    if (event.type == MouseEvent::MOUSE_BUTTON_DOWN) {
        const bool was = isShown();
        held_ = true;
        report(was);
        return true;
    }
    if (event.type == MouseEvent::MOUSE_BUTTON_UP) {
        const bool was = isShown();
        held_ = false;
        report(was);
        return true;
    }
    // Other event types with the right button down, such as moves, are not consumed.
    return false;
}

void SceneLens::toggle() {
    const bool was = isShown();
    // Toggle and hold are independent: letting the button go while toggled on keeps the lens
    // shown.
    toggled_ = !toggled_;
    report(was);
}

void SceneLens::release() {
    const bool was = isShown();
    held_ = false;
    report(was);
}

void SceneLens::report(bool wasShown) const {
    // Example: a press while toggled on logs nothing, since the lens was shown already.
    if (wasShown == isShown()) return;
    Log::diag() << "event: lens shown=" << (isShown() ? 1 : 0) << " x=" << x_ << " y=" << y_;
}

void SceneLens::draw(Graphics* g) const {
    if (!g || !isShown()) return;
    const float cx = static_cast<float>(x_), cy = static_cast<float>(y_);
    g->drawMagnified(cx, cy, static_cast<float>(RADIUS), ZOOM);
    // A dark rim with a light edge inside reads against light and dark scenes alike.
    constexpr int SLICES = 72;
    // Each ring is 72 segments of 5 degrees, each segment a quad split into two triangles between
    // the inner and outer radius.
    const auto ring = [&](float inner, float outer, Color color) {
        for (int i = 0; i < SLICES; ++i) {
            const float a0 = 6.2831853f * static_cast<float>(i) / SLICES;
            const float a1 = 6.2831853f * static_cast<float>(i + 1) / SLICES;
            const PointF i0{cx + inner * std::cos(a0), cy + inner * std::sin(a0)};
            const PointF i1{cx + inner * std::cos(a1), cy + inner * std::sin(a1)};
            const PointF o0{cx + outer * std::cos(a0), cy + outer * std::sin(a0)};
            const PointF o1{cx + outer * std::cos(a1), cy + outer * std::sin(a1)};
            g->fillTriangle(i0, o0, o1, color);
            g->fillTriangle(i0, o1, i1, color);
        }
    };
    const float r = static_cast<float>(RADIUS);
    // Dark rim from 110 to 115 pixels, then a light edge from 108 to 110, just inside the
    // magnified circle.
    ring(r, r + RING, Color(48, 36, 24, 255));
    ring(r - 2.0f, r, Color(236, 226, 200, 255));
}
