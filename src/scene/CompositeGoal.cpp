/*
 * Adds child goals to a composite, making it listen to each child before taking ownership.
 */
#include "scene/CompositeGoal.h"

Goal* CompositeGoal::addChild(std::unique_ptr<Goal> child) {
    if (!child || isLocked()) return nullptr;
    child->addListener(this);
    childGoals_.push_back(std::move(child));
    return childGoals_.back().get();
}
