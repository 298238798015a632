#include "engine/GameState.h"
#include "media/ResourceManager.h"
#include "support/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Records what the application asks of it; the log outlives the state, which
// the stack destroys. A state may carry a request to make while it runs.
class RecordingState : public GameState {
public:
    RecordingState(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    ~RecordingState() override { log_.push_back(name_ + ".destroyed"); }
    void onKeyEvent(KeyEvent*) override {
        log_.push_back(name_ + ".key");
        if (onKey) onKey();
    }
    void onMouseEvent(MouseEvent*) override { log_.push_back(name_ + ".mouse"); }
    void show(GameApp*) override { log_.push_back(name_ + ".show"); }
    void enter(GameApp*) override {
        log_.push_back(name_ + ".enter");
        if (onEnter) onEnter();
    }
    void exit(GameApp*) override {
        log_.push_back(name_ + ".exit");
        if (onExit) onExit();
    }
    void pause(GameApp*) override {
        log_.push_back(name_ + ".pause");
        active = false;
    }
    void resume(GameApp*) override {
        log_.push_back(name_ + ".resume");
        active = true;
    }
    void draw(Graphics*) override {}
    void update(int ms) override {
        log_.push_back(name_ + ".update " + std::to_string(ms));
        if (onUpdate) onUpdate();
    }
    void releaseVideoResources() override {}
    void restoreVideoResources() override {}
    void setActive(bool on) { active = on; }

    std::function<void()> onKey, onEnter, onUpdate, onExit;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

TEST(AppClock, PausesAndResumesWithoutLosingTime) {
    ManualTickSource ticks(5000);
    AppClock clock(&ticks);
    EXPECT_TRUE(clock.isPaused()) << "a new clock is paused";
    clock.reset();
    EXPECT_EQ(clock.now(), 0);
    ticks.advance(100);
    EXPECT_EQ(clock.now(), 100);
    clock.pause();
    ticks.advance(1000);
    EXPECT_EQ(clock.now(), 100) << "stands still while paused";
    clock.pause();  // twice is harmless
    clock.resume();
    EXPECT_EQ(clock.now(), 100);
    ticks.advance(50);
    EXPECT_EQ(clock.now(), 150);
    clock.resume();
    EXPECT_EQ(clock.now(), 150);
}

TEST(GameApp, StackPausesBelowResumesOnPopAndDestroysAfterExit) {
    std::vector<std::string> log;  // outlives the states
    TestApp app;
    auto* a = app.show(std::make_unique<RecordingState>("a", log));
    auto* b = app.show(std::make_unique<RecordingState>("b", log));
    EXPECT_EQ(app.topState(), b);
    app.popState();
    EXPECT_EQ(app.topState(), a);
    app.popState();
    EXPECT_EQ(app.topState(), nullptr);
    app.popState();  // empty: nothing
    EXPECT_EQ(log, (std::vector<std::string>{"a.show", "a.enter", "b.show", "a.pause", "b.enter", "b.exit",
                                             "b.destroyed", "a.resume", "a.exit", "a.destroyed"}));
}

TEST(GameApp, InputGoesTopDownAndUpdatesBottomUpToActiveStatesOnly) {
    std::vector<std::string> log;  // outlives the states
    TestApp app;
    auto* a = app.show(std::make_unique<RecordingState>("a", log));
    app.pushState(std::make_unique<RecordingState>("b", log));
    app.pushState(std::make_unique<RecordingState>("c", log));
    a->setActive(true);  // a state that stays active below keeps getting both
    log.clear();
    KeyEvent key;
    app.key(&key);
    MouseEvent mouse;
    app.mouse(&mouse);
    app.frame(16);
    EXPECT_EQ(log, (std::vector<std::string>{"c.key", "a.key", "c.mouse", "a.mouse", "a.update 16", "c.update 16"}));
}

// A state that pops itself and opens another while it handles a key is still
// whole until the dispatch is over; the requests follow, in order, and the
// state below never sees an event meant for the one above.
TEST(GameApp, RequestsDuringDispatchWaitForItsEndAndApplyInOrder) {
    std::vector<std::string> log;  // outlives the states
    TestApp app;
    auto* below = app.show(std::make_unique<RecordingState>("below", log));
    auto* top = app.show(std::make_unique<RecordingState>("top", log));
    below->setActive(true);  // stays active: gets the key after the top
    top->onKey = [&] {
        app.popState();
        app.showScreen(std::make_unique<RecordingState>("next", log));
        log.push_back("requested");
        EXPECT_EQ(app.topState(), top) << "nothing changes inside the dispatch";
        EXPECT_EQ(app.pendingStateChanges(), 2u);
    };
    log.clear();
    KeyEvent key;
    app.key(&key);
    EXPECT_EQ(log, (std::vector<std::string>{"top.key", "next.show", "requested", "below.key", "top.exit",
                                             "top.destroyed", "below.resume", "below.pause", "next.enter"}));
    EXPECT_EQ(app.stateCount(), 2u);
    EXPECT_EQ(app.pendingStateChanges(), 0u);
}

// Between frames a request applies at once; one made while a state enters (a
// screen that opens a dialog as it comes up) joins the end of the queue.
TEST(GameApp, RequestsDuringUpdateAndEnterApplyAfterwards) {
    std::vector<std::string> log;  // outlives the states
    TestApp app;
    auto* first = app.show(std::make_unique<RecordingState>("first", log));
    first->onUpdate = [&] {
        auto second = std::make_unique<RecordingState>("second", log);
        second->onEnter = [&] { app.pushState(std::make_unique<RecordingState>("third", log)); };
        app.pushState(std::move(second));
        first->onUpdate = nullptr;
    };
    log.clear();
    app.frame(16);
    EXPECT_EQ(log, (std::vector<std::string>{"first.update 16", "first.pause", "second.enter", "second.pause",
                                             "third.enter"}));
    EXPECT_EQ(app.stateCount(), 3u);
}

TEST(GameApp, LeavingDestroysEveryStateTopFirstAndDropsRequests) {
    std::vector<std::string> log;
    {
        TestApp app;
        app.show(std::make_unique<RecordingState>("a", log));
        auto* b = app.show(std::make_unique<RecordingState>("b", log));
        b->onExit = [&] { app.pushState(std::make_unique<RecordingState>("late", log)); };
        log.clear();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"b.exit", "b.destroyed", "a.exit", "a.destroyed", "late.destroyed"}));
}

