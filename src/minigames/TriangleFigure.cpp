/*
 * Turns a figure's two angles into the arrow the player must press, and maps layout ids and arrow
 * ids to their arrangement and name. randomize fills the angles and layout, and computeAnswer
 * reads them and stores the result.
 */
#include "minigames/TriangleFigure.h"

void TriangleFigure::randomize(const RandomSource& random) {
    shuffleWithRandom(angles_, random);
    baseAngle_ = angles_.front();
    shuffleWithRandom(angles_, random);
    centreAngle_ = angles_.front();
    layout_ = random() % LAYOUT_COUNT;
}

int TriangleFigure::computeAnswer() {
    // Example: 270 + 180 = 450 wraps to 90, which gives DOWN. Sums of right angles compare
    // exactly, and any other sum leaves -1.
    float total = baseAngle_ + centreAngle_;
    if (total >= 360.0f) total -= 360.0f;
    answer_ = -1;
    if (total == 0.0f) answer_ = RIGHT;
    if (total == 90.0f) answer_ = DOWN;
    if (total == 180.0f) answer_ = LEFT;
    if (total == 270.0f) answer_ = UP;
    return answer_;
}

void TriangleFigure::set(float baseAngle, float centreAngle, int layout) {
    baseAngle_ = baseAngle;
    centreAngle_ = centreAngle;
    layout_ = layout;
}

const TriangleFigure::Arrangement* TriangleFigure::arrangement(int layout) {
    static const std::array<Arrangement, LAYOUT_COUNT> arrangements = {{
        // A chevron: three in a column, the centre in the middle, the ends set back.
        {-96, -160, {{{0, 0}, {64, 64}, {64, 192}, {0, 256}}}},
        // A row of five.
        {-160, -32, {{{0, 0}, {64, 0}, {192, 0}, {256, 0}}}},
        // A plus sign.
        {-96, -96, {{{0, 64}, {64, 0}, {128, 64}, {64, 128}}}},
    }};
    // Out-of-range layouts, including the -1 of a figure never randomized or set, give null.
    if (layout < 0 || layout >= LAYOUT_COUNT) return nullptr;
    return &arrangements[static_cast<std::size_t>(layout)];
}

const char* TriangleFigure::directionName(int arrow) {
    switch (arrow) {
    case UP: return "up";
    case LEFT: return "left";
    case DOWN: return "down";
    case RIGHT: return "right";
    default: return "none";
    }
}
