#include "platform/Letterbox.h"

#include <cmath>

Letterbox Letterbox::fit(int layoutWidth, int layoutHeight, int windowWidth, int windowHeight) {
    Letterbox box;
    box.layoutWidth = layoutWidth;
    box.layoutHeight = layoutHeight;
    box.windowWidth = windowWidth;
    box.windowHeight = windowHeight;
    if (layoutWidth <= 0 || layoutHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) {
        box.x = box.y = 0;
        box.width = windowWidth;
        box.height = windowHeight;
        return box;
    }
    // Compare in integers so an exact fit stays exact.
    if (static_cast<long long>(windowWidth) * layoutHeight <= static_cast<long long>(windowHeight) * layoutWidth) {
        box.width = windowWidth;
        box.height = static_cast<int>(static_cast<long long>(windowWidth) * layoutHeight / layoutWidth);
    } else {
        box.height = windowHeight;
        box.width = static_cast<int>(static_cast<long long>(windowHeight) * layoutWidth / layoutHeight);
    }
    box.x = (windowWidth - box.width) / 2;
    box.y = (windowHeight - box.height) / 2;
    return box;
}

void Letterbox::windowToLayout(int wx, int wy, int& lx, int& ly) const {
    if (width <= 0 || height <= 0) {
        lx = wx;
        ly = wy;
        return;
    }
    // A window pixel stands for the layout point under its centre.
    lx = static_cast<int>(std::floor((wx - x + 0.5) * layoutWidth / width));
    ly = static_cast<int>(std::floor((wy - y + 0.5) * layoutHeight / height));
}

void Letterbox::layoutToWindow(int lx, int ly, int& wx, int& wy) const {
    // The centre of the layout pixel, so mapping back lands on the same pixel.
    wx = x + static_cast<int>(std::floor((lx + 0.5) * width / layoutWidth));
    wy = y + static_cast<int>(std::floor((ly + 0.5) * height / layoutHeight));
}
