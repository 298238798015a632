/*
 * Tests the scene's clock, score, hint button and hint marker on a GlScreenTest screen. Each test
 * makes its textures and a test font with the fixture's helpers, adds a widget to the screen,
 * advances it with update calls, and reads pixels after drawScreen. Time moves only through frames
 * and direct update calls, so results follow the milliseconds passed in. Colour checks use the
 * loose threshold helpers below rather than exact values.
 */
#include "gl/GlScreenTest.h"
#include "gui/HintButton.h"
#include "media/AngelFont.h"
#include "media/GLTexture.h"
#include "media/SDLSurfaceImage.h"
#include "play/HintRenderer.h"
#include "play/ScoreWidget.h"
#include "play/TimerWidget.h"
#include "support/TestFont.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

// The scene's clock, score, hint button and hint marker, drawn by the real
// renderer and read back.
namespace {

// Each helper accepts a wide range, so filtered edges and blending do not change the result.
bool red(Color c) { return c.r > 200 && c.g < 60 && c.b < 60; }
bool green(Color c) { return c.g > 200 && c.r < 60 && c.b < 60; }
bool blue(Color c) { return c.b > 200 && c.r < 60 && c.g < 60; }
bool white(Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool black(Color c) { return c.r < 30 && c.g < 30 && c.b < 30; }

class SceneGuiGlTest : public GlScreenTest {
protected:
    // Wraps the picture made under content/gui/<name>.bmp in a GLTexture owned by the caller.
    std::unique_ptr<GLTexture> texture(const std::string& name, int w, int h, Color c) {
        return std::make_unique<GLTexture>(resolver(), picture("content/gui/" + name + ".bmp", w, h, c), nullptr);
    }
    // Left half `left`, right half `right`: shows which way a picture is turned.
    std::string twoTone(const std::string& relative, int w, int h, Color left, Color right) {
        // The right colour fills the whole surface first, then the left half is painted over it.
        // For an odd width, the middle column goes to the right side.
        const std::string path = data.write(relative, "");
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect half{0, 0, w / 2, h};
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, right.r, right.g, right.b, right.a));
        SDL_FillRect(surface, &half, SDL_MapRGBA(surface->format, left.r, left.g, left.b, left.a));
        SDL_SaveBMP(surface, path.c_str());
        SDL_FreeSurface(surface);
        // The cache is cleared so the resolver sees the new file. The relative path is returned
        // for use in a HintItem.
        resolver().clearCache();
        return relative;
    }
    std::unique_ptr<AngelFont> font() {
        TestFont::write(data, "content/fonts/Test.fnt");
        resolver().clearCache();
        // Writes the font file again on each call and clears the cache before loading it.
        return std::make_unique<AngelFont>(resolver(), "content/fonts/Test.fnt");
    }
    void frames(Widget* widget, int ms, int step = 16) {
        // Time is passed in step-sized slices until ms is covered, so the total can overshoot. For
        // 400 ms at 16 that is 25 calls, exactly 400 ms; for 500 ms it is 32 calls, 512 ms.
        for (int done = 0; done < ms; done += step) widget->update(step, screen);
    }
};

TEST_F(SceneGuiGlTest, TheClockShowsMinutesAndSecondsOnItsBackdrop) {
    auto backdrop = texture("Timer", 136, 40, Color(0, 0, 255));
    auto numbers = font();
    TimerWidget::Look look;
    look.backdrop = backdrop.get();
    look.numbers = numbers.get();
    auto* timer = screen->add(std::make_unique<TimerWidget>(look));
    timer->setTime(3, 58);
    drawScreen();
    // A clock that is not yet made visible draws nothing, not even its backdrop.
    EXPECT_TRUE(black(window.pixel(TimerWidget::X + 5, TimerWidget::Y + 5))) << "hidden until shown";
    timer->setClockVisible(true);
    drawScreen();
    // The sampled row is 16 pixels into the clock, plus the font's offset, plus 4 rows into the
    // glyph.
    const int glyphY = TimerWidget::Y + 16 + TestFont::Y_OFFSET + 4;
    EXPECT_TRUE(blue(window.pixel(TimerWidget::X + 5, TimerWidget::Y + 5)));
    // "03:" ends at the right of its box (38 + 29), "58" starts at 67.
    EXPECT_TRUE(white(window.pixel(TimerWidget::X + 67 + 2, glyphY)));
    EXPECT_TRUE(white(window.pixel(TimerWidget::X + 67 - 10 + 2, glyphY)));
    // Past two advances of "58" only the blue backdrop shows, and the same holds more than three
    // advances left of 67.
    EXPECT_TRUE(blue(window.pixel(TimerWidget::X + 67 + 2 * TestFont::ADVANCE + 3, glyphY)));
    EXPECT_TRUE(blue(window.pixel(TimerWidget::X + 67 - 3 * TestFont::ADVANCE - 3, glyphY)));
}

