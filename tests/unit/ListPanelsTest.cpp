/*
 * Tests the goal panels that list a scene's pick-up targets, and the makeGoalPanel factory that
 * builds them. Most tests build a panel_test::Fixture with a given number of targets and act on
 * its items with pickUp, find or collect. They then advance the panel with run, in milliseconds,
 * and check row positions, which items are enabled, and the goal ids the scene heard. TargetScene
 * instead uses real CollectableItems whose own clicks and pick-up ends drive the goals. The
 * distraction tests add mirrored scene objects through DistractionFixture.
 */
#include "engine/InputEvents.h"
#include "media/Texture.h"
#include "play/DistractionGoalRenderer.h"
#include "play/GoalPanelContext.h"
#include "play/GoalPanels.h"
#include "play/MissingLetterGoalRenderer.h"
#include "play/NewspaperGoalRenderer.h"
#include "play/SilhuetteItemsGoalRenderer.h"
#include "play/SpeedMatchingGoalRenderer.h"
#include "play/StackedItemListGoalRenderer.h"
#include "scene/CollectableItem.h"
#include "scene/GoalIds.h"
#include "scene/GoalManager.h"
#include "scene/GoalPlan.h"
#include "scene/ParallelGoal.h"
#include "scene/PickUpTarget.h"
#include "scene/Scene.h"
#include "scene/SceneObject.h"
#include "scene/SceneryItem.h"
#include "unit/PanelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace panel_test;

namespace {

// Expected row y values are multiples of this default row height.
constexpr int H = StackedItemListGoalRenderer::DEFAULT_ROW_HEIGHT;

// The item names of the rows, in row order, with their y.
std::vector<std::pair<std::string, int>> rows(const StackedItemListGoalRenderer& panel) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [id, entry] : panel.entries()) out.emplace_back(entry.item->targetName(), entry.y);
    return out;
}

// A half-open range: range(0, 7) is 0 to 6.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i < to; ++i) out.push_back(i);
    return out;
}

}  // namespace

// With 20 targets, row k sits at y = k * H. Only the first seven items are enabled, i.e. findable.
// The panel's rectangle is fixed at 888,305, 145 by 170. Text width is the default row width less
// 12, and shownName upper-cases the name.
TEST(StackedList, RowsInGoalOrderAndTheFirstSevenFindable) {
    Fixture f(20);
    StackedItemListGoalRenderer panel(f.context);
    EXPECT_EQ(panel.remainingCount(), 20);
    int k = 0;
    for (const auto& [goalId, entry] : panel.entries()) {
        EXPECT_EQ(goalId, GoalIds::FIRST_PICK_UP + k);
        EXPECT_EQ(entry.name, "item" + std::to_string(k));
        EXPECT_EQ(entry.y, k * H);
        EXPECT_EQ(entry.x, 0);
        EXPECT_EQ(entry.textWidth, StackedItemListGoalRenderer::DEFAULT_ROW_WIDTH - 12);
        ++k;
    }
    EXPECT_EQ(f.enabled(), range(0, 7));
    EXPECT_EQ(panel.getRect().x, 888);
    EXPECT_EQ(panel.getRect().y, 305);
    EXPECT_EQ(panel.getRect().width, 145);
    EXPECT_EQ(panel.getRect().height, 170);
    EXPECT_EQ(StackedItemListGoalRenderer::shownName("alarm clock"), "ALARM CLOCK");
}

// After find the row stays listed, even 200 ms later. It goes 100 ms after collect, not at 90 ms.
// After 50 more ms, item4 has moved half a row up from 4H. Another 60 ms later every row sits at k
// * H, and only then is item 7 enabled.
TEST(StackedList, AFoundRowGoesAfterItsDelayAndTheRowsBelowMoveUp) {
    Fixture f(20);
    StackedItemListGoalRenderer panel(f.context);
    run(panel, 50);
    f.find(3);
    run(panel, 200);
    EXPECT_EQ(panel.remainingCount(), 20) << "a clicked item stays listed until its pick-up effect ends";
    f.collect(3);
    run(panel, 90);
    EXPECT_EQ(panel.remainingCount(), 20);
    run(panel, 10);
    ASSERT_EQ(panel.remainingCount(), 19);
    EXPECT_EQ(panel.entries().count(GoalIds::FIRST_PICK_UP + 3), 0u);
    // Halfway through the close-up the rows below sit half a row higher.
    run(panel, 50);
    auto now = rows(panel);
    EXPECT_EQ(now[2], std::make_pair(std::string("item2"), 2 * H));
    EXPECT_EQ(now[3], std::make_pair(std::string("item4"), 4 * H - H / 2));
    EXPECT_EQ(f.enabled(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6})) << "item 8 waits for the end of the close-up";
    run(panel, 60);
    now = rows(panel);
    for (int k = 0; k < 19; ++k) EXPECT_EQ(now[k].second, k * H) << now[k].first;
    EXPECT_EQ(now[3].first, "item4");
    // Item 3 itself is the game scene's to disable; the list enables rows 1 to 7.
    auto enabled = f.enabled();
    // The panel does not disable the picked item itself, so item 3 is taken out before the
    // comparison.
    enabled.erase(std::remove(enabled.begin(), enabled.end(), 3), enabled.end());
    EXPECT_EQ(enabled, (std::vector<int>{0, 1, 2, 4, 5, 6, 7}));
    // keptActions counts the panel's pending removals and moves; 0 means none was left behind.
    EXPECT_EQ(panel.keptActions(), 0) << "finished actions are dropped";
}

