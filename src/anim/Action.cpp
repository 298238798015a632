#include "anim/Action.h"

#include "anim/ActionListener.h"
#include "anim/ActionSequence.h"
#include "anim/ParalelAction.h"

void Action::advance(int /*ms*/) { update(); }

void Action::update() {}

void Action::start(ActionListener* listener, int id) {
    listener_ = listener;
    id_ = id;
    running_ = true;
}

void Action::stop() { running_ = false; }

// The bare base has no behaviour of its own: its copy is another inert action.
std::unique_ptr<Action> Action::clone() const { return std::unique_ptr<Action>(new Action(*this)); }

Action* Action::alongWith(Action* other) {
    auto* both = new ParalelAction;
    both->add(this);
    both->add(other);
    return both;
}

Action* Action::followedBy(Action* other) {
    auto* both = new ActionSequence;
    both->add(this);
    both->add(other);
    return both;
}

void Action::finish() {
    running_ = false;
    if (listener_) listener_->onActionFinished(id_);
}

void Action::redirectListener(Action& action, const ActionListener* from, ActionListener* to) {
    if (action.listener_ == from) action.listener_ = to;
}
