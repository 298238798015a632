/*
 * Drives the GL renderer through a test window and reads pixels back. It covers tinting, the state
 * left between draws, non-power-of-two textures, companion alpha masks for JPEG pictures,
 * placeholders, stencil outlines, scissor clipping with and without a letterbox, strip frames,
 * reload, and transforms. SetUp stops when no GL window exists and otherwise calls window.begin()
 * before any drawing. A test that draws twice calls begin() again in between. Pictures are written
 * with SDL_image into a temporary directory read by a ContentResolver, and the resolver's cache is
 * cleared after each write so the new file is found.
 */
#include "media/GLTexture.h"
#include "media/ImageGraphics.h"
#include "media/SDLSurfaceImage.h"
#include "platform/ContentResolver.h"
#include "support/GlTestWindow.h"
#include "support/TestSupport.h"

#include <SDL_image.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

namespace {

// Pixels read back after linear filtering and blending: allow a step or two.
void expectNear(Color actual, Color expected, int tolerance, const std::string& where) {
    // Red, green and blue are each checked on their own within the tolerance; alpha is not
    // compared.
    EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
}

// Returns an image of the given size filled entirely with one colour; the caller owns it.
std::unique_ptr<SDLSurfaceImage> filledImage(int w, int h, Color color) {
    auto image = std::make_unique<SDLSurfaceImage>(w, h);
    image->getGraphics()->fillRect(0, 0, w, h, color);
    return image;
}

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.ok()) << "needs an X display with OpenGL (run under xvfb-run)";
        window.begin();
    }
    GlTestWindow window;
    TempDir dir;
    // Declared after dir, so the directory's path exists when the resolver is constructed.
    ContentResolver content{dir.path()};
};

TEST_F(RendererTest, ColourMultipliesTheTexture) {
    GLTexture white(filledImage(16, 16, Color::white()), nullptr);
    // A white texture tinted white at alpha 128 over black reads back as about 128 in each
    // channel. The second quad, tinted red on white, keeps only red.
    window.graphics().drawImage(10, 10, &white, Color(255, 255, 255, 128));
    window.graphics().drawImage(40, 10, &white, Color(255, 0, 0, 255));
    expectNear(window.pixel(18, 18), Color(128, 128, 128), 2, "half alpha over black");
    expectNear(window.pixel(48, 18), Color(255, 0, 0), 1, "tinted red");
    // The first quad covers x 10 to 25, and the second starts at 40, so x 30 touches neither.
    expectNear(window.pixel(30, 18), Color(0, 0, 0), 0, "between the quads");
}

TEST_F(RendererTest, UntexturedThenTexturedDrawingStillTextures) {
    GLTexture green(filledImage(8, 8, Color(0, 255, 0, 255)), nullptr);
    // An untextured fill comes first, so the textured draw after it must switch the renderer back
    // to texturing.
    window.graphics().fillRect(0, 0, 4, 4, Color(0, 0, 255, 255));
    window.graphics().drawImage(20, 20, &green, Color::white());
    expectNear(window.pixel(2, 2), Color(0, 0, 255), 0, "rectangle");
    expectNear(window.pixel(24, 24), Color(0, 255, 0), 1, "texture after an untextured fill");
}

TEST_F(RendererTest, NonPowerOfTwoPictureKeepsItsOwnSize) {
    std::unique_ptr<SDLSurfaceImage> picture(filledImage(600, 300, Color(200, 100, 50, 255)));
    const std::string path = dir.path() + "/content/pic.png";
    dir.write("content/pic.png", "");
    // dir.write creates the file first, and IMG_SavePNG then replaces it at the same path.
    ASSERT_EQ(IMG_SavePNG(picture->surface(), path.c_str()), 0);
    content.clearCache();
    GLTexture texture(content, "content/pic.png", nullptr);
    EXPECT_FALSE(texture.isPlaceholder());
    EXPECT_EQ(texture.imageWidth(), 600);
    EXPECT_EQ(texture.imageHeight(), 300);
    // The GL texture is padded to the next powers of two: 600 becomes 1024 and 300 becomes 512.
    // Drawing still covers only the 600 by 300 picture.
    EXPECT_EQ(texture.textureWidth(), 1024);
    EXPECT_EQ(texture.textureHeight(), 512);
    window.graphics().drawImage(0, 0, &texture, Color::white());
    expectNear(window.pixel(1, 1), Color(200, 100, 50), 1, "inside");
    expectNear(window.pixel(598, 298), Color(200, 100, 50), 1, "last pixel");
    // x 602 and y 302 lie just past the 600 by 300 picture, so they stay black.
    expectNear(window.pixel(602, 150), Color(0, 0, 0), 0, "right of the picture");
    expectNear(window.pixel(300, 302), Color(0, 0, 0), 0, "below the picture");
}

