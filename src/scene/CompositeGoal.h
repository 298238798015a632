#pragma once

#include "scene/Goal.h"
#include "scene/GoalListener.h"

// A goal made of child goals, which it owns and listens to.
class CompositeGoal : public Goal, public GoalListener {
public:
    CompositeGoal(int id, GoalListener* listener) : Goal(id, listener) {}

    // Takes the child and returns it; a locked goal refuses it (the child is
    // destroyed) and returns null.
    Goal* addChild(std::unique_ptr<Goal> child);
    template <class T>
    T* add(std::unique_ptr<T> child) {
        return static_cast<T*>(addChild(std::move(child)));
    }

    void onGoalCompleted(int /*goalId*/) override {}
};
