#include "engine/GameState.h"
#include "media/ResourceManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Records what the application asks of it.
class RecordingState : public GameState {
public:
    RecordingState(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void onKeyEvent(KeyEvent*) override { log_.push_back(name_ + ".key"); }
    void onMouseEvent(MouseEvent*) override { log_.push_back(name_ + ".mouse"); }
    void show(GameApp* app) override { app->pushState(this); }
    void enter(GameApp*) override { log_.push_back(name_ + ".enter"); }
    void exit(GameApp*) override { log_.push_back(name_ + ".exit"); }
    void pause(GameApp*) override {
        log_.push_back(name_ + ".pause");
        active = false;
    }
    void resume(GameApp*) override {
        log_.push_back(name_ + ".resume");
        active = true;
    }
    void draw(Graphics*) override {}
    void update(int ms) override { log_.push_back(name_ + ".update " + std::to_string(ms)); }
    void releaseVideoResources() override {}
    void restoreVideoResources() override {}
    void setActive(bool on) { active = on; }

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

TEST(GameApp, StackPausesBelowAndResumesOnPop) {
    TestApp app;
    std::vector<std::string> log;
    RecordingState a("a", log), b("b", log);
    app.showScreen(&a);
    app.showScreen(&b);
    EXPECT_EQ(app.topState(), &b);
    app.popState();
    EXPECT_EQ(app.topState(), &a);
    app.popState();
    EXPECT_EQ(app.topState(), nullptr);
    app.popState();  // empty: nothing
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.pause", "b.enter", "b.exit", "a.resume", "a.exit"}));
}

TEST(GameApp, InputGoesTopDownAndUpdatesBottomUpToActiveStatesOnly) {
    TestApp app;
    std::vector<std::string> log;
    RecordingState a("a", log), b("b", log), c("c", log);
    app.pushState(&a);
    app.pushState(&b);
    app.pushState(&c);
    a.setActive(true);  // a state that stays active below keeps getting both
    log.clear();
    KeyEvent key;
    app.key(&key);
    MouseEvent mouse;
    app.mouse(&mouse);
    app.frame(16);
    EXPECT_EQ(log, (std::vector<std::string>{"c.key", "a.key", "c.mouse", "a.mouse", "a.update 16", "c.update 16"}));
    while (app.topState()) app.popState();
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
    EXPECT_EQ(GameApp::instance(), &app);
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