TEST(GameApp, SharedResourceManagersKeepTheirIndexes) {
    TestApp app;
    const int first = app.createSharedResourceManager();
    const int second = app.createSharedResourceManager();
    ResourceManager* kept = app.sharedResourceManager(second);
    app.destroySharedResourceManager(first);
    EXPECT_EQ(app.sharedResourceManager(first), nullptr);
    EXPECT_EQ(app.sharedResourceManager(second), kept);
    EXPECT_EQ(app.createSharedResourceManager(), 2);
    app.destroySharedResourceManager(99);  // unknown: nothing
}

TEST(GameApp, RequestExitSetsTheFlags) {
    TestApp app;
    EXPECT_FALSE(app.isQuitRequested());
    app.requestExit(false);
    EXPECT_TRUE(app.isQuitRequested());
}

}  // namespace

TEST(GameApp, AnErrorExitStaysForcedAndCarriesStatusOne) {
    TestApp app;
    EXPECT_EQ(app.exitStatus(), 0);
    EXPECT_FALSE(app.exitForced());
    app.exitWithError();
    // A window closed in the same frame must not turn the exit into a question.
    app.requestExit(false);
    EXPECT_TRUE(app.isQuitRequested());
    EXPECT_TRUE(app.exitForced());
    EXPECT_EQ(app.exitStatus(), 1);
}
