/*
 * Checks the pixel and texture helpers without a window: power-of-two texture sizes, the path of a
 * JPEG's alpha companion, the silhouette and intensity-to-alpha filters, pixel access on a
 * software surface, and channel combining between two surfaces. Each test builds small images in
 * memory, sets pixels directly, runs one operation and reads pixels back.
 */
#include "media/GLTexture.h"
#include "media/IntensityAsAlphaImageFilter.h"
#include "media/SDLImageGraphics.h"
#include "media/SDLSurfaceImage.h"
#include "media/SilhouetteImageFilter.h"

#include <gtest/gtest.h>

namespace {

TEST(NextPowerOfTwo, MatchesTheTextureSizesContentWasMadeFor) {
    const int cases[][2] = {{1, 1},      {2, 2},       {3, 4},       {8, 8},      {9, 16},
                            {600, 1024}, {1024, 1024}, {1025, 2048}, {4096, 4096}};
    for (const auto& c : cases) EXPECT_EQ(GLTexture::nextPowerOfTwo(c[0]), c[1]) << c[0];
    // Beyond the listed cases, every size up to 4096 must map to a power of two that is at least n
    // while its half is below n, which makes it the smallest such power; for 600 that is 1024,
    // since 512 < 600.
    for (int n = 1; n <= 4096; ++n) {
        const int p = GLTexture::nextPowerOfTwo(n);
        ASSERT_TRUE(p >= n && p / 2 < n && (p & (p - 1)) == 0) << n;
    }
}

TEST(AlphaCompanion, OnlyJpegsHaveOne) {
    // A companion exists only for a .jpg or .jpeg extension, in any case; it inserts an underscore
    // before the dot and writes the extension in capitals. A dot in a folder name is not taken as
    // the file's extension.
    const char* cases[][2] = {
        {"content/x/pic.jpg", "content/x/pic_.JPG"},
        {"content/x/pic.JPEG", "content/x/pic_.JPEG"},
        {"content/x/pic.png", ""},
        {"content/x.d/pic", ""},
        {"pic.Jpg", "pic_.JPG"},
    };
    for (const auto& c : cases) EXPECT_EQ(GLTexture::alphaCompanionPath(c[0]), c[1]) << c[0];
}

TEST(ImageFilters, SilhouetteWhitensVisiblePixelsOnly) {
    SDLSurfaceImage image(2, 1);
    image.setPixel(0, 0, Color(200, 10, 10, 255));
    image.setPixel(1, 0, Color(30, 40, 50, 0));
    SilhouetteImageFilter().apply(&image);
    EXPECT_EQ(image.getPixel(0, 0), Color(255, 255, 255, 255));
    EXPECT_EQ(image.getPixel(1, 0), Color(30, 40, 50, 0));
}

TEST(ImageFilters, SilhouetteKeepsSoftEdges) {
    SDLSurfaceImage image(1, 1);
    image.setPixel(0, 0, Color(0, 0, 0, 77));
    SilhouetteImageFilter().apply(&image);
    EXPECT_EQ(image.getPixel(0, 0), Color(255, 255, 255, 77));
}

TEST(ImageFilters, IntensityBecomesAlpha) {
    // The expected alphas equal the truncated mean of red, green and blue: (30+60+90)/3 = 60 and
    // (1+1+2)/3 = 1. The incoming alpha plays no part, and the colour always turns white.
    const Color cases[][2] = {
        {Color(30, 60, 90, 255), Color(255, 255, 255, 60)},
        {Color(255, 255, 255, 0), Color(255, 255, 255, 255)},
        {Color(0, 0, 0, 255), Color(255, 255, 255, 0)},
        {Color(1, 1, 2, 255), Color(255, 255, 255, 1)},
    };
    for (const auto& c : cases) {
        SDLSurfaceImage image(1, 1);
        image.setPixel(0, 0, c[0]);
        IntensityAsAlphaImageFilter().apply(&image);
        EXPECT_EQ(image.getPixel(0, 0), c[1]);
    }
}

// (3, 2) is the last pixel of a 4 x 3 surface. Reads outside it report transparent, and the clone
// must carry both the pixels and the size.
TEST(SDLSurfaceImage, PixelsRoundTripAndOutsideReadsTransparent) {
    SDLSurfaceImage image(4, 3);
    image.setPixel(3, 2, Color(1, 2, 3, 4));
    EXPECT_EQ(image.getPixel(3, 2), Color(1, 2, 3, 4));
    EXPECT_TRUE(image.isTransparent(-1, 0));
    EXPECT_TRUE(image.isTransparent(4, 0));
    image.setPixel(10, 10, Color(9, 9, 9, 9));  // ignored, no crash
    std::unique_ptr<Image> copy(image.clone());
    EXPECT_EQ(copy->getPixel(3, 2), Color(1, 2, 3, 4));
    EXPECT_EQ(copy->width(), 4);
}

TEST(SDLImageGraphics, CombineChannelsAddsReplacesAndSubtracts) {
    struct Case {
        bool replace, subtract;
        Color expected;
    };
    // Target (50, 20, 100) with source (100, 90, 200): adding gives 150 and 300, clamped to 255;
    // subtracting gives -50 and -100, clamped to 0.
    const Case cases[] = {
        {false, false, Color(150, 20, 255, 255)},  // added, clamped at 255
        {true, false, Color(100, 20, 200, 255)},   // replaced
        {false, true, Color(0, 20, 0, 255)},       // subtracted, clamped at 0
    };
    for (const Case& c : cases) {
        SDLSurfaceImage target(2, 2);
        SDLSurfaceImage source(2, 2);
        target.getGraphics()->fillRect(0, 0, 2, 2, Color(50, 20, 100, 255));
        source.getGraphics()->fillRect(0, 0, 2, 2, Color(100, 90, 200, 10));
        // Red and blue only: green and alpha stay.
        target.getGraphics()->combineChannels(0, 0, &source, Rect(0, 0, 2, 2), true, false, true, false, c.replace,
                                              c.subtract);
        // The whole 2 x 2 target was filled, so any pixel shows the result.
        EXPECT_EQ(target.getPixel(1, 1), c.expected);
    }
}

TEST(SDLImageGraphics, CombineChannelsClipsNegativeOffsets) {
    SDLSurfaceImage target(4, 4);
    SDLSurfaceImage source(4, 4);
    source.setPixel(2, 2, Color(255, 0, 0, 255));
    // At offset (-2, -2), source (2, 2) lands on target (0, 0). Target (3, 3) would need source
    // (5, 5), which lies outside, so it keeps a new surface's (0, 0, 0, 0).
    target.getGraphics()->combineChannels(-2, -2, &source, Rect(0, 0, 4, 4), true, true, true, true, true, false);
    EXPECT_EQ(target.getPixel(0, 0), Color(255, 0, 0, 255));
    EXPECT_EQ(target.getPixel(3, 3), Color(0, 0, 0, 0));
}

}  // namespace
