/*
 * Runs children in order. Each child is started with this sequence as its listener and its index
 * as its id. advance forwards time to the current child until that child stops running, then
 * starts the next child or finishes the sequence.
 */
#include "anim/ActionSequence.h"

void ActionSequence::advance(int ms) {
    if (!isRunning()) return;
    // The sequence polls the child's running flag here, so it does not depend on the finish
    // notice.
    if (Action* running = child(current_); running && running->isRunning()) {
        running->advance(ms);
        return;
    }
    ++current_;
    if (current_ >= childCount()) {
        finish();
        return;
    }
    // The successor starts now and first progresses in the next call.
    child(current_)->start(this, current_);
}

void ActionSequence::start(ActionListener* listener, int id) {
    current_ = 0;
    Action::start(listener, id);
    // An empty sequence finishes during start and notifies its listener at once.
    if (childCount() > 0) child(0)->start(this, 0);
    else finish();
}

std::unique_ptr<Action> ActionSequence::clone() const {
    auto copy = std::make_unique<ActionSequence>();
    copyInto(*copy);
    copy->current_ = current_;
    return copy;
}

// Children's finish notices are ignored, because advance already detects the end by polling.
void ActionSequence::onActionFinished(int /*id*/) {}
