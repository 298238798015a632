/*
 * Tests the scene clock. SceneGUI keeps the time spent and a time limit, writes the time left to a
 * TimerWidget while counting down, and tells a TimeUpListener when time runs out. The Clock helper
 * wires these together and feeds updates in 16 ms steps, and TimeUpCount counts how often time up
 * fires. Later tests cover the widget's rising, fading penalty messages and
 * HintRenderer::centreOf, the middle of a hint picture mirrored with the scene.
 */
#include "play/HintRenderer.h"
#include "play/SceneGUI.h"
#include "play/TimeUpListener.h"
#include "play/TimerWidget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct TimeUpCount : TimeUpListener {
    void onTimeUp() override { ++calls; }
    int calls = 0;
};

TimerWidget::Look look() {
    TimerWidget::Look l;
    l.secondsLabel = "seconds";
    l.pointsLabel = "points";
    return l;
}

// A clock and its time keeper, counting down from a limit.
struct Clock {
    // timer is declared before keeper, so it is built before keeper is given its address.
    explicit Clock(int limit, bool countdown = true) : timer(look()), keeper(nullptr, &timer) {
        keeper.setTimeUpListener(&timeUp);
        keeper.setTimeLimit(limit);
        keeper.setCountdownEnabled(countdown);
        keeper.setRunning(true);
    }
    void run(int ms, int step = 16) {
        // The last step is shortened so the total is exact: run(40) updates by 16, 16 and 8.
        for (int done = 0; done < ms; done += step) keeper.update(std::min(step, ms - done), nullptr);
    }
    std::string shown() const { return timer.minutesText() + timer.secondsText(); }
    TimerWidget timer;
    SceneGUI keeper;
    TimeUpCount timeUp;
};

}  // namespace

