/*
 * Checks two things against the pixels: that GLGraphics raises its layout-covered flag exactly
 * when a drawing hides the whole 1024×768 layout, and that the app's state stack stops drawing the
 * states under one that covered the last frame. Each cover case is drawn once over red and once
 * over green. If the two pictures are identical, the background never showed. The renderer's
 * answer must then match that result and the case's expected value. The stack tests use FillState
 * layers with draw counters. They read those counters after each drawStates call to see which
 * layers were drawn and how often.
 */
#include "engine/GameState.h"
#include "media/GLTexture.h"
#include "media/ImageGraphics.h"
#include "media/SDLSurfaceImage.h"
#include "support/GlTestWindow.h"
#include "support/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

// The renderer says when something painted the whole layout opaquely, and the
// state stack leaves out what lies under it. Each claim is checked against the
// pixels: a drawing covers when it looks the same over any background.

namespace {

// Builds a picture of one solid colour, alpha included, to upload as a texture for the cases.
std::unique_ptr<SDLSurfaceImage> filledImage(int w, int h, Color color) {
    auto image = std::make_unique<SDLSurfaceImage>(w, h);
    image->getGraphics()->fillRect(0, 0, w, h, color);
    return image;
}

// One parametrised case: the name becomes the test's suffix, draw runs between pushMatrix and
// popMatrix, and covers is the answer the renderer must give.
struct CoverCase {
    const char* name;
    std::function<void(GLGraphics&)> draw;
    bool covers;
};

class LayoutCoverTest : public ::testing::TestWithParam<CoverCase> {
protected:
    void SetUp() override { ASSERT_TRUE(window.ok()) << "needs an X display with OpenGL (run under xvfb-run)"; }

    // Draws the case over a background of the colour; returns what the
    // renderer said and leaves the pixels in the window.
    bool drawOver(Color background) {
        // The sequence is: fill the whole layout with the background, then take the flag to drop
        // what that fill left in it. Only then does the case draw, so the returned flag reflects
        // the case alone.
        window.begin();
        window.graphics().fillRect(0, 0, 1024, 768, background);
        window.graphics().takeLayoutCovered();
        // Pushing and popping the matrix keeps each case's translate, scale or rotate out of the
        // second drawOver call.
        window.graphics().pushMatrix();
        GetParam().draw(window.graphics());
        window.graphics().popMatrix();
        return window.graphics().takeLayoutCovered();
    }

