#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GoalListener;
class ParallelGoal;
class PickUpTarget;

// One piece of a multi-part item: pieces that share a name are found together.
struct MultiPartPiece {
    int itemId = 0;
    std::string name;
};

// Which goal ids a scene's targets get, decided before any goal exists.
// Groups of multi-part pieces come first, in ascending name order: the group
// takes 3000 + k and its pieces the ids after it; then the single items in
// ascending id order, one id each.
class GoalPlan {
public:
    struct PickUp {
        int goalId = 0;
        int itemId = 0;
    };
    struct Group {
        int goalId = 0;
        std::string name;
        std::vector<PickUp> pieces;
    };

    // Freshly chosen targets: each group takes the place of the smallest
    // chosen single id, while any is left (a list of one target may meet two
    // groups).
    static GoalPlan forTargets(const std::vector<int>& chosenIds, const std::vector<MultiPartPiece>& pieces);
    // A saved scene's targets, kept as they are.
    static GoalPlan forSaved(const std::vector<int>& savedIds, const std::vector<MultiPartPiece>& pieces);

    const std::vector<Group>& groups() const { return groups_; }
    const std::vector<PickUp>& singles() const { return singles_; }
    // Item ids left out because their goal ids would collide with others, ascending.
    const std::vector<int>& rejected() const { return rejected_; }
    // Goals the plan asks for: every single and every group.
    int targetCount() const { return static_cast<int>(groups_.size() + singles_.size()); }

    // The root (1999) and its goals; every goal reports to the listener. An id
    // the lookup does not know gets no goal.
    std::unique_ptr<ParallelGoal> buildTree(const std::function<PickUpTarget*(int itemId)>& lookup,
                                            GoalListener* listener) const;

private:
    static GoalPlan make(std::vector<int> singleIds, const std::vector<MultiPartPiece>& pieces,
                         bool groupsReplaceSingles);
    bool keep(int itemId);

    std::vector<Group> groups_;
    std::vector<PickUp> singles_;
    std::vector<int> rejected_;
};
