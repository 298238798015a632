#include "media/GLTexture.h"
#include "media/ImageGraphics.h"
#include "media/SDLSurfaceImage.h"
#include "support/GlTestWindow.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The renderer leaves out what cannot be seen: a draw wholly under an opaque
// rectangle drawn later in the frame, and the parts of a picture with no alpha
// anywhere a sample can reach. Either must leave every pixel as it would have
// been, and must not leave out what shows.

namespace {

std::unique_ptr<GLTexture> opaque(int w, int h, Color color) {
    auto image = std::make_unique<SDLSurfaceImage>(w, h);
    image->getGraphics()->fillRect(0, 0, w, h, color);
    return std::make_unique<GLTexture>(std::move(image), nullptr);
}

// Transparent but for a few marks, each a texel from the edge of its 16-texel
// cell, so a cell left out beside one is a cell a filter reads.
std::unique_ptr<GLTexture> sparse() {
    auto image = std::make_unique<SDLSurfaceImage>(256, 256);
    image->getGraphics()->fillRect(0, 0, 256, 256, Color(0, 0, 0, 0));
    image->getGraphics()->fillRect(40, 40, 8, 8, Color(250, 200, 40, 255));                   // ends at a cell's edge
    image->getGraphics()->fillRect(112, 96, 1, 30, Color(40, 220, 90, 180));                  // starts one
    image->getGraphics()->fillRect(160, 175, 60, 1, Color(220, 60, 200, 255));                // a thin line
    image->getGraphics()->fillRect(200, 20, 40, 40, Color(90, 120, 250, 100));                // faint
    for (int i = 0; i < 256; i += 3) image->setPixel(i, 255 - i, Color(255, 255, 255, 255));  // a diagonal
    return std::make_unique<GLTexture>(std::move(image), nullptr);
}

// Opaque, and no texel like the next: a filter that samples between texels shows.
std::unique_ptr<GLTexture> speckled() {
    auto image = std::make_unique<SDLSurfaceImage>(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            image->setPixel(
                x, y,
                Color(static_cast<unsigned char>(x * 37 + y * 11), static_cast<unsigned char>(x * 5 ^ y * 29),
                      static_cast<unsigned char>((x + y) * 13), 255));
    return std::make_unique<GLTexture>(std::move(image), nullptr);
}

class UnseenDrawingTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(window.ok()) << "needs an X display with OpenGL (run under xvfb-run)";
        wall = opaque(256, 128, Color(30, 90, 160, 255));
        marks = sparse();
        speckles = speckled();
        ASSERT_TRUE(speckles->isOpaque());
        ASSERT_TRUE(marks->hasHiddenCells()) << "the marks leave most of their picture empty";
    }
    void TearDown() override {
        GLGraphics& g = window.graphics();
        g.setLeaveOutUnseen(true);
        g.setSkipStillFrames(false);
        g.setWindow(SDL_GL_GetCurrentWindow());
        g.setViewport(Letterbox::fit(1024, 768, 1024, 768));
    }

    // The frame as the game draws it (queued), read from the back buffer.
    std::vector<Color> drawn(const std::function<void(GLGraphics&)>& draw, bool leaveOut, const Letterbox& box) {
        GLGraphics& g = window.graphics();
        g.setWindow(nullptr);  // nothing swapped: the back buffer keeps the frame
        g.setViewport(box);
        g.setSkipStillFrames(true);
        g.setLeaveOutUnseen(leaveOut);
        g.beginFrame();
        g.clear();
        g.fillRect(0, 0, 1024, 768, Color(70, 70, 70, 255));
        draw(g);
        g.endFrame();
        return window.pixels();
    }

    // Each pixel against the same frame drawn with nothing left out, to within
    // `tolerance` grey levels: a pixel drawn twice or missed is far more.
    void expectSame(const std::function<void(GLGraphics&)>& draw, const Letterbox& box, int tolerance, int& hidden) {
        const std::vector<Color> all = drawn(draw, false, box);
        const std::vector<Color> some = drawn(draw, true, box);
        hidden = window.graphics().lastFrameHidden();
        ASSERT_EQ(all.size(), some.size());
        std::size_t differing = 0, first = all.size();
        int worst = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const int d = std::max(
                {std::abs(all[i].r - some[i].r), std::abs(all[i].g - some[i].g), std::abs(all[i].b - some[i].b)});
            worst = std::max(worst, d);
            if (d > tolerance) {
                ++differing;
                first = std::min(first, i);
            }
        }
        EXPECT_EQ(differing, 0u) << "worst by " << worst << ", first at " << first % 1024 << ", " << first / 1024;
    }

    GlTestWindow window;
    std::unique_ptr<GLTexture> wall, marks, speckles;
};

