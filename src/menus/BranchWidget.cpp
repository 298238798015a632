/*
 * Draws one branch of the main menu's tree as small images placed at its points, showing only the
 * first share of them that the progress reaches. The constructor picks a random turn and size for
 * each of TURNS slots, and the elements reuse these slots in turn, so the branch keeps its look
 * for the widget's life. setProgress only changes how many elements draw, while isNear tests every
 * point, drawn or not.
 */
#include "menus/BranchWidget.h"

#include "media/Color.h"
#include "media/Graphics.h"
#include "media/Rect.h"
#include "media/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

BranchWidget::BranchWidget(std::vector<Texture*> images, std::vector<BranchPoint> points, float progress)
    : images_(std::move(images)), points_(std::move(points)) {
    for (int i = 0; i < TURNS; ++i) {
        // Turns are whole degrees from 0 to 359; sizes run from 0.20 to 0.99 of the image.
        angles_[static_cast<std::size_t>(i)] = std::rand() % 360;
        scales_[static_cast<std::size_t>(i)] = static_cast<float>(20 + std::rand() % 80) * 0.01f;
    }
    setProgress(progress);
}

void BranchWidget::setProgress(float progress) {
    // Statistics come from the save file: a negative figure grows nothing.
    const float share = std::clamp(progress, 0.0f, 1.0f);
    // Rounds down: 10 points at progress 0.35 give 3.5, so 3 elements show.
    visibleCount_ = static_cast<int>(static_cast<float>(points_.size()) * share);
}

bool BranchWidget::isNear(int x, int y, int reach) const {
    // Squared distances avoid a square root, and the 64-bit product keeps a large reach squared
    // out of int range.
    const long long r2 = static_cast<long long>(reach) * reach;
    return std::any_of(points_.begin(), points_.end(), [&](const BranchPoint& p) {
        const long long dx = p.x - x, dy = p.y - y;
        return dx * dx + dy * dy <= r2;
    });
}

void BranchWidget::draw(Graphics* g, ScreenBase* /*screen*/) {
    if (images_.empty()) return;
    for (int i = 0; i < visibleCount_; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Images and turn slots repeat by index: with 10 images, point 12 uses image 2 and turn
        // slot 12. A null image is skipped, but the index still moves on.
        Texture* image = images_[at % images_.size()];
        if (!image) continue;
        const int w = image->imageWidth();
        const int h = image->imageHeight();
        const BranchPoint& point = points_[at];
        const float scale = scales_[at % TURNS];
        // Turned about the element's centre, then scaled from its turned
        // top-left corner. The corners are worked out here: a matrix change
        // per leaf cost more than drawing the leaves.
        const double radians = angles_[at % TURNS] * 3.14159265358979323846 / 180.0;
        const float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
        auto corner = [&](float cx, float cy) {
            // With w 40, h 20, scale 0.5 and no turn, corner(0, 0) lands at the point minus (20,
            // 10) and corner(40, 0) at the point minus (0, 10).
            const float x = cx * scale - static_cast<float>(w / 2), y = cy * scale - static_cast<float>(h / 2);
            return PointF{static_cast<float>(point.x) + x * c - y * s, static_cast<float>(point.y) + x * s + y * c};
        };
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        g->drawImageQuad(image, corner(0, 0), corner(fw, 0), corner(fw, fh), corner(0, fh), Rect(0, 0, fw, fh),
                         Color::white());
    }
}
