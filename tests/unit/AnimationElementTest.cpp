/*
 * Tests AnimationElement2D, which turns its keyframes into an action tree that writes the
 * element's current values as it is advanced. Helpers build image keyframes and empty ones.
 * runOneShot starts the built action with a counting listener and samples values().x after each
 * 100 ms advance. The checks cover linear moves and holds, the track layout, the depth rule,
 * duplicate timestamps, keyframes without data, elements without keyframes, and looping.
 */
#include "anim/Action.h"
#include "anim/ActionListener.h"
#include "anim/AnimationElement2D.h"
#include "anim/CompositeAction.h"
#include "anim/LoopAction.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Builds a keyframe with image properties only; the third KeyFrame argument stays null.
std::unique_ptr<KeyFrame> imageFrame(int timestamp, float x, float z = 0, int alpha = 255) {
    auto image = std::make_unique<KeyFramePropertiesImage>();
    image->x = x;
    image->y = 0;
    image->z = z;
    image->angle = 0;
    image->alpha = alpha;
    return std::make_unique<KeyFrame>(timestamp, std::move(image), nullptr);
}

// Both property pointers are null: a keyframe with a time but no values.
std::unique_ptr<KeyFrame> emptyFrame(int timestamp) { return std::make_unique<KeyFrame>(timestamp, nullptr, nullptr); }

struct Finished : ActionListener {
    void onActionFinished(int) override { ++count; }
    int count = 0;
};

// Drives a one-shot element by 100 ms frames, as the widget pass does.
struct Playback {
    std::vector<float> xs;
    int finishedAfterMs = -1;
};

// xs[0] is the value right after start and xs[k] the value after k advances, so index k stands for
// k*100 ms. finishedAfterMs keeps the first sampled time at which the listener had fired, or -1 if
// it never did.
Playback runOneShot(AnimationElement2D& element, int lengthMs, int frames) {
    auto action = element.buildAction(0, false, lengthMs);
    Finished finished;
    action->start(&finished, 0);
    Playback run;
    run.xs.push_back(element.values().x);
    for (int frame = 1; frame <= frames; ++frame) {
        action->advance(100);
        run.xs.push_back(element.values().x);
        if (finished.count && run.finishedAfterMs < 0) run.finishedAfterMs = frame * 100;
    }
    return run;
}

TEST(AnimationElementTest, MovesLinearlyThenHoldsUntilTheLength) {
    AnimationElement2D element(0, nullptr);
    element.addKeyFrame(imageFrame(0, 0));
    element.addKeyFrame(imageFrame(1000, 100));
    element.updateLastTimestamp();
    const Playback run = runOneShot(element, 1500, 25);
    EXPECT_FLOAT_EQ(run.xs[0], 0);
    for (std::size_t i = 1; i < run.xs.size(); ++i) EXPECT_GE(run.xs[i], run.xs[i - 1]);
    // Half way through the move (a setter and a sequence step cost two frames).
    EXPECT_NEAR(run.xs[7], 50, 0.01);
    // By sample 12 the move has reached 100, and later samples hold it there.
    EXPECT_FLOAT_EQ(run.xs[12], 100);
    EXPECT_FLOAT_EQ(run.xs.back(), 100);
    // Not before the length, and only a few frames of sequence steps after it.
    EXPECT_GE(run.finishedAfterMs, 1500);
    EXPECT_LE(run.finishedAfterMs, 2000);
}

// For a 0 to 100 move over 1000 ms, the x track has two steps at a length of 1000 and three at
// both 1500 and 800.
TEST(AnimationElementTest, HoldOnlyWhenTheLastKeyFrameIsBeforeTheLength) {
    const struct {
        int lengthMs;
        int steps;  // setter, move, hold?
    } cases[] = {{1000, 2}, {1500, 3}, {800, 3}};
    for (const auto& c : cases) {
        AnimationElement2D element(0, nullptr);
        element.addKeyFrame(imageFrame(0, 0));
        element.addKeyFrame(imageFrame(1000, 100));
        element.updateLastTimestamp();
        auto action = element.buildAction(0, false, c.lengthMs);
        auto* tracks = dynamic_cast<CompositeAction*>(action.get());
        ASSERT_NE(tracks, nullptr);
        // The built action has ten tracks; index 0 is read as x and index 2 as z below.
        ASSERT_EQ(tracks->childCount(), 10);
        auto* xTrack = dynamic_cast<CompositeAction*>(tracks->child(0));
        auto* zTrack = dynamic_cast<CompositeAction*>(tracks->child(2));
        EXPECT_EQ(xTrack->childCount(), c.steps) << c.lengthMs;
        EXPECT_EQ(zTrack->childCount(), 1) << "depth is set once, never animated";
    }
}

