#pragma once

#include "minigames/MinigameRandom.h"

#include <array>
#include <vector>

// The five triangles of the orientation game as numbers: the turn of the whole
// figure, the extra turn of the centre one, and the arrangement.
class TriangleFigure {
public:
    // Arrow ids, also the answers.
    static constexpr int UP = 0;
    static constexpr int LEFT = 1;
    static constexpr int DOWN = 2;
    static constexpr int RIGHT = 3;
    static constexpr int LAYOUT_COUNT = 3;

    // Where a layout puts its figure: the shift after the whole figure is
    // turned, and the top-left corners of the four outer triangles.
    struct Arrangement {
        int offsetX, offsetY;
        std::array<std::array<int, 2>, 4> outer;
    };

    // Shuffles the four right angles for the figure, again for the centre,
    // then picks the layout.
    void randomize(const RandomSource& random);
    // The arrow for the centre triangle: its strip picture points right
    // unturned, and positive angles turn clockwise on the screen.
    int computeAnswer();

    float baseAngle() const { return baseAngle_; }
    float centreAngle() const { return centreAngle_; }
    int layout() const { return layout_; }
    int answer() const { return answer_; }
    void set(float baseAngle, float centreAngle, int layout);

    // The arrangement of a layout 0..2; null for any other (nothing is drawn).
    static const Arrangement* arrangement(int layout);
    // "up", "left", "down", "right"; "none" for anything else.
    static const char* directionName(int arrow);

private:
    float baseAngle_ = 0.0f;
    float centreAngle_ = 0.0f;
    int answer_ = -1;
    int layout_ = -1;
    std::vector<float> angles_{0.0f, 90.0f, 180.0f, 270.0f};
};
