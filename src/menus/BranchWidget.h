#pragma once

#include "gui/Widget.h"

#include <array>
#include <vector>

class Texture;

// One point of a branch file: the centre of a branch element in window pixels.
struct BranchPoint {
    int x = 0;
    int y = 0;
};

// A coloured branch of the main menu's tree: elements along its points, the
// first ones only, as far as the player's progress reaches. Each element gets
// its own turn and size, drawn once at creation.
class BranchWidget : public Widget {
public:
    static constexpr int TURNS = 20;

    BranchWidget(std::vector<Texture*> images, std::vector<BranchPoint> points, float progress);

    // Progress 1 (or more) shows every point; below 0 none.
    void setProgress(float progress);
    int visibleCount() const { return visibleCount_; }
    int pointCount() const { return static_cast<int>(points_.size()); }
    // Within reach of any of its points, grown or not: where the branch is.
    bool isNear(int x, int y, int reach) const;

    void draw(Graphics* g, ScreenBase* screen) override;

private:
    int visibleCount_ = 0;
    std::array<int, TURNS> angles_{};
    std::array<float, TURNS> scales_{};
    std::vector<Texture*> images_;
    std::vector<BranchPoint> points_;
};