// With an offset of 7 and a first keyframe z of 3, z ends at 10 although the second keyframe says
// 40. x, by contrast, reaches the second keyframe's 10.
TEST(AnimationElementTest, DepthTakesTheOffsetAndOnlyTheFirstKeyFrame) {
    AnimationElement2D element(0, nullptr);
    element.addKeyFrame(imageFrame(0, 0, 3));
    element.addKeyFrame(imageFrame(500, 10, 40));
    element.updateLastTimestamp();
    auto action = element.buildAction(7, false, 500);
    action->start(nullptr, 0);
    for (int i = 0; i < 20; ++i) action->advance(100);
    EXPECT_FLOAT_EQ(element.values().z, 10);
    EXPECT_FLOAT_EQ(element.values().x, 10);
}

// Of two keyframes at time 0 only the first is kept (x=1), leaving two. nextKeyFrame returns the
// keyframe after a given time and null at the last one.
TEST(AnimationElementTest, FirstKeyFrameReadWinsAndNextStopsAtTheLast) {
    AnimationElement2D element(0, nullptr);
    element.addKeyFrame(imageFrame(0, 1));
    element.addKeyFrame(imageFrame(0, 2));
    element.addKeyFrame(imageFrame(300, 3));
    element.updateLastTimestamp();
    EXPECT_EQ(element.keyFrameCount(), 2);
    EXPECT_EQ(element.lastTimestamp(), 300);
    element.restoreFirstKeyFrame();
    EXPECT_FLOAT_EQ(element.values().x, 1);
    ASSERT_NE(element.nextKeyFrame(0), nullptr);
    EXPECT_EQ(element.nextKeyFrame(0)->timestamp, 300);
    EXPECT_EQ(element.nextKeyFrame(300), nullptr);
}

// The empty keyframe at 400 ms does not split the x move, so x is still half way at sample 7.
TEST(AnimationElementTest, KeyFramesWithoutDataKeepTheTimeline) {
    AnimationElement2D element(0, nullptr);
    element.addKeyFrame(imageFrame(0, 0));
    element.addKeyFrame(emptyFrame(400));
    element.addKeyFrame(imageFrame(1000, 100));
    element.updateLastTimestamp();
    const Playback run = runOneShot(element, 1000, 20);
    EXPECT_NEAR(run.xs[7], 50, 0.01);  // the move spans the whole 1000 ms
    EXPECT_FLOAT_EQ(run.xs.back(), 100);
    EXPECT_GE(run.finishedAfterMs, 1000);
}

// With no keyframes, buildAction returns null rather than an empty action.
TEST(AnimationElementTest, AnElementWithoutKeyFramesGetsNoAction) {
    AnimationElement2D element(0, nullptr);
    EXPECT_EQ(element.buildAction(0, false, 100), nullptr);
}

// Looping wraps the tracks in a LoopAction that never notifies. Over 100 frames x drops back at
// least once and never passes 100 beyond float slack.
TEST(AnimationElementTest, ALoopingElementRestartsAndNeverEnds) {
    TestApp app;
    AnimationElement2D element(0, nullptr);
    element.addKeyFrame(imageFrame(0, 0));
    element.addKeyFrame(imageFrame(1000, 100));
    element.updateLastTimestamp();
    auto action = element.buildAction(0, true, 1000);
    ASSERT_NE(dynamic_cast<LoopAction*>(action.get()), nullptr);
    Finished finished;
    action->start(&finished, 0);
    float highest = 0;
    bool wentBack = false;
    for (int frame = 0; frame < 100; ++frame) {
        app.advance(100);
        const float before = element.values().x;
        action->advance(100);
        highest = std::max(highest, element.values().x);
        if (element.values().x < before) wentBack = true;
    }
    EXPECT_EQ(finished.count, 0);
    EXPECT_TRUE(action->isRunning());
    EXPECT_TRUE(wentBack) << "each cycle starts again from the first keyframe";
    EXPECT_LE(highest, 100.01f);
}

}  // namespace
