#include "gl/GlScreenTest.h"
#include "media/GLTexture.h"
#include "media/SDLSurfaceImage.h"
#include "menus/BranchWidget.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class BranchDrawGlTest : public GlScreenTest {};

// Each leaf lands where turning it about its centre and scaling it from its
// turned corner through the GL matrix puts it: drawn both ways, the pictures
// agree but for a few edge pixels.
TEST_F(BranchDrawGlTest, LeavesLandWhereTheMatrixWouldPutThem) {
    // A bar with a marked end, so a turn the wrong way shows.
    const std::string path = picture("content/tree/Leaf.bmp", 40, 12, Color(255, 0, 0));
    GLTexture leaf(resolver(), path, nullptr);
    for (int y = 0; y < 12; ++y)
        for (int x = 30; x < 40; ++x) leaf.getImage()->setPixel(x, y, Color(0, 255, 0, 255));
    leaf.reload();
    const std::vector<BranchPoint> points{{150, 150}, {400, 200}, {650, 180}, {200, 500}, {500, 550}, {800, 450}};
    for (unsigned seed : {3u, 11u, 97u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::srand(seed);
        BranchWidget branch({&leaf}, points, 1.0f);
        // The same draws the widget made for its turns and sizes.
        std::srand(seed);
        int angles[BranchWidget::TURNS];
        float scales[BranchWidget::TURNS];
        for (int i = 0; i < BranchWidget::TURNS; ++i) {
            angles[i] = std::rand() % 360;
            scales[i] = static_cast<float>(20 + std::rand() % 80) * 0.01f;
        }
        // Bigger than life, so each leaf covers many pixels.
        window.begin();
        window.graphics().scale(3, 3);
        window.graphics().translate(-100, -100);
        branch.draw(&window.graphics(), nullptr);
        const std::vector<Color> drawn = window.pixels();
        window.begin();
        window.graphics().scale(3, 3);
        window.graphics().translate(-100, -100);
        for (std::size_t i = 0; i < points.size(); ++i) {
            GLGraphics& g = window.graphics();
            g.pushMatrix();
            g.translate(static_cast<float>(points[i].x), static_cast<float>(points[i].y));
            g.rotate(static_cast<float>(angles[i]), 0, 0, 1);
            g.translate(-20, -6);
            g.scale(scales[i], scales[i]);
            g.drawImage(0, 0, &leaf, Color::white());
            g.popMatrix();
        }
        const std::vector<Color> expected = window.pixels();
        ASSERT_EQ(drawn.size(), expected.size());
        int lit = 0, differ = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (expected[i].r > 128 || expected[i].g > 128) ++lit;
            if (std::abs(drawn[i].r - expected[i].r) > 64 || std::abs(drawn[i].g - expected[i].g) > 64) ++differ;
        }
        EXPECT_GT(lit, 2000) << "the leaves are on screen";
        EXPECT_LT(differ, lit / 50) << differ << " of " << lit << " pixels differ";
    }
}

}  // namespace
