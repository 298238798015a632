/*
 * Reports ticks minus a base; resume moves the base forward by the paused span (paused at 5000,
 * resumed at 8000: the base grows by 3000), so paused time never counts. The clock starts paused.
 */
#include "engine/AppClock.h"

#include "platform/TickSource.h"

AppClock::AppClock(TickSource* source) : source_(source) {
    pauseStart_ = ticks();
    base_ = ticks();
}

int AppClock::ticks() const { return static_cast<int>(source_->ticks()); }

int AppClock::now() const { return paused_ ? pauseStart_ - base_ : ticks() - base_; }

void AppClock::pause() {
    if (paused_) return;
    pauseStart_ = ticks();
    paused_ = 1;
}

void AppClock::resume() {
    if (!paused_) return;
    base_ += ticks() - pauseStart_;
    paused_ = 0;
}

void AppClock::reset() {
    base_ = ticks();
    pauseStart_ = ticks();
    paused_ = 0;
}