TEST_F(SceneGuiGlTest, AMessageRisesFromTheClickInItsColour) {
    auto message = font();
    TimerWidget::Look look;
    look.message = message.get();
    look.secondsLabel = "s";
    auto* timer = screen->add(std::make_unique<TimerWidget>(look));
    timer->showMessage(300, 200, "-");
    drawScreen();
    const int glyphY = 200 + TestFont::Y_OFFSET + 4;
    EXPECT_TRUE(red(window.pixel(302, glyphY)));
    // After 400 ms the message has left its starting row. One rise higher, its red sits between 80
    // and 180, so it is partly faded.
    frames(timer, 400);
    drawScreen();
    EXPECT_TRUE(black(window.pixel(302, glyphY))) << "risen away";
    const Color faded = window.pixel(302, glyphY - timer->messageRise());
    EXPECT_GT(faded.r, 80);
    EXPECT_LT(faded.r, 180);
}

TEST_F(SceneGuiGlTest, TheScoreIsCentredOnItsPlate) {
    auto plate = texture("Score", 136, 40, Color(255, 0, 0));
    auto numbers = font();
    auto* score = screen->add(std::make_unique<ScoreWidget>(plate.get(), numbers.get()));
    score->setScore(2100);
    drawScreen();
    const int glyphY = ScoreWidget::Y + 12 + TestFont::Y_OFFSET + 4;
    const int width = numbers->getTextWidth("2100");
    // The text is centred in a 79-pixel area starting 30 pixels into the plate. For example, a
    // width of 40 gives 30 + 19 = 49 from the plate's left.
    const int left = ScoreWidget::X + 30 + (79 - width) / 2;
    EXPECT_TRUE(white(window.pixel(left + 2, glyphY)));
    // x + 32 stays red, which shows the text did not start at the area's left edge.
    EXPECT_TRUE(red(window.pixel(ScoreWidget::X + 32, glyphY))) << "not left-aligned";
    EXPECT_TRUE(red(window.pixel(left - 3, glyphY)));
}

TEST_F(SceneGuiGlTest, TheHintButtonRechargesFromTheBottomRight) {
    auto normal = texture("HintNormal", 65, 66, Color(0, 0, 255));
    auto over = texture("HintOver", 65, 66, Color(0, 255, 0));
    auto closed = texture("HintClosed", 65, 66, Color(255, 0, 0));
    auto* button =
        screen->add(std::make_unique<HintButton>(nullptr, 957, 238, 65, 66, normal.get(), over.get(), closed.get(), 0));
    // A fresh button with a recharge time starts disabled and idle. Its fill texture has the
    // button picture's width.
    button->setRechargeTime(1000);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->isStepping());
    ASSERT_NE(button->fill(), nullptr);
    EXPECT_EQ(button->fill()->imageWidth(), 65);

    button->discharge();
    EXPECT_TRUE(button->isStepping());
    EXPECT_TRUE(button->isRecharging());
    button->update(16, screen);
    SDLSurfaceImage* fill = button->fill()->getImage();
    // After one update the bottom-right corner of the fill is already transparent while its
    // top-left is opaque. The draw below shows the closed picture's red at the top-left and the
    // normal blue at the bottom-right.
    EXPECT_EQ(fill->getPixel(64, 65).a, 0) << "the corner is open at once";
    EXPECT_EQ(fill->getPixel(0, 0).a, 255);
    drawScreen();
    EXPECT_TRUE(red(window.pixel(957 + 5, 238 + 5)));
    EXPECT_TRUE(blue(window.pixel(957 + 62, 238 + 63)));

    // Paused half way: nothing moves.
    frames(button, 500);
    const int halfway = button->level();
    EXPECT_GT(halfway, HintButton::START_LEVEL);
    EXPECT_LT(halfway, 66);
    // With stepping off, 2000 ms of updates leave the level, the recharging state and the disabled
    // state unchanged.
    button->setStepping(false);
    frames(button, 2000);
    EXPECT_EQ(button->level(), halfway);
    EXPECT_TRUE(button->isRecharging());
    EXPECT_FALSE(button->isEnabled());

    // Using it again while recharging starts over, with one recharge only.
    button->discharge();
    EXPECT_EQ(button->level(), HintButton::START_LEVEL);
    EXPECT_EQ(button->keptActions(), 1);

    int brightest = 0;
    // Runs for at most 1500 ms and stops as soon as stepping ends. It tracks the brightest glow
    // seen along the way.
    for (int t = 0; t < 1000 + 400 + 100 && button->isStepping(); t += 16) {
        button->update(16, screen);
        brightest = std::max(brightest, button->glowAlpha());
    }
    EXPECT_FALSE(button->isStepping());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_GT(brightest, 200) << "glows once when ready";
    EXPECT_EQ(button->glowAlpha(), 0);
    EXPECT_EQ(button->keptActions(), 0) << "finished actions are dropped";
    // Once the fill is open at its top-left, the normal blue picture shows there.
    EXPECT_EQ(button->fill()->getImage()->getPixel(0, 0).a, 0);
    drawScreen();
    EXPECT_TRUE(blue(window.pixel(957 + 5, 238 + 5)));
}

