/*
 * Starts every child with its index as id and progresses the still-running children each frame,
 * finishing itself once a frame finds none running.
 */
#include "anim/ParalelAction.h"

void ParalelAction::advance(int ms) {
    if (!isRunning()) return;
    int progressed = 0;
    // By index: a child's command may add children while we walk.
    for (int i = 0; i < childCount(); ++i) {
        Action* each = child(i);
        if (!each->isRunning()) continue;
        progress(*each, ms);
        ++progressed;
    }
    // A child that ends during this frame is only seen as idle next frame, so finishing lags the
    // last child by one frame.
    if (progressed == 0) finish();
}

void ParalelAction::start(ActionListener* listener, int id) {
    Action::start(listener, id);
    for (int i = 0; i < childCount(); ++i) child(i)->start(this, i);
    if (childCount() == 0) finish();
}

std::unique_ptr<Action> ParalelAction::clone() const {
    auto copy = std::make_unique<ParalelAction>();
    copyInto(*copy);
    return copy;
}

void ParalelAction::onActionFinished(int /*id*/) {}
