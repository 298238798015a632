#pragma once

#include "media/Color.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

// What a slot of a goal panel's grid shows: its white pixels (silhouettes)
// and how well a picture, fitted and centred as the panel draws it, matches
// the screen there (cuttings). The screen is any (x, y) -> Color: a GL
// window read back or a game's screenshot.
namespace slot_pictures {

inline bool white(Color c) { return c.r >= 250 && c.g >= 250 && c.b >= 250; }

inline int colourDistance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Which pixels of the rectangle are white, row by row.
template <class Screen>
std::vector<bool> whiteMask(const Screen& screen, int x, int y, int w, int h) {
    std::vector<bool> mask;
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) mask.push_back(white(screen(xx, yy)));
    return mask;
}

inline int count(const std::vector<bool>& mask) { return static_cast<int>(std::count(mask.begin(), mask.end(), true)); }

inline int differing(const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
}

// The share of the picture's opaque middle (every third pixel of its inner
// two thirds) that the screen shows nearly alike, the picture scaled by f
// about its centre at (cx, cy); 0 when too little was compared to tell.
template <class Screen, class Picture>
double pictureMatch(const Screen& screen, const Picture& picture, int width, int height, int cx, int cy, float f) {
    int compared = 0, matching = 0;
    for (int v = height / 6; v < height * 5 / 6; v += 3)
        for (int u = width / 6; u < width * 5 / 6; u += 3) {
            const Color source = picture(u, v);
            if (source.a < 250) continue;
            const int x = cx + static_cast<int>((u - width / 2) * f);
            const int y = cy + static_cast<int>((v - height / 2) * f);
            ++compared;
            matching += colourDistance(screen(x, y), source) < 60 ? 1 : 0;
        }
    return compared > 20 ? static_cast<double>(matching) / compared : 0.0;
}

}  // namespace slot_pictures
