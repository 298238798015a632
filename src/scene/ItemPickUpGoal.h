#pragma once

#include "scene/ParallelGoal.h"

class PickUpTarget;

// The goal of one findable item: complete once the item has been clicked
// (found goal, item id + 1000) and its pick-up effect has ended (collected
// goal, item id + 2000). Both sub-goals are its children.
class ItemPickUpGoal : public ParallelGoal {
public:
    // The listener hears the two sub-goals as well as this goal.
    ItemPickUpGoal(int id, PickUpTarget& item, GoalListener* listener);

    PickUpTarget* item() const { return item_; }
    Goal* foundGoal() const { return foundGoal_; }
    Goal* collectedGoal() const { return collectedGoal_; }

private:
    PickUpTarget* item_;
    Goal* foundGoal_ = nullptr;
    Goal* collectedGoal_ = nullptr;
};