    GlTestWindow window;
};

// Caches textures for the whole run, keyed by width, height and alpha only. Every case here passes
// BLUE, so each size is uploaded once and reused across parameters.
GLTexture& picture(int w, int h, Color color) {
    static std::map<std::tuple<int, int, int>, std::unique_ptr<GLTexture>> made;
    auto& texture = made[{w, h, color.a}];
    if (!texture) texture = std::make_unique<GLTexture>(filledImage(w, h, color), nullptr);
    return *texture;
}

// A full-layout blue picture with one pixel at (700, 500) made fully clear. That single hole is
// the only thing that makes it fail to cover.
GLTexture& withOneClearPixel() {
    static std::unique_ptr<GLTexture> texture;
    if (!texture) {
        auto image = filledImage(1024, 768, Color(40, 90, 160, 255));
        image->setPixel(700, 500, Color(40, 90, 160, 0));
        texture = std::make_unique<GLTexture>(std::move(image), nullptr);
    }
    return *texture;
}

const Color BLUE(40, 90, 160, 255);

// The claim must be the same over both backgrounds and equal the expected value. Identical pixels
// over red and green are the proof that nothing below shows.
TEST_P(LayoutCoverTest, SaysItCoversExactlyWhenNothingBelowShows) {
    const bool saidOverRed = drawOver(Color(255, 0, 0, 255));
    const std::vector<Color> overRed = window.pixels();
    const bool saidOverGreen = drawOver(Color(0, 255, 0, 255));
    const bool nothingShows = window.pixels() == overRed;
    EXPECT_EQ(saidOverRed, saidOverGreen);
    EXPECT_EQ(saidOverRed, GetParam().covers);
    if (saidOverRed) {
        EXPECT_TRUE(nothingShows) << "said it covers, yet the background shows";
    }
    if (GetParam().covers) {
        EXPECT_TRUE(nothingShows);
    }
    // A take right after drawOver already took the flag must return false. This shows that taking
    // clears the flag rather than only reading it.
    EXPECT_FALSE(window.graphics().takeLayoutCovered()) << "asking again starts afresh";
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, LayoutCoverTest,
    ::testing::Values(
        CoverCase{"OpaquePicture", [](GLGraphics& g) { g.drawImage(0, 0, &picture(1024, 768, BLUE), Color::white()); },
                  true},
        CoverCase{"OpaqueFill", [](GLGraphics& g) { g.fillRect(0, 0, 1024, 768, BLUE); }, true},
        CoverCase{"LargerPictureMovedUpLeft",
                  [](GLGraphics& g) {
                      // Shifted by (-20, -10), the 1100×800 picture spans x from -20 to 1080 and y
                      // from -10 to 790, still enclosing 0..1024 × 0..768.
                      g.translate(-20, -10);
                      g.drawImage(0, 0, &picture(1100, 800, BLUE), Color::white());
                  },
                  true},
        CoverCase{"MirroredByTheMatrix",
                  [](GLGraphics& g) {
                      // With the translate followed by scale(-1, 1), x maps to 1024 - x, so the
                      // picture runs from 1024 back to 0 and still fills the layout.
                      g.translate(1024, 0);
                      g.scale(-1, 1);
                      g.drawImage(0, 0, &picture(1024, 768, BLUE), Color::white());
                  },
                  true},
        CoverCase{"HalfSizeScaledTwice",
                  [](GLGraphics& g) {
                      // 512×384 doubled is exactly 1024×768.
                      g.scale(2, 2);
                      g.drawImage(0, 0, &picture(512, 384, BLUE), Color::white());
                  },
                  true},
        CoverCase{"OnePixelShort", [](GLGraphics& g) { g.drawImage(1, 0, &picture(1024, 768, BLUE), Color::white()); },
                  false},
        CoverCase{"FadedByItsColour",
                  [](GLGraphics& g) { g.drawImage(0, 0, &picture(1024, 768, BLUE), Color(255, 255, 255, 250)); },
                  false},
        CoverCase{"TranslucentFill", [](GLGraphics& g) { g.fillRect(0, 0, 1024, 768, Color(40, 90, 160, 128)); },
                  false},
        CoverCase{"PictureWithOneClearPixel",
                  [](GLGraphics& g) { g.drawImage(0, 0, &withOneClearPixel(), Color::white()); }, false},
        CoverCase{"TurnedSlightly",
                  [](GLGraphics& g) {
                      // Turned about the z axis between the two translates. The picture's edges
                      // then no longer line up with the layout's, and the case expects no covering
                      // claim.
                      g.translate(512, 384);
                      g.rotate(3, 0, 0, 1);
                      g.translate(-550, -420);
                      g.drawImage(0, 0, &picture(1100, 800, BLUE), Color::white());
                  },
                  false},
        CoverCase{"UnderAScissor",
                  [](GLGraphics& g) {
                      // The scissor keeps drawing to x below 600, so the right part of the layout
                      // keeps the background.
                      g.setScissor(0, 0, 600, 768);
                      g.enableScissor(true);
                      g.drawImage(0, 0, &picture(1024, 768, BLUE), Color::white());
                      g.enableScissor(false);
                  },
                  false},
        CoverCase{"PartOfThePicture",
                  [](GLGraphics& g) {
                      // The source rectangle is 2048 wide on a 1024-wide texture, so the drawing
                      // does not map the whole picture one-to-one onto the layout. The case
                      // expects no covering claim.
                      g.drawImageStretched(0, 0, 1024, 768, &picture(1024, 768, BLUE), Rect(0, 0, 2048, 768),
                                           Color::white());
                  },
                  false}),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.name); });

// Draws a full-layout fill, opaque or not, and counts its draws.
class FillState : public GameState {
public:
    // draws_ refers to a counter owned by the test; color_ is public so a test can make the layer
    // translucent between frames.
    FillState(Color color, int& draws) : color_(color), draws_(draws) {}
    void onKeyEvent(KeyEvent*) override {}
    void onMouseEvent(MouseEvent*) override {}
    void show(GameApp*) override {}
    void enter(GameApp*) override {}
    void exit(GameApp*) override {}
    void pause(GameApp*) override {}
    void resume(GameApp*) override {}
    void draw(Graphics* g) override {
        ++draws_;
        g->fillRect(0, 0, 1024, 768, color_);
    }
    void update(int) override {}
    void releaseVideoResources() override {}
    void restoreVideoResources() override {}

    Color color_;

private:
    int& draws_;
};

class DrawingApp : public TestApp {
public:
    // Exposes drawStates so a test can draw the stack into the test window directly.
    void draw(Graphics* g) { drawStates(g); }
};

