#include "media/GLTexture.h"
#include "media/ImageGraphics.h"
#include "media/SDLSurfaceImage.h"
#include "support/GlTestWindow.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A renderer that skips still frames queues a frame's drawing and leaves the
// window alone when the frame would draw what the last one drew. It must never
// take a changed frame for a still one, and what it draws must be what it
// would have drawn at once.

namespace {

std::unique_ptr<GLTexture> solid(int w, int h, Color color) {
    auto image = std::make_unique<SDLSurfaceImage>(w, h);
    image->getGraphics()->fillRect(0, 0, w, h, color);
    image->setPixel(0, 0, Color(255, 255, 255, 128));  // not opaque: a texture that covers hides too much
    return std::make_unique<GLTexture>(std::move(image), nullptr);
}

class StillFrameTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(window.ok()) << "needs an X display with OpenGL (run under xvfb-run)";
        red = solid(64, 64, Color(200, 30, 30, 255));
        blue = solid(32, 32, Color(30, 30, 200, 255));
    }
    void TearDown() override { window.graphics().setSkipStillFrames(false); }

    // One frame through the renderer as the game draws it; whether it was left undrawn.
    bool frame(const std::function<void(GLGraphics&)>& draw) {
        GLGraphics& g = window.graphics();
        g.beginFrame();
        g.clear();
        draw(g);
        g.endFrame();
        return g.lastFrameSkipped();
    }

    void scene(GLGraphics& g, float dx = 0, Color tint = Color::white()) {
        g.drawImage(100, 100, red.get(), Color::white());
        g.pushMatrix();
        g.translate(300 + dx, 200);
        g.drawImage(0, 0, blue.get(), tint);
        g.popMatrix();
        g.fillRect(500, 500, 40, 20, Color(0, 200, 0, 255));
    }

    GlTestWindow window;
    std::unique_ptr<GLTexture> red, blue;
};

struct StillCase {
    const char* name;
    // Called between the first frame and the second, with the second's drawing.
    std::function<void(StillFrameTest&, GLGraphics&)> between;
    std::function<void(StillFrameTest&, GLGraphics&)> second;
    bool skipped;
};

class StillFrameCases : public StillFrameTest, public ::testing::WithParamInterface<StillCase> {};

TEST_P(StillFrameCases, LeavesTheWindowAloneOnlyWhenNothingDrawnChanged) {
    GLGraphics& g = window.graphics();
    g.setSkipStillFrames(true);
    EXPECT_FALSE(frame([&](GLGraphics& gr) { scene(gr); })) << "the first frame is always drawn";
    EXPECT_TRUE(frame([&](GLGraphics& gr) { scene(gr); })) << "the same frame again is left";
    GetParam().between(*this, g);
    EXPECT_EQ(frame([&](GLGraphics& gr) { GetParam().second(*this, gr); }), GetParam().skipped);
}

const auto nothing = [](StillFrameTest&, GLGraphics&) {};
const auto same = [](StillFrameTest& t, GLGraphics& g) { t.scene(g); };

