/*
 * Checks GoalRenderer through CountingPanel: the scene hears SCENE_FINISHED exactly once whatever
 * ends the scene, the panel stops listening to its goals when destroyed, and slots map panel
 * coordinates to a slot index and a hover. Fixture builds the goal tree for items 0 to 2 with
 * GoalPlan. A pick-up is simulated by completing the item's found goal and then its collected
 * goal.
 */
#include "engine/InputEvents.h"
#include "play/GoalRenderer.h"
#include "scene/GoalIds.h"
#include "scene/GoalManager.h"
#include "scene/GoalPlan.h"
#include "scene/ItemPickUpGoal.h"
#include "scene/PickUpTarget.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Heard : GoalListener {
    void onGoalCompleted(int goalId) override { ids.push_back(goalId); }
    std::vector<int> ids;
};

struct Item : PickUpTarget {
    explicit Item(int id) : id_(id), name_("ITEM" + std::to_string(id)) {}
    int targetId() const override { return id_; }
    const std::string& targetName() const override { return name_; }
    void assignGoal(int, int) override {}
    int id_;
    std::string name_;
};

// A panel that asks for every pick-up goal of the root and finishes the
// scene when it holds none; a second finishing reason can come on top.
class CountingPanel : public GoalRenderer {
public:
    // Listens to every child of the root and counts them: 3 with the Fixture's items. The six
    // slots are 145 by 28 and stacked from y 0 to 168.
    CountingPanel(GoalManager* goals, GoalListener* scene) : GoalRenderer(goals, GoalIds::ROOT, scene) {
        for (const auto& child : goals->findGoal(GoalIds::ROOT)->children()) {
            child->addListener(this);
            ++open_;
        }
        for (int k = 0; k < 6; ++k) setSlot(k, Slot{0, k * 28, 145, 28});
    }
    PickUpTarget* itemForHint() override { return nullptr; }
    int remainingCount() const override { return open_; }
    // Each completed child counts down, and reaching zero finishes the scene. timeOver can also
    // finish it, before or after the list empties, and the cases expect the scene to hear only one
    // SCENE_FINISHED.
    void onGoalCompleted(int /*goalId*/) override {
        if (--open_ == 0) finishScene();
    }
    void timeOver() { finishScene(); }
    using GoalRenderer::setSlot;

private:
    int open_ = 0;
};

struct Fixture {
    Fixture() {
        // A std::map keeps each Item at a fixed address, so the pointers handed out by the lookup
        // below stay valid as the map is filled.
        for (int id = 0; id < 3; ++id) items.emplace(id, Item(id));
        const GoalPlan plan = GoalPlan::forTargets({0, 1, 2}, {});
        goals.addGoal(plan.buildTree([this](int id) -> PickUpTarget* { return &items.at(id); }, nullptr));
    }
    void pickUp(int id) {
        // Found before collected, the same order as a real pick-up. Each completion notifies.
        goals.findGoal(GoalIds::foundGoal(id))->setCompleted(true, true);
        goals.findGoal(GoalIds::collectedGoal(id))->setCompleted(true, true);
    }
    std::map<int, Item> items;
    GoalManager goals;
    Heard scene;
};

}  // namespace

TEST(GoalPanel, FinishesTheSceneOnceWhateverEndsIt) {
    struct Case {
        const char* name;
        std::vector<int> steps;  // item ids picked up; -1 the panel's own clock ends
    };
    const std::vector<Case> cases = {
        {"list emptied", {0, 1, 2}},
        {"clock, then the last finds", {0, -1, 1, 2}},
        {"list emptied, then the clock", {2, 1, 0, -1}},
        {"clock twice", {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        CountingPanel panel(&f.goals, &f.scene);
        for (int step : c.steps) {
            if (step < 0) panel.timeOver();
            else f.pickUp(step);
        }
        // Every sequence, including two clock ends or a clock end followed by the last pick-ups,
        // must leave a single SCENE_FINISHED.
        EXPECT_EQ(f.scene.ids, std::vector<int>{GoalIds::SCENE_FINISHED});
        EXPECT_TRUE(panel.isSceneFinished());
    }
}

TEST(GoalPanel, LeavesTheGoalsItListenedToWhenDestroyed) {
    Fixture f;
    auto panel = std::make_unique<CountingPanel>(&f.goals, &f.scene);
    const GoalListener* listener = panel.get();
    Goal* root = f.goals.findGoal(GoalIds::ROOT);
    for (const auto& child : root->children()) EXPECT_TRUE(child->hasListener(listener));
    panel.reset();
    for (const auto& child : root->children()) EXPECT_FALSE(child->hasListener(listener));
    // Completing item 0 after the panel is gone reaches no counter, so the scene hears nothing.
    f.pickUp(0);  // nobody left to be told about it
    EXPECT_TRUE(f.scene.ids.empty());
}

TEST(GoalPanel, SlotsAndHover) {
    Fixture f;
    CountingPanel panel(&f.goals, &f.scene);
    panel.setBounds(888, 305, 145, 170);
    // Slot 9 spans x 100 to 145 and y 0 to 60. The cases show a later slot wins where they
    // overlap: (120, 30) gives 9. The ends are excluded: (120, 60) falls to slot 2, (10, 168) is
    // past slot 5, and (145, 0) is past the panel's width.
    panel.setSlot(9, GoalRenderer::Slot{100, 0, 45, 60});  // overlaps slots 0 to 2; a later slot wins
    const struct {
        int x, y, slot;
    } cases[] = {{0, 0, 0},     {99, 27, 0},  {144, 27, 9}, {10, 28, 1},  {10, 167, 5},
                 {10, 168, -1}, {145, 0, -1}, {-1, 5, -1},  {120, 30, 9}, {120, 60, 2}};
    for (const auto& c : cases) EXPECT_EQ(panel.slotAt(c.x, c.y), c.slot) << c.x << "," << c.y;

    MouseEvent move;
    move.type = MouseEvent::MOUSE_MOVE;
    // Mouse coordinates are window coordinates. With the panel at (888, 305), this is local (10,
    // 60), inside slot 2, which covers y 56 to 84.
    move.x = 888 + 10;
    move.y = 305 + 60;
    panel.onMouseMove(&move);
    EXPECT_EQ(panel.hoveredSlot(), 2);
    panel.onMouseLeave();
    EXPECT_EQ(panel.hoveredSlot(), -1);
}
