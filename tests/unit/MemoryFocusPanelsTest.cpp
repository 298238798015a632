/*
 * Tests the two goal panels that makeGoalPanel builds. MemoryItemsGoalRenderer runs a countdown,
 * then shows the items to find two at a time and enables them in the scene. FocusGoalRenderer runs
 * ten turns in which a marker shows and fades, then scores a click by its distance from the
 * marker's centre. Both panels take their context from PanelFixture, where ClickScene stands in as
 * the scene that records reported clicks. run() and update() drive time. Nothing advances before
 * resume(), and pause() stops both timers and input.
 */
#include "engine/InputEvents.h"
#include "play/FocusGoalRenderer.h"
#include "play/GoalPanels.h"
#include "play/MemoryItemsGoalRenderer.h"
#include "progress/Statistics.h"
#include "scene/GoalIds.h"
#include "scene/SceneObjectList.h"
#include "unit/GuiTestScreen.h"
#include "unit/PanelFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

using namespace panel_test;

namespace {

// Where the game scene would hear clicks the panel reports.
class ClickScene : public PlainScene {
public:
    // Records every reported click in order as (hit, x, y), so tests can check both the verdict
    // and the position handed on.
    void recordClick(bool hit, int x, int y) override { clicks.emplace_back(hit, x, y); }
    std::vector<std::tuple<bool, int, int>> clicks;
};

// Points the context's scene at scene2, which makes reported clicks and the scene objects' active
// state observable. Counting startClock calls shows the game clock starts exactly once.
struct MemoryFixture : Fixture {
    explicit MemoryFixture(int n) : Fixture(n) {
        context.scene = &scene2;
        context.startClock = [this] { ++clockStarts; };
    }
    ClickScene scene2;
    int clockStarts = 0;
};

// The path does not exist, so the countdown animation fails to load. Tests capture stderr around
// panel construction whenever they use it.
constexpr const char* NO_COUNTDOWN = "content/nowhere/Countdown.xml";

// Collects targetId for each item, in the panel's order.
std::vector<int> idsOf(const std::vector<PickUpTarget*>& items) {
    std::vector<int> ids;
    for (PickUpTarget* item : items) ids.push_back(item->targetId());
    return ids;
}

// Every event built here has the left button set, whatever its type.
MouseEvent mouse(int type, int x, int y) {
    MouseEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.buttons = MouseEvent::BUTTON_LEFT;
    return event;
}

}  // namespace

TEST(GoalPanels, MemoryAndFocusComeFromTheFactory) {
    MemoryFixture f(4);
    // Each panel is checked through dynamic_cast on a temporary that is destroyed at the end of
    // its own statement.
    EXPECT_NE(dynamic_cast<MemoryItemsGoalRenderer*>(makeGoalPanel(Mechanic::MEMORY, f.context).get()), nullptr);
    EXPECT_NE(dynamic_cast<FocusGoalRenderer*>(makeGoalPanel(Mechanic::FOCUS, f.context).get()), nullptr);
}

// A countdown that cannot be shown is passed over: the scene takes clicks,
// the clock runs and the first pair shows at once.
TEST(Memory, ACountdownThatCannotLoadIsPassedOver) {
    MemoryFixture f(6);
    testing::internal::CaptureStderr();
    MemoryItemsGoalRenderer panel(f.context, NO_COUNTDOWN);
    testing::internal::GetCapturedStderr();
    // Before resume the panel holds back the clock, keeps the scene's objects inactive and enables
    // no item. All 6 items still count as remaining.
    EXPECT_FALSE(f.scene2.objects().isActive()) << "scene clicks are off until the countdown ends";
    EXPECT_TRUE(panel.holdsClock());
    EXPECT_TRUE(f.enabled().empty());
    EXPECT_EQ(panel.remainingCount(), 6);

    panel.resume();
    EXPECT_TRUE(panel.started());
    EXPECT_TRUE(panel.countdownOver());
    EXPECT_TRUE(f.scene2.objects().isActive());
    EXPECT_FALSE(panel.holdsClock());
    EXPECT_EQ(f.clockStarts, 1);
    EXPECT_TRUE(panel.peeked());
    EXPECT_TRUE(panel.showingItems());
    EXPECT_EQ(idsOf(panel.shownItems()), (std::vector<int>{0, 1}));
    panel.resume();
    EXPECT_EQ(f.clockStarts, 1) << "resuming again starts nothing more";
}

