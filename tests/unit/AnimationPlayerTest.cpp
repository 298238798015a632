/*
 * Tests an animation player that loads scenes by id from XML written into a content fixture, shows
 * them as widgets on a test screen, advances them with timed frames and reports each one-shot end
 * to a listener. Each test loads a file under an id, shows it with a position and a screen, then
 * drives time through TestApp::frame and reads element 0's values or the listener's log. The
 * fixture shares one app, screen, listener and player across the steps, and some tests build their
 * own players to check what happens when a player or its screen goes away. Later tests cover draw
 * order by depth, the default interpolation function and the still mode that keeps elements at
 * their resting pose.
 */
#include "anim/AnimationElement2D.h"
#include "gui/Animation2D.h"
#include "gui/AnimationPlayer.h"
#include "gui/WidgetManager.h"
#include "unit/GuiTestScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Keeps reported ids in order, so a test can check that an end came and that it came only once.
struct EndLog : AnimationPlayerListener {
    void onAnimationFinished(int id) override { ended.push_back(id); }
    std::vector<int> ended;
};

class AnimationPlayerTest : public ::testing::Test {
protected:
    // Move runs 500 ms, Other 2000 ms and Loop 300 ms with its looping flag set; the expectations
    // below assume Move takes element 0's x from 0 to 100.
    void SetUp() override {
        screen = app.show(std::make_unique<GuiTestScreen>());
        content.write("content/GUI/Move.xml", movingAnimation(500));
        content.write("content/GUI/Other.xml", movingAnimation(2000));
        content.write("content/GUI/Loop.xml", movingAnimation(300, true));
    }
    // Frames default to 100 ms, so frames(4) takes Move to 400 of its 500 ms.
    void frames(int count, int ms = 100) {
        for (int i = 0; i < count; ++i) app.frame(ms);
    }
    // The id must be loaded: the result of find is used without a check.
    float x(int id) { return player.find(id)->element(0).values().x; }
    // Counts matches instead of testing membership, so an animation added twice shows as 2.
    int onScreen(Animation2D* animation) {
        int count = 0;
        for (Widget* w : screen->widgetManager()->widgets()) count += w == animation;
        return count;
    }

    TestApp app;
    ContentFixture content{app};
    GuiTestScreen* screen = nullptr;
    EndLog log;
    // Declared last so it is destroyed first, while the log it reports to and the app holding its
    // widgets still exist.
    AnimationPlayer player{&log};
};

TEST_F(AnimationPlayerTest, ShownAnimationPlaysToItsEndAndIsReportedOnce) {
    ASSERT_TRUE(player.load(content.resolver(), content.textures(), 1, "content/GUI/Move.xml"));
    player.show(1, 0, 40, 50, screen);
    Animation2D* animation = player.find(1);
    EXPECT_EQ(onScreen(animation), 1);
    EXPECT_EQ(animation->getRect().x, 40);
    EXPECT_FALSE(animation->isEnabled()) << "never takes the mouse";
    // At 400 ms of 500 the element is between its start and end, and no end has been reported yet.
    frames(4);
    EXPECT_GT(x(1), 0);
    EXPECT_LT(x(1), 100);
    EXPECT_TRUE(log.ended.empty());
    // Ten more frames go well past the end; x rests exactly at 100 and the end is still logged
    // only once.
    frames(10);
    EXPECT_FLOAT_EQ(x(1), 100);
    EXPECT_EQ(log.ended, std::vector<int>{1});
}

// The second load under id 1 names a 2000 ms file, yet the first object stays and still reports
// 500 ms.
TEST_F(AnimationPlayerTest, LoadingAnIdTwiceKeepsTheFirst) {
    ASSERT_TRUE(player.load(content.resolver(), content.textures(), 1, "content/GUI/Move.xml"));
    Animation2D* first = player.find(1);
    player.load(content.resolver(), content.textures(), 1, "content/GUI/Other.xml");
    EXPECT_EQ(player.find(1), first);
    EXPECT_EQ(first->lengthMs(), 500);
}

