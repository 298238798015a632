/*
 * Tests LoopAction, which reruns an owned inner action a given number of times and reports once to
 * its listener when done, along with cloning of loops and sequences. Each test starts an action
 * with an optional RecordingListener and an id, drives it with advance() steps in milliseconds,
 * and checks the driven value, isRunning() and what the listener recorded. The cases cover a
 * restart in the same frame the inner run ended, passing the step through, stopping without a
 * report, inner actions that end inside their own start, and clones that keep progress but run
 * apart from the original.
 */
#include "anim/ActionDelay.h"
#include "anim/ActionSequence.h"
#include "anim/LoopAction.h"
#include "anim/ParalelAction.h"
#include "anim/RelIncrementator.h"
#include "anim/Setter.h"
#include "support/RecordingListener.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Ends at its first progress; once armed it also ends inside its own start.
class EndsWhenArmed : public Action {
public:
    void advance(int) override {
        // Finishing only while running keeps a later advance from ending the action twice.
        if (isRunning()) finish();
    }
    void start(ActionListener* listener, int id) override {
        Action::start(listener, id);
        // The base start runs first, so when armed the action is started and then finished within
        // the same call, which is what a restart inside the loop will meet.
        if (armed) finish();
    }
    bool armed = false;
};

}  // namespace

TEST(LoopAction, RunsCountTimesThenNotifies) {
    struct Case {
        int count;
        int notifiedFrame;  // 0: never
    };
    // Worked cases: -1 never reports in 10 frames; 3 reports in frame 3; 0 and 1 both report in
    // frame 1, so a count of 0 still gives one run; 2 reports in frame 2.
    const std::vector<Case> cases = {{-1, 0}, {3, 3}, {0, 1}, {1, 1}, {2, 2}};
    const int frames = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        TestApp app;
        int v = 0;
        RecordingListener listener;
        LoopAction loop(std::make_unique<RelIncrementator<int>>(Duration(100), &v, 1), c.count);
        loop.start(&listener, 5);
        for (int frame = 1; frame <= frames; ++frame) {
            // The frame is set before each advance so a report records the frame it happened in.
            listener.frame = frame;
            loop.advance(100);
        }
        // Each 100 ms frame completes one run and restarts the next at once.
        const int runs = c.notifiedFrame ? c.notifiedFrame : frames;
        EXPECT_EQ(v, runs);
        EXPECT_EQ(loop.isRunning(), c.notifiedFrame == 0);
        if (c.notifiedFrame) {
            EXPECT_EQ(listener.ids, std::vector<int>{5});
            EXPECT_EQ(listener.frames, std::vector<int>{c.notifiedFrame});
        } else {
            EXPECT_TRUE(listener.ids.empty());
        }
    }
}

TEST(LoopAction, InnerRestartsInTheFrameItEnded) {
    TestApp app;
    float v = 0;
    LoopAction loop(std::make_unique<RelIncrementator<float>>(Duration(100), &v, 1.0f), -1);
    loop.start(nullptr, 0);
    loop.advance(100);
    ASSERT_EQ(v, 1.0f);
    EXPECT_TRUE(loop.inner()->isRunning());
    // Had the restart waited for this frame, v would still read 1.
    loop.advance(50);
    EXPECT_EQ(v, 1.5f);

    // A sequence restarts inside its own finishing call: child 0 re-applies at once.
    int w = 0;
    LoopAction steps(Action::followedBy(std::make_unique<Setter<int>>(&w, 1), std::make_unique<Setter<int>>(&w, 2)),
                     -1);
    steps.start(nullptr, 0);
    const std::vector<int> expected = {1, 2, 2, 1, 1, 2, 2, 1};
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        steps.advance(0);
        EXPECT_EQ(w, expected[frame]) << "frame " << frame + 1;
    }
}

TEST(LoopAction, PassesItsStepToItsInnerAction) {
    int v = 0;
    // With a count of 1, each 50 ms step adds half of 10, and the loop ends once the single run
    // completes.
    LoopAction loop(std::make_unique<RelIncrementator<int>>(Duration(100), &v, 10), 1);
    loop.start(nullptr, 0);
    loop.advance(50);
    EXPECT_EQ(v, 5);
    loop.advance(50);
    EXPECT_EQ(v, 10);
    EXPECT_FALSE(loop.isRunning());
}

TEST(LoopAction, StopStopsTheInnerActionSilently) {
    TestApp app;
    int v = 0;
    RecordingListener listener;
    LoopAction loop(std::make_unique<RelIncrementator<int>>(Duration(100), &v, 10), -1);
    loop.start(&listener, 0);
    // Stopping right after start must end the inner action too, or the next advance would still
    // move v.
    loop.stop();
    EXPECT_FALSE(loop.inner()->isRunning());
    loop.advance(100);
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(listener.ids.empty());
}

