/*
 * Checks the goal model. Goal completes and notifies, including while its listener list changes
 * mid-notification. ParallelGoal completes once all its children have, ItemPickUpGoal numbers and
 * orders its found and collected sub-goals, and a locked composite refuses children. GoalManager
 * registers whole trees, skipping branches under a duplicate id. GoalPlan turns target ids and
 * named multi-part pieces into numbered groups and singles. GoalRecorder logs heard ids and can
 * act inside the call, FakeItem keeps the goal ids it is assigned, CountedGoal counts
 * destructions, and ItemSet supplies items by id.
 */
#include "platform/Log.h"
#include "scene/GoalIds.h"
#include "scene/GoalListener.h"
#include "scene/GoalManager.h"
#include "scene/GoalPlan.h"
#include "scene/ItemPickUpGoal.h"
#include "scene/PickUpTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records every completion it hears, in order, and can act inside the call.
class GoalRecorder : public GoalListener {
public:
    // The id is recorded before the hook runs, so the call that triggers an action is counted too.
    void onGoalCompleted(int goalId) override {
        heard.push_back(goalId);
        if (onHeard) onHeard(goalId);
    }
    std::vector<int> heard;
    std::function<void(int)> onHeard;
};

class FakeItem : public PickUpTarget {
public:
    FakeItem(int id, std::string name) : id_(id), name_(std::move(name)) {}
    int targetId() const override { return id_; }
    const std::string& targetName() const override { return name_; }
    // For item 12, ItemPickUpGoal assigns 1012 as which 0 and 2012 as which 1, matching its
    // foundGoal and collectedGoal. Other values of which are ignored.
    void assignGoal(int which, int goalId) override {
        if (which == 0) foundGoalId = goalId;
        if (which == 1) collectedGoalId = goalId;
    }
    int foundGoalId = -1;
    int collectedGoalId = -1;

private:
    int id_;
    std::string name_;
};

// Counts its destructions, so a test sees which goals were destroyed.
class CountedGoal : public Goal {
public:
    CountedGoal(int id, int* destroyed) : Goal(id, nullptr), destroyed_(destroyed) {}
    ~CountedGoal() override { ++*destroyed_; }

private:
    int* destroyed_;
};

// Items 0..count-1 named "ITEM<n>", looked up by id.
struct ItemSet {
    explicit ItemSet(int count) {
        for (int i = 0; i < count; ++i) items.emplace(i, FakeItem(i, "ITEM" + std::to_string(i)));
    }
    // The lambda captures this and returns pointers into items, so the ItemSet must still exist
    // when the lookup is called. Unknown ids give nullptr.
    std::function<PickUpTarget*(int)> lookup() {
        return [this](int id) -> PickUpTarget* {
            auto found = items.find(id);
            return found == items.end() ? nullptr : &found->second;
        };
    }
    // std::map nodes do not move on insertion, so a returned FakeItem pointer stays valid.
    std::map<int, FakeItem> items;
};

}  // namespace

// A goal notifies only when it turns complete with notify set. "silent then loud" hears 0 because
// the goal is already complete, "twice" hears 1, and "reset and again" hears 2 because the false
// call reopens the goal.
TEST(Goal, CompletesOnceWhateverTheCallsSay) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, bool>> calls;  // (completed, notify)
        int heard;
        bool completedAtEnd;
    };
    const std::vector<Case> cases = {
        {"once", {{true, true}}, 1, true},
        {"twice", {{true, true}, {true, true}}, 1, true},
        {"silent", {{true, false}}, 0, true},
        {"silent then loud", {{true, false}, {true, true}}, 0, true},
        {"reset and again", {{true, true}, {false, true}, {true, true}}, 2, true},
        {"false only", {{false, true}}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GoalRecorder recorder;
        Goal goal(GoalIds::SCENE_FINISHED, &recorder);
        for (auto [completed, notify] : c.calls) goal.setCompleted(completed, notify);
        // Builds c.heard copies of SCENE_FINISHED, the only id this goal can report.
        EXPECT_EQ(recorder.heard, std::vector<int>(c.heard, GoalIds::SCENE_FINISHED));
        EXPECT_EQ(goal.isCompleted(), c.completedAtEnd);
    }
}

