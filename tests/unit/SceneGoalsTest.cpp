// A scene's own goals on its own items: the plan's pick-up goals reach the
// collectable items, a click completes the found goal through the scene and
// the end of the pick-up effect the collected one, and the scene hears each.
#include "media/SDLSurfaceImage.h"
#include "media/Texture.h"
#include "scene/CollectableItem.h"
#include "scene/Goal.h"
#include "scene/GoalIds.h"
#include "scene/GoalPlan.h"
#include "scene/ItemPickUpGoal.h"
#include "scene/ParallelGoal.h"
#include "scene/Scene.h"

#include <gtest/gtest.h>

namespace {

// An opaque picture held in memory only.
class SolidTexture : public Texture {
public:
    SolidTexture(int width, int height) {
        imageWidth_ = width;
        imageHeight_ = height;
        image_ = std::make_unique<SDLSurfaceImage>(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image_->setPixel(x, y, Color(10, 20, 30, 255));
    }
    void bind() override {}
    void reload() override {}
    void unload() override {}
};

struct Click {
    bool hit;
    int x, y;
};

// The base scene's goal handling, with what reaches the game rules recorded.
class GoalScene : public Scene {
public:
    void onKey(int, int, int) override {}
    void initialise(ResourceManager*) override {}
    void onScreenClosed(int) override {}
    void onShown() override {}
    void onGoalCompleted(std::int32_t goalId) override { heard.push_back(goalId); }
    void recordClick(bool hit, int x, int y) override { clicks.push_back({hit, x, y}); }

    // Collectable items 0..count-1, 20 x 20 each, side by side at y 100.
    void placeItems(int count) {
        for (int id = 0; id < count; ++id) {
            auto item = std::make_unique<CollectableItem>();
            item->setScene(this);
            item->setId(id);
            item->setAttribute("name", "ITEM_" + std::to_string(id));
            item->setPosition(id * 30, 100);
            item->setImage(std::make_unique<SolidTexture>(20, 20));
            objects().add(std::move(item));
        }
        objects().sortByLayer();
    }
    CollectableItem* item(int id) { return dynamic_cast<CollectableItem*>(objects().findById(id)); }
    // Builds and registers the plan's tree over this scene's items.
    ParallelGoal* build(const GoalPlan& plan) {
        auto root = plan.buildTree([this](int id) -> PickUpTarget* { return item(id); }, this);
        return static_cast<ParallelGoal*>(goals().addGoal(std::move(root)));
    }

    std::vector<std::int32_t> heard;
    std::vector<Click> clicks;
};

TEST(SceneGoals, APickUpGoalGivesItsItemTheIdsOfItsTwoSubGoals) {
    GoalScene scene;
    scene.placeItems(8);
    scene.build(GoalPlan::forTargets({2, 5, 7}, {}));
    for (int id : {2, 5, 7}) {
        CollectableItem* item = scene.item(id);
        EXPECT_EQ(item->targetId(), id);
        EXPECT_EQ(item->targetName(), "ITEM_" + std::to_string(id));
        EXPECT_EQ(item->foundGoalId(), GoalIds::foundGoal(id));
        EXPECT_EQ(item->collectedGoalId(), GoalIds::collectedGoal(id));
        ASSERT_NE(scene.goals().findGoal(GoalIds::foundGoal(id)), nullptr);
    }
    // Items not asked for keep no goal.
    EXPECT_EQ(scene.item(3)->foundGoalId(), -1);
    EXPECT_EQ(scene.goals().find<ItemPickUpGoal>(3000)->item(), scene.item(2));
}

TEST(SceneGoals, AClickFindsTheItemAndTheEndOfItsEffectCollectsIt) {
    GoalScene scene;
    scene.placeItems(8);
    ParallelGoal* root = scene.build(GoalPlan::forTargets({2, 5}, {}));
    CollectableItem* item = scene.item(5);
    item->setEnabled(true);

    scene.objects().mouseDown(5 * 30 + 4, 104, 1);
    EXPECT_EQ(scene.heard, (std::vector<std::int32_t>{1005}));
    EXPECT_TRUE(scene.goals().findGoal(1005)->isCompleted());
    EXPECT_FALSE(scene.goals().findGoal(3001)->isCompleted());
    ASSERT_EQ(scene.clicks.size(), 1u);
    EXPECT_TRUE(scene.clicks[0].hit);
    EXPECT_EQ(item->hitCount(), 1);
    EXPECT_TRUE(item->isPickUpPending());

    item->onPickUpFinished(false);
    // The collected goal, then the pick-up goal it completes.
    EXPECT_EQ(scene.heard, (std::vector<std::int32_t>{1005, 2005, 3001}));
    EXPECT_TRUE(scene.goals().findGoal(3001)->isCompleted());
    EXPECT_FALSE(item->isPickUpPending());
    EXPECT_FALSE(root->isCompleted()) << "item 2 is still to find";
}

TEST(SceneGoals, CompletingGoesOnlyToRegisteredGoalsAndTellsOnce) {
    GoalScene scene;
    scene.placeItems(3);
    scene.build(GoalPlan::forTargets({1}, {}));
    struct Case {
        std::int32_t goalId;
        bool known;
        std::vector<std::int32_t> heard;
    };
    const std::vector<Case> cases = {
        {1001, true, {1001}},  {1001, true, {1001}},  // already complete: nobody is told again
        {1000, false, {1001}}, {GoalIds::SCENE_FINISHED, false, {1001}},
        {-1, false, {1001}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scene.completeGoal(c.goalId), c.known) << c.goalId;
        EXPECT_EQ(scene.heard, c.heard) << c.goalId;
    }
}

TEST(SceneGoals, AnItemWhoseGoalIsNotRegisteredIsNotFound) {
    GoalScene scene;
    scene.placeItems(3);
    scene.build(GoalPlan::forTargets({1}, {}));
    CollectableItem* stray = scene.item(2);
    stray->assignGoal(0, 1002);  // an id no goal of the scene has
    stray->setEnabled(true);
    scene.objects().mouseDown(2 * 30 + 1, 101, 1);
    EXPECT_TRUE(scene.heard.empty());
    EXPECT_TRUE(scene.clicks.empty());
    EXPECT_EQ(stray->hitCount(), 0);
}

}  // namespace
