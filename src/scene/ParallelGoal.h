#pragma once

#include "scene/CompositeGoal.h"

// Complete when every child is (also with no children at all).
class ParallelGoal : public CompositeGoal {
public:
    ParallelGoal(int id, GoalListener* listener) : CompositeGoal(id, listener) {}

    bool isCompleted() const override;
    void onGoalCompleted(int goalId) override;
};