// A failed load returns false and names the file on stderr; show, play and reset on that id then
// change nothing and add no widget.
TEST_F(AnimationPlayerTest, ShowOfAFailedLoadDoesNothing) {
    const std::size_t before = screen->widgetCount();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(player.load(content.resolver(), content.textures(), 2, "content/GUI/Missing.xml"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Missing.xml"), std::string::npos);
    player.show(2, 0, 0, 0, screen);
    player.play(2, 0);
    player.reset(2);
    EXPECT_EQ(player.find(2), nullptr);
    EXPECT_EQ(screen->widgetCount(), before);
}

TEST_F(AnimationPlayerTest, ResetThenPlayReplaysFromTheFirstKeyFrame) {
    player.load(content.resolver(), content.textures(), 1, "content/GUI/Move.xml");
    player.show(1, 0, 0, 0, screen);
    // 1500 ms of frames, past Move's 500 ms, so the first end is logged before the checks below.
    frames(15);
    ASSERT_EQ(log.ended.size(), 1u);
    // Without a reset a finished one-shot animation does not run again: it
    // never leaves its end and its end is not reported again.
    player.play(1, 0);
    EXPECT_FLOAT_EQ(x(1), 100);
    for (int frame = 1; frame <= 8; ++frame) {
        frames(1);
        EXPECT_FLOAT_EQ(x(1), 100) << "frame " << frame;
    }
    EXPECT_EQ(log.ended.size(), 1u);
    // Reset puts x back at 0 at once, without a frame having to run.
    player.reset(1);
    EXPECT_FLOAT_EQ(x(1), 0);
    player.play(1, 0);
    // 400 ms after the replay starts the element is midway again, and twelve more frames bring the
    // second end.
    frames(4);
    EXPECT_GT(x(1), 0);
    EXPECT_LT(x(1), 100);
    frames(12);
    EXPECT_EQ(log.ended.size(), 2u);
}

// After a reset, showing again at (300, 200) moves the same widget rather than adding a second
// copy, and the replay ends once more.
TEST_F(AnimationPlayerTest, ShowingAgainNeverAddsTheAnimationTwice) {
    player.load(content.resolver(), content.textures(), 1, "content/GUI/Move.xml");
    player.show(1, 0, 0, 0, screen);
    frames(15);
    player.reset(1);
    player.show(1, 0, 300, 200, screen);
    Animation2D* animation = player.find(1);
    EXPECT_EQ(onScreen(animation), 1);
    EXPECT_EQ(animation->getRect().x, 300);
    frames(15);
    EXPECT_EQ(log.ended.size(), 2u);
}

TEST_F(AnimationPlayerTest, HideThenShowDoesNothingUntilLoadedAgain) {
    player.load(content.resolver(), content.textures(), 1, "content/GUI/Move.xml");
    player.show(1, 0, 0, 0, screen);
    Animation2D* animation = player.find(1);
    player.hide(1);
    EXPECT_EQ(player.find(1), nullptr);
    EXPECT_EQ(onScreen(animation), 0);
    const std::size_t before = screen->widgetCount();
    // The id was forgotten by hide, so this show adds nothing; only a new load makes it showable
    // again.
    player.show(1, 0, 0, 0, screen);
    frames(2);  // the hidden one is deleted after the widget pass
    EXPECT_EQ(screen->widgetCount(), before - 1);
    ASSERT_TRUE(player.load(content.resolver(), content.textures(), 1, "content/GUI/Move.xml"));
    player.show(1, 0, 0, 0, screen);
    EXPECT_EQ(onScreen(player.find(1)), 1);
}

// The player lives on after the screen that showed its animation is gone: it
// forgets what the screen deleted and keeps what it never showed.
TEST_F(AnimationPlayerTest, APlayerOutlivingItsScreenForgetsTheAnimationsShownThere) {
    ASSERT_TRUE(player.load(content.resolver(), content.textures(), 1, "content/GUI/Move.xml"));
    ASSERT_TRUE(player.load(content.resolver(), content.textures(), 2, "content/GUI/Other.xml"));
    player.show(1, 0, 0, 0, screen);
    frames(2);
    // Popping the only state deletes the screen along with the widget for id 1; id 2 was never
    // shown there and survives.
    app.popState();
    screen = nullptr;
    EXPECT_EQ(app.stateCount(), 0u);
    EXPECT_EQ(player.find(1), nullptr);
    ASSERT_NE(player.find(2), nullptr);
    // Calls on the forgotten id do nothing, and the kept one still plays with its own 2000 ms
    // length.
    player.play(1, 0);
    player.reset(1);
    player.pause(1);
    player.play(2, 0);
    EXPECT_EQ(player.find(2)->lengthMs(), 2000);
    EXPECT_TRUE(log.ended.empty());
}

// Paused after 500 ms of frames; 3000 ms more leave x where it was and the end unreported until
// resume lets it finish.
TEST_F(AnimationPlayerTest, APausedAnimationKeepsItsValuesAndItsEndWaits) {
    player.load(content.resolver(), content.textures(), 1, "content/GUI/Move.xml");
    player.show(1, 0, 0, 0, screen);
    frames(5);
    player.pause(1);
    const float held = x(1);
    frames(30);
    EXPECT_FLOAT_EQ(x(1), held);
    EXPECT_TRUE(log.ended.empty());
    player.resume(1);
    frames(15);
    EXPECT_EQ(log.ended, std::vector<int>{1});
}

TEST_F(AnimationPlayerTest, ALoopingAnimationNeverReportsItsEnd) {
    player.load(content.resolver(), content.textures(), 3, "content/GUI/Loop.xml");
    player.show(3, 0, 0, 0, screen);
    // 6000 ms covers twenty passes of the 300 ms loop, yet no end is reported and the animation is
    // still built.
    frames(60);
    EXPECT_TRUE(log.ended.empty());
    EXPECT_TRUE(player.find(3)->isBuilt());
}

// The usual reaction to an end: hide it from inside the notification.
struct Hider : AnimationPlayerListener {
    // Hides the finished id while the player is still delivering the notification.
    void onAnimationFinished(int id) override {
        ++ends;
        player->hide(id);
    }
    AnimationPlayer* player = nullptr;
    int ends = 0;
};

TEST_F(AnimationPlayerTest, AListenerMayHideFromInsideTheEnd) {
    Hider detacher;
    // Declared after its listener so it is destroyed first; the test log is not used here.
    AnimationPlayer own(&detacher);
    detacher.player = &own;
    own.load(content.resolver(), content.textures(), 1, "content/GUI/Move.xml");
    const std::size_t before = screen->widgetCount();
    own.show(1, 0, 0, 0, screen);
    // 2000 ms is enough for Move to end; the widget count back at its starting value shows the
    // hide from inside the notification removed it.
    frames(20);
    EXPECT_EQ(detacher.ends, 1);
    EXPECT_EQ(screen->widgetCount(), before);
}

// A player that goes takes what it showed with it, from every screen it was
// shown on, and a shown animation comes back from its file when shown anew.
TEST_F(AnimationPlayerTest, APlayerThatGoesTakesItsAnimationsOffTheirScreens) {
    const std::size_t before = screen->widgetCount();
    // No listener, so nothing reaches the fixture's log.
    auto own = std::make_unique<AnimationPlayer>(nullptr);
    ASSERT_TRUE(own->load(content.resolver(), content.textures(), 1, "content/GUI/Move.xml"));
    ASSERT_TRUE(own->load(content.resolver(), content.textures(), 2, "content/GUI/Other.xml"));
    own->show(1, 0, 0, 0, screen);
    // showAnew loads the file under id 3 and shows it in one call.
    own->showAnew(3, "content/GUI/Move.xml", 0, 40, 50, screen);
    Animation2D* shownAnew = own->find(3);
    ASSERT_NE(shownAnew, nullptr);
    EXPECT_EQ(onScreen(shownAnew), 1);
    EXPECT_EQ(shownAnew->getRect().x, 40);
    frames(5);
    // Showing id 3 anew at x 60 leaves one widget for it, not two: the count below is the starting
    // value plus ids 1 and 3.
    own->showAnew(3, "content/GUI/Move.xml", 0, 60, 50, screen);
    EXPECT_NE(own->find(3), nullptr);
    EXPECT_EQ(own->find(3)->getRect().x, 60);
    frames(2);
    EXPECT_EQ(screen->widgetCount(), before + 2);
    // Destroying the player removes both widgets it showed once frames run; id 2 was never shown.
    own.reset();
    frames(2);
    EXPECT_EQ(screen->widgetCount(), before);
    EXPECT_TRUE(log.ended.empty());
}

TEST_F(AnimationPlayerTest, ElementsAreDrawnInDepthOrderEqualDepthsInFileOrder) {
    // One object with a single keyframe at depth z + 0.7, e.g. z 5 gives "5.7".
    auto object = [](const char* file, int z) {
        return std::string("<Object file=\"") + file +
               "\" type=\"1\"><KeyFrame TimeStamp=\"0\" TypeInterpolator=\"0\" "
               "Type=\"0\" x=\"0\" y=\"0\" z=\"" +
               std::to_string(z) +
               ".7\" ScaleX=\"100\" ScaleY=\"100\" Angle=\"90\" "
               "Red=\"255\" Green=\"255\" Blue=\"255\" Alpha=\"255\"/></Object>";
    };
    // File order is five, two, fiveB, twoB; the expected order sorts by depth ascending and keeps
    // file order among equal depths.
    content.write("content/GUI/Depth.xml",
                  "<Scene name=\"d\" loop=\"0\" length=\"100\"><Screen Width=\"64\" Height=\"32\"/>" +
                      object("five", 5) + object("two", 2) + object("fiveB", 5) + object("twoB", 2) + "</Scene>");
    ASSERT_TRUE(player.load(content.resolver(), content.textures(), 4, "content/GUI/Depth.xml"));
    Animation2D* animation = player.find(4);
    ASSERT_EQ(animation->elementCount(), 4);
    const char* expected[] = {"two", "twoB", "five", "fiveB"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(animation->element(i).file(), expected[i]);
    // The file's angle of 90 reads back as -90.
    EXPECT_FLOAT_EQ(animation->element(0).values().angle, -90);
    // The Screen element's size becomes the widget's rect.
    EXPECT_EQ(animation->getRect().width, 64);
    EXPECT_EQ(animation->getRect().height, 32);
}

TEST_F(AnimationPlayerTest, AnAnimationWithNothingToPlayStillEnds) {
    // An object with no keyframes; the scene still ends within two frames.
    content.write("content/GUI/Empty.xml",
                  "<Scene name=\"e\" loop=\"0\" length=\"100\"><Object file=\"x\" type=\"1\"/></Scene>");
    player.load(content.resolver(), content.textures(), 5, "content/GUI/Empty.xml");
    player.show(5, 0, 0, 0, screen);
    frames(2);
    EXPECT_EQ(log.ended, std::vector<int>{5});
}

}  // namespace

namespace {

// Slope 0.6: 10 gives 6, and a clone gives the same slope, 2 giving 1.2; a fresh player has no
// function under id 1.
TEST(AnimationPlayerFunctionTest, TheDefaultInterpolationIsLinearWithSlopeZeroPointSix) {
    AnimationPlayer player(nullptr);
    MathFunction* linear = player.findFunction(0);
    ASSERT_NE(linear, nullptr);
    EXPECT_FLOAT_EQ(linear->evaluate(10), 6);
    EXPECT_FLOAT_EQ(linear->clone()->evaluate(2), 1.2f);
    EXPECT_EQ(player.findFunction(1), nullptr);
}

}  // namespace

namespace {

// A one-element animation from (x, scale, alpha) keyframes, 100 ms apart.
struct Pose {
    // The x position, the scale used for both ScaleX and ScaleY, and the alpha of one keyframe.
    int x, scale, alpha;
};
// Keyframe i sits at 100 * i and the scene length is that of the last one, e.g. three poses give
// keyframes at 0, 100 and 200 and a length of 200.
std::string timeline(const std::vector<Pose>& poses) {
    std::string text = "<Scene name=\"s\" loop=\"0\" length=\"" + std::to_string(100 * (poses.size() - 1)) +
                       "\"><Object file=\"a.png\" type=\"0\">";
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const Pose& p = poses[i];
        text += "<KeyFrame TimeStamp=\"" + std::to_string(100 * i) + "\" TypeInterpolator=\"0\" Type=\"0\" x=\"" +
                std::to_string(p.x) + "\" y=\"0\" z=\"1\" ScaleX=\"" + std::to_string(p.scale) + "\" ScaleY=\"" +
                std::to_string(p.scale) + "\" Angle=\"0\" Red=\"255\" Green=\"255\" Blue=\"255\" Alpha=\"" +
                std::to_string(p.alpha) + "\"/>";
    }
    return text + "</Object></Scene>";
}

}  // namespace

// Reduced motion: the element stays where it rests for the whole timeline
// while its alpha still changes as before.
TEST_F(AnimationPlayerTest, AStillPlayerTurnsMovesIntoFadesAtTheRestingPose) {
    struct Case {
        const char* name;
        std::vector<Pose> poses;
        // The pose a still player must hold; only its x and scale are checked.
        Pose rest;
    };
    const std::vector<Case> cases = {
        {"opening: grows past its size, settles, ends shown", {{0, 72, 0}, {0, 103, 255}, {0, 100, 255}}, {0, 100, 0}},
        {"closing: starts shown, swells and shrinks away", {{0, 100, 255}, {0, 103, 255}, {0, 80, 0}}, {0, 100, 0}},
        {"logo letter: rises in, overshoots, holds, fades",
         {{0, 85, 0}, {-40, 100, 255}, {-36, 100, 255}, {-36, 100, 255}, {-36, 100, 0}},
         {-36, 100, 0}},
    };
    // Each case gets its own id and file.
    int id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = "content/GUI/Still" + std::to_string(id) + ".xml";
        content.write(file, timeline(c.poses));
        // A fresh still player per case, set still before it loads and shows.
        AnimationPlayer still(nullptr);
        still.setStill(true);
        ASSERT_TRUE(still.load(content.resolver(), content.textures(), id, file));
        still.show(id, 0, 0, 0, screen);
        // Held across frames; the element stays in place until the hide at the end of the case.
        const AnimationElement2D& element = still.find(id)->element(0);
        bool faded = false;
        // Runs 50 ms past poses.size() * 100, e.g. 350 ms for three poses, so the whole 200 ms
        // timeline and its end are covered.
        for (int t = 0; t < 100 * static_cast<int>(c.poses.size()) + 50; t += 10) {
            app.frame(10);
            EXPECT_FLOAT_EQ(element.values().x, static_cast<float>(c.rest.x));
            EXPECT_FLOAT_EQ(element.values().scaleX, static_cast<float>(c.rest.scale));
            // An alpha strictly between 20 and 235 on some frame proves the fade still
            // interpolates.
            faded = faded || (element.values().alpha > 20 && element.values().alpha < 235);
        }
        EXPECT_TRUE(faded) << "the alpha no longer changes";
        // Hidden before still is destroyed at the end of the iteration.
        still.hide(id);
        ++id;
    }
    // Not still: the same closing still moves.
    content.write("content/GUI/Moving.xml", timeline(cases[1].poses));
    // The normal player on the closing timeline: scale goes from 100 to 103 at 100 ms, so within
    // 200 ms of 10 ms frames the largest must pass 101.
    ASSERT_TRUE(player.load(content.resolver(), content.textures(), 3, "content/GUI/Moving.xml"));
    player.show(3, 0, 0, 0, screen);
    float largest = 0;
    for (int i = 0; i < 20; ++i) {
        frames(1, 10);
        largest = std::max(largest, player.find(3)->element(0).values().scaleX);
    }
    EXPECT_GT(largest, 101.0f);
}