// first is given at construction and added again, so it is listed twice. One removal leaves it
// once, and it hears 7 a single time. Removing nullptr changes nothing. The second removal clears
// it.
TEST(Goal, NameAndListenerBookkeeping) {
    GoalRecorder first, second;
    Goal goal(7, &first);
    goal.setName("LAMP");
    EXPECT_EQ(goal.name(), "LAMP");
    EXPECT_EQ(goal.id(), 7);
    goal.addListener(&second);
    goal.addListener(&first);
    goal.removeListener(&first);  // the first occurrence only
    goal.removeListener(nullptr);
    goal.notifyListeners();
    EXPECT_EQ(first.heard, std::vector<int>{7});
    EXPECT_EQ(second.heard, std::vector<int>{7});
    EXPECT_TRUE(goal.hasListener(&first));
    goal.removeListener(&first);
    EXPECT_FALSE(goal.hasListener(&first));
}

// The cases show that a removal takes effect at once for listeners not yet called in the pass. In
// "a removes b", b misses the first pass. A listener already called, as in "b removes a", has had
// its call. A listener added mid-pass, as in "a adds late", is reached in the same pass. The
// second pass shows the list as left.
TEST(Goal, ListenersChangedWhileNotifying) {
    // Three listeners a, b, c in that order; one of them changes the list when it hears.
    struct Case {
        const char* name;
        int actor;  // index of the listener that acts
        std::function<void(Goal&, std::vector<GoalRecorder>&, GoalRecorder& late)> act;
        std::vector<int> callsFirstPass;   // per a, b, c, late
        std::vector<int> callsSecondPass;  // after a second notify
    };
    const std::vector<Case> cases = {
        {"a removes b", 0, [](Goal& g, auto& r, auto&) { g.removeListener(&r[1]); }, {1, 0, 1, 0}, {2, 0, 2, 0}},
        {"b removes itself", 1, [](Goal& g, auto& r, auto&) { g.removeListener(&r[1]); }, {1, 1, 1, 0}, {2, 1, 2, 0}},
        {"b removes a", 1, [](Goal& g, auto& r, auto&) { g.removeListener(&r[0]); }, {1, 1, 1, 0}, {1, 2, 2, 0}},
        {"c removes a and b",
         2,
         [](Goal& g, auto& r, auto&) {
             g.removeListener(&r[0]);
             g.removeListener(&r[1]);
         },
         {1, 1, 1, 0},
         {1, 1, 2, 0}},
        {"a adds late", 0, [](Goal& g, auto&, auto& late) { g.addListener(&late); }, {1, 1, 1, 1}, {2, 2, 2, 2}},
        {"b removes a, adds late",
         1,
         [](Goal& g, auto& r, auto& late) {
             g.removeListener(&r[0]);
             g.addListener(&late);
         },
         {1, 1, 1, 1},
         {1, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GoalRecorder> recorders(3);
        GoalRecorder late;
        Goal goal(5, nullptr);
        for (auto& r : recorders) goal.addListener(&r);
        bool acted = false;
        // The acted flag lets the change happen only on the first hearing, so the second pass
        // measures the list afterwards instead of changing it again.
        recorders[c.actor].onHeard = [&](int) {
            if (acted) return;
            acted = true;
            c.act(goal, recorders, late);
        };
        auto counts = [&] {
            return std::vector<int>{static_cast<int>(recorders[0].heard.size()),
                                    static_cast<int>(recorders[1].heard.size()),
                                    static_cast<int>(recorders[2].heard.size()), static_cast<int>(late.heard.size())};
        };
        goal.notifyListeners();
        EXPECT_EQ(counts(), c.callsFirstPass);
        goal.notifyListeners();
        EXPECT_EQ(counts(), c.callsSecondPass);
    }
}

// On its first hearing, a starts an inner pass, which reaches a and b, and then removes b. The
// outer pass then skips b, giving a 2 and b 1. A later pass reaches only a.
TEST(Goal, ARemovalInsideANestedPassIsKeptUntilTheOuterPassEnds) {
    GoalRecorder a, b;
    Goal goal(9, &a);
    goal.addListener(&b);
    int depth = 0;
    a.onHeard = [&](int) {
        if (depth++ == 0) {
            goal.notifyListeners();  // a listener that completes the goal's work again
            goal.removeListener(&b);
        }
    };
    goal.notifyListeners();
    // Outer: a (inner: a, b), then b is gone for the rest of the outer pass.
    EXPECT_EQ(a.heard.size(), 2u);
    EXPECT_EQ(b.heard.size(), 1u);
    goal.notifyListeners();
    EXPECT_EQ(a.heard.size(), 3u);
    EXPECT_EQ(b.heard.size(), 1u);
}

// The parent reports once, when the last child not yet complete completes. Repeat completions are
// not counted twice: steps 0, 0, 1, 1, 0 give the parent 0, 0, 1, 1, 1.
TEST(ParallelGoal, CompletesWhenEveryChildHasInAnyOrder) {
    struct Case {
        const char* name;
        int children;
        std::vector<int> completions;  // child index per step
        std::vector<int> parentHeardAfterStep;
    };
    const std::vector<Case> cases = {
        {"first then second", 2, {0, 1}, {0, 1}},
        {"second then first", 2, {1, 0}, {0, 1}},
        {"one child twice, then the other, then again", 2, {0, 0, 1, 1, 0}, {0, 0, 1, 1, 1}},
        {"three children", 3, {2, 0, 1}, {0, 0, 1}},
        {"single child", 1, {0}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GoalRecorder recorder;
        ParallelGoal parent(3000, &recorder);
        std::vector<Goal*> children;
        for (int i = 0; i < c.children; ++i)
            children.push_back(parent.addChild(std::make_unique<Goal>(10 + i, nullptr)));
        for (size_t step = 0; step < c.completions.size(); ++step) {
            children[c.completions[step]]->setCompleted(true, true);
            EXPECT_EQ(static_cast<int>(recorder.heard.size()), c.parentHeardAfterStep[step]) << "step " << step;
        }
        EXPECT_TRUE(parent.isCompleted());
    }
}

// With no children, nothing is left to wait for, so the goal counts as complete from the start.
TEST(ParallelGoal, WithoutChildrenIsComplete) {
    ParallelGoal parent(1999, nullptr);
    EXPECT_TRUE(parent.isCompleted());
}

// Goal 3004 for item 12 gives sub-goals 1012 (found) and 2012 (collected), in that child order.
// Completing the collected goal lets the scene hear 2012 before the pick-up goal's own 3004.
TEST(ItemPickUpGoal, SubGoalsTellTheListenerFirstThenThePickUpGoal) {
    GoalRecorder scene;
    FakeItem lamp(12, "LAMP");
    ItemPickUpGoal goal(3004, lamp, &scene);
    EXPECT_EQ(goal.name(), "LAMP");
    EXPECT_EQ(goal.item(), &lamp);
    EXPECT_EQ(lamp.foundGoalId, 1012);
    EXPECT_EQ(lamp.collectedGoalId, 2012);
    ASSERT_EQ(goal.children().size(), 2u);
    EXPECT_EQ(goal.children()[0].get(), goal.foundGoal());
    EXPECT_EQ(goal.children()[1].get(), goal.collectedGoal());

    // The click: the scene hears the found goal; the pick-up goal stays open.
    goal.foundGoal()->setCompleted(true, true);
    // Only the found goal is heard; one child of two is complete, so the pick-up goal waits.
    EXPECT_EQ(scene.heard, std::vector<int>{1012});
    EXPECT_FALSE(goal.isCompleted());
    // The end of the pick-up effect: the collected goal, then the pick-up goal.
    goal.collectedGoal()->setCompleted(true, true);
    EXPECT_EQ(scene.heard, (std::vector<int>{1012, 2012, 3004}));
    EXPECT_TRUE(goal.isCompleted());
    // A second click on a found item completes nothing anew.
    goal.foundGoal()->setCompleted(true, true);
    EXPECT_EQ(scene.heard.size(), 3u);
}

// After lock, addChild refuses and returns nullptr, and the refused child is not added. A null
// child also gives nullptr.
TEST(CompositeGoal, ALockedGoalTakesNoChild) {
    ParallelGoal root(1999, nullptr);
    EXPECT_NE(root.addChild(std::make_unique<Goal>(1, nullptr)), nullptr);
    root.lock();
    EXPECT_EQ(root.addChild(std::make_unique<Goal>(2, nullptr)), nullptr);
    EXPECT_EQ(root.children().size(), 1u);
    EXPECT_EQ(root.addChild(nullptr), nullptr);
}

// Root plus three pick-up goals, each with two sub-goals, makes 10 registered goals. Every one
// must be locked after addGoal.
TEST(GoalManager, RegistersAndLocksTheWholeTree) {
    ItemSet set(3);
    GoalRecorder scene;
    auto root = std::make_unique<ParallelGoal>(GoalIds::ROOT, &scene);
    for (int i = 0; i < 3; ++i) root->addChild(std::make_unique<ItemPickUpGoal>(3000 + i, *set.lookup()(i), &scene));

    // Verbose output is switched on only while addGoal runs, so exactly its log lines are
    // captured, and switched off again so it does not carry into later tests.
    Log::setVerbose(true);
    testing::internal::CaptureStdout();
    GoalManager manager;
    Goal* added = manager.addGoal(std::move(root));
    const std::string out = testing::internal::GetCapturedStdout();
    Log::setVerbose(false);

    EXPECT_EQ(manager.size(), 10);
    size_t addLines = 0;
    // Searching again from at + 1 counts each "addGoal(...) id=" line once.
    for (size_t at = out.find("GoalManager::addGoal(...) id="); at != std::string::npos;
         at = out.find("GoalManager::addGoal(...) id=", at + 1))
        ++addLines;
    EXPECT_EQ(addLines, 10u);
    EXPECT_EQ(manager.findGoal(GoalIds::ROOT), added);
    for (int id : {3000, 3001, 3002, 1000, 1001, 1002, 2000, 2001, 2002}) {
        Goal* goal = manager.findGoal(id);
        ASSERT_NE(goal, nullptr) << id;
        EXPECT_TRUE(goal->isLocked()) << id;
    }
    // There is no item 3, so there is no collected goal 2003.
    EXPECT_EQ(manager.findGoal(2003), nullptr);
    EXPECT_EQ(manager.find<ItemPickUpGoal>(3001)->item(), set.lookup()(1));
    // find<T> gives nullptr when the goal with that id is not a T. 1001 is a found goal, not an
    // ItemPickUpGoal.
    EXPECT_EQ(manager.find<ItemPickUpGoal>(1001), nullptr);
    // The added root is locked, so a further child is refused and the child count stays at 3.
    EXPECT_EQ(static_cast<CompositeGoal*>(added)->addChild(std::make_unique<Goal>(5, nullptr)), nullptr);
    EXPECT_EQ(added->children().size(), 3u);
    EXPECT_EQ(manager.addGoal(nullptr), nullptr);
}

// The second tree's branch reuses id 1000, so the branch and its child 3001 go unregistered while
// the sibling 3002 is registered. All three CountedGoals, 1000, 3001 and 3002, are destroyed once
// the manager goes, including those left unregistered.
TEST(GoalManager, ADuplicateIdStopsItsBranchButIsStillDestroyed) {
    int destroyed = 0;
    {
        GoalManager manager;
        auto first = std::make_unique<ParallelGoal>(1999, nullptr);
        first->addChild(std::make_unique<CountedGoal>(1000, &destroyed));
        manager.addGoal(std::move(first));

        // A second tree whose branch 3000 holds a goal 1000 again, and 3001 below a duplicate.
        auto second = std::make_unique<ParallelGoal>(5000, nullptr);
        auto branch = std::make_unique<ParallelGoal>(1000, nullptr);
        branch->addChild(std::make_unique<CountedGoal>(3001, &destroyed));
        second->addChild(std::move(branch));
        second->addChild(std::make_unique<CountedGoal>(3002, &destroyed));
        manager.addGoal(std::move(second));

        EXPECT_EQ(manager.size(), 4);  // 1999, 1000, 5000, 3002
        EXPECT_NE(manager.findGoal(3002), nullptr);
        // 3001 sits below the duplicate and is not reachable by id.
        EXPECT_EQ(manager.findGoal(3001), nullptr);
        EXPECT_EQ(dynamic_cast<CountedGoal*>(manager.findGoal(1000)) != nullptr, true);  // the first one keeps the id
    }
    EXPECT_EQ(destroyed, 3);
}

// The cases show the numbering. Goal ids start at 3000. Groups of pieces sharing a name come
// first, ordered by name, each taking one id followed by ids for its pieces ordered by item id.
// Singles follow in ascending item order with repeats dropped. With forTargets, each group removes
// the smallest remaining single: targets 4, 1, 3, 2 with two groups keep only 3 and 4. forSaved
// keeps every target that is not itself a piece.
TEST(GoalPlan, NumbersGroupsThenSingles) {
    using PickUps = std::vector<std::pair<int, int>>;  // (goal id, item id)
    struct GroupWant {
        int goalId;
        std::string name;
        PickUps pieces;
    };
    struct Case {
        const char* name;
        bool saved;
        std::vector<int> ids;
        std::vector<MultiPartPiece> pieces;
        std::vector<GroupWant> groups;
        PickUps singles;
        std::vector<int> rejected;
    };
    // In the last case, 998 is kept while -1, 999, 1500 and the piece 2000 are rejected and listed
    // in ascending order. The one remaining group then removes the smallest single, 0, leaving
    // 998.
    const std::vector<Case> cases = {
        {"singles only, ascending", false, {9, 3, 5}, {}, {}, {{3000, 3}, {3001, 5}, {3002, 9}}, {}},
        {"repeats count once", false, {4, 4, 2}, {}, {}, {{3000, 2}, {3001, 4}}, {}},
        {"groups by name take the smallest singles' places",
         false,
         {4, 1, 3, 2},
         {{10, "VASE"}, {11, "CLOCK"}, {12, "VASE"}},
         {{3000, "CLOCK", {{3001, 11}}}, {3002, "VASE", {{3003, 10}, {3004, 12}}}},
         {{3005, 3}, {3006, 4}},
         {}},
        {"one target, two groups: nothing to take from an empty list",
         false,
         {7},
         {{20, "B"}, {21, "A"}},
         {{3000, "A", {{3001, 21}}}, {3002, "B", {{3003, 20}}}},
         {},
         {}},
        {"no targets at all", false, {}, {{5, "A"}}, {{3000, "A", {{3001, 5}}}}, {}, {}},
        {"saved targets keep every single and skip the pieces",
         true,
         {8, 2, 30, 31},
         {{31, "KEY"}, {30, "KEY"}},
         {{3000, "KEY", {{3001, 30}, {3002, 31}}}},
         {{3003, 2}, {3004, 8}},
         {}},
        {"ids whose goals would collide are left out",
         false,
         {0, 998, 999, 1500, -1},
         {{2000, "BIG"}, {3, "SMALL"}},
         {{3000, "SMALL", {{3001, 3}}}},
         {{3002, 998}},
         {-1, 999, 1500, 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GoalPlan plan = c.saved ? GoalPlan::forSaved(c.ids, c.pieces) : GoalPlan::forTargets(c.ids, c.pieces);
        ASSERT_EQ(plan.groups().size(), c.groups.size());
        for (size_t g = 0; g < c.groups.size(); ++g) {
            EXPECT_EQ(plan.groups()[g].goalId, c.groups[g].goalId);
            EXPECT_EQ(plan.groups()[g].name, c.groups[g].name);
            PickUps pieces;
            for (const auto& p : plan.groups()[g].pieces) pieces.emplace_back(p.goalId, p.itemId);
            EXPECT_EQ(pieces, c.groups[g].pieces);
        }
        PickUps singles;
        for (const auto& s : plan.singles()) singles.emplace_back(s.goalId, s.itemId);
        EXPECT_EQ(singles, c.singles);
        EXPECT_EQ(plan.rejected(), c.rejected);
        // A group counts as one target however many pieces it holds.
        EXPECT_EQ(plan.targetCount(), static_cast<int>(c.groups.size() + c.singles.size()));
    }
}

// Every item id from 0 to MAX_ITEM_ID is used: MAX_ITEM_ID - 3 targets and four pieces in two
// groups. This checks that the highest goal ids still register without a duplicate and stay below
// SCENE_FINISHED.
TEST(GoalPlan, TheLargestSceneGetsEveryGoalWithoutACollision) {
    // Every id up to the last that fits: singles and two groups.
    ItemSet set(GoalIds::MAX_ITEM_ID + 1);
    std::vector<int> chosen;
    for (int id = 0; id <= GoalIds::MAX_ITEM_ID - 4; ++id) chosen.push_back(id);
    const std::vector<MultiPartPiece> pieces = {{GoalIds::MAX_ITEM_ID - 3, "A"},
                                                {GoalIds::MAX_ITEM_ID - 2, "A"},
                                                {GoalIds::MAX_ITEM_ID - 1, "B"},
                                                {GoalIds::MAX_ITEM_ID, "B"}};
    const GoalPlan plan = GoalPlan::forTargets(chosen, pieces);
    GoalRecorder scene;
    GoalManager manager;
    manager.addGoal(plan.buildTree(set.lookup(), &scene));
    // Each of the two groups removes one single from the chosen targets.
    const int singles = static_cast<int>(chosen.size()) - 2;
    // Root, two groups, and three goals per item.
    EXPECT_EQ(manager.size(), 1 + 2 + 3 * (singles + 4));
    EXPECT_LT(plan.singles().back().goalId, GoalIds::SCENE_FINISHED);
}

// Targets 0 to 3 with pieces 4 and 5 named PAIR. The group removes single 0, so the root holds
// group 3000, then items 1, 2 and 3. Completing in the order 1, 4, 2, 5, 3 must leave the root
// open until the final item.
TEST(GoalPlan, TheBuiltTreeCompletesAfterTheLastPickUp) {
    ItemSet set(6);
    const GoalPlan plan = GoalPlan::forTargets({0, 1, 2, 3}, {{4, "PAIR"}, {5, "PAIR"}});
    GoalRecorder scene;
    GoalManager manager;
    auto built = plan.buildTree(set.lookup(), &scene);
    Goal* root = manager.addGoal(std::move(built));
    ASSERT_EQ(root->children().size(), 4u);  // the group, then 1, 2, 3
    EXPECT_EQ(root->children()[0]->id(), 3000);
    EXPECT_EQ(root->children()[0]->children().size(), 2u);

    // Pieces 4 and 5 are interleaved with singles, so the group completes at the fourth step,
    // while the root still waits for item 3.
    std::vector<int> items = {1, 4, 2, 5, 3};
    for (size_t i = 0; i < items.size(); ++i) {
        const int id = items[i];
        manager.findGoal(GoalIds::foundGoal(id))->setCompleted(true, true);
        manager.findGoal(GoalIds::collectedGoal(id))->setCompleted(true, true);
        const bool last = i + 1 == items.size();
        EXPECT_EQ(root->isCompleted(), last) << "after item " << id;
    }
    // The root told the scene once, at the very end; the group once, after its second piece.
    EXPECT_EQ(std::count(scene.heard.begin(), scene.heard.end(), GoalIds::ROOT), 1);
    EXPECT_EQ(scene.heard.back(), GoalIds::ROOT);
    EXPECT_EQ(std::count(scene.heard.begin(), scene.heard.end(), 3000), 1);
}

// forSaved asks for 40 and for piece 41, but the lookup knows only 0 to 2. Neither gets a goal,
// and the GONE group adds no child, leaving ITEM0 and ITEM2 in order.
TEST(GoalPlan, ItemsTheLookupDoesNotKnowGetNoGoal) {
    ItemSet set(3);
    const GoalPlan plan = GoalPlan::forSaved({0, 2, 40}, {{41, "GONE"}});
    auto root = plan.buildTree(set.lookup(), nullptr);
    ASSERT_EQ(root->children().size(), 2u);
    EXPECT_EQ(root->children()[0]->name(), "ITEM0");
    EXPECT_EQ(root->children()[1]->name(), "ITEM2");
}
