/*
 * Owns the running actions, advances them on each pass and drops those that have stopped running.
 */
#include "play/ActionList.h"

#include "anim/Action.h"

#include <algorithm>

ActionList::ActionList() = default;

ActionList::~ActionList() = default;

Action* ActionList::start(std::unique_ptr<Action> action, ActionListener* listener, int id) {
    // Started before it is stored, so the listener and id are set by the time the list holds it.
    action->start(listener, id);
    actions_.push_back(std::move(action));
    return actions_.back().get();
}

void ActionList::advance(int ms) {
    // By index and up to the count at the start: a finishing action may start another.
    const std::size_t count = actions_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (actions_[i]->isRunning()) actions_[i]->advance(ms);
    // Removal waits until the pass ends, so indices stay valid while actions advance.
    std::erase_if(actions_, [](const std::unique_ptr<Action>& action) { return !action->isRunning(); });
}

bool ActionList::isRunning(int id) const {
    return std::any_of(actions_.begin(), actions_.end(), [id](const std::unique_ptr<Action>& action) {
        return action->isRunning() && action->getId() == id;
    });
}

void ActionList::stop(int id) {
    for (auto& action : actions_)
        if (action->isRunning() && action->getId() == id) action->stop();
}
