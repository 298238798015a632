/*
 * Times the bar's blink from the frame times given to update; draw paints the bar only while it is
 * shown.
 */
#include "gui/BlinkingVertCursor.h"

#include "media/Graphics.h"

void BlinkingVertCursor::restart() {
    shown_ = true;
    elapsedMs_ = 0;
}

void BlinkingVertCursor::update(int ms) {
    elapsedMs_ += ms;
    if (elapsedMs_ > blinkMs_) {
        shown_ = !shown_;
        // Time beyond blinkMs is dropped, not carried into the next period.
        elapsedMs_ = 0;
    }
}

void BlinkingVertCursor::draw(Graphics* g) {
    if (shown_) g->fillRect(rect_.x, rect_.y, width_, rect_.height, colour_);
}