// Removing item 2 from five rows leaves rows 0 and 1 in place and moves items 3 and 4 up one row
// each.
TEST(StackedList, AShortListMovesOnlyTheRowsBelow) {
    Fixture f(5);
    StackedItemListGoalRenderer panel(f.context);
    f.pickUp(2);
    run(panel, 300);
    EXPECT_EQ(rows(panel), (std::vector<std::pair<std::string, int>>{
                               {"item0", 0}, {"item1", H}, {"item3", 2 * H}, {"item4", 3 * H}}));
}

// Each step picks an item up and then runs that many milliseconds, so removals start while earlier
// close-ups are still moving. Whatever the overlap, the rows left must end at k * H with no
// actions kept.
TEST(StackedList, RemovalsThatOverlapTheCloseUpLeaveTheRowsPacked) {
    const struct Case {
        const char* name;
        std::vector<std::pair<int, int>> steps;  // item, ms to run after its pick-up
    } cases[] = {
        {"next one during the close-up", {{3, 150}, {4, 300}}},
        {"row below removed while it moves", {{0, 110}, {1, 30}, {5, 20}, {2, 400}}},
        {"same frame", {{7, 0}, {8, 0}, {9, 400}}},
        {"down to the last rows", {{15, 0}, {16, 120}, {17, 40}, {18, 400}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(20);
        StackedItemListGoalRenderer panel(f.context);
        for (auto [item, ms] : c.steps) {
            f.pickUp(item);
            run(panel, ms);
        }
        const auto now = rows(panel);
        ASSERT_EQ(static_cast<int>(now.size()), 20 - static_cast<int>(c.steps.size()));
        for (std::size_t k = 0; k < now.size(); ++k) EXPECT_EQ(now[k].second, static_cast<int>(k) * H) << now[k].first;
        EXPECT_EQ(panel.keptActions(), 0);
    }
}

// Items are picked in the order 0, 2, 1, 30 ms apart. Nothing is finished while rows remain, and
// SCENE_FINISHED is heard exactly once after the last row goes.
TEST(StackedList, TheLastRowFinishesTheSceneOnce) {
    Fixture f(3);
    StackedItemListGoalRenderer panel(f.context);
    run(panel, 20);
    for (int id : {0, 2, 1}) {
        f.pickUp(id);
        run(panel, 30);
    }
    EXPECT_TRUE(f.scene.ids.empty());
    run(panel, 500);
    EXPECT_EQ(f.scene.ids, std::vector<int>{GoalIds::SCENE_FINISHED});
    EXPECT_TRUE(panel.isSceneFinished());
    EXPECT_EQ(panel.remainingCount(), 0);
}

// Picking items up before the panel exists acts as a resumed scene. The panel lists only the rest,
// packed from y = 0, and disables the found items. With nothing left, it finishes on the first
// update, not in its constructor. The two updates and the exact count of 1 prove that it finishes
// only once.
TEST(StackedList, AResumedSceneListsOnlyWhatIsLeftAndOneWithNothingLeftEnds) {
    const struct Case {
        const char* name;
        std::vector<int> foundBefore;
        std::vector<std::string> rowsLeft;
        bool endsAtFirstUpdate;
    } cases[] = {
        {"two found", {1, 3}, {"item0", "item2"}, false},
        {"all found", {0, 1, 2, 3}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(4);
        for (int id : c.foundBefore) f.pickUp(id);
        StackedItemListGoalRenderer panel(f.context);
        std::vector<std::string> names;
        int k = 0;
        for (const auto& [id, entry] : panel.entries()) {
            names.push_back(entry.name);
            EXPECT_EQ(entry.y, k++ * H);
        }
        EXPECT_EQ(names, c.rowsLeft);
        for (int id : c.foundBefore) EXPECT_FALSE(f.items.at(id)->isEnabled());
        EXPECT_TRUE(f.scene.ids.empty()) << "nothing ends while the panel is being built";
        panel.update(10, nullptr);
        panel.update(10, nullptr);
        EXPECT_EQ(f.scene.count(GoalIds::SCENE_FINISHED), c.endsAtFirstUpdate ? 1 : 0);
    }
}

TEST(StackedList, MultiPartGroupsAreNotListed) {
    // The two "vase piece" parts form one group goal under ROOT beside the three single items. The
    // group gets no row, and its part 40 is disabled.
    Fixture f(3, {{40, "vase piece"}, {41, "vase piece"}});
    ASSERT_EQ(f.goals.findGoal(GoalIds::ROOT)->children().size(), 4u) << "the group and three single items";
    StackedItemListGoalRenderer panel(f.context);
    EXPECT_EQ(panel.remainingCount(), 3);
    for (const auto& [id, entry] : panel.entries()) EXPECT_NE(entry.name, "vase piece");
    EXPECT_FALSE(f.items.at(40)->isEnabled());
}

TEST(StackedList, HintsComeFromTheFirstSixRows) {
    Fixture f(20);
    StackedItemListGoalRenderer panel(f.context);
    std::set<int> seen;
    // 400 draws make a missed id very unlikely; all of ids 0 to 5 must appear and nothing beyond
    // them.
    for (int i = 0; i < 400; ++i) seen.insert(panel.itemForHint()->targetId());
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));

    Fixture none(0);
    StackedItemListGoalRenderer empty(none.context);
    // A panel with no rows has nothing to hint.
    EXPECT_EQ(empty.itemForHint(), nullptr);
}

// No slot is focused at first (-1). A step of -1 from there lands on the last shown slot, and both
// directions wrap, e.g. 1 from the last slot gives 0. focusArea's y is 305 + slot * H.
TEST(StackedList, TabWalksTheRowsDownAndShiftTabUpBothWrapping) {
    Fixture f(20);
    StackedItemListGoalRenderer panel(f.context);
    EXPECT_EQ(panel.keySlot(), -1);
    const int last = StackedItemListGoalRenderer::SHOWN_ROWS - 1;
    const struct Step {
        int step;
        int slot;
    } steps[] = {{-1, last}, {-1, last - 1}, {1, last}, {1, 0}, {-1, last}, {1, 0}, {1, 1}, {-1, 0}};
    for (const Step& s : steps) {
        panel.focusNextSlot(s.step);
        EXPECT_EQ(panel.keySlot(), s.slot) << "a step of " << s.step;
        EXPECT_EQ(panel.focusArea().y, 305 + s.slot * H);
    }
}

// Clicks land at x = 888 + 40, and (y - 305) / H picks the row. Only a plain left button asks for
// a hint, so right, or left plus right, does nothing. Row 6 gives none either, matching the six
// rows itemForHint draws from.
TEST(StackedList, ClickingARowAsksForAHintOnItsItem) {
    Fixture f(20);
    StackedItemListGoalRenderer panel(f.context);
    const struct Case {
        int y;
        int buttons;
        int item;  // -1: no hint asked
    } cases[] = {
        {305 + 2, MouseEvent::BUTTON_LEFT, 0},
        {305 + 2 * H + 20, MouseEvent::BUTTON_LEFT, 2},
        {305 + 5 * H + 1, MouseEvent::BUTTON_LEFT, 5},
        {305 + 2 * H + 20, MouseEvent::BUTTON_RIGHT, -1},
        {305 + 2 * H + 20, MouseEvent::BUTTON_LEFT | MouseEvent::BUTTON_RIGHT, -1},
        {305 + 6 * H + 1, MouseEvent::BUTTON_LEFT, -1},
    };
    for (const Case& c : cases) {
        f.hinted.clear();
        MouseEvent event;
        event.x = 888 + 40;
        event.y = c.y;
        panel.onMouseMove(&event);
        event.type = MouseEvent::MOUSE_BUTTON_DOWN;
        event.buttons = c.buttons;
        panel.onMouseDown(&event);
        if (c.item < 0) {
            EXPECT_TRUE(f.hinted.empty()) << c.y;
        } else {
            ASSERT_EQ(f.hinted.size(), 1u) << c.y;
            EXPECT_EQ(f.hinted[0]->targetId(), c.item);
        }
    }
}

// The random source is injected, and the test asserts at most two draws per name. The first and
// last characters never change. A draw landing on a space, hyphen or other non-letter is replaced
// by one more draw; for example, "old key" draws 2, the space, then 3, the 'k'. Names with no
// inner letter come back unchanged.
TEST(MissingLetter, OneInnerLetterBlanked) {
    const struct Case {
        std::string name;
        std::vector<int> draws;
        std::string shown;
    } cases[] = {
        {"cat", {0}, "c_t"},
        {"cat", {7}, "c_t"},
        {"lamp", {1}, "la_p"},
        {"ab", {0}, "ab"},
        {"a", {0}, "a"},
        {"", {0}, ""},
        {"a b", {0}, "a b"},              // nothing inside but a space
        {"x    y", {0, 1, 2}, "x    y"},  // spaces only inside
        {"old key", {2, 3}, "old _ey"},   // the space is drawn first, then a letter
        {"teapot", {3}, "teap_t"},
        {"YO-YO", {1, 0}, "Y_-YO"},               // a hyphen is no letter: drawn past
        {"CL\xC9", {0}, "C_\xC9"},                // CLÉ: the accented last letter stays
        {"TH\xC9I\xC8RE", {1, 3}, "TH_I\xC8RE"},  // THÉIÈRE: an accented letter is one letter
        {"\xC9P\xC9"
         "E",
         {1},
         "\xC9P_E"},             // ÉPÉE: first and last stay
        {"B\xC4R", {0}, "B_R"},  // BÄR
        {"A\xD7"
         "B",
         {0, 1},
         "A\xD7"
         "B"},  // the multiplication sign is no letter
    };
    for (const Case& c : cases) {
        std::size_t next = 0;
        int calls = 0;
        // Cycles through the case's draws and counts how many are taken.
        auto random = [&] {
            ++calls;
            return c.draws[next++ % c.draws.size()];
        };
        EXPECT_EQ(MissingLetterGoalRenderer::blankOneLetter(c.name, random), c.shown) << c.name;
        EXPECT_LE(calls, 2) << c.name;
    }
}

// For each real row, exactly one byte differs from the target name and it is an underscore. It is
// never the first or last byte, and the length is unchanged.
TEST(MissingLetter, EveryRowShowsOneBlankInside) {
    Fixture f(20);
    MissingLetterGoalRenderer panel(f.context);
    for (const auto& [id, entry] : panel.entries()) {
        const std::string original = entry.item->targetName();
        ASSERT_EQ(entry.name.size(), original.size());
        int changed = 0;
        for (std::size_t i = 0; i < original.size(); ++i) {
            if (entry.name[i] == original[i]) continue;
            ++changed;
            EXPECT_EQ(entry.name[i], '_') << "a gap that cannot pass for a space";
            EXPECT_GT(i, 0u);
            EXPECT_LT(i, original.size() - 1);
        }
        EXPECT_EQ(changed, 1) << original << " -> " << entry.name;
    }
}

// In relax mode the clock counts down five minutes of running time. It stands still before resume
// and while paused, and ends the scene at 0:00. For example, 1500 + 58000 ms leaves 240500 ms,
// which shows as "4:01" because partial seconds round up. In normal mode the panel is inactive and
// the clock never ends the scene. The later emptying of the list finishes it once in total, in
// every case.
TEST(SpeedMatching, OwnClockEndsARelaxedSceneOnlyWhileRunning) {
    const struct Case {
        const char* name;
        bool relax;
        int elapsedBefore;
        int runMs;
        bool ends;
        std::string clock;
    } cases[] = {
        {"relax, fresh", true, 0, 300000, true, "0:00"},
        {"relax, one second short", true, 0, 299000, false, "0:01"},
        {"relax, resumed", true, 240000, 60000, true, "0:00"},
        {"relax, resumed with a bit", true, 1500, 58000, false, "4:01"},
        {"normal mode", false, 0, 400000, false, "0:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(3);
        f.context.relax = c.relax;
        f.context.elapsedMs = c.elapsedBefore;
        SpeedMatchingGoalRenderer panel(f.context);
        EXPECT_EQ(panel.isActive(), c.relax);
        // The third argument to run is the step per update; 1000 ms in 100 ms steps here.
        run(panel, 1000, 100);  // not resumed yet: the clock stands
        EXPECT_EQ(panel.elapsed(), c.elapsedBefore);
        panel.resume();
        run(panel, c.runMs, 500);
        EXPECT_EQ(panel.minutesText() + panel.secondsText(), c.clock);
        EXPECT_EQ(f.scene.count(GoalIds::SCENE_FINISHED), c.ends ? 1 : 0);
        panel.pause();
        run(panel, 5000, 500);
        // The list emptying afterwards does not finish the scene again.
        for (int id = 0; id < 3; ++id) f.pickUp(id);
        panel.resume();
        run(panel, 1000, 10);
        EXPECT_EQ(f.scene.count(GoalIds::SCENE_FINISHED), 1);
    }
}

// Each mechanic constant yields its own panel type, checked with dynamic_cast, and any other value
// yields nullptr.
TEST(GoalPanels, OneFactoryForTheListMechanics) {
    Fixture f(4);
    EXPECT_NE(dynamic_cast<SilhuetteItemsGoalRenderer*>(makeGoalPanel(Mechanic::SILHOUETTES, f.context).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<StackedItemListGoalRenderer*>(makeGoalPanel(Mechanic::STACKED_LIST, f.context).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<MissingLetterGoalRenderer*>(makeGoalPanel(Mechanic::MISSING_LETTER, f.context).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<DistractionGoalRenderer*>(makeGoalPanel(Mechanic::DISTRACTION, f.context).get()), nullptr);
    Fixture none(0);  // no cuttings to read without a window
    EXPECT_NE(dynamic_cast<NewspaperGoalRenderer*>(makeGoalPanel(Mechanic::NEWSPAPER, none.context).get()), nullptr);
    EXPECT_NE(dynamic_cast<SpeedMatchingGoalRenderer*>(makeGoalPanel(Mechanic::SPEED_MATCHING, f.context).get()),
              nullptr);
    for (int other : {-1, 0, 1, 10, 99}) EXPECT_EQ(makeGoalPanel(other, f.context), nullptr) << other;
}

namespace {

// A scene with scenery and collectable objects the distraction panel mirrors.
struct DistractionFixture : Fixture {
    // Adds three collectables (ids 100 to 102) and two scenery items (200 and 201) to scene3, then
    // points the context at it. hintShowing is read through the lambda, so tests can toggle it
    // mid-run. The lambda captures this, so the fixture must stay where it was built.
    DistractionFixture() : Fixture(6) {
        for (int id = 100; id < 103; ++id) {
            auto item = std::make_unique<CollectableItem>();
            item->setId(id);
            collectables.push_back(static_cast<CollectableItem*>(scene3.objects().add(std::move(item))));
        }
        for (int id = 200; id < 202; ++id) {
            auto scenery = std::make_unique<SceneryItem>();
            scenery->setId(id);
            sceneries.push_back(static_cast<SceneryItem*>(scene3.objects().add(std::move(scenery))));
        }
        context.scene = &scene3;
        context.hintShowing = [this] { return hintShowing; };
    }
    PlainScene scene3;
    std::vector<CollectableItem*> collectables;
    std::vector<SceneryItem*> sceneries;
    bool hintShowing = false;
};

}  // namespace

// The flip needs 30 s of resumed running. 60 s before resume, 29 s running and a 5 s pause do not
// flip it, but 1.5 s more (30.5 s in all) does. Every collectable and scenery item then takes the
// panel's mirror state, and a new wait starts.
TEST(Distraction, FlipsToAnotherCombinationAfterThirtySecondsOfPlay) {
    DistractionFixture f;
    DistractionGoalRenderer panel(f.context);
    run(panel, 60000, 1000);  // not resumed: the wait stands
    EXPECT_FALSE(panel.mirrorX() || panel.mirrorY());
    panel.resume();
    run(panel, 29000, 100);
    EXPECT_FALSE(panel.mirrorX() || panel.mirrorY());
    panel.pause();
    run(panel, 5000, 100);
    EXPECT_FALSE(panel.mirrorX() || panel.mirrorY());
    panel.resume();
    run(panel, 1500, 100);
    EXPECT_TRUE(panel.mirrorX() || panel.mirrorY());
    for (CollectableItem* item : f.collectables) {
        EXPECT_EQ(item->mirrorX(), panel.mirrorX());
        EXPECT_EQ(item->mirrorY(), panel.mirrorY());
    }
    for (SceneryItem* item : f.sceneries) {
        EXPECT_EQ(item->mirrorX(), panel.mirrorX());
        EXPECT_EQ(item->mirrorY(), panel.mirrorY());
    }
    EXPECT_TRUE(panel.isWaiting()) << "the next wait has begun";
}

TEST(Distraction, NeverRepeatsTheCurrentCombination) {
    DistractionFixture f;
    // Draws that offer the current pair first every time.
    std::vector<int> draws = {1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 1, 1};
    std::size_t next = 0;
    // The injected draws replace the panel's random choice, cycling through the list above.
    DistractionGoalRenderer panel(f.context, [&] { return draws[next++ % draws.size()]; });
    panel.resume();
    std::vector<std::pair<bool, bool>> seen;
    // Each 30.5 s run covers one full wait. The three results step from unmirrored to X, to X and
    // Y, and back to none, so no flip keeps the current pair.
    for (int flip = 0; flip < 3; ++flip) {
        run(panel, 30500, 100);
        seen.emplace_back(panel.mirrorX(), panel.mirrorY());
    }
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}, {false, false}}));
}

// At 32 s the flip is due but is held while the hint marker shows, with isFlipping true. It
// completes within 300 ms of the marker clearing.
TEST(Distraction, WaitsWhileTheHintMarkerShows) {
    DistractionFixture f;
    DistractionGoalRenderer panel(f.context);
    panel.resume();
    f.hintShowing = true;
    run(panel, 32000, 100);
    EXPECT_FALSE(panel.mirrorX() || panel.mirrorY());
    EXPECT_TRUE(panel.isFlipping());
    f.hintShowing = false;
    run(panel, 300, 100);
    EXPECT_TRUE(panel.mirrorX() || panel.mirrorY());
    EXPECT_FALSE(panel.isFlipping());
}

// Picking up all six targets finishes the scene once and stops the wait, so a further 60 s brings
// no flip.
TEST(Distraction, AnEmptyListStopsTheWaitAndEndsTheScene) {
    DistractionFixture f;
    DistractionGoalRenderer panel(f.context);
    panel.resume();
    for (int id = 0; id < 6; ++id) f.pickUp(id);
    run(panel, 1000, 10);
    EXPECT_EQ(f.scene.ids, std::vector<int>{GoalIds::SCENE_FINISHED});
    EXPECT_FALSE(panel.isWaiting());
    run(panel, 60000, 1000);
    EXPECT_FALSE(panel.mirrorX() || panel.mirrorY());
}

namespace {

// A scene whose own collectable items are the targets, as in play.
class TargetScene : public PlainScene {
public:
    // Each item knows this scene, carries the name THING<id>, and becomes a target in a goal tree
    // built by GoalPlan::forSaved with nothing found yet. Goal completions are recorded in heard.
    explicit TargetScene(int count) {
        std::vector<int> ids;
        for (int id = 0; id < count; ++id) {
            auto item = std::make_unique<CollectableItem>();
            item->setScene(this);
            item->setId(id);
            item->setAttribute("name", "THING" + std::to_string(id));
            objects().add(std::move(item));
            ids.push_back(id);
        }
        goals().addGoal(
            GoalPlan::forSaved(ids, {}).buildTree([this](int id) -> PickUpTarget* { return item(id); }, this));
    }
    // dynamic_cast gives nullptr when the id is missing or is not a CollectableItem.
    CollectableItem* item(int id) { return dynamic_cast<CollectableItem*>(objects().findById(id)); }
    void onGoalCompleted(std::int32_t goalId) override { heard.push_back(goalId); }
    std::vector<int> heard;
};

}  // namespace

// A click 20 s in starts item 1's pick-up, and the flip due at 30 s is still held at 32 s. Only
// onPickUpFinished releases it, after which the scene's own items take the mirror state.
TEST(Distraction, WaitsWhileAListedItemIsBetweenItsClickAndTheEndOfItsPickUp) {
    TargetScene scene(4);
    GoalPanelContext context;
    context.goals = &scene.goals();
    context.gameScene = &scene;
    context.scene = &scene;
    DistractionGoalRenderer panel(context);
    panel.resume();
    run(panel, 20000, 100);
    scene.item(1)->onMouseDown(10, 10, 1);
    ASSERT_TRUE(scene.item(1)->isPickUpPending());
    run(panel, 12000, 100);
    EXPECT_FALSE(panel.mirrorX() || panel.mirrorY()) << "the flip waits for the pick-up effect";
    EXPECT_TRUE(panel.isFlipping());
    scene.item(1)->onPickUpFinished(false);
    run(panel, 300, 100);
    EXPECT_TRUE(panel.mirrorX() || panel.mirrorY());
    EXPECT_EQ(scene.item(0)->mirrorX(), panel.mirrorX());
    EXPECT_EQ(scene.item(3)->mirrorY(), panel.mirrorY());
}

// With real items, the list itself decides findability: the first seven of nine are enabled. A
// click followed by the end of its effect removes row 0. Item 7 then becomes findable, while item
// 8 stays out of reach.
TEST(StackedList, TheScenesOwnItemsAreFoundByClicksOnlyWhileListed) {
    TargetScene scene(9);
    GoalPanelContext context;
    context.goals = &scene.goals();
    context.gameScene = &scene;
    StackedItemListGoalRenderer panel(context);
    for (int id = 0; id < 9; ++id) EXPECT_EQ(scene.item(id)->isEnabled(), id < 7) << id;
    // Found, its effect over: the row goes, and the eighth item comes into reach.
    scene.item(0)->onMouseDown(5, 5, 1);
    scene.item(0)->onPickUpFinished(false);
    run(panel, 300);
    EXPECT_EQ(panel.remainingCount(), 8);
    EXPECT_TRUE(scene.item(7)->isEnabled());
    EXPECT_FALSE(scene.item(8)->isEnabled());
}

namespace {

// Same as rows, but for one silhouette column, in map key (goal id) order.
std::vector<std::pair<std::string, int>> column(const std::map<int, ListEntry>& rows) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [id, entry] : rows) out.emplace_back(entry.item->targetName(), entry.y);
    return out;
}