TEST_F(SceneGuiGlTest, TheHintMarkerDrawsTheCrossThenPulsesTheItem) {
    auto cross = texture("Cross", 7 * 128, 8 * 128, Color(255, 255, 255));
    const std::string itemFile = twoTone("content/scenes/T/Item.bmp", 40, 20, Color(255, 0, 0), Color(0, 255, 0));
    struct Case {
        const char* name;
        bool mirrorX;
        bool leftRed;
    };
    // The mirrored case swaps which half is red, so the expected colours flip with leftRed.
    for (const Case& c : {Case{"plain", false, true}, Case{"mirrored", true, false}}) {
        SCOPED_TRACE(c.name);
        auto* marker = screen->add(std::make_unique<HintRenderer>(resolver(), cross.get()));
        // Before any hint is shown, the marker does not report a hit at (300, 200).
        EXPECT_FALSE(marker->hitTest(300, 200));
        HintItem item{itemFile, c.mirrorX, false};
        marker->showHint(300, 200, &item);
        EXPECT_TRUE(marker->isActive());
        drawScreen();
        // The cross is white at the point and 60 pixels up and left, and black 70 pixels to the
        // left.
        EXPECT_TRUE(white(window.pixel(300, 200)));
        EXPECT_TRUE(white(window.pixel(300 - 60, 200 - 60)));
        EXPECT_TRUE(black(window.pixel(300 - 70, 200)));

        int updates = 0;
        while (!marker->isSpriteDone() && updates < 200) {
            marker->update(16, screen);
            ++updates;
        }
        // The loop stops when the sprite finishes, so the update count must equal FRAMES exactly.
        EXPECT_EQ(updates, HintRenderer::FRAMES);  // one frame a step, then the pulse starts
        frames(marker, 200);
        EXPECT_NEAR(marker->scale(), 1.5f, 0.1f);
        drawScreen();
        // 40 x 20 at one and a half times: 60 x 30 about the point.
        EXPECT_EQ(red(window.pixel(300 - 25, 200)), c.leftRed);
        EXPECT_EQ(green(window.pixel(300 - 25, 200)), !c.leftRed);
        EXPECT_EQ(green(window.pixel(300 + 25, 200)), c.leftRed);
        EXPECT_TRUE(black(window.pixel(300 - 35, 200)));

        // 300 ms more ends the hint and drops its action. The marker is removed so the next case
        // starts with a fresh one.
        frames(marker, 300);
        EXPECT_FALSE(marker->isActive());
        EXPECT_FALSE(marker->hasAction());
        drawScreen();
        EXPECT_TRUE(black(window.pixel(300 - 5, 200)));
        screen->removeWidget(marker);
    }
}

TEST_F(SceneGuiGlTest, AHintWithoutItemShowsNothing) {
    auto cross = texture("Cross", 7 * 128, 8 * 128, Color(255, 255, 255));
    auto* marker = screen->add(std::make_unique<HintRenderer>(resolver(), cross.get()));
    // A null item does not start a hint at all.
    marker->showHint(300, 200, nullptr);
    EXPECT_FALSE(marker->isActive());
    HintItem noPicture;
    // An item with no picture still starts the hint, but the pulse draws nothing, so the point
    // stays black.
    marker->showHint(300, 200, &noPicture);
    EXPECT_TRUE(marker->isActive());
    while (!marker->isSpriteDone()) marker->update(16, screen);
    frames(marker, 100);
    drawScreen();
    EXPECT_TRUE(black(window.pixel(300, 200))) << "an empty pulse";
}

}  // namespace