TEST_F(RendererTest, JpegTakesItsAlphaFromTheCompanion) {
    std::unique_ptr<SDLSurfaceImage> picture(filledImage(96, 32, Color(255, 255, 255, 255)));
    std::unique_ptr<SDLSurfaceImage> mask(filledImage(96, 32, Color(0, 0, 0, 255)));
    // The mask has three 32-pixel columns: black at x 0 to 31, white at 32 to 63, and mid grey at
    // 64 to 95.
    mask->getGraphics()->fillRect(32, 0, 32, 32, Color(255, 255, 255, 255));
    mask->getGraphics()->fillRect(64, 0, 32, 32, Color(128, 128, 128, 255));
    dir.write("content/x/pic.jpg", "");
    ASSERT_EQ(IMG_SaveJPG(picture->surface(), (dir.path() + "/content/x/pic.jpg").c_str(), 100), 0);
    // The companion sits beside pic.jpg as pic_.JPG, with an upper-case extension.
    ASSERT_EQ(IMG_SaveJPG(mask->surface(), (dir.path() + "/content/x/pic_.JPG").c_str(), 100), 0);
    content.clearCache();
    GLTexture texture(content, "content/x/pic.jpg", nullptr);
    SDLSurfaceImage* kept = texture.getImage();
    // Each alpha follows the mask's grey level: black gives 0, white gives 255, and grey 128 gives
    // 128. JPEG loss is allowed for by the tolerance of 2.
    EXPECT_NEAR(kept->getPixel(16, 16).a, 0, 2) << "black: transparent";
    EXPECT_NEAR(kept->getPixel(48, 16).a, 255, 2) << "white: opaque";
    EXPECT_NEAR(kept->getPixel(80, 16).a, 128, 2) << "mid grey: half";
    window.graphics().drawImage(0, 0, &texture, Color::white());
    // Drawn white over black, each column reads back as its alpha, which is why the half part
    // reads about 128.
    expectNear(window.pixel(16, 16), Color(0, 0, 0), 2, "transparent part shows the black below");
    expectNear(window.pixel(48, 16), Color(255, 255, 255), 2, "opaque part");
    expectNear(window.pixel(80, 16), Color(128, 128, 128), 3, "half part");
}

TEST_F(RendererTest, PngNeverLooksForACompanion) {
    std::unique_ptr<SDLSurfaceImage> picture(filledImage(8, 8, Color(10, 20, 30, 255)));
    std::unique_ptr<SDLSurfaceImage> mask(filledImage(8, 8, Color(0, 0, 0, 255)));
    dir.write("content/p.png", "");
    ASSERT_EQ(IMG_SavePNG(picture->surface(), (dir.path() + "/content/p.png").c_str()), 0);
    // A black companion is written beside the PNG, yet alpha stays 255 at (4, 4).
    ASSERT_EQ(IMG_SavePNG(mask->surface(), (dir.path() + "/content/p_.PNG").c_str()), 0);
    content.clearCache();
    GLTexture texture(content, "content/p.png", nullptr);
    EXPECT_EQ(texture.getImage()->getPixel(4, 4).a, 255);
}

TEST_F(RendererTest, MissingPictureGivesAVisiblePlaceholder) {
    // A missing file yields a placeholder with a nonzero size rather than an empty texture.
    GLTexture texture(content, "content/nowhere/missing.jpg", nullptr);
    EXPECT_TRUE(texture.isPlaceholder());
    EXPECT_GT(texture.imageWidth(), 0);
    window.graphics().drawImage(0, 0, &texture, Color::white());
    const Color a = window.pixel(4, 4);
    const Color b = window.pixel(20, 4);
    // Pixels 16 apart on the same row must differ.
    EXPECT_NE(a, b) << "a checker pattern, not a flat fill";
}

