/*
 * Drives the screen base class through a test application. A probe screen counts each callback in
 * a journal, and the tests push and pop screens, send input and advance frames by given
 * milliseconds. They check when onShown and onHidden fire relative to transitions and frames, that
 * fade alphas follow the application clock and stop while it is paused, and that only the top
 * screen gets input and updates. A screen that pops itself from onHidden checks that the stack
 * copes with the screen going away inside that callback.
 */
#include "engine/InputEvents.h"
#include "gui/FadeInTransition.h"
#include "gui/FadeOutTransition.h"
#include "gui/ScreenBase.h"
#include "gui/WidgetManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Counts what the base class calls. A test declares its journal before the
// app: the screens write to it as the app destroys them.
struct Journal {
    int registered = 0;
    int created = 0;
    int shown = 0;
    int updates = 0;
    int keys = 0;
    int clicks = 0;
    // Each onHidden call appends its action, so a repeated call shows up as a second entry.
    std::vector<int> hidden;
    // Set by the destructor, so a test can see that popping or closing the app freed the screen.
    bool deleted = false;
};

class ProbeScreen : public ScreenBase {
public:
    explicit ProbeScreen(Journal& journal) : ScreenBase("probe"), journal_(journal) {}
    ~ProbeScreen() override { journal_.deleted = true; }

    void registerResources() override { ++journal_.registered; }
    void createContent() override { ++journal_.created; }
    void onShown() override { ++journal_.shown; }
    void onHidden(int action) override { journal_.hidden.push_back(action); }
    void onUpdate(int) override { ++journal_.updates; }
    // Passes the key on to the base class after counting, so the base class's own key handling
    // still runs.
    void onKeyEvent(KeyEvent* event) override {
        ++journal_.keys;
        ScreenBase::onKeyEvent(event);
    }
    void onMouseDown(MouseEvent*) override { ++journal_.clicks; }

private:
    Journal& journal_;
};

// A left-button press at a point, the only mouse event these tests send.
MouseEvent click(int x, int y) {
    MouseEvent event;
    event.type = MouseEvent::MOUSE_BUTTON_DOWN;
    event.x = x;
    event.y = y;
    event.buttons = MouseEvent::BUTTON_LEFT;
    return event;
}

// With the screen's own transitions, show() runs registerResources, createContent and onShown
// before it returns, and input is on at once.
TEST(ScreenBaseTest, EmptyTransitionRunsOnShownInsideEnter) {
    Journal journal;
    TestApp app;
    auto* screen = app.show(std::make_unique<ProbeScreen>(journal));
    EXPECT_EQ(journal.registered, 1);
    EXPECT_EQ(journal.created, 1);
    EXPECT_EQ(journal.shown, 1);  // before any update
    EXPECT_EQ(journal.updates, 0);
    EXPECT_EQ(screen->transitionState(), ScreenBase::STATE_IDLE);
    EXPECT_TRUE(screen->widgetManager()->isInputEnabled());
}

TEST(ScreenBaseTest, ClicksThatHitNoWidgetReachTheScreen) {
    Journal journal;
    TestApp app;
    app.show(std::make_unique<ProbeScreen>(journal));
    // The probe creates no widgets, so the press hits none and falls through to onMouseDown.
    MouseEvent event = click(700, 600);
    app.mouse(&event);
    EXPECT_EQ(journal.clicks, 1);
}

TEST(ScreenBaseTest, StartClosingCallsOnHiddenWithTheActionAtTheNextUpdate) {
    Journal journal;
    TestApp app;
    auto* screen = app.show(std::make_unique<ProbeScreen>(journal));
    // Input goes off at once, but onHidden waits for the next frame and then fires once only.
    screen->startClosing(57, true);
    EXPECT_TRUE(journal.hidden.empty());
    EXPECT_FALSE(screen->widgetManager()->isInputEnabled());
    app.frame(16);
    EXPECT_EQ(journal.hidden, std::vector<int>{57});
    app.frame(16);
    EXPECT_EQ(journal.hidden.size(), 1u);
}

// With null transitions, onShown does not run inside show(). It comes at the first frame, and
// onHidden at the frame after startClosing.
TEST(ScreenBaseTest, ScreenWithoutTransitionsStillEntersAndLeaves) {
    Journal journal;
    TestApp app;
    auto made = std::make_unique<ProbeScreen>(journal);
    made->setInTransition(nullptr);
    made->setOutTransition(nullptr);
    auto* screen = app.show(std::move(made));
    EXPECT_EQ(journal.shown, 0);
    app.frame(16);
    EXPECT_EQ(journal.shown, 1);
    screen->startClosing(3, false);
    app.frame(16);
    EXPECT_EQ(journal.hidden, std::vector<int>{3});
}

struct FadeStep {
    int atMs;
    int inAlpha;
    int outAlpha;
};

