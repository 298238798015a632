/*
 * Tests OverlayMenu: a menu that plays an opening animation, calls its builder to add controls
 * when the opening ends, and on close removes the controls at once and reports the hide action
 * after a closing animation. MenuScreen wires the menu into the screen's lifecycle: load in
 * registerResources, open in createContent, and update every frame. The fixture writes four
 * animation files: a 500 ms opening, a 400 ms closing, a looping one and a malformed one.
 * framesUntil then counts 100 ms frames until the expected step happens.
 */
#include "gui/Animation2D.h"
#include "gui/AnimationPlayer.h"
#include "gui/WidgetManager.h"
#include "menus/OverlayMenu.h"
#include "unit/GuiTestScreen.h"

#include <gtest/gtest.h>

namespace {

// The action passed to close, which must come back unchanged through onHidden.
constexpr int CLOSED_WITH = 7;

// A menu screen that only builds one control and records how it closes.
class MenuScreen : public ScreenBase {
public:
    MenuScreen(std::string open, std::string close)
        : ScreenBase("menu"), openPath_(std::move(open)), closePath_(std::move(close)), menu(*this, [this] {
              ++built;
              control = menu.addControl(std::make_unique<Widget>(WidgetRect{10, 10, 0, 50, 50}));
          }) {}
    void registerResources() override { menu.load(openPath_, closePath_); }
    void createContent() override { menu.open(100, 50); }
    // The menu advances its opening and closing only through update, so it is driven from the
    // screen's per-frame update.
    void onUpdate(int) override { menu.update(); }
    void onHidden(int action) override { hiddenWith.push_back(action); }

    std::string openPath_, closePath_;
    OverlayMenu menu;
    int built = 0;
    Widget* control = nullptr;
    std::vector<int> hiddenWith;
};

class OverlayMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Open lasts 500 ms and Close 400 ms, so waiting for either takes at least four of the
        // fixture's 100 ms frames.
        content.write("content/menu/Open.xml", movingAnimation(500));
        content.write("content/menu/Close.xml", movingAnimation(400));
        content.write("content/menu/Loop.xml", movingAnimation(500, true));
        // Truncated XML, to stand for an animation that fails to load.
        content.write("content/menu/Broken.xml", "<Scene name=");
    }
    MenuScreen* show(const std::string& open, const std::string& close) {
        return app.show(std::make_unique<MenuScreen>("content/menu/" + open, "content/menu/" + close));
    }
    // Frames of 100 ms until the condition holds; how many it took, or -1.
    template <class Condition>
    int framesUntil(Condition done, int limit = 20) {
        // Returns the 1-based number of the first frame after which the condition held, so 1 means
        // it held after a single frame.
        for (int i = 1; i <= limit; ++i) {
            app.frame(100);
            if (done()) return i;
        }
        return -1;
    }

    TestApp app;
    ContentFixture content{app};
};

TEST_F(OverlayMenuTest, ControlsComeWhenTheOpeningEndsOrAtTheFirstUpdateWithoutOne) {
    const struct {
        const char* open;
        bool waits;
    } cases[] = {
        {"Open.xml", true}, {"Missing.xml", false}, {"Broken.xml", false}, {"Loop.xml", false},  // never ends by itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        MenuScreen* screen = show(c.open, "Close.xml");
        EXPECT_EQ(screen->built, 0) << "never while the screen is still entering";
        const int frames = framesUntil([&] { return screen->built > 0; });
        if (c.waits) EXPECT_GE(frames, 4);
        else EXPECT_EQ(frames, 1);
        // One more frame must not call the builder a second time.
        app.frame(100);
        EXPECT_EQ(screen->built, 1);
        ASSERT_NE(screen->control, nullptr);
        EXPECT_NE(screen->control->getManager(), nullptr);
        // Removes the screen so the next case starts from a fresh one.
        app.popState();
    }
}

TEST_F(OverlayMenuTest, ClosingTakesTheControlsAtOnceAndLeavesWhenTheClosingEndsOrAtOnceWithoutOne) {
    const struct {
        const char* close;
        bool waits;
    } cases[] = {
        {"Close.xml", true},
        {"Missing.xml", false},
        {"Broken.xml", false},
        {"Loop.xml", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.close);
        // The opening is missing, so the controls are built at the first frame and only the
        // closing is under test.
        MenuScreen* screen = show("Missing.xml", c.close);
        app.frame(100);
        ASSERT_EQ(screen->built, 1);
        screen->menu.close(CLOSED_WITH);
        screen->menu.close(CLOSED_WITH + 1);  // only the first counts
        // The control is detached from its manager as soon as close is called, before any closing
        // animation has run.
        EXPECT_EQ(screen->control->getManager(), nullptr);
        EXPECT_TRUE(screen->hiddenWith.empty());
        const int frames = framesUntil([&] { return !screen->hiddenWith.empty(); });
        if (c.waits) EXPECT_GE(frames, 4);
        else EXPECT_LE(frames, 2);
        // Five more frames to show that no second onHidden arrives, not even the one for the
        // ignored second close.
        framesUntil([] { return false; }, 5);
        EXPECT_EQ(screen->hiddenWith, std::vector<int>{CLOSED_WITH});
        EXPECT_EQ(screen->menu.player().find(OverlayMenu::CLOSE_ANIMATION), nullptr) << "taken off the screen";
        app.popState();
    }
}

TEST_F(OverlayMenuTest, AMenuClosedWhileOpeningNeverBuildsItsControls) {
    MenuScreen* screen = show("Open.xml", "Missing.xml");
    app.frame(100);
    screen->menu.close(CLOSED_WITH);
    // Ten frames is past the 500 ms opening, yet the builder must stay uncalled because the menu
    // was closed first.
    framesUntil([] { return false; }, 10);
    EXPECT_EQ(screen->built, 0);
    EXPECT_EQ(screen->hiddenWith, std::vector<int>{CLOSED_WITH});
}

TEST_F(OverlayMenuTest, OtherAnimationsReachTheirOwnListener) {
    struct Heard : AnimationPlayerListener {
        void onAnimationFinished(int id) override { ids.push_back(id); }
        std::vector<int> ids;
    } heard;
    GuiTestScreen* screen = app.show(std::make_unique<GuiTestScreen>());
    // No builder is given; the listener must receive the end of an animation the menu does not
    // own, here the one with id 2.
    OverlayMenu menu(*screen, nullptr, &heard);
    menu.player().load(content.resolver(), content.textures(), 2, "content/menu/Close.xml");
    menu.player().show(2, 0, 0, 0, screen);
    framesUntil([&] { return !heard.ids.empty(); });
    EXPECT_EQ(heard.ids, std::vector<int>{2});
    // Hides the animation so it does not outlive the test.
    menu.player().hide(2);
}

}  // namespace
