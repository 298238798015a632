/*
 * Tests that the logo sequence screen plays its animation entries one after another, ignores
 * clicks and keys, skips entries that cannot play, and then replaces itself with the screen its
 * factory builds. Before each test the fixture writes three scene files into the content fixture.
 * It shows the sequence through the app and counts factory calls in built, so a test can tell when
 * the sequence has ended. Frames are driven by hand in 100 ms steps, so animation time is measured
 * as a number of frames.
 */
#include "engine/EngineConfig.h"
#include "game/LogoSeqManager.h"
#include "gui/Animation2D.h"
#include "gui/WidgetManager.h"
#include "unit/GuiTestScreen.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the main menu at the end of the sequence.
class AfterLogos : public GuiTestScreen {};

class LogoSeqManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two playable scenes of 300 and 500 ms and a looping one of 300 ms; at 100 ms per frame
        // these lengths set how many frames each logo should hold the screen.
        content.write("content/legals/a/Scene.xml", movingAnimation(300));
        content.write("content/legals/b/Scene.xml", movingAnimation(500));
        content.write("content/legals/loop/Scene.xml", movingAnimation(300, true));
    }
    // Shows the sequence; the screen after it is counted.
    LogoSeqManager* start(std::vector<LogoScreenEntry> entries) {
        // The factory lambda is the only place built grows, so built counts how many times the
        // sequence asked for its follow-up screen; the lambda captures this and so relies on the
        // fixture outliving the screen.
        return app.show(std::make_unique<LogoSeqManager>(content.resolver(), content.textures(), std::move(entries),
                                                         [this]() -> std::unique_ptr<GameState> {
                                                             ++built;
                                                             return std::make_unique<AfterLogos>();
                                                         }));
    }
    // The animations on the logo screen.
    static int animationsOn(LogoSeqManager* logo) {
        int count = 0;
        // The comparison adds 0 or 1 per widget, so count is the number of widgets that are
        // Animation2D.
        for (Widget* widget : logo->widgetManager()->widgets()) count += dynamic_cast<Animation2D*>(widget) != nullptr;
        return count;
    }
    bool afterLogosShown() const { return dynamic_cast<AfterLogos*>(app.topState()) != nullptr; }
    void frames(int count, int ms = 100) {
        for (int i = 0; i < count; ++i) app.frame(ms);
    }
    // Frames of 100 ms until done() holds; the number taken, or -1 after 50.
    int framesUntil(const std::function<bool()>& done) {
        // Counting starts at 1, so the result includes the frame in which done() first held; a
        // change seen after the third frame returns 3.
        for (int i = 1; i <= 50; ++i) {
            app.frame(100);
            if (done()) return i;
        }
        return -1;
    }

    TestApp app;
    ContentFixture content{app};
    int built = 0;
};

TEST_F(LogoSeqManagerTest, PlaysEachAnimationInTurnThenOpensTheNextScreen) {
    LogoSeqManager* logo =
        start({{"ANIMATION", "content/legals/a/", "Scene.xml"}, {"ANIMATION", "content/legals/b/", "Scene.xml"}});
    EXPECT_EQ(logo->logoIndex(), 0) << "the first logo is on the screen as it is pushed";
    EXPECT_EQ(animationsOn(logo), 1);
    const int first = framesUntil([&] { return logo->logoIndex() == 1; });
    EXPECT_GE(first, 3) << "300 ms";
    // Exactly one animation means the first was removed and the second added, with no empty frame
    // between them.
    EXPECT_EQ(animationsOn(logo), 1) << "the second starts in the frame the first ends";
    EXPECT_EQ(built, 0);
    // This count starts after the first logo ended, so it measures only the 500 ms scene.
    const int second = framesUntil([&] { return built > 0; });
    EXPECT_GE(second, 5) << "500 ms";
    EXPECT_EQ(built, 1);
    ASSERT_TRUE(afterLogosShown());
    EXPECT_EQ(app.stateCount(), 1u) << "the logo screen has left the stack";
}

TEST_F(LogoSeqManagerTest, InputDoesNotShortenIt) {
    LogoSeqManager* logo = start({{"ANIMATION", "content/legals/a/", "Scene.xml"}});
    frames(1);
    // Each of the three rounds clicks mid-screen and presses two keys; none of it should move the
    // sequence on.
    for (int i = 0; i < 3; ++i) {
        click(app, 500, 400);
        KeyEvent key;
        key.type = KeyEvent::KEY_PRESSED;
        key.key = 27;
        app.key(&key);
        key.key = 13;
        app.key(&key);
    }
    frames(1);
    // The logo screen still on top after input shows that input neither closed it nor skipped
    // ahead.
    EXPECT_EQ(app.topState(), logo);
    EXPECT_EQ(built, 0);
    EXPECT_GE(framesUntil([&] { return built > 0; }), 2) << "the 300 ms still play out";
}

TEST_F(LogoSeqManagerTest, EntriesThatCannotPlayAreSkipped) {
    const struct {
        const char* name;
        std::vector<LogoScreenEntry> entries;
        // mostFrames bounds the wait: 7 leaves room for the 300 ms entry after one that is
        // skipped, and 2 means the sequence ends almost at once when nothing is left to play.
        int mostFrames;
    } cases[] = {
        {"a picture entry",
         {{"IMAGE", "content/legals/a/", "Scene.xml"}, {"ANIMATION", "content/legals/a/", "Scene.xml"}},
         7},
        {"a missing file",
         {{"ANIMATION", "content/legals/none/", "Scene.xml"}, {"ANIMATION", "content/legals/a/", "Scene.xml"}},
         7},
        {"a looping animation",
         {{"ANIMATION", "content/legals/loop/", "Scene.xml"}, {"ANIMATION", "content/legals/a/", "Scene.xml"}},
         7},
        {"a lower-case type", {{"animation", "content/legals/a/", "Scene.xml"}}, 2},
        {"nothing playable at all", {{"ANIMATION", "content/legals/loop/", "Scene.xml"}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // built is reset because all cases share one fixture and each case expects exactly one
        // factory call.
        built = 0;
        // stderr is captured so the looping case can check its warning names the scene file.
        testing::internal::CaptureStderr();
        start(c.entries);
        const int taken = framesUntil([&] { return built > 0; });
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(taken, -1) << "the sequence never stalls";
        EXPECT_LE(taken, c.mostFrames);
        EXPECT_EQ(built, 1);
        EXPECT_TRUE(afterLogosShown());
        if (std::string(c.name) == "a looping animation") {
            EXPECT_NE(err.find("content/legals/loop/Scene.xml: a logo animation must not loop"), std::string::npos)
                << err;
        }
        // Popping the follow-up screen leaves the stack empty for the next case's start.
        app.popState();
    }
}

}  // namespace
