/*
 * Builds a parallel goal for one collectable item with two child goals, found and collected, whose
 * ids come from GoalIds and are handed back to the item.
 */
#include "scene/ItemPickUpGoal.h"

#include "platform/Log.h"
#include "scene/GoalIds.h"
#include "scene/PickUpTarget.h"

ItemPickUpGoal::ItemPickUpGoal(int id, PickUpTarget& item, GoalListener* listener)
    : ParallelGoal(id, listener), item_(&item) {
    setName(item.targetName());
    const int itemId = item.targetId();
    auto found = std::make_unique<Goal>(GoalIds::foundGoal(itemId), listener);
    // The id is read here, before the goal is moved into the children below.
    item.assignGoal(0, found->id());
    auto collected = std::make_unique<Goal>(GoalIds::collectedGoal(itemId), listener);
    item.assignGoal(1, collected->id());
    foundGoal_ = addChild(std::move(found));
    collectedGoal_ = addChild(std::move(collected));
    Log::diag() << "ItemPickupGoal id=" << id << " objId=" << itemId << " objName=" << name();
}
