#include "gui/FadeInTransition.h"

#include "media/Graphics.h"

#include <algorithm>

void FadeInTransition::onStart() {
    alpha_ = from_;
    elapsedMs_ = 0;
    fading_ = true;
}

void FadeInTransition::update(int ms) {
    if (!running_) return;
    if (!fading_) {
        finish();
        return;
    }
    elapsedMs_ += ms;
    if (durationMs_ <= 0 || elapsedMs_ >= durationMs_) {
        alpha_ = to_;
        fading_ = false;  // finishes at the next update, after one more frame at the end value
        return;
    }
    // The value an int incrementator writes: start plus the elapsed share of
    // the change, truncated toward zero.
    const double value = from_ + static_cast<double>(to_ - from_) * std::max(0, elapsedMs_) / durationMs_;
    alpha_ = std::clamp(static_cast<int>(value), 0, 255);
}

void FadeInTransition::drawAfter(Graphics* g) {
    if (!g) return;
    g->enableBlending(true);
    g->fillRect(0, 0, areaWidth(), areaHeight(), Color(0, 0, 0, static_cast<std::uint8_t>(alpha_)));
}