TEST(Memory, PairsShowForTwoSecondsAndTheNextAfterEverySecondFind) {
    MemoryFixture f(6);
    testing::internal::CaptureStderr();
    MemoryItemsGoalRenderer panel(f.context, NO_COUNTDOWN);
    testing::internal::GetCapturedStderr();
    panel.resume();
    // The first pair shows for 2000 ms: it is still up at 1900 ms and gone by 2100 ms. Only then
    // are items 0 and 1 enabled.
    run(panel, 1900);
    EXPECT_TRUE(panel.showingItems());
    EXPECT_TRUE(f.enabled().empty()) << "nothing can be found while the first pair shows";
    run(panel, 200);
    EXPECT_FALSE(panel.showingItems());
    EXPECT_EQ(f.enabled(), (std::vector<int>{0, 1}));

    // Finding the first item of a pair shows nothing new. A find leaves the list 150 ms after its
    // pick-up, so it is still listed after 140 ms and gone after 200.
    f.pickUp(1);
    run(panel, 200);
    EXPECT_EQ(panel.remainingCount(), 5);
    EXPECT_FALSE(panel.showingItems()) << "the first of a pair shows nothing";
    f.pickUp(0);
    run(panel, 140);
    EXPECT_EQ(panel.remainingCount(), 5) << "a found entry goes 150 ms after its pick-up";
    run(panel, 60);
    EXPECT_EQ(panel.remainingCount(), 4);
    EXPECT_TRUE(panel.showingItems());
    EXPECT_EQ(idsOf(panel.shownItems()), (std::vector<int>{2, 3}));
    // Once the second item of the pair is found, the next pair shows. Its items 2 and 3 are
    // enabled at once, while item 4 stays disabled.
    EXPECT_TRUE(f.items.at(2)->isEnabled());
    EXPECT_TRUE(f.items.at(3)->isEnabled());
    EXPECT_FALSE(f.items.at(4)->isEnabled());

    // A hint while the pair shows changes nothing; afterwards it shows the pair again.
    run(panel, 1000);
    EXPECT_TRUE(panel.ownHint());
    // The extra 1100 ms takes the pair past its 2000 ms display. A hint now brings the same pair
    // back.
    run(panel, 1100);
    EXPECT_FALSE(panel.showingItems());
    EXPECT_TRUE(panel.ownHint());
    EXPECT_TRUE(panel.showingItems());
    EXPECT_EQ(idsOf(panel.shownItems()), (std::vector<int>{2, 3}));

    // Each remaining item is picked up and 200 ms allowed for its removal. The scene finishes
    // once, and 3000 ms more posts nothing further.
    for (int id : {2, 3, 4, 5}) {
        f.pickUp(id);
        run(panel, 200);
    }
    EXPECT_EQ(panel.remainingCount(), 0);
    EXPECT_EQ(f.scene.count(GoalIds::SCENE_FINISHED), 1);
    run(panel, 3000);
    EXPECT_EQ(f.scene.count(GoalIds::SCENE_FINISHED), 1);
}