TEST_F(RendererTest, OutlineIsABandAroundTheOpaqueShape) {
    // A 10 x 10 opaque square in a 32 x 32 texture with transparent margins.
    auto image = std::make_unique<SDLSurfaceImage>(10, 10);
    image->getGraphics()->fillRect(0, 0, 10, 10, Color::white());
    GLTexture square(std::move(image), nullptr);
    // Below, x 98 and 99 are outside the left edge and 100 and 101 inside it. On the right, 108
    // and 109 are inside the last column (109) and 110 and 111 outside it. The interior from 102
    // to 107 keeps the black background.
    window.graphics().drawOutline(100, 100, &square, Color(255, 0, 0, 255), 2, 0.5f);
    // Middle row: red from 2 outside to 2 inside each edge, untouched elsewhere.
    struct Case {
        int x;
        bool red;
    };
    const Case row[] = {{96, false},  {97, false},  {98, true},   {99, true},  {100, true}, {101, true},
                        {102, false}, {105, false}, {107, false}, {108, true}, {111, true}, {112, false}};
    for (const Case& c : row)
        expectNear(window.pixel(c.x, 105), c.red ? Color(255, 0, 0) : Color(0, 0, 0), 0, "x " + std::to_string(c.x));
    // The same band applies vertically, so row 98 is red and row 97 is not.
    expectNear(window.pixel(105, 98), Color(255, 0, 0), 0, "top band");
    expectNear(window.pixel(105, 97), Color(0, 0, 0), 0, "above the band");
    // The outline leaves the stencil test off for what follows.
    window.graphics().fillRect(0, 0, 10, 10, Color(0, 255, 0, 255));
    expectNear(window.pixel(5, 5), Color(0, 255, 0), 0, "drawing after an outline");
}

TEST_F(RendererTest, ScissorClipsInLayoutCoordinates) {
    // Layout pixels 0 to 99 across and 0 to 49 down stay inside, so (100, 49) and (99, 50) fall
    // just outside.
    window.graphics().setScissor(0, 0, 100, 50);
    window.graphics().enableScissor(true);
    window.graphics().fillRect(0, 0, 1024, 768, Color::white());
    // The scissor is turned off before reading back, so readback does not depend on it.
    window.graphics().enableScissor(false);
    expectNear(window.pixel(99, 49), Color(255, 255, 255), 0, "inside");
    expectNear(window.pixel(100, 49), Color(0, 0, 0), 0, "right of it");
    expectNear(window.pixel(99, 50), Color(0, 0, 0), 0, "below it");
}

