/*
 * Turns an item's painted-pixel mask into two grids. The filled grid counts enclosed holes as
 * painted; it is found by flooding the unpainted pixels that the border reaches. The reach grid is
 * padded by RADIUS on every side, and edge pixels stamp a disc into it. The queries only index
 * these grids.
 */
#include "scene/ItemReach.h"

#include <cstddef>
#include <utility>

ItemReach::ItemReach(const std::vector<std::uint8_t>& painted, int width, int height) {
    // A size that does not match leaves the object empty, so both queries answer false.
    if (width <= 0 || height <= 0 ||
        painted.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return;
    width_ = width;
    height_ = height;
    const auto at = [width](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x; };
    // Unpainted pixels the picture's border reaches are outside; every other one is a hole.
    std::vector<std::uint8_t> outside(painted.size(), 0);
    std::vector<std::size_t> stack;
    const auto seed = [&](int x, int y) {
        const std::size_t i = at(x, y);
        if (painted[i] || outside[i]) return;
        outside[i] = 1;
        stack.push_back(i);
    };
    // Every unpainted border pixel starts the flood. An explicit stack instead of recursion keeps
    // a large open area from going deep.
    for (int x = 0; x < width; ++x) {
        seed(x, 0);
        seed(x, height - 1);
    }
    for (int y = 0; y < height; ++y) {
        seed(0, y);
        seed(width - 1, y);
    }
    while (!stack.empty()) {
        const std::size_t i = stack.back();
        stack.pop_back();
        const int x = static_cast<int>(i % static_cast<std::size_t>(width));
        const int y = static_cast<int>(i / static_cast<std::size_t>(width));
        if (x > 0) seed(x - 1, y);
        if (x + 1 < width) seed(x + 1, y);
        if (y > 0) seed(x, y - 1);
        if (y + 1 < height) seed(x, y + 1);
    }
    filled_.assign(painted.size(), 0);
    for (std::size_t i = 0; i < painted.size(); ++i) filled_[i] = outside[i] ? 0 : 1;

    // The reach: every pixel within RADIUS of a painted one, plus the filled
    // area. Only painted pixels on the edge of the filled area spread it.
    const int reachWidth = width + 2 * RADIUS;
    reach_.assign(static_cast<std::size_t>(reachWidth) * static_cast<std::size_t>(height + 2 * RADIUS), 0);
    std::vector<std::pair<int, int>> disc;
    // Offsets within the circle: with RADIUS 4, (4, 0) gives 16 and is kept, while (3, 3) gives 18
    // and is not.
    for (int dy = -RADIUS; dy <= RADIUS; ++dy)
        for (int dx = -RADIUS; dx <= RADIUS; ++dx)
            if (dx * dx + dy * dy <= RADIUS * RADIUS) disc.emplace_back(dx, dy);
    const auto outsideAt = [&](int x, int y) {
        return x < 0 || y < 0 || x >= width || y >= height || outside[at(x, y)];
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!filled_[at(x, y)]) continue;
            reach_[static_cast<std::size_t>(y + RADIUS) * reachWidth + x + RADIUS] = 1;
            if (!painted[at(x, y)]) continue;
            // A painted pixel spreads only when one of its four neighbours is outside. Off-picture
            // counts as outside, so painted pixels on the picture's border always spread.
            if (!outsideAt(x - 1, y) && !outsideAt(x + 1, y) && !outsideAt(x, y - 1) && !outsideAt(x, y + 1)) continue;
            for (const auto& [dx, dy] : disc)
                reach_[static_cast<std::size_t>(y + dy + RADIUS) * reachWidth + x + dx + RADIUS] = 1;
        }
}

bool ItemReach::filled(int px, int py) const {
    if (px < 0 || py < 0 || px >= width_ || py >= height_) return false;
    return filled_[static_cast<std::size_t>(py) * static_cast<std::size_t>(width_) + px] != 0;
}

bool ItemReach::contains(int px, int py) const {
    const int rx = px + RADIUS, ry = py + RADIUS, reachWidth = width_ + 2 * RADIUS;
    // Picture coordinates shift by RADIUS: with RADIUS 4, px = -4 is column 0 of the reach and px
    // = -5 lies off it.
    if (empty() || rx < 0 || ry < 0 || rx >= reachWidth || ry >= height_ + 2 * RADIUS) return false;
    return reach_[static_cast<std::size_t>(ry) * static_cast<std::size_t>(reachWidth) + rx] != 0;
}