TEST(Memory, AResumedSceneListsWhatIsLeftAndNothingLeftEndsIt) {
    MemoryFixture f(4);
    // The item is picked up before the panel exists, so the panel starts with 3 remaining and
    // shows items 1 and 2 first.
    f.pickUp(0);
    testing::internal::CaptureStderr();
    {
        MemoryItemsGoalRenderer panel(f.context, NO_COUNTDOWN);
        EXPECT_EQ(panel.remainingCount(), 3);
        panel.resume();
        EXPECT_EQ(idsOf(panel.shownItems()), (std::vector<int>{1, 2}));
    }
    MemoryFixture done(2);
    done.pickUp(0);
    done.pickUp(1);
    MemoryItemsGoalRenderer empty(done.context, NO_COUNTDOWN);
    testing::internal::GetCapturedStderr();
    // With every item already found, the first update finishes the scene.
    run(empty, 20);
    EXPECT_EQ(done.scene.count(GoalIds::SCENE_FINISHED), 1);
}

TEST(Memory, LeavesEveryGoalRegistrationWhenDestroyed) {
    MemoryFixture f(4);
    // The goals FIRST_PICK_UP to FIRST_PICK_UP+3 belong to the 4 items. The panel registers itself
    // with them when it is built.
    Goal* goal = f.goals.findGoal(GoalIds::FIRST_PICK_UP);
    ASSERT_NE(goal, nullptr);
    const GoalListener* gone = nullptr;
    testing::internal::CaptureStderr();
    {
        MemoryItemsGoalRenderer panel(f.context, NO_COUNTDOWN);
        // Registered twice: both go.
        goal->addListener(&panel);
        gone = &panel;
        EXPECT_TRUE(goal->hasListener(gone));
    }
    testing::internal::GetCapturedStderr();
    // gone is only compared as a pointer, never dereferenced, since the panel no longer exists.
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(f.goals.findGoal(GoalIds::FIRST_PICK_UP + k)->hasListener(gone)) << k;
}

// Markers as large as the screen or larger still get a place, at once.
TEST(Focus, TargetsStayOutOfTheBarsAndBoundedForAnyMarkerSize) {
    struct Case {
        int w, h;
        bool anywhere;  // places outside the forbidden areas exist
    };
    for (const Case c : {Case{64, 64, true}, Case{200, 120, true}, Case{1024, 768, false}, Case{2000, 900, false},
                         Case{1023, 767, false}}) {
        std::srand(5);
        // Every point must lie within 0 to 1024-w across and 0 to 768-h down, with the upper limit
        // clamped to 0 for oversized markers. The panel and top-bar exclusions are checked only
        // where free room exists.
        const auto points = FocusGoalRenderer::drawTargets(10, c.w, c.h);
        ASSERT_EQ(points.size(), 10u) << c.w;
        for (const auto& p : points) {
            EXPECT_GE(p.x, 0);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.x, std::max(0, 1024 - c.w)) << c.w;
            EXPECT_LE(p.y, std::max(0, 768 - c.h)) << c.h;
            if (c.anywhere) {
                EXPECT_FALSE(FocusGoalRenderer::PANEL_AREA.contains(p)) << p.x << "," << p.y;
                EXPECT_FALSE(FocusGoalRenderer::TOP_BAR.contains(p)) << p.x << "," << p.y;
            }
        }
    }
}

TEST(Focus, ScoresByDistanceFromTheCentre) {
    const float r = 32.0f;
    struct Case {
        float d;
        float score;
    };
    // A score is 100 up to r from the centre, then 100 - d/(5r)*100, and 0 from 5r on. With r 32,
    // a distance of 80 (2.5 r) scores 100-50 = 50.
    for (const Case c : {Case{0, 100}, Case{r, 100}, Case{r + 0.5f, 100 - (r + 0.5f) / (5 * r) * 100},
                         Case{2.5f * r, 50}, Case{4 * r, 20}, Case{5 * r, 0}, Case{9 * r, 0}})
        EXPECT_NEAR(FocusGoalRenderer::turnScore(c.d, r), c.score, 0.01f) << c.d;
}

