#pragma once

#include <cmath>

// A float rectangle stored as its two corners; a source rectangle is given in
// texture pixels.
struct Rect {
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    constexpr Rect() = default;
    constexpr Rect(float left, float top, float right, float bottom) : x1(left), x2(right), y1(top), y2(bottom) {}

    float width() const { return std::fabs(x2 - x1); }
    float height() const { return std::fabs(y2 - y1); }
};

struct PointF {
    float x = 0, y = 0;
};