struct HiddenCase {
    const char* name;
    std::function<void(UnseenDrawingTest&, GLGraphics&)> draw;
    int hidden;  // draws the frame leaves out
};

class HiddenDrawCases : public UnseenDrawingTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenDrawCases, LeavesOutOnlyWhatAnOpaqueRectangleHides) {
    int hidden = -1;
    expectSame([&](GLGraphics& g) { GetParam().draw(*this, g); }, Letterbox::fit(1024, 768, 1024, 768), 0, hidden);
    // The grey backdrop under everything is one more when the whole layout is covered.
    EXPECT_EQ(hidden, GetParam().hidden);
}

const auto under = [](int x, int y, int w, int h) {
    return [=](UnseenDrawingTest& t, GLGraphics& g) {
        g.fillRect(x, y, w, h, Color(200, 40, 40, 255));
        g.drawImageStretched(100, 100, 512, 256, t.wall.get(), Rect(0, 0, 256, 128), Color::white());
    };
};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenDrawCases,
    ::testing::Values(
        HiddenCase{"a_fill_under_a_picture", under(150, 150, 300, 100), 1},
        HiddenCase{"a_fill_to_the_picture_edge", under(100, 100, 512, 256), 1},
        HiddenCase{"a_fill_a_pixel_past_it", under(99, 100, 512, 256), 0},
        HiddenCase{"the_whole_layout_under_a_picture_as_big",
                   [](UnseenDrawingTest& t, GLGraphics& g) {
                       g.fillRect(0, 0, 1024, 768, Color::white());
                       g.drawImageStretched(0, 0, 1024, 768, t.wall.get(), Rect(0, 0, 256, 128), Color::white());
                   }, 2},
        HiddenCase{"a_picture_under_one_moved_and_scaled",
                   [](UnseenDrawingTest& t, GLGraphics& g) {
                       g.drawImage(300, 300, t.marks.get(), Color::white());
                       g.pushMatrix();
                       g.translate(250, 250);
                       g.scale(2, 3);
                       g.drawImage(0, 0, t.wall.get(), Color::white());
                       g.popMatrix();
                   }, 1},
        HiddenCase{"a_cover_drawn_before", [](UnseenDrawingTest& t, GLGraphics& g) {
                       g.drawImage(100, 100, t.wall.get(), Color::white());
                       g.fillRect(150, 150, 50, 50, Color(200, 40, 40, 255));
                   }, 0},
        HiddenCase{"a_cover_see_through", [](UnseenDrawingTest& t, GLGraphics& g) {
                       g.fillRect(150, 150, 50, 50, Color(200, 40, 40, 255));
                       g.drawImage(100, 100, t.wall.get(), Color(255, 255, 255, 254));
                   }, 0},
        HiddenCase{"a_cover_with_one_see_through_pixel", [](UnseenDrawingTest& t, GLGraphics& g) {
                       g.fillRect(110, 110, 50, 50, Color(200, 40, 40, 255));
                       g.drawImage(100, 100, t.marks.get(), Color::white());
                   }, 0},
        HiddenCase{"a_cover_turned", [](UnseenDrawingTest& t, GLGraphics& g) {
                       g.fillRect(190, 180, 20, 20, Color(200, 40, 40, 255));
                       g.pushMatrix();
                       g.translate(228, 100);
                       g.rotate(30, 0, 0, 1);
                       g.drawImage(0, 0, t.wall.get(), Color::white());
                       g.popMatrix();
                   }, 0},
        HiddenCase{"a_cover_cut_by_a_scissor", [](UnseenDrawingTest& t, GLGraphics& g) {
                       g.fillRect(150, 150, 300, 100, Color(200, 40, 40, 255));
                       g.setScissor(0, 0, 300, 768);
                       g.enableScissor(true);
                       g.drawImageStretched(100, 100, 512, 256, t.wall.get(), Rect(0, 0, 256, 128), Color::white());
                       g.enableScissor(false);
                   }, 0},
        HiddenCase{"a_fill_the_lens_shows_before_a_cover", [](UnseenDrawingTest& t, GLGraphics& g) {
                       g.fillRect(150, 150, 300, 100, Color(200, 40, 40, 255));
                       g.drawMagnified(200, 200, 60, 2);
                       g.drawImageStretched(100, 100, 512, 256, t.wall.get(), Rect(0, 0, 256, 128), Color::white());
                   }, 0}),
    [](const ::testing::TestParamInfo<HiddenCase>& info) { return std::string(info.param.name); });
// clang-format on

struct CellCase {
    const char* name;
    std::function<void(UnseenDrawingTest&, GLGraphics&)> draw;
    // Off the layout's axes each cell is its own quad, and its texture
    // coordinates are rounded at other corners than the whole quad's.
    int tolerance = 0;
    Letterbox box = Letterbox::fit(1024, 768, 1024, 768);
};