namespace {

// Uses a single item, with statistics wired in so the end of the scene can be checked against the
// recorded turn scores.
struct FocusFixture : Fixture {
    FocusFixture() : Fixture(1) {
        context.scene = &scene2;
        context.statistics = &statistics;
    }
    ClickScene scene2;
    Statistics statistics;
};

// Up to the moment the marker has gone and the answer bar runs.
void toAnswer(FocusGoalRenderer& panel) {
    // Steps 10 ms at a time. The 4000 ms cap ends the loop when the crosshair never comes, as
    // while paused.
    for (int t = 0; t < 4000 && !panel.crosshairShown(); t += 10) panel.update(10, nullptr);
}

}  // namespace

TEST(Focus, ATurnScoresTheClickAndWaitingOutTheBarIsAMiss) {
    FocusFixture f;
    std::srand(3);
    FocusGoalRenderer panel(f.context);
    // The panel covers the whole 1024 by 768 screen and starts with 10 turns.
    EXPECT_EQ(panel.getRect().width, 1024);
    EXPECT_EQ(panel.getRect().height, 768);
    EXPECT_EQ(panel.turnsLeft(), 10);
    run(panel, 5000);
    EXPECT_EQ(panel.markerAlpha(), 0) << "nothing moves until play starts";
    panel.resume();

    // The marker shows after two seconds; clicks meanwhile are ignored.
    run(panel, 2100);
    EXPECT_EQ(panel.markerAlpha(), 255);
    const auto centre = panel.markerCentre();
    MouseEvent early = mouse(MouseEvent::MOUSE_BUTTON_DOWN, centre.x, centre.y);
    panel.onMouseDown(&early);
    EXPECT_EQ(panel.clicks(), 0);
    EXPECT_EQ(panel.turn(), 0);

    toAnswer(panel);
    ASSERT_TRUE(panel.crosshairShown());
    EXPECT_EQ(panel.markerAlpha(), 0);
    MouseEvent click = mouse(MouseEvent::MOUSE_BUTTON_DOWN, centre.x, centre.y);
    // A click on the centre scores 100 and counts as a hit. The scene receives it moved 100 back
    // on each axis.
    panel.onMouseDown(&click);
    EXPECT_EQ(panel.clicks(), 1);
    EXPECT_EQ(panel.turn(), 1);
    EXPECT_EQ(panel.turnsLeft(), 9);
    ASSERT_EQ(panel.turnScores().size(), 1u);
    EXPECT_FLOAT_EQ(panel.turnScores()[0], 100.0f);
    ASSERT_EQ(f.scene2.clicks.size(), 1u);
    EXPECT_EQ(f.scene2.clicks[0], std::make_tuple(true, centre.x - 100, centre.y - 100));

    // No click: when the bar has run out, a miss where the pointer is.
    MouseEvent moved = mouse(MouseEvent::MOUSE_MOVE, 300, 222);
    panel.onMouseMove(&moved);
    toAnswer(panel);
    // The answer bar runs out between 4900 and 5100 ms. The timed-out miss is recorded at the last
    // pointer position, without the 100 offset.
    run(panel, 4900);
    EXPECT_EQ(panel.turn(), 1);
    run(panel, 200);
    EXPECT_EQ(panel.turn(), 2);
    ASSERT_EQ(panel.turnScores().size(), 2u);
    EXPECT_FLOAT_EQ(panel.turnScores()[1], 0.0f);
    ASSERT_EQ(f.scene2.clicks.size(), 2u);
    EXPECT_EQ(f.scene2.clicks[1], std::make_tuple(false, 300, 222));

    // While paused nothing runs and clicks do not count.
    panel.pause();
    toAnswer(panel);
    EXPECT_FALSE(panel.crosshairShown());
    panel.onMouseDown(&click);
    EXPECT_EQ(panel.clicks(), 1);
    panel.resume();

    // A far click scores 0 and is a miss; a click at 2.5 r scores 50.
    toAnswer(panel);
    const auto third = panel.markerCentre();
    MouseEvent far =
        mouse(MouseEvent::MOUSE_BUTTON_DOWN, third.x + 5 * 32 + 1 > 1023 ? third.x - 161 : third.x + 161, third.y);
    panel.onMouseDown(&far);
    EXPECT_FLOAT_EQ(panel.turnScores()[2], 0.0f);
    EXPECT_FALSE(std::get<0>(f.scene2.clicks.back()));
    toAnswer(panel);
    const auto fourth = panel.markerCentre();
    MouseEvent half =
        mouse(MouseEvent::MOUSE_BUTTON_DOWN, fourth.x, fourth.y + 80 > 767 ? fourth.y - 80 : fourth.y + 80);
    panel.onMouseDown(&half);
    EXPECT_NEAR(panel.turnScores()[3], 50.0f, 0.01f);
    EXPECT_TRUE(std::get<0>(f.scene2.clicks.back()));

    // Six more centre clicks end the scene and fill its record.
    for (int t = 4; t < 10; ++t) {
        toAnswer(panel);
        const auto c = panel.markerCentre();
        MouseEvent hit = mouse(MouseEvent::MOUSE_BUTTON_DOWN, c.x, c.y);
        panel.onMouseDown(&hit);
    }
    EXPECT_EQ(f.scene.count(GoalIds::SCENE_FINISHED), 1);
    EXPECT_EQ(panel.turnScores().size(), 10u);
    // Nine clicks were made, because turn 1 timed out. Turns 0, 3 and 4 to 9 hit, giving 8, and
    // the far click is the one miss.
    EXPECT_EQ(f.statistics.hits, 8);
    EXPECT_EQ(f.statistics.misses, 9 - 8) << "clicks less hits; the turn that ran out was no click";
    EXPECT_EQ(f.statistics.clicksPerObject, panel.turnScores());
    panel.onMouseDown(&click);
    run(panel, 10000);
    EXPECT_EQ(panel.clicks(), 9) << "nothing counts after the last turn";
    EXPECT_EQ(f.scene.count(GoalIds::SCENE_FINISHED), 1);
}

