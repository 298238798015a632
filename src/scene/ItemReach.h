#pragma once

#include <cstdint>
#include <vector>

// Where a click counts for an item, in its picture's own coordinates: inside
// its outline with the holes filled (the space between a pair of lenses, the
// curl of a hook), or within RADIUS pixels of its painted pixels (a thin
// shaft). Built once per item when it is loaded.
class ItemReach {
public:
    static constexpr int RADIUS = 4;

    ItemReach() = default;
    // painted: width x height flags, row by row (a pixel of at least the hit alpha).
    ItemReach(const std::vector<std::uint8_t>& painted, int width, int height);

    // Picture coordinates; the reach spreads RADIUS pixels past the picture's box.
    bool contains(int px, int py) const;
    // Painted or enclosed by painted pixels.
    bool filled(int px, int py) const;
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> filled_;  // width x height
    std::vector<std::uint8_t> reach_;   // (width + 2 RADIUS) x (height + 2 RADIUS)
};