class VisibleCellCases : public UnseenDrawingTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(VisibleCellCases, APictureDrawnInPiecesLooksAsOneQuad) {
    int hidden = -1;
    expectSame([&](GLGraphics& g) { GetParam().draw(*this, g); }, GetParam().box, GetParam().tolerance, hidden);
}

const auto marksAt = [](float x, float y, float scale, float angle, Rect source = Rect(0, 0, 256, 256)) {
    return [=](UnseenDrawingTest& t, GLGraphics& g) {
        g.pushMatrix();
        g.translate(x, y);
        if (angle != 0) g.rotate(angle, 0, 0, 1);
        g.scale(scale, scale);
        const int w = static_cast<int>(std::abs(source.x2 - source.x1)), h = static_cast<int>(source.y2 - source.y1);
        g.drawImageStretched(0, 0, w, h, t.marks.get(), source, Color(255, 255, 255, 230));
        g.popMatrix();
    };
};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, VisibleCellCases,
    ::testing::Values(
        CellCase{"as_it_is", marksAt(100, 100, 1, 0)},
        CellCase{"magnified_off_the_pixel_grid", marksAt(100.3f, 90.7f, 2.6f, 0)},
        CellCase{"made_smaller", marksAt(400, 300, 0.4f, 0)},
        CellCase{"turned", marksAt(500, 100, 1.7f, 30), 2},
        CellCase{"part_of_it_stretched", marksAt(50, 300, 3, 0, Rect(30, 30, 130, 130))},
        CellCase{"mirrored", marksAt(600, 300, 1.5f, 0, Rect(256, 0, 0, 256))},
        CellCase{"in_a_smaller_window", marksAt(100, 100, 2, 12), 2, Letterbox::fit(1024, 768, 800, 600)},
        CellCase{"sheared_quad", [](UnseenDrawingTest& t, GLGraphics& g) {
                     g.drawImageQuad(t.marks.get(), {100, 100}, {500, 150}, {560, 500}, {160, 450},
                                     Rect(0, 0, 256, 256), Color::white());
                 }, 2},
        CellCase{"not_a_parallelogram", [](UnseenDrawingTest& t, GLGraphics& g) {
                     g.drawImageQuad(t.marks.get(), {100, 100}, {500, 120}, {700, 600}, {90, 450},
                                     Rect(0, 0, 256, 256), Color::white());
                 }}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });
// clang-format on

// An opaque picture drawn texel for pixel is copied, not filtered or blended;
// anything else (moved by part of a pixel, scaled, tinted, in a scaled window)
// is drawn as before, and the filter and blending are back for what follows.
struct CopyCase {
    const char* name;
    std::function<void(UnseenDrawingTest&, GLGraphics&)> draw;
    Letterbox box = Letterbox::fit(1024, 768, 1024, 768);
};

class PlainCopyCases : public UnseenDrawingTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(PlainCopyCases, LooksAsFilteredAndBlended) {
    int hidden = -1;
    expectSame([&](GLGraphics& g) { GetParam().draw(*this, g); }, GetParam().box, 0, hidden);
}

const auto speckles = [](float x, float y, float scale, Color tint, Rect source = Rect(0, 0, 128, 128)) {
    return [=](UnseenDrawingTest& t, GLGraphics& g) {
        g.pushMatrix();
        g.translate(x, y);
        g.scale(scale, scale);
        g.drawImageStretched(0, 0, static_cast<int>(source.x2 - source.x1), static_cast<int>(source.y2 - source.y1),
                             t.speckles.get(), source, tint);
        g.popMatrix();
        // The same picture again, scaled and see-through: filtered and blended.
        g.drawImageStretched(600, 300, 300, 200, t.speckles.get(), Rect(0, 0, 128, 128), Color(255, 255, 255, 160));
    };
};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainCopyCases,
    ::testing::Values(
        CopyCase{"texel_for_pixel", speckles(100, 100, 1, Color::white())},
        CopyCase{"part_of_it", speckles(100, 100, 1, Color::white(), Rect(20, 30, 90, 100))},
        CopyCase{"half_a_pixel_off", speckles(100.5f, 100, 1, Color::white())},
        CopyCase{"a_hundredth_of_a_pixel_off", speckles(100, 100.01f, 1, Color::white())},
        CopyCase{"scaled", speckles(100, 100, 1.5f, Color::white())},
        CopyCase{"tinted", speckles(100, 100, 1, Color(255, 200, 255, 255))},
        CopyCase{"in_a_scaled_window", speckles(100, 100, 1, Color::white()), Letterbox::fit(1024, 768, 800, 600)},
        CopyCase{"beside_bars", speckles(100, 100, 1, Color::white()), Letterbox::fit(1024, 768, 1100, 768)}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
