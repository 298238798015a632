/*
 * Sleeps after each shown frame until a deadline one period past the last.
 */
#include "engine/FramePacer.h"

void FramePacer::setRate(int framesPerSecond) {
    periodMs_ = 1000.0 / (framesPerSecond > 0 ? framesPerSecond : DEFAULT_RATE);
    nextStart_ = -1;
}

void FramePacer::frameShown() {
    const double now = now_();
    // First or late frame: deadlines restart from now.
    if (nextStart_ < 0 || now >= nextStart_) {
        nextStart_ = now + periodMs_;
        return;
    }
    sleep_(nextStart_ - now);
    nextStart_ += periodMs_;
}