TEST(LoopAction, InnerThatEndsInsideItsStartEndsTheLoop) {
    struct Case {
        const char* name;
        std::unique_ptr<Action> (*make)();
    };
    const std::vector<Case> inners = {
        {"empty sequence", []() -> std::unique_ptr<Action> { return std::make_unique<ActionSequence>(); }},
        {"empty parallel", []() -> std::unique_ptr<Action> { return std::make_unique<ParalelAction>(); }},
        {"endless loop of an empty parallel",
         []() -> std::unique_ptr<Action> {
             return std::make_unique<LoopAction>(std::make_unique<ParalelAction>(), -1);
         }},
        {"nothing", []() -> std::unique_ptr<Action> { return nullptr; }},
    };
    for (const Case& inner : inners) {
        // Both an endless and a bounded count are tried, so the ending cannot depend on the count.
        for (int count : {-1, 3}) {
            SCOPED_TRACE(std::string(inner.name) + ", count " + std::to_string(count));
            RecordingListener listener;
            LoopAction loop(inner.make(), count);
            loop.start(&listener, 9);
            // The report arrives inside start() itself, before any advance.
            EXPECT_EQ(listener.ids, std::vector<int>{9});
            EXPECT_FALSE(loop.isRunning());
            loop.advance(0);
            // An advance after the loop has ended must not report a second time.
            EXPECT_EQ(listener.ids.size(), 1u);
        }
    }
}

TEST(LoopAction, InnerThatEndsInsideARestartEndsTheLoop) {
    RecordingListener listener;
    auto owned = std::make_unique<EndsWhenArmed>();
    auto* inner = owned.get();
    LoopAction loop(std::move(owned), -1);
    loop.start(&listener, 4);
    // Two ordinary frames: the inner action ends in each advance and the loop restarts it, so the
    // loop keeps running.
    loop.advance(0);
    loop.advance(0);
    ASSERT_TRUE(loop.isRunning());
    // From now on a restart ends inside start; the loop must stop and report once instead of
    // restarting again and again.
    inner->armed = true;
    loop.advance(0);
    EXPECT_FALSE(loop.isRunning());
    EXPECT_EQ(listener.ids, std::vector<int>{4});
}

TEST(LoopAction, CloneLoopsOnItsOwn) {
    TestApp app;
    float v = 0;
    RecordingListener listener;
    LoopAction loop(std::make_unique<RelIncrementator<float>>(Duration(100), &v, 1.0f), 2);
    // Count 2 with a 100 ms inner run: one advance of 100 ms completes the first run.
    loop.start(&listener, 3);
    loop.advance(100);
    ASSERT_EQ(loop.loopsDone(), 1);
    std::unique_ptr<Action> twin = loop.clone();
    auto& copy = static_cast<LoopAction&>(*twin);
    EXPECT_EQ(copy.loopsDone(), 1);
    EXPECT_NE(copy.inner(), loop.inner());
    // This completes the copy's second run and reaches its count of 2, while the original stays at
    // one run and keeps running.
    copy.advance(100);
    // The copy's inner action reports to the copy, not to the original.
    EXPECT_FALSE(copy.isRunning());
    EXPECT_EQ(copy.loopsDone(), 2);
    EXPECT_TRUE(loop.isRunning());
    EXPECT_EQ(loop.loopsDone(), 1);
    // The single entry 3 comes from the copy finishing, so the clone reports to the listener and
    // id given to the original's start.
    EXPECT_EQ(listener.ids, std::vector<int>{3});
}

TEST(ActionClone, SequenceCopyRunsIndependently) {
    int v = 0;
    RecordingListener listener;
    ActionSequence seq;
    // Set v to 1, wait 100 ms, then set v to 2.
    seq.add(std::make_unique<Setter<int>>(&v, 1));
    seq.add(std::make_unique<ActionDelay>(Duration(100)));
    seq.add(std::make_unique<Setter<int>>(&v, 2));
    seq.start(&listener, 12);
    seq.advance(50);
    seq.advance(50);
    // After 150 ms the sequence is partway into the delay at index 1, which the clone must carry
    // over.
    seq.advance(50);
    ASSERT_EQ(seq.current(), 1);
    std::unique_ptr<Action> twin = seq.clone();
    auto& copy = static_cast<ActionSequence&>(*twin);
    EXPECT_EQ(copy.current(), 1);
    EXPECT_NE(copy.child(1), seq.child(1));
    // Four 50 ms steps are enough for the copy to finish the delay and run the last setter.
    for (int i = 0; i < 4; ++i) copy.advance(50);
    EXPECT_EQ(v, 2);
    EXPECT_FALSE(copy.isRunning());
    EXPECT_EQ(listener.ids, std::vector<int>{12});
    // The original's delay child is still running, so advancing the copy moved none of the
    // original's children.
    EXPECT_TRUE(seq.child(1)->isRunning());
    EXPECT_EQ(seq.current(), 1);
}
