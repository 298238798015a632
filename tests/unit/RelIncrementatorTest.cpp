/*
 * Checks RelIncrementator<T>, an action that adds delta to a variable over a duration, measured
 * from the value it captures at start. At each advance the elapsed time, capped at the length,
 * gives a fraction of delta. Start plus that fraction is converted to T: ints truncate toward
 * zero, unsigned chars keep their low 8 bits, and floats are computed in double and then rounded.
 * A length of zero or less completes at the first advance. Completion notifies the listener once,
 * with the id given at start.
 */
#include "anim/ActionSequence.h"
#include "anim/RelIncrementator.h"
#include "anim/Setter.h"
#include "support/RecordingListener.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Fields: start, delta, length in ms, elapsed ms for the single advance, expected value, and
// whether it is still running.
template <typename T>
struct Case {
    T start;
    T delta;
    int length;
    int elapsed;
    T expected;
    bool running;
};

// Starts an incrementator on a variable holding start and gives it one explicit step.
template <typename T>
void check(const std::vector<Case<T>>& cases) {
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case<T>& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        T v = c.start;
        RelIncrementator<T> inc(Duration(c.length), &v, c.delta);
        inc.start(nullptr, 0);
        // Starting alone never changes the variable; only advance writes it.
        EXPECT_EQ(v, c.start);
        inc.advance(c.elapsed);
        EXPECT_EQ(v, c.expected);
        EXPECT_EQ(inc.isRunning(), c.running);
    }
}

}  // namespace

TEST(RelIncrementator, IntOverFourQuarterSteps) {
    int v = 0;
    RecordingListener listener;
    RelIncrementator<int> inc(Duration(1000), &v, 255);
    inc.start(&listener, 6);
    // 255 * 0.25 = 63.75 truncates to 63, 127.5 to 127, 191.25 to 191, and the last step reaches
    // 255.
    const std::vector<int> expected = {63, 127, 191, 255};
    for (size_t step = 0; step < expected.size(); ++step) {
        listener.frame = static_cast<int>(step) + 1;
        inc.advance(250);
        EXPECT_EQ(v, expected[step]) << "step " << step + 1;
    }
    EXPECT_EQ(listener.ids, std::vector<int>{6});
    // The listener hears once, in frame 4 when the length is reached, with the id 6 given at
    // start.
    EXPECT_EQ(listener.frames, std::vector<int>{4});
}

TEST(RelIncrementator, IntTruncatesTowardZero) {
    check<int>({
        {0, -10, 100, 25, -2, true},  // -2.5: floor would give -3
        {0, 10, 100, 25, 2, true},
        {5, 250, 100, 100, 255, false},
        {7, 3, 0, 0, 10, false},  // no length: done at the first progress
        {7, 3, -5, 0, 10, false},
        {-7, 3, 100, 150, -4, false},
    });
}

TEST(RelIncrementator, ByteKeepsLowBitsAndWrapsAtTheEnd) {
    // 10 + 250 * 0.5 = 135 in the fifth case.
    check<unsigned char>({
        {200, 100, 100, 60, 4, true},     // 260 -> low 8 bits
        {200, 100, 100, 100, 44, false},  // 300 mod 256
        {255, 1, 100, 99, 255, true},     // 255.99 truncates to 255
        {255, 1, 100, 100, 0, false},
        {10, 250, 100, 50, 135, true},
        {1, 2, 0, 0, 3, false},
    });
}

TEST(RelIncrementator, FloatRoundsFromDouble) {
    const float start = 0.1f, delta = 0.7f;
    // Built in double then rounded to float, the same way the incrementator computes it.
    const float third = static_cast<float>(1.0 / 3.0 * static_cast<double>(delta) + static_cast<double>(start));
    check<float>({
        {start, delta, 3, 1, third, true},
        {2.5f, 1.5f, 0, 0, 4.0f, false},
        {2.5f, 1.5f, -10, 0, 4.0f, false},
        {2.5f, -1.0f, 100, 50, 2.0f, true},
    });
}

TEST(RelIncrementator, ZeroLengthCompletesAtAFirstProgressOfNoTime) {
    TestApp app;
    float v = 1.25f;
    RecordingListener listener;
    RelIncrementator<float> inc(Duration(0), &v, 2.0f);
    inc.start(&listener, 2);
    EXPECT_EQ(v, 1.25f);
    EXPECT_TRUE(listener.ids.empty());
    // Even a zero-length run only applies delta and notifies once advance is called.
    inc.advance(0);
    EXPECT_EQ(v, 3.25f);
    EXPECT_EQ(listener.ids, std::vector<int>{2});
}

TEST(RelIncrementator, ByteSetTo255ThenPlusOneBlinksToZero) {
    TestApp app;
    unsigned char b = 0;
    std::unique_ptr<Action> blink =
        Action::followedBy(std::make_unique<Setter<unsigned char>>(&b, 255),
                           std::make_unique<RelIncrementator<unsigned char>>(Duration(100), &b, 1));
    blink->start(nullptr, 0);
    EXPECT_EQ(b, 255);
    // 25 ms frames: the setter ends in frame 1, the increment starts in frame 2
    // and reaches its 100 ms in frame 6.
    const std::vector<int> expected = {255, 255, 255, 255, 255, 0, 0};
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        blink->advance(25);
        EXPECT_EQ(b, expected[frame]) << "frame " << frame + 1;
    }
    EXPECT_FALSE(blink->isRunning());
}

TEST(RelIncrementator, RestartAddsDeltaAgainFromTheCurrentValue) {
    TestApp app;
    int v = 0;
    RelIncrementator<int> inc(Duration(100), &v, 10);
    inc.start(nullptr, 0);
    inc.advance(50);
    ASSERT_EQ(v, 5);
    inc.start(nullptr, 0);
    // The restart captures 5 as its new start, so the full delta of 10 is added again, ending at
    // 15.
    EXPECT_EQ(inc.startValue(), 5);
    inc.advance(100);
    EXPECT_EQ(v, 15);
    EXPECT_FALSE(inc.isRunning());
}

TEST(RelIncrementator, CloneKeepsCapturedStartAndAccumulatedTime) {
    int v = 0;
    RelIncrementator<int> inc(Duration(100), &v, 100);
    inc.start(nullptr, 0);
    inc.advance(40);
    ASSERT_EQ(v, 40);
    // The clone copies the captured start of 0 and the 40 ms elapsed, and it writes the same
    // variable.
    std::unique_ptr<Action> twin = inc.clone();
    v = 1000;
    twin->advance(10);
    // 0 + 100 * 50/100: the value written ignores the 1000 put there, since it is computed from
    // the captured start.
    EXPECT_EQ(v, 50);
    inc.advance(20);
    EXPECT_EQ(v, 60);
    twin->advance(50);
    EXPECT_EQ(v, 100);
    EXPECT_FALSE(twin->isRunning());
    EXPECT_TRUE(inc.isRunning());
}
