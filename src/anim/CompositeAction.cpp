/*
 * Holds an ordered list of owned child actions and gives subclasses the shared steps: bounded
 * child lookup, progressing one child by clock or by milliseconds, stopping every child before
 * itself, and deep copying.
 */
#include "anim/CompositeAction.h"

Action* CompositeAction::add(std::unique_ptr<Action> child) {
    if (!child) return nullptr;
    children_.push_back(std::move(child));
    return children_.back().get();
}

Action* CompositeAction::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

// A clock update is advance with the negative step that progress reads as "use the clock", so
// subclasses write one advance for both cases.
void CompositeAction::update() { advance(-1); }

void CompositeAction::stop() {
    for (auto& each : children_) each->stop();
    Action::stop();
}

void CompositeAction::progress(Action& child, int ms) {
    if (ms < 0)
        child.update();
    else
        child.advance(ms);
}

void CompositeAction::copyInto(CompositeAction& copy) const {
    copy.Action::operator=(*this);
    for (const auto& each : children_) {
        std::unique_ptr<Action> twin = each->clone();
        redirectListener(*twin, this, &copy);
        copy.children_.push_back(std::move(twin));
    }
}
