#include "gui/FadeInTransition.h"

#include "engine/GameApp.h"
#include "media/Graphics.h"

#include <algorithm>

namespace {

int clockNow() {
    GameApp* app = GameApp::instance();
    return app ? app->clock()->now() : 0;
}

}  // namespace

void FadeInTransition::onStart() {
    alpha_ = from_;
    startMs_ = clockNow();
    fading_ = true;
}

void FadeInTransition::update(int /*ms*/) {
    if (!running_) return;
    if (!fading_) {
        finish();
        return;
    }
    const int elapsed = clockNow() - startMs_;
    if (durationMs_ <= 0 || elapsed >= durationMs_) {
        alpha_ = to_;
        fading_ = false;  // finishes at the next update, after one more frame at the end value
        return;
    }
    // The value an int incrementator writes: start plus the elapsed share of
    // the change, truncated toward zero.
    const double value = from_ + static_cast<double>(to_ - from_) * std::max(0, elapsed) / durationMs_;
    alpha_ = std::clamp(static_cast<int>(value), 0, 255);
}

void FadeInTransition::drawAfter(Graphics* g) {
    if (!g) return;
    const GameApp* app = GameApp::instance();
    const int width = app && app->screenWidth() > 0 ? app->screenWidth() : 1024;
    const int height = app && app->screenHeight() > 0 ? app->screenHeight() : 768;
    g->enableBlending(true);
    g->fillRect(0, 0, width, height, Color(0, 0, 0, static_cast<std::uint8_t>(alpha_)));
}
