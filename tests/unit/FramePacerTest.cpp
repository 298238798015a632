#include "engine/FramePacer.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A clock that moves only by the frames' work and the pacer's sleeps.
struct FakeTime {
    double now = 1000;
    std::vector<double> sleeps;
    FramePacer pacer{[this] { return now; },
                     [this](double ms) {
                         sleeps.push_back(ms);
                         now += ms;
                     }};
    // Frames of the given cost; the frames a second they came at.
    double run(int frames, double workMs) {
        const double start = now;
        for (int i = 0; i < frames; ++i) {
            now += workMs;
            pacer.frameShown();
        }
        return frames * 1000.0 / (now - start);
    }
};

TEST(FramePacer, QuickFramesWaitForTheDisplaysRate) {
    struct Case {
        int rate;
        double expected;
    };
    for (const Case c : {Case{0, 60}, Case{-1, 60}, Case{60, 60}, Case{75, 75}, Case{144, 144}}) {
        FakeTime time;
        time.pacer.setRate(c.rate);
        time.run(1, 3);
        EXPECT_NEAR(time.run(600, 3), c.expected, 0.5) << c.rate;
    }
}

TEST(FramePacer, FramesOfUnevenCostKeepTheRateOnAverage) {
    FakeTime time;
    const double start = time.now;
    for (int i = 0; i < 600; ++i) {
        time.now += (i % 3 == 0) ? 12 : 2;
        time.pacer.frameShown();
    }
    EXPECT_NEAR(600 * 1000.0 / (time.now - start), 60, 0.5);
}

TEST(FramePacer, SlowFramesAreNeverHeldBackAndDoNotHurryTheNextOnes) {
    FakeTime time;
    EXPECT_NEAR(time.run(100, 25), 40, 0.01);
    EXPECT_TRUE(time.sleeps.empty()) << "a frame later than its deadline goes on at once";
    // One long frame (a load), then quick ones: they come at the rate, not in a burst.
    time.run(1, 500);
    time.sleeps.clear();
    time.run(10, 1);
    ASSERT_EQ(time.sleeps.size(), 10u);
    for (double sleep : time.sleeps) EXPECT_NEAR(sleep, 1000.0 / 60 - 1, 0.01);
}

}  // namespace