TEST(ScreenBaseTest, FadeVeilFollowsTheApplicationClock) {
    Journal journal;
    TestApp app;
    auto made = std::make_unique<ProbeScreen>(journal);
    auto fadeInMade = std::make_unique<FadeInTransition>(500);
    auto fadeOutMade = std::make_unique<FadeOutTransition>(500);
    auto* fadeIn = fadeInMade.get();
    auto* fadeOut = fadeOutMade.get();
    made->setInTransition(std::move(fadeInMade));
    made->setOutTransition(std::move(fadeOutMade));
    auto* screen = app.show(std::move(made));
    EXPECT_EQ(journal.shown, 0);

    // Each row gives elapsed ms, then fade-in and fade-out alpha over 500 ms, truncated. At 100
    // ms, in is 255·400/500 = 204 and out is 255·100/500 = 51. At 499 ms, out is 254.49, so 254,
    // and in is 0.51, so 0.
    const FadeStep steps[] = {{0, 255, 0}, {100, 204, 51}, {250, 127, 127}, {499, 0, 254}, {500, 0, 255}};
    int now = 0;
    for (const FadeStep& step : steps) {
        // Each frame advances by the difference from the previous row, so the first frame is 0 ms
        // long.
        app.frame(step.atMs - now);
        now = step.atMs;
        EXPECT_EQ(fadeIn->alpha(), step.inAlpha) << "entering at " << step.atMs << " ms";
    }
    EXPECT_EQ(journal.shown, 0);  // the veil is clear, the fade ends at the next update
    app.frame(16);
    EXPECT_EQ(journal.shown, 1);
    EXPECT_FALSE(fadeIn->isRunning());

    // Closing starts the fade-out, and the same table is replayed from 0 ms against it.
    screen->startClosing(1001, true);
    now = 0;
    for (const FadeStep& step : steps) {
        app.frame(step.atMs - now);
        now = step.atMs;
        EXPECT_EQ(fadeOut->alpha(), step.outAlpha) << "leaving at " << step.atMs << " ms";
    }
    app.frame(16);  // the fade finishes
    EXPECT_TRUE(journal.hidden.empty());
    app.frame(16);  // one fully black frame later the screen hears of it
    EXPECT_EQ(journal.hidden, std::vector<int>{1001});
}

// 100 ms gives 204. The 300 ms frame while paused adds nothing, so 150 more make 250 ms of fade.
TEST(ScreenBaseTest, FadeStandsStillWhileTheClockIsPaused) {
    Journal journal;
    TestApp app;
    auto made = std::make_unique<ProbeScreen>(journal);
    auto fadeInMade = std::make_unique<FadeInTransition>(500);
    auto* fadeIn = fadeInMade.get();
    made->setInTransition(std::move(fadeInMade));
    app.show(std::move(made));
    app.frame(100);
    EXPECT_EQ(fadeIn->alpha(), 204);
    app.clock()->pause();  // focus lost
    app.frame(300);
    EXPECT_EQ(fadeIn->alpha(), 204);
    app.clock()->resume();
    app.frame(150);
    EXPECT_EQ(fadeIn->alpha(), 127);  // 255 - 127.5, truncated
}

// The lower screen keeps its place on the stack but gets no keys, clicks or updates while another
// screen is above it. It becomes active again once the upper one is popped and deleted.
TEST(ScreenBaseTest, PushedScreenPausesTheOneBelow) {
    Journal lower, upper;
    TestApp app;
    auto* below = app.show(std::make_unique<ProbeScreen>(lower));
    auto* above = app.show(std::make_unique<ProbeScreen>(upper));
    EXPECT_FALSE(below->isActive());
    EXPECT_TRUE(above->isActive());

    KeyEvent key;
    key.key = 'a';
    app.key(&key);
    MouseEvent event = click(10, 10);
    app.mouse(&event);
    app.frame(16);
    EXPECT_EQ(lower.keys, 0);
    EXPECT_EQ(lower.clicks, 0);
    EXPECT_EQ(lower.updates, 0);
    EXPECT_EQ(upper.keys, 1);
    EXPECT_EQ(upper.clicks, 1);
    EXPECT_EQ(upper.updates, 1);
    EXPECT_EQ(app.stateCount(), 2u);  // both stay on the stack and are drawn

    app.popState();
    EXPECT_TRUE(upper.deleted);
    EXPECT_TRUE(below->isActive());
    app.frame(16);
    EXPECT_EQ(lower.updates, 1);
}

// Pops itself in onHidden, as a screen that leaves does.
class LeavingScreen : public ProbeScreen {
public:
    LeavingScreen(Journal& journal, GameApp& app) : ProbeScreen(journal), app_(app) {}
    // Records the action first, since the pop that follows deletes this screen.
    void onHidden(int action) override {
        ProbeScreen::onHidden(action);
        app_.popState();
    }

private:
    GameApp& app_;
};

// The pop happens inside the frame that delivers onHidden. After that frame the upper screen is
// gone, and the lower one is on top and active.
TEST(ScreenBaseTest, ScreenThatPopsItselfInOnHiddenIsDeletedAndTheOneBelowResumes) {
    Journal lower, upper;
    TestApp app;
    auto* below = app.show(std::make_unique<ProbeScreen>(lower));
    auto* above = app.show(std::make_unique<LeavingScreen>(upper, app));
    above->startClosing(7, true);
    app.frame(16);
    EXPECT_EQ(upper.hidden, std::vector<int>{7});
    EXPECT_TRUE(upper.deleted);
    EXPECT_EQ(app.topState(), below);
    EXPECT_TRUE(below->isActive());
}

}  // namespace
