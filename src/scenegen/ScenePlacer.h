#pragma once

#include "scenegen/AlphaView.h"

#include <vector>

// Keeps track of what covers which part of the search area, so that objects
// may overlap a little but none is ever mostly hidden, whatever the order
// they end up drawn in.
class ScenePlacer {
public:
    // At most this share of any object's opaque area may lie under or over others.
    static constexpr double MAX_COVERED = 0.35;
    static constexpr int CELL = 4;
    // A cell counts as covered where the picture's alpha at its centre is above this.
    static constexpr int SOLID_ALPHA = 100;

    ScenePlacer();
    // Whether `picture` fits at (x, y); when it does and `commit`, it is recorded.
    // `force` records it whatever it covers (a front drawn over what stands
    // behind it on purpose).
    bool place(const AlphaView& picture, int x, int y, bool commit = true, bool force = false);
    // Blocks a rectangle for everything placed later (a swinging pendulum).
    void reserve(int x, int y, int w, int h);
    // Share of the cells around a w x h box at (x, y), widened by the margins,
    // that something covers already: 0 empty, 1 full.
    double crowding(int x, int y, int w, int h, int marginX, int marginY) const;

private:
    struct Footprint {
        int cells = 0;
        int covered = 0;
    };
    std::vector<int> opaqueCells(const AlphaView& picture, int x, int y) const;

    int columns_, rows_;
    std::vector<std::vector<int>> owners_;  // per cell: indices of the footprints over it
    std::vector<Footprint> footprints_;
};
