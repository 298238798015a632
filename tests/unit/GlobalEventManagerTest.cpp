/*
 * Checks GlobalEventManager's listener ids, its per-type subscriptions and the order of a
 * broadcast, including a listener that leaves while a broadcast runs. Each Hearing writes
 * "name:type:argument" into a shared Journal and then runs an optional hook. The last test uses
 * that hook to unregister listeners from inside the broadcast.
 */
#include "engine/GlobalEventListener.h"
#include "engine/GlobalEventManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Declared ahead because Hearing keeps a reference to a Journal before Journal's members are
// defined.
struct Journal;

struct Hearing : GlobalEventListener {
    Hearing(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}
    void onGlobalEvent(int type, int argument) override;
    std::string name;
    Journal& journal;
    std::function<void()> whenCalled;
};

struct Journal {
    std::vector<std::string> lines;
};

// Defined after Journal because it touches journal.lines. The line is written before the hook
// runs, so a listener that unregisters in its hook still records its own call.
void Hearing::onGlobalEvent(int type, int argument) {
    journal.lines.push_back(name + ":" + std::to_string(type) + ":" + std::to_string(argument));
    if (whenCalled) whenCalled();
}

TEST(GlobalEventManager, IdsStartAtZeroAndANullListenerGetsNone) {
    GlobalEventManager events;
    Journal journal;
    Hearing a("a", journal), b("b", journal);
    EXPECT_EQ(events.registerListener(nullptr), -1);
    EXPECT_EQ(events.registerListener(&a), 0);
    EXPECT_EQ(events.registerListener(&b), 1);
    events.unregisterListener(0);
    // Ids only grow. After 0 is freed, the next registration gets 2, not 0.
    EXPECT_EQ(events.registerListener(&a), 2) << "ids are never given out twice";
}

TEST(GlobalEventManager, BroadcastReachesSubscribersOfTheTypeInIdOrder) {
    GlobalEventManager events;
    Journal journal;
    Hearing a("a", journal), b("b", journal), c("c", journal);
    const int ia = events.registerListener(&a);
    const int ib = events.registerListener(&b);
    const int ic = events.registerListener(&c);
    // c subscribes before a, yet the expected journal has a first: delivery follows listener id,
    // not subscription order. The subscription of 99 names no listener and adds nothing.
    events.subscribe(ic, GlobalEventManager::VIDEO_MODE_CHANGED);
    events.subscribe(ia, GlobalEventManager::VIDEO_MODE_CHANGED);
    events.subscribe(ib, 7);
    events.subscribe(99, GlobalEventManager::VIDEO_MODE_CHANGED);  // nobody: ignored
    events.broadcast(GlobalEventManager::VIDEO_MODE_CHANGED, 0);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a:0:0", "c:0:0"}));
    journal.lines.clear();
    events.unsubscribe(ia, GlobalEventManager::VIDEO_MODE_CHANGED);
    events.broadcast(GlobalEventManager::VIDEO_MODE_CHANGED, 0);
    events.broadcast(7, 3);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"c:0:0", "b:7:3"}));
}

TEST(GlobalEventManager, AListenerLeavingDuringABroadcastIsNotCalledAfterwards) {
    GlobalEventManager events;
    Journal journal;
    Hearing a("a", journal), b("b", journal), c("c", journal);
    const int ia = events.registerListener(&a);
    const int ib = events.registerListener(&b);
    const int ic = events.registerListener(&c);
    for (int id : {ia, ib, ic}) events.subscribe(id, 0);
    // The first one heard closes the screen of the third, which unregisters.
    a.whenCalled = [&] { events.unregisterListener(ic); };
    // b removes itself while it is being called and its line is still kept. c is never called,
    // because a unregistered it earlier in the same broadcast.
    b.whenCalled = [&] { events.unregisterListener(ib); };
    events.broadcast(0, 0);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a:0:0", "b:0:0"}));
}

}  // namespace
