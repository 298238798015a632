/*
 * Builds the outline grid from a picture's opaque pixels and compares two grids by their shared
 * filled cells over their combined filled cells.
 */
#include "scenegen/OutlineMask.h"

#include <algorithm>

namespace OutlineMask {

std::vector<unsigned char> of(const AlphaView& picture) {
    const int pw = picture.width, ph = picture.height;
    int x0 = pw, y0 = ph, x1 = -1, y1 = -1;
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x)
            if (picture.opaque(x, y))
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    std::vector<unsigned char> grid(GRID * GRID, 0);
    // No opaque pixel: an all-zero grid.
    if (x1 < 0) return grid;
    const int w = x1 - x0 + 1, h = y1 - y0 + 1, side = std::max(w, h);
    const int offsetX = (side - w) / 2, offsetY = (side - h) / 2;
    for (int gy = 0; gy < GRID; ++gy)
        for (int gx = 0; gx < GRID; ++gx) {
            // Cells sample at their centres in a square of the box's longer side, the shorter side
            // centred: a 64 by 32 box gives row 0 y = 1 - 16 = -15, outside, so that row stays
            // empty.
            const int x = (gx * side + side / 2) / GRID - offsetX, y = (gy * side + side / 2) / GRID - offsetY;
            grid[gy * GRID + gx] = x >= 0 && y >= 0 && x < w && y < h && picture.opaque(x0 + x, y0 + y);
        }
    return grid;
}

double overlap(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    int both = 0, either = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) both += a[i] && b[i], either += a[i] || b[i];
    return either ? static_cast<double>(both) / either : 0;
}

}  // namespace OutlineMask
