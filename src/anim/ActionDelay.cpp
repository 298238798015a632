/*
 * Waits until the elapsed time of its duration reaches its length, then finishes. start restarts
 * the duration before marking the action running.
 */
#include "anim/ActionDelay.h"

void ActionDelay::advance(int ms) {
    duration_.advance(ms);
    if (isRunning() && duration_.elapsed() >= duration_.getLength()) finish();
}

void ActionDelay::start(ActionListener* listener, int id) {
    duration_.start();
    Action::start(listener, id);
}

std::unique_ptr<Action> ActionDelay::clone() const { return std::make_unique<ActionDelay>(*this); }
