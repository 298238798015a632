/*
 * Unit tests for the action framework, covering setters, delays, triggers, sequences, parallels
 * and loops. Each action is started with a listener and an id, then driven by explicit advance
 * calls while the tests check running state, the current child index and finish notifications
 * frame by frame. Many tests keep a TestApp alive and move its clock to show that only the
 * milliseconds passed to advance give an action time. The tests also pin down how followedBy and
 * alongWith flatten chains, what restart and stop do, and what clone copies.
 */
#include "anim/ActionDelay.h"
#include "anim/ActionFunctor.h"
#include "anim/ActionSequence.h"
#include "anim/CustomFunctor.h"
#include "anim/LoopAction.h"
#include "anim/ParalelAction.h"
#include "anim/RelIncrementator.h"
#include "anim/Setter.h"
#include "anim/TriggerAction.h"
#include "support/RecordingListener.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Member-function target for ActionFunctor and CustomFunctor; calls counts how many times the
// bound command actually ran.
struct Counter {
    int calls = 0;
    void step() { ++calls; }
};

// The composite's children are exactly these, in this order.
void expectChildren(const CompositeAction* composite, const std::vector<Action*>& expected) {
    // Callers pass a dynamic_cast result, so a composite of the wrong type shows up here as null;
    // the size assert keeps the loop below from indexing past the children.
    ASSERT_NE(composite, nullptr);
    ASSERT_EQ(composite->childCount(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(composite->child(static_cast<int>(i)), expected[i]) << "child " << i;
}

}  // namespace

// The table shows each child holding the sequence for two frames: current is 0 in frames 0 and 1,
// 1 in frames 2 and 3, and 2 in frames 4 and 5. The sequence stops in frame 6 with current equal
// to the child count, 3.
TEST(ActionSequence, SetterDelaySetterTakeTwoFramesPerChild) {
    // One expected snapshot: the value of v, isRunning, the current() child index and how many
    // notifications the listener has received so far.
    struct Frame {
        int v;
        bool running;
        int current;
        size_t notified;
    };
    // Frame 0 is right after start.
    const std::vector<Frame> expected = {
        {5, true, 0, 0}, {5, true, 0, 0}, {5, true, 1, 0},  {5, true, 1, 0},
        {7, true, 2, 0}, {7, true, 2, 0}, {7, false, 3, 1}, {7, false, 3, 1},
    };
    {
        TestApp app;  // its clock moves, but only advance gives an action time
        int v = 0;
        RecordingListener listener;
        // followedBy on a sequence appends to it, so seq is one flat ActionSequence of three
        // children; the static_cast below relies on that.
        std::unique_ptr<Action> seq = Action::followedBy(
            Action::followedBy(std::make_unique<Setter<int>>(&v, 5), std::make_unique<ActionDelay>(Duration(0))),
            std::make_unique<Setter<int>>(&v, 7));
        seq->start(&listener, 42);
        for (size_t frame = 0; frame < expected.size(); ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            // Frame 0 checks the state straight after start without advancing; every later frame
            // moves both the app clock and the sequence by 16 ms.
            if (frame > 0) {
                app.advance(16);
                seq->advance(16);
            }
            EXPECT_EQ(v, expected[frame].v);
            EXPECT_EQ(seq->isRunning(), expected[frame].running);
            EXPECT_EQ(static_cast<ActionSequence&>(*seq).current(), expected[frame].current);
            EXPECT_EQ(listener.ids.size(), expected[frame].notified);
        }
        // Frame 7 advances a stopped sequence and adds no second notification.
        EXPECT_EQ(listener.ids, std::vector<int>{42});
    }
}

TEST(ActionSequence, TriggerRunsItsCommandOnceAtItsFirstProgress) {
    TestApp app;
    Counter screen;
    RecordingListener listener;
    std::unique_ptr<Action> seq = Action::followedBy(
        std::make_unique<ActionDelay>(Duration(100)),
        std::make_unique<TriggerAction>(std::make_unique<ActionFunctor<Counter>>(&screen, &Counter::step)));
    seq->start(&listener, 1);
    // Delay ends in frame 2, the trigger starts in 3 and fires in 4, the sequence ends in 5.
    const std::vector<int> calls = {0, 0, 0, 1, 1, 1};
    for (size_t frame = 0; frame < calls.size(); ++frame) {
        // listener.frame tags each notification with the 1-based frame, so listener.frames records
        // when the sequence finished.
        listener.frame = static_cast<int>(frame) + 1;
        seq->advance(50);
        EXPECT_EQ(screen.calls, calls[frame]) << "frame " << frame + 1;
    }
    EXPECT_EQ(listener.frames, std::vector<int>{5});
}

// stop ends the sequence and its running child without notifying. Later advances neither resume it
// nor reach the setter, so v stays 0.
TEST(ActionSequence, StopIsSilentAndStopsTheRunningChild) {
    TestApp app;
    int v = 0;
    RecordingListener listener;
    ActionSequence seq;
    seq.add(std::make_unique<ActionDelay>(Duration(100)));
    seq.add(std::make_unique<Setter<int>>(&v, 9));
    seq.start(&listener, 3);
    seq.advance(50);
    seq.stop();
    EXPECT_FALSE(seq.isRunning());
    EXPECT_FALSE(seq.child(0)->isRunning());
    for (int i = 0; i < 5; ++i) {
        app.advance(100);
        seq.advance(100);
    }
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(listener.ids.empty());
}

// The long delay's 32 ms are used up by the second advance, yet the parallel still reports running
// there. It stops only on the next advance, when every child was already idle.
TEST(ParalelAction, FinishesInTheFirstFrameAllChildrenWereIdle) {
    struct Frame {
        bool setter, longDelay, zeroDelay, parallel;
    };
    const std::vector<Frame> expected = {
        {true, true, true, true},      // after start
        {false, true, false, true},    // 16 ms: setter and zero delay end
        {false, false, false, true},   // 32 ms: the long delay ends, but was counted
        {false, false, false, false},  // nobody left to progress
    };
    {
        TestApp app;  // its clock moves, but only advance gives an action time
        int v = 0;
        RecordingListener listener;
        ParalelAction par;
        par.add(std::make_unique<Setter<int>>(&v, 1));
        par.add(std::make_unique<ActionDelay>(Duration(32)));
        par.add(std::make_unique<ActionDelay>(Duration(0)));
        par.start(&listener, 8);
        // A setter writes its value during start, before any advance.
        EXPECT_EQ(v, 1);
        for (size_t frame = 0; frame < expected.size(); ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            if (frame > 0) {
                app.advance(16);
                par.advance(16);
            }
            EXPECT_EQ(par.child(0)->isRunning(), expected[frame].setter);
            EXPECT_EQ(par.child(1)->isRunning(), expected[frame].longDelay);
            EXPECT_EQ(par.child(2)->isRunning(), expected[frame].zeroDelay);
            EXPECT_EQ(par.isRunning(), expected[frame].parallel);
        }
        // Exactly one notification, carrying the start id 8.
        EXPECT_EQ(listener.ids, std::vector<int>{8});
    }
}

// The same check runs on both composite kinds. A 1000 ms jump of the application clock leaves the
// 100 ms delay running, and it stops only once advance has supplied 99 + 1 ms.
TEST(CompositeAction, TimeReachesChildrenOnlyThroughAdvance) {
    TestApp app;
    for (bool sequence : {true, false}) {
        SCOPED_TRACE(sequence ? "sequence" : "parallel");
        std::unique_ptr<CompositeAction> composite;
        if (sequence) composite = std::make_unique<ActionSequence>();
        else composite = std::make_unique<ParalelAction>();
        composite->add(std::make_unique<ActionDelay>(Duration(100)));
        composite->start(nullptr, 0);
        app.advance(1000);  // the application clock alone moves nothing
        composite->advance(0);
        EXPECT_TRUE(composite->child(0)->isRunning());
        composite->advance(99);
        EXPECT_TRUE(composite->child(0)->isRunning());
        composite->advance(1);
        EXPECT_FALSE(composite->child(0)->isRunning());
    }
}

// With no children, start reports completion itself. The id reaches the listener before start
// returns, the composite is not running, and a later advance sends nothing more.
TEST(CompositeAction, EmptyCompositeNotifiesFromInsideStart) {
    std::vector<std::unique_ptr<CompositeAction>> kinds;
    kinds.push_back(std::make_unique<ActionSequence>());
    kinds.push_back(std::make_unique<ParalelAction>());
    for (auto& empty : kinds) {
        RecordingListener listener;
        empty->start(&listener, 77);
        EXPECT_EQ(listener.ids, std::vector<int>{77});
        EXPECT_FALSE(empty->isRunning());
        empty->advance(0);
        EXPECT_EQ(listener.ids.size(), 1u);
    }
}

// followedBy on an ActionSequence and alongWith on a ParalelAction append instead of nesting, so
// a, b and c become three direct children. Mixing the two nests one level: a parallel of d, e and
// f becomes the first child of a sequence ending with g.
TEST(Action, ChainsStayFlat) {
    int v = 0;
    auto a = std::make_unique<Setter<int>>(&v, 1);
    auto b = std::make_unique<Setter<int>>(&v, 2);
    auto c = std::make_unique<Setter<int>>(&v, 3);
    // Raw pointers are taken before the moves, because the unique_ptrs are empty afterwards.
    const std::vector<Action*> abc = {a.get(), b.get(), c.get()};
    std::unique_ptr<Action> chain = Action::followedBy(Action::followedBy(std::move(a), std::move(b)), std::move(c));
    expectChildren(dynamic_cast<ActionSequence*>(chain.get()), abc);

    auto d = std::make_unique<Setter<int>>(&v, 4);
    auto e = std::make_unique<Setter<int>>(&v, 5);
    auto f = std::make_unique<Setter<int>>(&v, 6);
    auto g = std::make_unique<Setter<int>>(&v, 7);
    const std::vector<Action*> def = {d.get(), e.get(), f.get()};
    Action* last = g.get();
    std::unique_ptr<Action> mixed = Action::followedBy(
        Action::alongWith(Action::alongWith(std::move(d), std::move(e)), std::move(f)), std::move(g));
    auto* outer = dynamic_cast<ActionSequence*>(mixed.get());
    ASSERT_NE(outer, nullptr);
    auto* par = dynamic_cast<ParalelAction*>(outer->child(0));
    expectChildren(outer, {par, last});
    expectChildren(par, def);

    // A sequence does not swallow alongWith: it becomes the first of a new parallel.
    auto h = std::make_unique<Setter<int>>(&v, 8);
    // An empty ActionSequence handed to alongWith is wrapped as a child, not extended, and keeps
    // zero children.
    auto sequence = std::make_unique<ActionSequence>();
    const std::vector<Action*> sh = {sequence.get(), h.get()};
    auto* s = sequence.get();
    std::unique_ptr<Action> around = Action::alongWith(std::move(sequence), std::move(h));
    expectChildren(dynamic_cast<ParalelAction*>(around.get()), sh);
    EXPECT_EQ(s->childCount(), 0);
}

// Every action kind must stay not running on advance and have no side effect, both when never
// started and when started and then stopped. At the end v, the screen counter and the listener
// must all be untouched.
TEST(Action, IdleActionsIgnoreProgress) {
    TestApp app;
    int v = 0;
    Counter screen;
    RecordingListener listener;
    std::vector<std::unique_ptr<Action>> kinds;
    kinds.push_back(std::make_unique<Action>());
    kinds.push_back(std::make_unique<Setter<int>>(&v, 5));
    kinds.push_back(std::make_unique<RelIncrementator<int>>(Duration(0), &v, 5));
    kinds.push_back(std::make_unique<ActionDelay>(Duration(0)));
    kinds.push_back(std::make_unique<TriggerAction>(std::make_unique<ActionFunctor<Counter>>(&screen, &Counter::step)));
    kinds.push_back(
        Action::followedBy(std::make_unique<ActionDelay>(Duration(0)), std::make_unique<Setter<int>>(&v, 5)));
    kinds.push_back(
        Action::alongWith(std::make_unique<ActionDelay>(Duration(0)), std::make_unique<Setter<int>>(&v, 5)));
    kinds.push_back(std::make_unique<LoopAction>(std::make_unique<RelIncrementator<int>>(Duration(0), &v, 5), -1));
    // The second pass reuses the same objects that the first pass already advanced once.
    for (bool stopped : {false, true}) {
        for (size_t i = 0; i < kinds.size(); ++i) {
            SCOPED_TRACE(std::to_string(i) + (stopped ? " stopped" : " never started"));
            Action& action = *kinds[i];
            if (stopped) {
                action.start(&listener, 1);
                action.stop();
                // Setters write at start, so v is reset after each start and stop pair.
                v = 0;
            }
            app.advance(100);
            action.advance(100);
            EXPECT_FALSE(action.isRunning());
        }
    }
    EXPECT_EQ(v, 0);
    EXPECT_EQ(screen.calls, 0);
    EXPECT_TRUE(listener.ids.empty());
}

TEST(Action, RestartingARunningAction) {
    TestApp app;
    int v = 0;
    Setter<int> setter(&v, 4);
    setter.start(nullptr, 0);
    v = 3;
    // A second start on a running setter writes its value again, overwriting the 3.
    setter.start(nullptr, 0);
    EXPECT_EQ(v, 4);

    // The sequence goes back to child 0 and leaves a running child running.
    ActionSequence seq;
    seq.add(std::make_unique<ActionDelay>(Duration(100)));
    seq.add(std::make_unique<ActionDelay>(Duration(100)));
    seq.start(nullptr, 0);
    seq.advance(100);
    seq.advance(10);
    seq.advance(50);
    // After these three advances the first delay is done and the second has 50 of its 100 ms
    // behind it.
    ASSERT_EQ(seq.current(), 1);
    // Restarting rewinds current to 0 and restarts child 0, but does not stop child 1, which still
    // reports running.
    seq.start(nullptr, 0);
    EXPECT_EQ(seq.current(), 0);
    EXPECT_TRUE(seq.child(0)->isRunning());
    EXPECT_TRUE(seq.child(1)->isRunning());

    // A parallel restarts every child.
    int a = 0, b = 0;
    ParalelAction par;
    par.add(std::make_unique<Setter<int>>(&a, 1));
    par.add(std::make_unique<Setter<int>>(&b, 2));
    par.start(nullptr, 0);
    // advance(0) lets both setters finish first. The second start must therefore restart them,
    // which shows in a and b being written again and child 0 running.
    par.advance(0);
    a = b = 0;
    par.start(nullptr, 0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_TRUE(par.child(0)->isRunning());
}

// A restart counts the length again from zero, as the loops need.
TEST(ActionDelay, RestartCountsFromZero) {
    // 60 ms, then a restart, then 40 ms: only 40 ms have counted, so the delay runs on, and
    // another 60 ms ends it.
    ActionDelay delay(Duration(100));
    delay.start(nullptr, 0);
    delay.advance(60);
    delay.start(nullptr, 0);
    delay.advance(40);
    EXPECT_TRUE(delay.isRunning());
    delay.advance(60);
    EXPECT_FALSE(delay.isRunning());
}

// elapsed is the sum of advance calls since the latest start: 10 + 15 = 25. A second start resets
// it to 0 before 5 more are added, and the 70 ms of application clock add nothing.
TEST(Duration, CountsOnlyWhatItIsAdvancedBySinceItsStart) {
    TestApp app;
    Duration d(100);
    EXPECT_EQ(d.getLength(), 100);
    d.start();
    app.advance(70);
    EXPECT_EQ(d.elapsed(), 0);
    d.advance(10);
    d.advance(15);
    EXPECT_EQ(d.elapsed(), 25);
    d.start();
    d.advance(5);
    EXPECT_EQ(d.elapsed(), 5);
}

// No TestApp exists here. elapsed still reads 0 after start, and ActionDelay finishes once advance
// has supplied the full 50 ms.
TEST(Duration, ReadsZeroWithoutAnApplication) {
    Duration d(50);
    d.start();
    EXPECT_EQ(d.elapsed(), 0);
    ActionDelay delay(Duration(50));
    delay.start(nullptr, 0);
    delay.advance(0);
    EXPECT_TRUE(delay.isRunning());
    delay.advance(50);
    EXPECT_FALSE(delay.isRunning());
}

// Setter is templated on the value type. Starting the parallel writes all four values at once,
// including a std::string replaced whole.
TEST(Setter, StoresEveryKindOfValueAtStart) {
    float f = 0;
    unsigned char c = 0;
    bool b = false;
    std::string s = "old";
    ParalelAction par;
    par.add(std::make_unique<Setter<float>>(&f, 0.5f));
    par.add(std::make_unique<Setter<unsigned char>>(&c, 200));
    par.add(std::make_unique<Setter<bool>>(&b, true));
    par.add(std::make_unique<Setter<std::string>>(&s, "NEW"));
    par.start(nullptr, 0);
    EXPECT_EQ(f, 0.5f);
    EXPECT_EQ(c, 200);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "NEW");
}

// CustomFunctor binds an object pointer to a member function and forwards arguments and result
// through operator(). The clone keeps calling the same Curve after the original is destroyed, as
// the shared call count reaching 2 shows.
TEST(CustomFunctor, CallsTheMemberFunctionAndClonesTheBinding) {
    struct Curve {
        float slope;
        int calls = 0;
        float at(float t, int* seen) {
            ++calls;
            *seen = calls;
            return slope * t;
        }
    };
    Curve curve{0.6f};
    int seen = 0;
    std::unique_ptr<IFunctor<float, float, int*>> f =
        std::make_unique<CustomFunctor<Curve, float, float, int*>>(&curve, &Curve::at);
    EXPECT_EQ((*f)(2.0f, &seen), 0.6f * 2.0f);
    std::unique_ptr<IFunctor<float, float, int*>> twin = f->clone();
    // Resetting f before calling twin shows the clone does not depend on the original functor
    // object.
    f.reset();
    EXPECT_EQ((*twin)(10.0f, &seen), 0.6f * 10.0f);
    EXPECT_EQ(seen, 2);

    Counter counter;
    // The void, void, void form takes no arguments and returns nothing.
    CustomFunctor<Counter, void, void, void> call(&counter, &Counter::step);
    call();
    call.clone()->operator()();
    EXPECT_EQ(counter.calls, 2);
}

// Cloning a started trigger copies its running state, listener and id but not its command. The
// twin finishes on advance without calling step and sends id 2, while the original still fires
// once.
TEST(ActionClone, TriggerCopyKeepsTimingButRunsNothing) {
    Counter screen;
    RecordingListener listener;
    TriggerAction trigger(std::make_unique<ActionFunctor<Counter>>(&screen, &Counter::step));
    trigger.start(&listener, 2);
    std::unique_ptr<Action> twin = trigger.clone();
    EXPECT_TRUE(twin->isRunning());
    twin->advance(0);
    EXPECT_EQ(screen.calls, 0);
    EXPECT_EQ(listener.ids, std::vector<int>{2});
    trigger.advance(0);
    EXPECT_EQ(screen.calls, 1);

    // A bare Action clone copies the id and running flag set by start.
    Action bare;
    bare.start(nullptr, 21);
    std::unique_ptr<Action> bareTwin = bare.clone();
    EXPECT_EQ(bareTwin->getId(), 21);
    EXPECT_TRUE(bareTwin->isRunning());
}
