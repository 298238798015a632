/*
 * Implements the base lifecycle that every action shares. start stores the listener and id and
 * sets the running flag, stop only clears the flag, and finish clears it and then notifies the
 * listener. alongWith and followedBy join two actions into a ParalelAction or an ActionSequence.
 */
#include "anim/Action.h"

#include "anim/ActionListener.h"
#include "anim/ActionSequence.h"
#include "anim/ParalelAction.h"

// The step is ignored, so a subclass that overrides only update follows the clock even under
// explicit time.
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

namespace {

template <class Composite>
std::unique_ptr<Action> join(std::unique_ptr<Action> first, std::unique_ptr<Action> other) {
    // The cast also matches subclasses of Composite. Because the first action is extended in
    // place, a.followedBy(b) followed by c gives one sequence of three children, not nested pairs.
    if (auto* flat = dynamic_cast<Composite*>(first.get())) {
        flat->add(std::move(other));
        return first;
    }
    auto both = std::make_unique<Composite>();
    both->add(std::move(first));
    both->add(std::move(other));
    return both;
}

}  // namespace

std::unique_ptr<Action> Action::alongWith(std::unique_ptr<Action> first, std::unique_ptr<Action> other) {
    return join<ParalelAction>(std::move(first), std::move(other));
}

std::unique_ptr<Action> Action::followedBy(std::unique_ptr<Action> first, std::unique_ptr<Action> other) {
    return join<ActionSequence>(std::move(first), std::move(other));
}

void Action::finish() {
    running_ = false;
    // With no listener, finishing only clears the running flag.
    if (listener_) listener_->onActionFinished(id_);
}

void Action::redirectListener(Action& action, const ActionListener* from, ActionListener* to) {
    // Only a listener equal to from is replaced; any other is left alone.
    if (action.listener_ == from) action.listener_ = to;
}
