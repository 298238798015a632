/*
 * Owns the root goal trees and a map from id to every registered goal. addGoal stores the root and
 * walks its tree depth first, locking each goal and mapping it by id. A goal whose id is already
 * taken is still locked, but its children are not visited. Lookups use only the map.
 */
#include "scene/GoalManager.h"

#include "platform/Log.h"
#include "scene/Goal.h"

GoalManager::GoalManager() = default;

GoalManager::~GoalManager() {
    for (const auto& [id, goal] : byId_) Log::diag() << "GoalManager::~GoalManager() deleting goal #" << id;
    // The map is cleared before the trees are destroyed, so no entry is left pointing at a
    // destroyed goal.
    byId_.clear();
    // Roots last to first, so a later tree never outlives what it was built on.
    while (!roots_.empty()) roots_.pop_back();
}

Goal* GoalManager::addGoal(std::unique_ptr<Goal> root) {
    if (!root) return nullptr;
    Goal* added = root.get();
    roots_.push_back(std::move(root));
    registerTree(added);
    return added;
}

void GoalManager::registerTree(Goal* goal) {
    // The goal is locked before the id check, so even a goal left out of the map takes no more
    // children.
    goal->lock();
    Log::diag() << "GoalManager::addGoal(...) id=" << goal->id();
    if (!addGoalToMap(goal)) return;
    for (const auto& child : goal->children()) registerTree(child.get());
}

bool GoalManager::addGoalToMap(Goal* goal) {
    if (!goal) return false;
    // emplace keeps the first goal registered under an id; a later goal with that id gets false.
    if (!byId_.emplace(goal->id(), goal).second) {
        Log::diag() << "GoalManager::addGoalToMap(...) id=" << goal->id() << " already added";
        return false;
    }
    Log::diag() << "GoalManager::addGoalToMap(...) id=" << goal->id() << " added to map";
    return true;
}

Goal* GoalManager::findGoal(int id) const {
    auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}
