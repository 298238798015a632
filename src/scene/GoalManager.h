#pragma once

#include <map>
#include <memory>
#include <vector>

class Goal;

// A scene's goals by id. It owns the trees handed to it; every goal of a
// tree is registered (and locked) under its id unless the id is taken.
class GoalManager {
public:
    GoalManager();
    ~GoalManager();

    GoalManager(const GoalManager&) = delete;
    GoalManager& operator=(const GoalManager&) = delete;

    // Takes the tree, locks and registers it; a goal whose id is already
    // registered stops the registration of its branch (which stays owned and
    // unreachable by id). Returns the root, or null for none.
    Goal* addGoal(std::unique_ptr<Goal> root);
    Goal* findGoal(int id) const;
    template <class T>
    T* find(int id) const {
        return dynamic_cast<T*>(findGoal(id));
    }
    int size() const { return static_cast<int>(byId_.size()); }

private:
    void registerTree(Goal* goal);
    bool addGoalToMap(Goal* goal);

    std::vector<std::unique_ptr<Goal>> roots_;
    std::map<int, Goal*> byId_;
};