// A layout scaled by a half into a 512 x 600 window (bars above and below),
// laid on the bottom-left of the real frame buffer: GL rows count from the bottom.
TEST_F(RendererTest, ScissorFollowsTheLetterbox) {
    const Letterbox box = Letterbox::fit(1024, 768, 512, 600);
    ASSERT_EQ(box.y, 108);
    // 1024 by 768 fitted into 512 by 600 scales by a half to 512 by 384. That leaves (600 − 384) /
    // 2 = 108 rows of bar above.
    ASSERT_EQ(box.height, 384);
    window.graphics().setViewport(box);
    window.graphics().setScissor(0, 0, 100, 50);
    window.graphics().enableScissor(true);
    window.graphics().fillRect(0, 0, 1024, 768, Color::white());
    window.graphics().enableScissor(false);
    // Reads straight from GL, where row 0 is the bottom row of the frame buffer.
    auto glPixel = [](int x, int row) {
        unsigned char rgba[4] = {0, 0, 0, 0};
        glReadPixels(x, row, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return Color(rgba[0], rgba[1], rgba[2]);
    };
    // Layout (0..100, 0..50) is window (0..50, 108..133), GL rows 467..491.
    EXPECT_EQ(glPixel(10, 480), Color(255, 255, 255));
    EXPECT_EQ(glPixel(49, 467), Color(255, 255, 255));
    EXPECT_EQ(glPixel(50, 480), Color(0, 0, 0)) << "right of the scaled scissor";
    EXPECT_EQ(glPixel(10, 466), Color(0, 0, 0)) << "below it";
    EXPECT_EQ(glPixel(10, 492), Color(0, 0, 0)) << "in the bar above the layout";
    // Restores a full-size viewport so the letterbox does not outlast the test.
    window.graphics().setViewport(Letterbox::fit(1024, 768, 1024, 768));
}

TEST_F(RendererTest, StripFrameIsOnePixelNarrowerThanItsShare) {
    // Four 100-pixel frames, each its own colour.
    auto strip = std::make_unique<SDLSurfaceImage>(400, 10);
    const Color colours[] = {Color(255, 0, 0), Color(0, 255, 0), Color(0, 0, 255), Color(255, 255, 0)};
    for (int i = 0; i < 4; ++i) strip->getGraphics()->fillRect(i * 100, 0, 100, 10, colours[i]);
    GLTexture texture(std::move(strip), nullptr);
    // Frame 1 of a four-frame strip starts at texture x 100 and is drawn 99 pixels wide, so window
    // x 0 to 98 shows green and x 99 stays black.
    window.graphics().drawImageFrameH(0, 0, 4, 1, &texture, Color::white());
    expectNear(window.pixel(0, 4), colours[1], 2, "first column of frame 1");
    expectNear(window.pixel(98, 4), colours[1], 2, "last column drawn");
    expectNear(window.pixel(99, 4), Color(0, 0, 0), 0, "99 pixels wide");
    window.graphics().drawImageFrameV(200, 200, 1, 0, &texture, Color::white());
    // With one frame the whole picture is drawn, so x 250 maps to texture x 50, which is in the
    // red quarter.
    expectNear(window.pixel(250, 204), colours[0], 2, "a one-frame vertical strip is the picture");
}

TEST_F(RendererTest, UnloadThenReloadDrawsTheSamePicture) {
    std::unique_ptr<SDLSurfaceImage> picture(filledImage(20, 20, Color(255, 255, 255, 255)));
    std::unique_ptr<SDLSurfaceImage> mask(filledImage(20, 20, Color(128, 128, 128, 255)));
    dir.write("content/r.jpg", "");
    ASSERT_EQ(IMG_SaveJPG(picture->surface(), (dir.path() + "/content/r.jpg").c_str(), 100), 0);
    ASSERT_EQ(IMG_SaveJPG(mask->surface(), (dir.path() + "/content/r_.JPG").c_str(), 100), 0);
    content.clearCache();
    // A white JPEG with a mid-grey companion draws over black as about 128 grey.
    GLTexture texture(content, "content/r.jpg", nullptr);
    window.graphics().drawImage(0, 0, &texture, Color::white());
    const Color before = window.pixel(10, 10);
    texture.unload();
    texture.reload();
    // Starts a new frame before drawing the reloaded texture at the same place.
    window.begin();
    window.graphics().drawImage(0, 0, &texture, Color::white());
    EXPECT_EQ(window.pixel(10, 10), before);
    // The reloaded texture must still read the companion's alpha, not just the JPEG.
    expectNear(before, Color(128, 128, 128), 3, "companion alpha survives a reload");
}

TEST_F(RendererTest, TransformsMoveWhatIsDrawn) {
    window.graphics().pushMatrix();
    // Translate then scale maps the 10 by 10 rectangle to x 300 to 319 and y 200 to 219. So (318,
    // 218) is blue and (321, 221) is past it.
    window.graphics().translate(300, 200);
    window.graphics().scale(2, 2);
    window.graphics().fillRect(0, 0, 10, 10, Color(0, 0, 255, 255));
    // popMatrix drops the transform, so the triangle is drawn at its own coordinates.
    window.graphics().popMatrix();
    window.graphics().fillTriangle({0, 700}, {40, 700}, {0, 740}, Color(255, 0, 255, 255));
    expectNear(window.pixel(318, 218), Color(0, 0, 255), 0, "scaled rectangle");
    expectNear(window.pixel(321, 221), Color(0, 0, 0), 0, "beyond it");
    expectNear(window.pixel(5, 705), Color(255, 0, 255), 0, "triangle");
}

}  // namespace