// The first pair belongs to the end of the countdown: play resumed during it
// (the pause menu closed), a hint, or a dialog that came up in it show
// nothing early, and the pair shows once the countdown is over and nothing
// covers it.
TEST(Memory, TheFirstPairWaitsForTheCountdownAndForNothingToCoverIt) {
    TestApp app;
    ContentFixture content{app};
    // A 1000 ms countdown animation is written, and real frames drive it through TestApp.
    content.write("content/GUI/Countdown.xml", movingAnimation(1000));
    GuiTestScreen* screen = app.show(std::make_unique<GuiTestScreen>());
    MemoryFixture f(6);
    f.context.screen = screen;
    MemoryItemsGoalRenderer panel(f.context, "content/GUI/Countdown.xml");
    panel.resume();
    ASSERT_TRUE(panel.started());
    app.frame(300);
    ASSERT_FALSE(panel.countdownOver());

    panel.pause();
    panel.resume();
    EXPECT_FALSE(panel.peeked()) << "resumed during the countdown";
    EXPECT_TRUE(panel.ownHint());
    EXPECT_FALSE(panel.peeked()) << "a hint during the countdown";

    panel.pause();
    // Two seconds pass while paused, longer than the countdown's 1000 ms, yet no pair shows and
    // the clock stays stopped.
    for (int i = 0; i < 20; ++i) app.frame(100);
    EXPECT_FALSE(panel.peeked()) << "nothing shows under a dialog";
    EXPECT_EQ(f.clockStarts, 0);

    panel.resume();
    // Frames run for at most two seconds after resume. The first pair and the single clock start
    // come only when the countdown is over.
    for (int i = 0; i < 20 && !panel.countdownOver(); ++i) app.frame(100);
    ASSERT_TRUE(panel.countdownOver());
    EXPECT_TRUE(panel.peeked());
    EXPECT_TRUE(panel.showingItems());
    EXPECT_EQ(f.clockStarts, 1);
}
