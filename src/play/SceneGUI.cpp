/*
 * Draws the right-hand panel background and keeps the scene clock: update adds frame time while
 * running and not expired, then, with a countdown and a listener, writes the minutes and seconds
 * left to the clock and calls onTimeUp when none is left.
 */
#include "play/SceneGUI.h"

#include "media/Graphics.h"
#include "media/SDLSurfaceImage.h"
#include "media/Texture.h"
#include "platform/Layout.h"
#include "play/TimeUpListener.h"
#include "play/TimerWidget.h"

#include <algorithm>

SceneGUI::SceneGUI(Texture* background, TimerWidget* clock) : background_(background), clock_(clock) {
    // Its pixels serve every hit test: decoded now rather than at the first pointer move.
    if (background_) background_->getImage();
    const int width = background_ ? background_->imageWidth() : 0;
    const int height = background_ ? background_->imageHeight() : 0;
    // Right-aligned at Layout::WIDTH minus the background's width; no background gives an empty
    // rect.
    setBounds(Layout::WIDTH - width, Y, width, height);
}

void SceneGUI::setTimeLimit(int ms) { limit_ = ms < 0 ? NO_LIMIT : ms; }

void SceneGUI::changeTimeLimit(int deltaMs) {
    if (limit_ < 0) return;
    // Example: a limit of 5000 with -8000 gives 0, which is still a limit, so an enabled countdown
    // ends at the next update.
    limit_ = std::max(0, limit_ + deltaMs);
}

void SceneGUI::showClock() {
    if (!clock_) return;
    clock_->bringToFront();
    clock_->setClockVisible(true);
}

void SceneGUI::update(int ms, ScreenBase* /*screen*/) {
    if (running_ && !expired_) elapsed_ += ms;
    if (!hasCountdown() || !listener_) return;
    const int left = limit_ - elapsed_;
    if (clock_) {
        // Example: 125000 ms left shows 2:05.
        if (left > 0) clock_->setTime(left / 60000, (left / 1000) % 60);
        else clock_->setTime(0, 0);
    }
    // Once expired, elapsed stops growing and the listener is never called again.
    if (left > 0 || expired_) return;
    expired_ = true;
    listener_->onTimeUp();
}

void SceneGUI::draw(Graphics* g, ScreenBase* /*screen*/) {
    if (background_) g->drawImage(0, 0, background_, Color::white());
}

bool SceneGUI::hitTest(int x, int y) {
    if (!background_ || !Widget::hitTest(x, y)) return false;
    const SDLSurfaceImage* image = background_->getImage();
    // Only pixels with some alpha count, read at the point's offset inside the panel.
    return image && image->getPixel(x - getRect().x, y - getRect().y).a > 0;
}
