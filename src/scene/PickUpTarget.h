#pragma once

#include <string>

// What a pick-up goal needs of the item it is about: the collectable item
// answers with its object id and name and keeps the ids of its two sub-goals.
class PickUpTarget {
public:
    virtual ~PickUpTarget() = default;
    virtual int targetId() const = 0;
    virtual const std::string& targetName() const = 0;
    // which: 0 the found goal, 1 the collected goal; other values are ignored.
    virtual void assignGoal(int which, int goalId) = 0;
};