constexpr int SH = SilhuetteItemsGoalRenderer::DEFAULT_SLOT_HEIGHT;
constexpr int SW = SilhuetteItemsGoalRenderer::DEFAULT_SLOT_WIDTH;

}  // namespace

// The left column takes the larger half: 20 gives 10, 5 gives 3, 3 gives 2 and 1 gives 1. Only the
// top two of each column are findable, so 20 targets give ids 0, 1, 10 and 11. Right-column slots
// sit at x = SW + 2.
TEST(Silhouettes, TwoColumnsAndTheirTopTwoRowsFindable) {
    const struct Case {
        int targets;
        int leftRows;
        std::vector<int> findable;
    } cases[] = {
        {20, 10, {0, 1, 10, 11}},
        {5, 3, {0, 1, 3, 4}},  // an odd count: the left column takes the extra one
        {3, 2, {0, 1, 2}},
        {1, 1, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targets);
        Fixture f(c.targets);
        SilhuetteItemsGoalRenderer panel(f.context);
        EXPECT_EQ(static_cast<int>(panel.leftColumn().size()), c.leftRows);
        EXPECT_EQ(panel.remainingCount(), c.targets);
        EXPECT_EQ(f.enabled(), c.findable);
        int k = 0;
        for (const auto& [id, entry] : panel.leftColumn()) {
            EXPECT_EQ(entry.x, 0);
            EXPECT_EQ(entry.y, SH * k++);
        }
        k = 0;
        for (const auto& [id, entry] : panel.rightColumn()) {
            EXPECT_EQ(entry.x, SW + 2);
            EXPECT_EQ(entry.y, SH * k++);
        }
    }
}

