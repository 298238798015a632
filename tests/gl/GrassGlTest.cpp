#include "media/GLTexture.h"
#include "menus/AnimatedGrass.h"
#include "platform/Letterbox.h"
#include "support/GeneratedPack.h"
#include "support/GlTestWindow.h"

#include <SDL_opengl.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The main menu's grass in a window of any size and in any sway state: drawn
// over a flat colour, no row of it may stand out from the rows beside it (gaps
// between strips, rows of dashes), and at 1024 x 768 it looks as the strips did.

namespace {

const Color BACKGROUND(200, 40, 160, 255);  // where a gap shows

// A tuft as the main menu places it.
struct Tuft {
    const char* picture;
    int x, y;
    bool bend;
    float a, b;  // wave factors, or bend and its limit
};

const Tuft WAVING{"content/gui/menus/main/Grass05.jpg", 370, 550, false, 3, 6};
const Tuft BENDING{"content/gui/menus/main/Grass03.jpg", 700, 660, true, -0.00001f, 0.000006f};

// The grey levels of a window area, row by row.
struct Area {
    int width = 0, height = 0;
    std::vector<float> grey;
    float at(int x, int y) const { return grey[static_cast<std::size_t>(y) * width + x]; }
};

class GrassGl : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window.ok()) << "needs an X display with OpenGL (run under xvfb-run)"; }

    std::unique_ptr<AnimatedGrass> grow(const Tuft& tuft, int frames) {
        texture = std::make_unique<GLTexture>(pack.resolver(), tuft.picture, nullptr);
        auto grass = std::make_unique<AnimatedGrass>(texture.get(), tuft.x, tuft.y, 1, tuft.bend);
        if (tuft.bend) grass->setBend(tuft.a, tuft.b, 0.00000005f);
        else grass->setWaveFactors(tuft.a, tuft.b);
        for (int i = 0; i < frames; ++i) grass->update(16, nullptr);
        return grass;
    }

    // The layout scaled as a window of windowW x windowH scales it, moved by
    // whole pixels so the tuft lands in the test window: sampling is the same.
    // `strips` draws the tuft as separate one-pixel strips, as it once was.
    Area draw(AnimatedGrass& grass, const Tuft& tuft, int windowW, int windowH, bool strips) {
        Letterbox box = Letterbox::fit(1024, 768, windowW, windowH);
        const float s = box.scale();
        const int margin = 80;  // the sway reaches 64 pixels either side
        box.x = 10 - static_cast<int>(std::floor((tuft.x - margin) * s));
        box.y = 10 - static_cast<int>(std::floor(tuft.y * s));
        box.windowHeight = 768;
        window.begin();
        window.graphics().setViewport(box);
        window.graphics().fillRect(0, 0, 1024, 768, BACKGROUND);
        window.graphics().pushMatrix();
        window.graphics().translate(static_cast<float>(tuft.x), static_cast<float>(tuft.y));
        if (strips) {
            for (int i = 0; i < grass.stripCount(); ++i) {
                const auto c = grass.movedCorners(i);
                const auto top = static_cast<float>(i);
                window.graphics().drawImageQuad(texture.get(), c[0], c[1], c[2], c[3],
                                                Rect(0, top, static_cast<float>(texture->imageWidth()), top + 1),
                                                Color::white());
            }
        } else {
            grass.draw(&window.graphics(), nullptr);
        }
        window.graphics().popMatrix();
        const std::vector<Color> shot = window.pixels();
        window.graphics().setViewport(Letterbox::fit(1024, 768, 1024, 768));
        lastShot = shot;
        // Whole rows inside the picture's height, the sway's reach either side.
        Area area;
        const int left = std::max(0, box.x + static_cast<int>(std::ceil((tuft.x - margin) * s)));
        const int right = std::min(1024, box.x + static_cast<int>((tuft.x + texture->imageWidth() + margin) * s));
        const int top = box.y + static_cast<int>(std::ceil(tuft.y * s)) + 1;
        const int bottom = std::min(768, box.y + static_cast<int>((tuft.y + texture->imageHeight()) * s) - 1);
        area.width = right - left;
        area.height = bottom - top;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const Color c = shot[static_cast<std::size_t>(y) * 1024 + x];
                area.grey.push_back((c.r + c.g + c.b) / 3.0f);
            }
        return area;
    }

    void keep(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(SEEKWISE_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        window.savePng((folder / (name + ".png")).string());
    }

    GlTestWindow window;
    GeneratedPack pack;
    std::unique_ptr<GLTexture> texture;
    std::vector<Color> lastShot;
};

