/*
 * Builds a goal tree with GoalPlan::forSaved over Item objects kept in a map by id, adds it to a
 * GoalManager, and fills a GoalPanelContext with that manager, a scene that records completed
 * goals, and a hint callback that records the items hinted. find and collect complete an item's
 * found and collected goals, and run drives a panel's update in fixed steps.
 */
#pragma once

// Goals over plain items, without a window: what the goal panel tests build on.
#include "play/GoalPanelContext.h"
#include "play/GoalRenderer.h"
#include "scene/GoalIds.h"
#include "scene/GoalManager.h"
#include "scene/GoalPlan.h"
#include "scene/ParallelGoal.h"
#include "scene/PickUpTarget.h"
#include "scene/Scene.h"
#include "scene/SceneObject.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace panel_test {

// Records completed goal ids in the order they arrive, duplicates included, so count can tell how
// often a goal completed.
struct Heard : GoalListener {
    void onGoalCompleted(int goalId) override { ids.push_back(goalId); }
    int count(int id) const { return static_cast<int>(std::count(ids.begin(), ids.end(), id)); }
    std::vector<int> ids;
};

// An object of the scene that a goal can be about.
struct Item : SceneObject, PickUpTarget {
    explicit Item(int id, std::string name) : name_(std::move(name)) {
        setId(id);
        // Items start disabled, so enabled() lists only the items that something enabled later.
        setEnabled(false);
    }
    int targetId() const override { return id(); }
    const std::string& targetName() const override { return name_; }
    // Goal assignment is ignored; these items carry no goal state of their own.
    void assignGoal(int, int) override {}
    std::string name_;
};

class PlainScene : public Scene {
public:
    void onKey(int, int, int) override {}
    void initialise(ResourceManager*) override {}
    void onScreenClosed(int) override {}
    void onShown() override {}
};

// Items 0..n-1 named ITEM0.., their goals (single targets, plus the pieces
// given) and the context a panel is built with.
struct Fixture {
    explicit Fixture(int n, std::vector<MultiPartPiece> pieces = {}) {
        std::vector<int> ids;
        for (int id = 0; id < n; ++id) {
            items.emplace(id, std::make_unique<Item>(id, "item" + std::to_string(id)));
            ids.push_back(id);
        }
        // std::map::emplace leaves an existing entry in place, so a piece whose itemId is already
        // in 0..n-1 keeps the plain item.
        for (const auto& piece : pieces) items.emplace(piece.itemId, std::make_unique<Item>(piece.itemId, piece.name));
        // Only the single items' ids go in the first list; the pieces are passed on separately.
        const GoalPlan plan = GoalPlan::forSaved(ids, pieces);
        // items.at throws for an id the plan asks for that is not in the map.
        goals.addGoal(plan.buildTree([this](int id) -> PickUpTarget* { return items.at(id).get(); }, nullptr));
        context.goals = &goals;
        context.gameScene = &scene;
        context.useHint = [this](PickUpTarget* item) { hinted.push_back(item); };
    }
    // findGoal's result is used without a check, so the id must have a found goal in the tree.
    void find(int id) { goals.findGoal(GoalIds::foundGoal(id))->setCompleted(true, true); }
    void collect(int id) { goals.findGoal(GoalIds::collectedGoal(id))->setCompleted(true, true); }
    void pickUp(int id) {
        find(id);
        collect(id);
    }
    std::vector<int> enabled() const {
        std::vector<int> ids;
        for (const auto& [id, item] : items)
            if (item->isEnabled()) ids.push_back(id);
        return ids;
    }

    std::map<int, std::unique_ptr<Item>> items;
    GoalManager goals;
    Heard scene;
    std::vector<PickUpTarget*> hinted;
    GoalPanelContext context;
};

// Runs whole steps until ms is covered, so ms of 25 with a step of 10 gives three updates, 30 ms
// in all.
inline void run(GoalRenderer& panel, int ms, int step = 10) {
    for (int t = 0; t < ms; t += step) panel.update(step, nullptr);
}

}  // namespace panel_test