TEST(SceneClock, ShowsTheTimeLeftAndEndsOnce) {
    struct Case {
        const char* name;
        int limit;
        int elapsed;
        std::string shown;
        int timeUps;
    };
    // The time left is rounded down to whole seconds: 300000 - 61500 = 238500 ms shows 03:58, and
    // 1 ms left shows 00:00 without ending.
    const std::vector<Case> cases = {
        {"fresh five minutes", 300000, 0, "05:00", 0},   {"a minute and a half second", 300000, 61500, "03:58", 0},
        {"one millisecond left", 1000, 999, "00:00", 0}, {"exactly at the end", 1000, 1000, "00:00", 1},
        {"long past the end", 1000, 60000, "00:00", 1},  {"six minutes", 360000, 1, "05:59", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clock clock(c.limit);
        // update(0) applies the elapsed time just set without adding to it.
        clock.keeper.setElapsed(c.elapsed);
        clock.keeper.update(0, nullptr);
        EXPECT_EQ(clock.shown(), c.shown);
        EXPECT_EQ(clock.timeUp.calls, c.timeUps);
        clock.run(5000);
        // Time up has fired once exactly when 5000 ms or fewer were left, and a clock already up
        // does not fire again.
        EXPECT_EQ(clock.timeUp.calls, c.limit - c.elapsed <= 5000 ? 1 : 0);
    }
}

TEST(SceneClock, NoLimitMeansNoCountdown) {
    // A negative limit becomes no limit, so there is no countdown, yet the time spent is still
    // counted.
    for (int limit : {SceneGUI::NO_LIMIT, -5}) {
        Clock clock(limit);
        clock.timer.setTime(1, 2);
        clock.run(10000);
        EXPECT_EQ(clock.timeUp.calls, 0);
        EXPECT_FALSE(clock.keeper.hasCountdown());
        EXPECT_EQ(clock.keeper.timeLimit(), SceneGUI::NO_LIMIT);
        EXPECT_EQ(clock.keeper.elapsed(), 10000);
        EXPECT_EQ(clock.shown(), "01:02");  // the clock is left alone
        // A penalty does not make a limit out of none.
        clock.keeper.changeTimeLimit(-10000);
        EXPECT_EQ(clock.keeper.timeLimit(), SceneGUI::NO_LIMIT);
        clock.run(100);
        EXPECT_EQ(clock.timeUp.calls, 0);
    }
}

TEST(SceneClock, PenaltiesAndBonuses) {
    struct Case {
        const char* name;
        int limit;
        int elapsed;
        int change;
        int limitAfter;
        std::string shown;
        int timeUps;
    };
    // The change is added to the limit, which stops at zero. A limit at or below the time spent
    // ends at once: 20000 - 10000 = 10000 is below the 15000 already spent.
    const std::vector<Case> cases = {
        {"ten seconds off", 300000, 0, -10000, 290000, "04:50", 0},
        {"five seconds on", 60000, 30000, 5000, 65000, "00:35", 0},
        {"below the time spent: up at once", 20000, 15000, -10000, 10000, "00:00", 1},
        {"to exactly minus one stays a limit", 9999, 0, -10000, 0, "00:00", 1},
        {"far below zero stops at zero", 3000, 0, -10000, 0, "00:00", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clock clock(c.limit);
        clock.keeper.setElapsed(c.elapsed);
        clock.keeper.changeTimeLimit(c.change);
        EXPECT_EQ(clock.keeper.timeLimit(), c.limitAfter);
        clock.keeper.update(0, nullptr);
        EXPECT_EQ(clock.shown(), c.shown);
        EXPECT_EQ(clock.timeUp.calls, c.timeUps);
    }
}

TEST(SceneClock, CountsOnlyWhileRunningAndNotAfterTheEnd) {
    Clock clock(2000);
    clock.keeper.setRunning(false);
    clock.run(5000);
    EXPECT_EQ(clock.keeper.elapsed(), 0);
    EXPECT_EQ(clock.timeUp.calls, 0);
    clock.keeper.setRunning(true);
    clock.run(1000);
    EXPECT_EQ(clock.keeper.elapsed(), 1000);
    clock.run(1000);
    EXPECT_TRUE(clock.keeper.isExpired());
    const int atTheEnd = clock.keeper.elapsed();
    // Checked as at least 2000 rather than exact; from here the time spent no longer grows.
    EXPECT_GE(atTheEnd, 2000);
    clock.run(3000);
    EXPECT_EQ(clock.keeper.elapsed(), atTheEnd);  // the time spent stops at the end
    EXPECT_EQ(clock.timeUp.calls, 1);
}

TEST(SceneClock, WithoutCountdownTheTimeIsOnlyCounted) {
    Clock clock(1000, false);
    clock.run(5000);
    EXPECT_EQ(clock.timeUp.calls, 0);
    EXPECT_EQ(clock.keeper.elapsed(), 5000);
}

TEST(TimerMessage, TextColourKindAndPlace) {
    struct Case {
        const char* kind;
        int x, y;
        std::string text;
    };
    // Each kind has its own text and an unknown kind has none. A 0 for x or y shows nothing and
    // keeps no action.
    const std::vector<Case> cases = {
        {"-", 300, 200, "-3 seconds"},
        {"+", 500, 700, "+5 seconds"},
        {"t", 10, 10, "-10 points"},
        {"?", 300, 200, ""},
        {"-", 0, 200, ""},
        {"-", 300, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        TimerWidget timer(look());
        timer.showMessage(c.x, c.y, c.kind);
        EXPECT_EQ(timer.messageText(), c.text);
        if (c.x == 0 || c.y == 0) {
            EXPECT_EQ(timer.messageAlpha(), 0);
            EXPECT_EQ(timer.keptActions(), 0);
            continue;
        }
        EXPECT_EQ(timer.messageAlpha(), 255);
        // The message is placed relative to the widget's own X and Y.
        EXPECT_EQ(timer.messageX(), c.x - TimerWidget::X);
        EXPECT_EQ(timer.messageY(), c.y - TimerWidget::Y);
    }
}

TEST(TimerMessage, RisesFadesAndIsDropped) {
    TimerWidget timer(look());
    timer.showMessage(300, 200, "t");
    // At 400 ms the message is about half faded and risen about 50; four more such updates remove
    // it and its kept action.
    timer.update(400, nullptr);
    EXPECT_NEAR(timer.messageAlpha(), 127, 2);
    EXPECT_NEAR(timer.messageRise(), 50, 1);
    for (int i = 0; i < 4; ++i) timer.update(400, nullptr);
    EXPECT_EQ(timer.messageText(), "");
    EXPECT_EQ(timer.messageAlpha(), 0);
    EXPECT_EQ(timer.messageRise(), 0);
    EXPECT_EQ(timer.keptActions(), 0);
}

TEST(TimerMessage, ASecondMessageReplacesTheFirstAtOnce) {
    TimerWidget timer(look());
    timer.showMessage(300, 200, "-");
    timer.update(400, nullptr);
    timer.showMessage(600, 300, "+");
    EXPECT_EQ(timer.messageText(), "+5 seconds");
    EXPECT_EQ(timer.messageAlpha(), 255);
    EXPECT_EQ(timer.messageRise(), 0);
    EXPECT_EQ(timer.keptActions(), 1);
    timer.update(400, nullptr);
    EXPECT_NEAR(timer.messageRise(), 50, 1);
}

TEST(TimerMessage, AScenesWorthOfMessagesKeepsNothingFinished) {
    TimerWidget timer(look());
    for (int i = 0; i < 500; ++i) {
        timer.showMessage(100 + i, 300, i % 2 ? "-" : "t");
        // With long and short waits mixed, no more than one action is ever kept, and none once the
        // last message ends.
        for (int f = 0; f < (i % 3 == 0 ? 80 : 3); ++f) timer.update(16, nullptr);
        EXPECT_LE(timer.keptActions(), 1);
    }
    for (int f = 0; f < 100; ++f) timer.update(16, nullptr);
    EXPECT_EQ(timer.keptActions(), 0);
}

TEST(HintPoint, TheMiddleOfThePictureMirroredWithTheScene) {
    struct Case {
        int x, y, w, h;
        bool mirrorX, mirrorY;
        PointI centre;
    };
    // The centre is x + w/2, y + h/2 with integer halves, so 41 by 21 matches 40 by 20. Mirroring
    // reflects within 1024 by 768, so x 100 and w 40 give 1024 - 20 - 100, and a 1 by 1 picture at
    // the origin lands on 1024, 768.
    const std::vector<Case> cases = {
        {100, 200, 40, 20, false, false, {120, 210}},
        {100, 200, 40, 20, true, false, {1024 - 20 - 100, 210}},
        {100, 200, 40, 20, false, true, {120, 768 - 10 - 200}},
        {100, 200, 41, 21, true, true, {1024 - 20 - 100, 768 - 10 - 200}},
        {0, 0, 1, 1, true, true, {1024, 768}},
    };
    for (const Case& c : cases) {
        const PointI centre = HintRenderer::centreOf(c.x, c.y, c.w, c.h, c.mirrorX, c.mirrorY);
        EXPECT_EQ(centre.x, c.centre.x);
        EXPECT_EQ(centre.y, c.centre.y);
    }
}
