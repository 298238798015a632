/*
 * Works out goal ids from chosen or saved item ids and multi-part pieces, then builds the goal
 * tree from the plan. make drops ids outside the range that fits, groups the pieces by name and
 * removes pieces from the singles. For fresh targets it also removes one single per group. Ids are
 * then numbered up from FIRST_PICK_UP. buildTree adds a goal for each planned id that the lookup
 * knows.
 */
#include "scene/GoalPlan.h"

#include "scene/GoalIds.h"
#include "scene/ItemPickUpGoal.h"

#include <algorithm>
#include <map>

GoalPlan GoalPlan::forTargets(const std::vector<int>& chosenIds, const std::vector<MultiPartPiece>& pieces) {
    return make(chosenIds, pieces, true);
}

GoalPlan GoalPlan::forSaved(const std::vector<int>& savedIds, const std::vector<MultiPartPiece>& pieces) {
    return make(savedIds, pieces, false);
}

bool GoalPlan::keep(int itemId) {
    if (GoalIds::itemIdFits(itemId)) return true;
    // Each rejected id is recorded once, however often it is offered.
    if (std::find(rejected_.begin(), rejected_.end(), itemId) == rejected_.end()) rejected_.push_back(itemId);
    return false;
}

GoalPlan GoalPlan::make(std::vector<int> singleIds, const std::vector<MultiPartPiece>& pieces,
                        bool groupsReplaceSingles) {
    GoalPlan plan;
    std::map<std::string, std::vector<int>> byName;
    for (const MultiPartPiece& piece : pieces) {
        // A piece whose id does not fit is rejected and joins no group.
        if (plan.keep(piece.itemId)) byName[piece.name].push_back(piece.itemId);
    }
    std::sort(singleIds.begin(), singleIds.end());
    singleIds.erase(std::unique(singleIds.begin(), singleIds.end()), singleIds.end());
    std::erase_if(singleIds, [&plan](int id) { return !plan.keep(id); });
    // A piece is found through its group, never as a single item as well.
    for (const auto& group : byName) {
        const std::vector<int>& ids = group.second;
        std::erase_if(singleIds, [&ids](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); });
    }
    if (groupsReplaceSingles) {
        // Each group removes the smallest single that is left. For example, singles {4, 7, 9} with
        // two groups leave {9}.
        for (size_t i = 0; i < byName.size() && !singleIds.empty(); ++i) singleIds.erase(singleIds.begin());
    }

    // The ids run on through groups and then singles. For example, group "a" with pieces 5 and 8
    // takes 3000, with pieces at 3001 and 3002; the next group or single starts at 3003.
    int k = 0;
    for (auto& [name, ids] : byName) {
        std::sort(ids.begin(), ids.end());
        // The same piece listed twice gets one goal id.
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        Group group{GoalIds::FIRST_PICK_UP + k, name, {}};
        for (size_t i = 0; i < ids.size(); ++i)
            group.pieces.push_back({GoalIds::FIRST_PICK_UP + k + 1 + static_cast<int>(i), ids[i]});
        k += static_cast<int>(ids.size()) + 1;
        plan.groups_.push_back(std::move(group));
    }
    for (int id : singleIds) plan.singles_.push_back({GoalIds::FIRST_PICK_UP + k++, id});
    std::sort(plan.rejected_.begin(), plan.rejected_.end());
    return plan;
}

std::unique_ptr<ParallelGoal> GoalPlan::buildTree(const std::function<PickUpTarget*(int itemId)>& lookup,
                                                  GoalListener* listener) const {
    auto root = std::make_unique<ParallelGoal>(GoalIds::ROOT, listener);
    for (const Group& group : groups_) {
        auto parallel = std::make_unique<ParallelGoal>(group.goalId, listener);
        for (const PickUp& piece : group.pieces) {
            if (PickUpTarget* item = lookup(piece.itemId))
                parallel->addChild(std::make_unique<ItemPickUpGoal>(piece.goalId, *item, listener));
        }
        // A group whose pieces the lookup does not know adds no empty goal, yet its ids stay
        // reserved in the plan.
        if (!parallel->children().empty()) root->addChild(std::move(parallel));
    }
    for (const PickUp& single : singles_) {
        if (PickUpTarget* item = lookup(single.itemId))
            root->addChild(std::make_unique<ItemPickUpGoal>(single.goalId, *item, listener));
    }
    return root;
}