// The mean grey difference between each row and the next: separate strips
// sheared by the two waves leave the rows of a scaled window sampling them
// at different heights, so each row is shifted its own way.
std::vector<float> rowSteps(const Area& area) {
    std::vector<float> steps;
    for (int y = 0; y + 1 < area.height; ++y) {
        float sum = 0;
        for (int x = 0; x < area.width; ++x) sum += std::fabs(area.at(x, y) - area.at(x, y + 1));
        steps.push_back(sum / static_cast<float>(area.width));
    }
    return steps;
}

struct Size {
    int w, h;
};

const Size SIZES[] = {{800, 600}, {1280, 1024}, {1920, 1080}, {1100, 620}, {1024, 768}};

// Sway states: just shown, and after a minute and an hour of frames on top,
// when the two waves through a tuft have drifted apart.
const int FRAMES[] = {0, 3600, 216000};

TEST_F(GrassGl, NoRowStandsOutAtAnyWindowSizeInAnySwayState) {
    for (const Tuft& tuft : {WAVING, BENDING})
        for (const int frames : FRAMES) {
            auto grass = grow(tuft, frames);
            for (const Size& size : SIZES) {
                const Area area = draw(*grass, tuft, size.w, size.h, false);
                ASSERT_GT(area.height, 40);
                const std::vector<float> steps = rowSteps(area);
                const auto sharpest = std::max_element(steps.begin(), steps.end());
                const std::string name = std::string(tuft.bend ? "bending" : "waving") + " after " +
                                         std::to_string(frames) + " frames at " + std::to_string(size.w) + "x" +
                                         std::to_string(size.h);
                // Whole grass changes by under 5 grey levels a row on average; rows
                // of dashes over the background by 14 to 34.
                EXPECT_LT(*sharpest, 8.0f) << name << ": row " << (sharpest - steps.begin())
                                           << " differs from the next by " << *sharpest << " grey levels on average";
                if (frames == FRAMES[2]) {
                    char file[64];
                    std::snprintf(file, sizeof file, "grass-%s-%dx%d", tuft.bend ? "bending" : "waving", size.w,
                                  size.h);
                    keep(file);
                }
            }
        }
}

// At the layout's own size each window row samples the middle of one strip:
// the mesh follows those middles, so it draws the same picture.
TEST_F(GrassGl, AtTheLayoutSizeItLooksAsTheStripsDid) {
    for (const Tuft& tuft : {WAVING, BENDING})
        for (const int frames : FRAMES) {
            auto grass = grow(tuft, frames);
            const Area strips = draw(*grass, tuft, 1024, 768, true);
            const Area mesh = draw(*grass, tuft, 1024, 768, false);
            ASSERT_EQ(strips.grey.size(), mesh.grey.size());
            double total = 0;
            float worstRow = 0;
            for (int y = 0; y < mesh.height; ++y) {
                double row = 0;
                for (int x = 0; x < mesh.width; ++x) row += std::fabs(mesh.at(x, y) - strips.at(x, y));
                total += row;
                worstRow = std::max(worstRow, static_cast<float>(row / mesh.width));
            }
            const double mean = total / static_cast<double>(mesh.grey.size());
            const std::string name = std::string(tuft.bend ? "bending" : "waving") + " after " + std::to_string(frames);
            EXPECT_LE(mean, 2.0) << name << ": grey levels on average";
            EXPECT_LE(worstRow, 4.0f) << name << ": a row that differs is a seam";
        }
}

}  // namespace
