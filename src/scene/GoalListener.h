#pragma once

// Told the id of a goal that has just completed.
class GoalListener {
public:
    virtual ~GoalListener() = default;
    virtual void onGoalCompleted(int goalId) = 0;
};