// The found top item leaves at 100 ms, not at 90 ms, and the rest of its column moves up at once,
// with no close-up. At 110 ms the new second row, item 2, is enabled. The right column is
// untouched.
TEST(Silhouettes, AFoundTopItemMovesItsColumnUpAtOnce) {
    Fixture f(20);
    SilhuetteItemsGoalRenderer panel(f.context);
    f.pickUp(0);
    run(panel, 90);
    EXPECT_EQ(panel.leftColumn().begin()->second.item->targetId(), 0);
    run(panel, 10);
    auto left = column(panel.leftColumn());
    ASSERT_EQ(left.size(), 9u);
    EXPECT_EQ(left[0], std::make_pair(std::string("item1"), 0));
    EXPECT_EQ(left[1], std::make_pair(std::string("item2"), SH));
    run(panel, 10);
    EXPECT_TRUE(f.items.at(2)->isEnabled()) << "the third row came up";
    EXPECT_FALSE(f.items.at(3)->isEnabled());
    EXPECT_EQ(column(panel.rightColumn()).front(), std::make_pair(std::string("item10"), 0));
    EXPECT_EQ(panel.keptActions(), 0);
}

// Eight targets split four and four. When one column is down to a single row, it takes the other
// column's last row, which is placed below its own. In "right runs dry", item3 keeps its smaller
// goal id, so it comes first in the map but sits at y = SH. In the third case, right keeps item6
// alone and takes nothing.
TEST(Silhouettes, AColumnDownToOneRowTakesTheLastOfTheOther) {
    const struct Case {
        const char* name;
        std::vector<int> found;
        std::vector<std::pair<std::string, int>> left, right;
    } cases[] = {
        // 4 + 4: three found on the left, the right still has four.
        {"left runs dry", {0, 1, 2}, {{"item3", 0}, {"item7", SH}}, {{"item4", 0}, {"item5", SH}, {"item6", 2 * SH}}},
        // The row taken keeps its goal id: it comes first in the map, below in the column.
        {"right runs dry", {5, 4, 6}, {{"item0", 0}, {"item1", SH}, {"item2", 2 * SH}}, {{"item3", SH}, {"item7", 0}}},
        {"then the other has no queue to give", {0, 1, 2, 4, 5}, {{"item3", 0}, {"item7", SH}}, {{"item6", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(8);
        SilhuetteItemsGoalRenderer panel(f.context);
        for (int id : c.found) {
            f.pickUp(id);
            run(panel, 150);
        }
        EXPECT_EQ(column(panel.leftColumn()), c.left);
        EXPECT_EQ(column(panel.rightColumn()), c.right);
        for (const auto& [id, entry] : panel.leftColumn()) EXPECT_EQ(entry.x, 0);
        for (const auto& [id, entry] : panel.rightColumn()) EXPECT_EQ(entry.x, SW + 2);
    }
}

// Items are picked in the order 2, 0, 1, and the scene finishes once. A panel built after all
// targets were found finishes on an update, not in its constructor.
TEST(Silhouettes, BothColumnsEmptyFinishTheSceneOnceAndNothingOpenAtStartToo) {
    Fixture f(3);
    SilhuetteItemsGoalRenderer panel(f.context);
    run(panel, 20);
    for (int id : {2, 0, 1}) f.pickUp(id);
    run(panel, 400);
    EXPECT_EQ(f.scene.ids, std::vector<int>{GoalIds::SCENE_FINISHED});

    Fixture resumed(3);
    for (int id : {0, 1, 2}) resumed.pickUp(id);
    SilhuetteItemsGoalRenderer done(resumed.context);
    EXPECT_TRUE(resumed.scene.ids.empty());
    done.update(10, nullptr);
    done.update(10, nullptr);
    EXPECT_EQ(resumed.scene.ids, std::vector<int>{GoalIds::SCENE_FINISHED});
}

// Pictures are scaled by the tighter of width against SW - 20 and height against SH - 20, and
// never enlarged. A square (SH - 20) * 2 on each side gives 0.5 by its height. A zero width gives
// 1.
TEST(Silhouettes, FitFactorShrinksLargePicturesOnly) {
    Fixture f(1);
    SilhuetteItemsGoalRenderer panel(f.context);
    const struct Case {
        int w, h;
        float f;
    } cases[] = {
        {25, 30, 1.0f},
        {(SW - 20) * 2, 10, 0.5f},             // wide: fits the width
        {10, (SH - 20) * 4, 0.25f},            // tall: fits the height
        {(SH - 20) * 2, (SH - 20) * 2, 0.5f},  // square goes by its height
        {0, 10, 1.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(panel.fitFactor(c.w, c.h), c.f) << c.w << "x" << c.h;
}

TEST(Silhouettes, HintsFromTheTopTwoOfEachColumnAndClicksOnSlots) {
    Fixture f(20);
    SilhuetteItemsGoalRenderer panel(f.context);
    std::set<int> seen;
    // Hints come only from the top two slots of each column.
    for (int i = 0; i < 400; ++i) seen.insert(panel.itemForHint()->targetId());
    EXPECT_EQ(seen, (std::set<int>{0, 1, 10, 11}));
    const struct Case {
        int x, y, item;
    } cases[] = {{5, 5, 0}, {5, SH + 5, 1}, {SW + 5, 5, 10}, {SW + 5, SH + 5, 11}, {5, 2 * SH + 5, -1}};
    // Click offsets are relative to the panel at 888,305; a third-row left slot (2 * SH + 5) asks
    // for nothing.
    for (const Case& c : cases) {
        f.hinted.clear();
        MouseEvent event;
        event.x = 888 + c.x;
        event.y = 305 + c.y;
        panel.onMouseMove(&event);
        event.buttons = MouseEvent::BUTTON_LEFT;
        panel.onMouseDown(&event);
        if (c.item < 0) {
            EXPECT_TRUE(f.hinted.empty());
        } else {
            ASSERT_EQ(f.hinted.size(), 1u) << c.x << "," << c.y;
            EXPECT_EQ(f.hinted[0]->targetId(), c.item);
        }
    }
}

namespace {

// A picture that only knows its size.
class SizedTexture : public Texture {
public:
    // Only the protected image size is set; bind, reload and unload do nothing, so no graphics
    // context is needed.
    SizedTexture(int w, int h) {
        imageWidth_ = w;
        imageHeight_ = h;
    }
    void bind() override {}
    void reload() override {}
    void unload() override {}
};

}  // namespace

// The loader is asked for content/scenes/A02/Images/<infoTip>.jpg for each target still unfound.
// item5 was found before, so it is not asked for. A nullptr from the loader leaves item3 without a
// picture. Picking up item 1 queues one removal, and 200 ms later 4 of 6 remain.
TEST(Newspaper, EveryListedItemGetsItsCuttingByInfoTipAndListensOnce) {
    Fixture f(6);
    for (auto& [id, item] : f.items) item->attributes().infoTip = "TIP" + std::to_string(id);
    f.pickUp(5);  // found before: no cutting needed
    std::vector<std::string> asked;
    NewspaperGoalRenderer panel(f.context, [&](const std::string& path) {
        asked.push_back(path);
        return path.find("TIP3") != std::string::npos ? nullptr : std::make_unique<SizedTexture>(40, 30);
    });
    // Sorted so the check does not depend on the order the panel asks in.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked,
              (std::vector<std::string>{"content/scenes/A02/Images/TIP0.jpg", "content/scenes/A02/Images/TIP1.jpg",
                                        "content/scenes/A02/Images/TIP2.jpg", "content/scenes/A02/Images/TIP3.jpg",
                                        "content/scenes/A02/Images/TIP4.jpg"}));
    EXPECT_NE(panel.pictureFor("item0"), nullptr);
    EXPECT_EQ(panel.pictureFor("item3"), nullptr);
    EXPECT_EQ(panel.pictureFor("item5"), nullptr);
    f.pickUp(1);
    EXPECT_EQ(panel.keptActions(), 1) << "one removal per completed goal";
    run(panel, 200);
    EXPECT_EQ(panel.remainingCount(), 4);
}

// gone is only compared, never dereferenced, once the panel is destroyed. After its destruction,
// no goal lists it as a listener, including goal 2, which it joined a second time.
TEST(Newspaper, LeavesEveryGoalRegistrationWhenDestroyed) {
    Fixture f(4);
    const GoalListener* gone = nullptr;
    {
        NewspaperGoalRenderer panel(f.context,
                                    [](const std::string&) { return std::make_unique<SizedTexture>(40, 30); });
        gone = &panel;
        // However often it joined a goal, it leaves it.
        f.goals.findGoal(GoalIds::FIRST_PICK_UP + 2)->addListener(&panel);
    }
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(f.goals.findGoal(GoalIds::FIRST_PICK_UP + k)->hasListener(gone)) << k;
}
