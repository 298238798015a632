/*
 * Animates a grass picture by moving the corners of horizontal strips and draws it as one mesh.
 * The constructor cuts the picture into strips of stripHeight rows. Once per frame, update
 * advances either two wave phases or a bend value. movedCorners and swayAt turn that state into
 * offsets, and meshRows samples swayAt every MESH_ROW_STEP rows for draw. Wave mode moves points
 * sideways only; bend mode moves them by a cube of the distance from the bottom.
 */
#include "menus/AnimatedGrass.h"

#include "media/Color.h"
#include "media/Graphics.h"
#include "media/Texture.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float PI = 3.1415927f;
constexpr float TWO_PI = 6.2831855f;
}  // namespace

AnimatedGrass::AnimatedGrass(Texture* image, int x, int y, int stripHeight, bool bendMode)
    : Widget(WidgetRect{x, y, 0, 0, 0}), bendMode_(bendMode), stripHeight_(stripHeight), image_(image) {
    // A strip height below 1 would never reach the bottom: nothing to draw.
    if (!image_ || stripHeight_ < 1) return;
    const auto w = static_cast<float>(image_->imageWidth());
    // The last strip can reach past the picture: a height of 10 with strips of 4 gives tops 0, 4
    // and 8, and the last strip ends at 12.
    for (int top = 0; top < image_->imageHeight(); top += stripHeight_) {
        const auto y1 = static_cast<float>(top);
        const auto y2 = static_cast<float>(top + stripHeight_);
        strips_.push_back({PointF{0, y1}, PointF{w, y1}, PointF{w, y2}, PointF{0, y2}});
    }
}

void AnimatedGrass::update(int /*ms*/, ScreenBase* /*screen*/) {
    if (still_) return;
    if (!bendMode_) {
        phaseA_ += phaseSpeedA_;
        phaseB_ += phaseSpeedB_;
        if (phaseA_ >= TWO_PI) phaseA_ -= TWO_PI;
        if (phaseB_ >= TWO_PI) phaseB_ -= TWO_PI;
        return;
    }
    // On the frame that reaches bendLimit_, growing stops and the step is taken back in the same
    // call, so bend_ turns at the limit.
    if (bendGrowing_) {
        bend_ += bendStep_;
        if (bend_ >= bendLimit_) bendGrowing_ = false;
    }
    if (!bendGrowing_) {
        bend_ -= bendStep_;
        if (bend_ <= -bendLimit_) bendGrowing_ = true;
    }
}

std::array<PointF, 4> AnimatedGrass::movedCorners(int strip) const {
    std::array<PointF, 4> c = strips_[static_cast<std::size_t>(strip)];
    if (!bendMode_) {
        // The top edge follows phase B and the bottom edge phase A; dividing y by 128 makes rows
        // 128 apart differ by one radian.
        const float top = std::sin(c[0].y / 128 + waveFactorB_ * phaseB_ * PI) * waveAmplitude_;
        const float bottom = std::sin(c[3].y / 128 + waveFactorA_ * phaseA_ * PI) * waveAmplitude_;
        c[0].x += top;
        c[1].x += top;
        c[2].x += bottom;
        c[3].x += bottom;
        return c;
    }
    const auto h = static_cast<float>(image_->imageHeight());
    const float m = (h * 0.6666667f) * 3;
    // rest counts strip indexes up from the bottom. With h = 100 and bend_ = 0.00001, strip 0 has
    // rest 100 and moves 100^3 x 0.00001 = 10 pixels; the bottom strip moves least.
    const float rest = h - static_cast<float>(strip);
    const float dx = rest * rest * rest * bend_;
    // The 1e-11 factor keeps dy tiny: for h = 100 at strip 0 it is about -0.001 pixel.
    const float dy = (m * rest * rest + rest * rest * rest * (h - m)) * 0.00000000001f;
    for (PointF& p : c) {
        p.x += dx;
        p.y += dy;
    }
    return c;
}

// The strips' corners at the middle of each strip, as one smooth function of
// the row: a strip's middle moves by the mean of its top and bottom corners.
PointF AnimatedGrass::swayAt(float y) const {
    const auto half = static_cast<float>(stripHeight_) / 2;
    if (!bendMode_) {
        const float top = std::sin((y - half) / 128 + waveFactorB_ * phaseB_ * PI) * waveAmplitude_;
        const float bottom = std::sin((y + half) / 128 + waveFactorA_ * phaseA_ * PI) * waveAmplitude_;
        return {(top + bottom) / 2, 0};
    }
    const auto h = static_cast<float>(image_->imageHeight());
    const float m = (h * 0.6666667f) * 3;
    // With one-pixel strips, the middle of strip i is y = i + 0.5, which gives the same rest as
    // movedCorners uses for strip i.
    const float rest = h - (y - half) / static_cast<float>(stripHeight_);
    return {rest * rest * rest * bend_, (m * rest * rest + rest * rest * rest * (h - m)) * 0.00000000001f};
}

const std::vector<MeshRow>& AnimatedGrass::meshRows() {
    rows_.clear();
    if (strips_.empty()) return rows_;
    const auto w = static_cast<float>(image_->imageWidth());
    const int h = image_->imageHeight();
    // row steps by MESH_ROW_STEP and is held at h, so the last mesh row lands on the bottom edge:
    // a height of 20 gives rows 0, 8, 16 and 20.
    for (int row = 0;; row = std::min(row + MESH_ROW_STEP, h)) {
        const auto y = static_cast<float>(row);
        const PointF move = swayAt(y);
        rows_.push_back({PointF{move.x, y + move.y}, PointF{w + move.x, y + move.y}, y});
        if (row == h) break;
    }
    return rows_;
}

void AnimatedGrass::draw(Graphics* g, ScreenBase* /*screen*/) {
    // Strips are empty for a null image or a strip height below 1, so such grass draws nothing.
    if (strips_.empty()) return;
    g->drawImageMesh(image_, meshRows(), 0, static_cast<float>(image_->imageWidth()), Color::white());
}
