/*
 * Keeps a goal's completion flag and its listeners, and tells them once when the goal turns
 * complete. Nested passes are counted. A removal during a pass nulls the entry, and the outermost
 * pass erases the nulls when it ends.
 */
#include "scene/Goal.h"

#include "scene/GoalListener.h"

#include <algorithm>

Goal::Goal(int id, GoalListener* listener) : id_(id) {
    if (listener) listeners_.push_back(listener);
}

Goal::~Goal() = default;

void Goal::addListener(GoalListener* listener) {
    if (listener) listeners_.push_back(listener);
}

void Goal::removeListener(GoalListener* listener) {
    auto found = std::find(listeners_.begin(), listeners_.end(), listener);
    if (found == listeners_.end() || listener == nullptr) return;
    if (notifying_ > 0) {
        // The pass walks by index: erasing would shift a listener past it.
        *found = nullptr;
        holes_ = true;
    } else {
        listeners_.erase(found);
    }
}

bool Goal::hasListener(const GoalListener* listener) const {
    return listener && std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

void Goal::setCompleted(bool completed, bool notify) {
    // Only a change from incomplete to complete notifies, so clearing the flag and setting it
    // again notifies again.
    const bool becameComplete = completed && !completed_;
    completed_ = completed;
    if (becameComplete && notify) notifyListeners();
}

void Goal::notifyListeners() {
    ++notifying_;
    // The size is read on every step, so listeners appended during the pass are reached.
    for (size_t i = 0; i < listeners_.size(); ++i) {
        if (GoalListener* listener = listeners_[i]) listener->onGoalCompleted(id_);
    }
    // Only the outermost pass closes the holes, so indices stay valid for the nested passes.
    if (--notifying_ == 0 && holes_) {
        std::erase(listeners_, nullptr);
        holes_ = false;
    }
}
