/*
 * Elapsed time is the milliseconds summed by advance once advance has been called, otherwise the
 * application clock since start, or 0 without an application.
 */
#include "anim/Duration.h"

#include "engine/GameApp.h"

void Duration::start() { startTime_ = clockNow(); }

void Duration::advance(int ms) {
    accumulating_ = true;
    accumulatedMs_ += ms;
}

int Duration::elapsed() const { return accumulating_ ? accumulatedMs_ : clockNow() - startTime_; }

int Duration::clockNow() {
    GameApp* app = GameApp::instance();
    return app ? app->clock()->now() : 0;
}