INSTANTIATE_TEST_SUITE_P(
    Cases, StillFrameCases,
    ::testing::Values(
        StillCase{"same", nothing, same, true},
        StillCase{"moved_a_pixel", nothing, [](StillFrameTest& t, GLGraphics& g) { t.scene(g, 1); }, false},
        StillCase{"moved_a_tenth", nothing, [](StillFrameTest& t, GLGraphics& g) { t.scene(g, 0.1f); }, false},
        StillCase{"tinted", nothing, [](StillFrameTest& t, GLGraphics& g) { t.scene(g, 0, Color(255, 255, 255, 254)); },
                  false},
        StillCase{"one_more_quad", nothing,
                  [](StillFrameTest& t, GLGraphics& g) {
                      t.scene(g);
                      g.fillRect(0, 0, 1, 1, Color(1, 2, 3, 255));
                  },
                  false},
        StillCase{"same_matrix_by_other_calls", nothing,
                  [](StillFrameTest& t, GLGraphics& g) {
                      g.drawImage(100, 100, t.red.get(), Color::white());
                      g.pushMatrix();
                      g.translate(100, 200);
                      g.translate(200, 0);
                      g.drawImage(0, 0, t.blue.get(), Color::white());
                      g.popMatrix();
                      g.fillRect(500, 500, 40, 20, Color(0, 200, 0, 255));
                  },
                  true},
        StillCase{"a_quad_more_outside_the_layout", nothing,
                  [](StillFrameTest& t, GLGraphics& g) {
                      t.scene(g);
                      g.drawImage(1100, 300, t.blue.get(), Color::white());
                  },
                  true},
        StillCase{"a_texture_uploaded_again", [](StillFrameTest& t, GLGraphics&) { t.blue->reload(); }, same, false},
        StillCase{"asked_to_redraw", [](StillFrameTest&, GLGraphics& g) { g.redrawNextFrame(); }, same, false},
        StillCase{"window_resized",
                  [](StillFrameTest&, GLGraphics& g) {
                      const Letterbox box = g.viewport();
                      g.setViewport(box);
                  },
                  same, false},
        StillCase{"frame_read_before_its_end", nothing,
                  [](StillFrameTest& t, GLGraphics& g) {
                      t.scene(g);
                      int w = 0, h = 0;
                      std::vector<unsigned char> rgba;
                      g.readLayoutPixels(w, h, rgba);
                  },
                  false},
        StillCase{"turned_out_of_the_plane", nothing,
                  [](StillFrameTest& t, GLGraphics& g) {
                      t.scene(g);
                      g.pushMatrix();
                      g.rotate(0, 1, 0, 0);
                      g.drawImage(10, 10, t.blue.get(), Color::white());
                      g.popMatrix();
                  },
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// A thing that moves while wholly outside the layout changes no pixel.
TEST_F(StillFrameTest, SomethingMovingOutsideTheLayoutLeavesTheFrameStill) {
    GLGraphics& g = window.graphics();
    g.setSkipStillFrames(true);
    for (int step = 0; step < 4; ++step) {
        const bool skipped = frame([&](GLGraphics& gr) {
            scene(gr);
            gr.pushMatrix();
            gr.translate(1030.0f + 7.5f * static_cast<float>(step), 300);
            gr.drawImage(0, 0, blue.get(), Color::white());
            gr.popMatrix();
            gr.drawImage(-40 - step, 400, blue.get(), Color::white());
        });
        EXPECT_EQ(skipped, step > 0) << "frame " << step;
    }
}

// The queued frame, drawn, is pixel for pixel the frame drawn at once:
// stencil outlines, scissors, lines, triangles and the magnifier included.
TEST_F(StillFrameTest, AQueuedFrameDrawsWhatAnImmediateOneDraws) {
    const auto busy = [&](GLGraphics& g) {
        scene(g, 0.5f);
        g.drawOutline(600, 100, red.get(), Color(255, 255, 0, 255), 3, 0.1f);
        g.setScissor(0, 300, 400, 100);
        g.enableScissor(true);
        g.fillRect(0, 0, 1024, 768, Color(10, 120, 90, 200));
        g.enableScissor(false);
        g.drawLine({20, 20}, {900, 700}, 3, true, Color(250, 250, 250, 255));
        g.fillTriangle({700, 600}, {900, 650}, {760, 740}, Color(90, 0, 90, 255));
        g.pushMatrix();
        g.translate(800, 300);
        g.rotate(30, 0, 0, 1);
        g.scale(1.5f, 0.8f);
        g.drawImage(0, 0, blue.get(), Color::white());
        g.popMatrix();
        g.drawMagnified(330, 215, 60, 2);
    };
    GLGraphics& g = window.graphics();
    const auto drawn = [&] {
        g.beginFrame();
        g.clear();
        busy(g);
        int w = 0, h = 0;
        std::vector<unsigned char> rgba;
        EXPECT_TRUE(g.readLayoutPixels(w, h, rgba));
        g.endFrame();
        return rgba;
    };
    const std::vector<unsigned char> atOnce = drawn();
    g.setSkipStillFrames(true);
    const std::vector<unsigned char> queued = drawn();
    ASSERT_EQ(atOnce.size(), queued.size());
    EXPECT_TRUE(atOnce == queued) << "the queued frame differs from the same frame drawn at once";
}

// A frame that differs from the last in a few places is drawn only there,
// over a copy of the last frame shown; what the window shows must be what a
// whole frame would show, pixel for pixel, after several such frames in a row.
struct PartialCase {
    const char* name;
    // Frame `step` of a little animation.
    std::function<void(StillFrameTest&, GLGraphics&, int step)> draw;
    bool partial;  // whether its later frames are drawn in part
    Letterbox box = Letterbox::fit(1024, 768, 1024, 768);
};

class PartialFrameCases : public StillFrameTest, public ::testing::WithParamInterface<PartialCase> {
public:
    void TearDown() override {
        window.graphics().setWindow(SDL_GL_GetCurrentWindow());
        window.graphics().setViewport(Letterbox::fit(1024, 768, 1024, 768));
        window.graphics().setPartialFrames(true);
        StillFrameTest::TearDown();
    }
    // What the window would show: the renderer has no window to swap, so the
    // back buffer holds the frame as it would have been swapped (the front
    // buffer reads as black here).
    static std::vector<unsigned char> shown() {
        std::vector<unsigned char> rgb(1024 * 768 * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, 1024, 768, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    }
};

TEST_P(PartialFrameCases, ShowsWhatAWholeFrameShows) {
    GLGraphics& g = window.graphics();
    g.setWindow(nullptr);
    g.setViewport(GetParam().box);
    g.setSkipStillFrames(true);
    constexpr int STEPS = 4;
    for (int step = 0; step < STEPS; ++step) {
        frame([&](GLGraphics& gr) { GetParam().draw(*this, gr, step); });
        if (step > 0 && !g.lastFrameSkipped()) {
            EXPECT_EQ(g.lastFrameRects() > 0, GetParam().partial) << "frame " << step;
        }
    }
    const std::vector<unsigned char> partly = shown();
    g.setPartialFrames(false);
    g.redrawNextFrame();
    frame([&](GLGraphics& gr) { GetParam().draw(*this, gr, STEPS - 1); });
    EXPECT_EQ(g.lastFrameRects(), 0);
    const std::vector<unsigned char> whole = shown();
    ASSERT_EQ(partly.size(), whole.size());
    EXPECT_NE(std::count(whole.begin(), whole.end(), 0), static_cast<std::ptrdiff_t>(whole.size())) << "read nothing";
    std::size_t differing = 0, first = whole.size();
    for (std::size_t i = 0; i < whole.size(); ++i)
        if (partly[i] != whole[i]) {
            ++differing;
            first = std::min(first, i);
        }
    EXPECT_EQ(differing, 0u) << "first at window pixel " << (first / 3) % 1024 << ", " << 767 - (first / 3) / 1024;
}

const auto stepped = [](float dx) {
    return [dx](StillFrameTest& t, GLGraphics& g, int step) { t.scene(g, dx * static_cast<float>(step)); };
};

INSTANTIATE_TEST_SUITE_P(
    Cases, PartialFrameCases,
    ::testing::Values(PartialCase{"a_moving_quad", stepped(3), true},
                      PartialCase{"moving_by_part_of_a_pixel", stepped(0.35f), true},
                      PartialCase{"two_far_apart",
                                  [](StillFrameTest& t, GLGraphics& g, int step) {
                                      t.scene(g);
                                      const float s = static_cast<float>(step);
                                      g.drawImage(static_cast<int>(5 + 2 * s), 8, t.blue.get(), Color::white());
                                      g.pushMatrix();
                                      g.translate(980 - 3 * s, 720 + 0.5f * s);
                                      g.drawImage(0, 0, t.blue.get(), Color(255, 255, 255, 160));
                                      g.popMatrix();
                                  },
                                  true},
                      PartialCase{"one_leaving",
                                  [](StillFrameTest& t, GLGraphics& g, int step) {
                                      t.scene(g);
                                      if (step < 2) g.drawImage(120, 110, t.blue.get(), Color(255, 255, 255, 200));
                                  },
                                  true},
                      PartialCase{"one_appearing_under_another",
                                  [](StillFrameTest& t, GLGraphics& g, int step) {
                                      if (step >= 2) g.fillRect(90, 90, 30, 30, Color(250, 200, 0, 255));
                                      t.scene(g);
                                  },
                                  true},
                      PartialCase{"a_rotated_one",
                                  [](StillFrameTest& t, GLGraphics& g, int step) {
                                      t.scene(g);
                                      g.pushMatrix();
                                      g.translate(700, 400);
                                      g.rotate(10.0f * static_cast<float>(step) + 5, 0, 0, 1);
                                      g.drawImage(-16, -16, t.blue.get(), Color::white());
                                      g.popMatrix();
                                  },
                                  true},
                      PartialCase{"a_moving_mesh_and_line",
                                  [](StillFrameTest& t, GLGraphics& g, int step) {
                                      t.scene(g);
                                      const float s = static_cast<float>(step);
                                      std::vector<MeshRow> rows{{{600 + s, 600}, {640 + s, 600}, 0},
                                                                {{602 + 2 * s, 630}, {642 + 2 * s, 630}, 32},
                                                                {{600, 660}, {640, 660}, 64}};
                                      g.drawImageMesh(t.red.get(), rows, 0, 64, Color::white());
                                      g.drawLine({100, 700}, {300 + 10 * s, 650}, 3, true, Color(250, 250, 250, 255));
                                  },
                                  true},
                      PartialCase{"within_a_screen_scissor",
                                  [](StillFrameTest& t, GLGraphics& g, int step) {
                                      t.scene(g);
                                      g.setScissor(280, 190, 50, 30);
                                      g.enableScissor(true);
                                      g.fillRect(250 + 4 * step, 180, 60, 60, Color(10, 120, 90, 200));
                                      g.enableScissor(false);
                                  },
                                  true},
                      PartialCase{"an_outline_moving",
                                  [](StillFrameTest& t, GLGraphics& g, int step) {
                                      t.scene(g);
                                      g.drawOutline(600 + 5 * step, 100, t.red.get(), Color(255, 255, 0, 255), 3, 0.1f);
                                  },
                                  true},
                      PartialCase{"the_lens_reads_the_frame_so_it_is_whole",
                                  [](StillFrameTest& t, GLGraphics& g, int step) {
                                      t.scene(g, static_cast<float>(step));
                                      g.drawMagnified(330, 215, 60, 2);
                                  },
                                  false},
                      PartialCase{"most_of_the_window_changing_is_whole",
                                  [](StillFrameTest&, GLGraphics& g, int step) {
                                      g.fillRect(0, 0, 1024, 768,
                                                 Color(static_cast<unsigned char>(20 * step), 40, 60, 255));
                                  },
                                  false},
                      PartialCase{"in_a_scaled_layout_with_bars", stepped(3), true,
                                  Letterbox{1024, 768, 1024, 768, 112, 84, 800, 600}}),
    [](const auto& info) { return std::string(info.param.name); });

// A window resized or exposed draws whole, whatever little changed.
TEST_F(StillFrameTest, AResizedWindowIsDrawnWhole) {
    GLGraphics& g = window.graphics();
    g.setSkipStillFrames(true);
    frame([&](GLGraphics& gr) { scene(gr); });
    frame([&](GLGraphics& gr) { scene(gr, 2); });
    EXPECT_GT(g.lastFrameRects(), 0);
    g.setViewport(Letterbox::fit(1024, 768, 1024, 768));
    frame([&](GLGraphics& gr) { scene(gr, 4); });
    EXPECT_EQ(g.lastFrameRects(), 0);
    g.redrawNextFrame();
    frame([&](GLGraphics& gr) { scene(gr, 6); });
    EXPECT_EQ(g.lastFrameRects(), 0);
}

}  // namespace
