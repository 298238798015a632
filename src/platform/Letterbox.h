#pragma once

#include "platform/Layout.h"

// Maps the fixed layout onto a window of any size: scaled to fit,
// centred, with bars on the sides that do not fit.
struct Letterbox {
    int layoutWidth = Layout::WIDTH;
    int layoutHeight = Layout::HEIGHT;
    int windowWidth = Layout::WIDTH;
    int windowHeight = Layout::HEIGHT;
    // The layout's rectangle in window pixels.
    int x = 0, y = 0, width = Layout::WIDTH, height = Layout::HEIGHT;

    static Letterbox fit(int layoutWidth, int layoutHeight, int windowWidth, int windowHeight);

    float scale() const { return layoutWidth > 0 ? static_cast<float>(width) / layoutWidth : 1.0f; }

    // Window pixel to layout pixel (may fall outside the layout on the bars).
    void windowToLayout(int wx, int wy, int& lx, int& ly) const;
    void layoutToWindow(int lx, int ly, int& wx, int& wy) const;
};
