/*
 * Completes a composite goal when all of its children are complete, rechecked each time a child
 * completes.
 */
#include "scene/ParallelGoal.h"

#include <algorithm>

bool ParallelGoal::isCompleted() const {
    return std::all_of(childGoals_.begin(), childGoals_.end(),
                       [](const std::unique_ptr<Goal>& child) { return child->isCompleted(); });
}

void ParallelGoal::onGoalCompleted(int /*goalId*/) { setCompleted(isCompleted(), true); }
