/*
 * Marks a transition running and reports its end, with its id, to the listener given at start.
 */
#include "gui/Transition.h"

#include "gui/TransitionListener.h"

void Transition::start(TransitionListener* listener, int id) {
    running_ = true;
    listener_ = listener;
    id_ = id;
    // Set first, so an onStart that finishes at once reports to this listener.
    onStart();
}

void Transition::finish() {
    running_ = false;
    if (listener_) listener_->onTransitionFinished(id_);
}