// Stack, bottom to top: opaque red, opaque blue, then green at alpha 64, with a draw counter for
// each layer.
TEST(StateStackDraw, StatesUnderOneThatCoversTheLayoutAreLeftOutUntilItStopsCovering) {
    GlTestWindow window;
    ASSERT_TRUE(window.ok()) << "needs an X display with OpenGL (run under xvfb-run)";
    int bottomDraws = 0, middleDraws = 0, topDraws = 0;
    DrawingApp app;
    app.show(std::make_unique<FillState>(Color(255, 0, 0, 255), bottomDraws));
    auto* middle = app.show(std::make_unique<FillState>(Color(0, 0, 255, 255), middleDraws));
    app.show(std::make_unique<FillState>(Color(0, 255, 0, 64), topDraws));
    app.frame(10);

    window.begin();
    app.draw(&window.graphics());
    // No state has said whether it covers before the first frame, so all three layers are drawn.
    EXPECT_EQ(bottomDraws, 1) << "the first frame draws every state";
    window.begin();
    app.draw(&window.graphics());
    EXPECT_EQ(bottomDraws, 1) << "the blue state covered the last frame";
    EXPECT_EQ(middleDraws, 2);
    EXPECT_EQ(topDraws, 2) << "what lies over it is still drawn";
    const Color covered = window.pixel(500, 400);
    // Only green at alpha 64 is blended over the blue, so the red channel must stay near zero.
    EXPECT_LT(covered.r, 10) << "no red under the blue";

    // The blue layer, which covered the last frame, is made translucent. The next frame starts at
    // it, finds that nothing from there covers, and draws again from the bottom.
    middle->color_ = Color(0, 0, 255, 128);  // the blue stops covering
    window.begin();
    app.draw(&window.graphics());
    EXPECT_EQ(bottomDraws, 2) << "the frame is drawn again from the bottom";
    EXPECT_GT(window.pixel(500, 400).r, 60) << "the red shows through";
    const Color through = window.pixel(500, 400);
    window.begin();
    app.draw(&window.graphics());
    EXPECT_EQ(bottomDraws, 3);
    EXPECT_EQ(window.pixel(500, 400), through) << "and once only: the same image again";
    // Trace of middle draws: 1 in the first frame, 2 in the second, 3 and 4 in the third (the
    // wasted start plus the redraw), and 5 in the fourth.
    EXPECT_EQ(middleDraws, 5) << "one draw too many in the frame that started too high";
}

// A state just shown has never said whether it covers: its first frame starts
// at it, and only when nothing from there covers is the frame drawn again
// from below. Each case shows new states over a red one drawn the frame before.
struct ShownCase {
    // name labels the case, shown lists the new layers pushed over the red one, and
    // bottomDrawsInFirstFrame is how often red is drawn in their first frame.
    const char* name;
    std::vector<Color> shown;  // bottom first
    int bottomDrawsInFirstFrame;
};

class ShownStateDraw : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownStateDraw, FirstFrameLeavesOutOnlyWhatIsHidden) {
    GlTestWindow window;
    ASSERT_TRUE(window.ok()) << "needs an X display with OpenGL (run under xvfb-run)";
    const Color red(255, 0, 0, 255);
    int bottomDraws = 0, shownDraws = 0;
    DrawingApp app;
    app.show(std::make_unique<FillState>(red, bottomDraws));
    app.frame(10);
    window.begin();
    // Red alone is drawn once here, so the later frame's bottom count is measured from 1.
    app.draw(&window.graphics());
    ASSERT_EQ(bottomDraws, 1);

    // All shown layers share one counter; only the red layer's count is checked.
    for (const Color& color : GetParam().shown) app.show(std::make_unique<FillState>(color, shownDraws));
    app.frame(10);
    window.begin();
    app.draw(&window.graphics());
    EXPECT_EQ(bottomDraws - 1, GetParam().bottomDrawsInFirstFrame);
    const Color first = window.pixel(500, 400);

    // The same stack drawn from scratch shows what the first frame must show.
    int freshBottom = 0, freshShown = 0;
    // A separate app given the same stack from scratch supplies the reference pixel the first
    // frame must equal.
    DrawingApp reference;
    reference.show(std::make_unique<FillState>(red, freshBottom));
    for (const Color& color : GetParam().shown) reference.show(std::make_unique<FillState>(color, freshShown));
    reference.frame(10);
    window.begin();
    reference.draw(&window.graphics());
    EXPECT_EQ(first, window.pixel(500, 400)) << "the first frame looks as any later one";
}

// Red is drawn again only when no shown layer is opaque (TranslucentPanel). An opaque layer
// anywhere in the shown list hides it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownStateDraw,
    ::testing::Values(ShownCase{"OpaqueScreen", {Color(0, 0, 255, 255)}, 0},
                      ShownCase{"TranslucentPanel", {Color(0, 255, 0, 64)}, 1},
                      ShownCase{"OpaqueScreenWithPanel", {Color(0, 0, 255, 255), Color(0, 255, 0, 64)}, 0},
                      ShownCase{"PanelOverOpaqueScreen", {Color(0, 255, 0, 64), Color(0, 0, 255, 255)}, 0}),
    [](const ::testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

}  // namespace
