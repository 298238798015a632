// Pictures decoded ahead on worker threads come out exactly as decoded one by
// one on the asking thread: the same pixels for the same path, and the same
// error and warning lines, naming the same files, in the same order, however
// the workers and the taker interleave.
#include "media/PictureDecoder.h"
#include "media/PicturePrefetch.h"
#include "media/SDLSurfaceImage.h"
#include "platform/ContentResolver.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What a texture would get: the picture's size, its padded pixels, and the
// lines logged when it was reported.
struct Outcome {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    std::string lines;
    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(PreparedPicture prepared) {
    Outcome outcome;
    testing::internal::CaptureStderr();
    prepared.report();
    outcome.lines = testing::internal::GetCapturedStderr();
    if (SDL_Surface* padded = prepared.release()) {
        outcome.width = prepared.width();
        outcome.height = prepared.height();
        const auto* bytes = static_cast<const unsigned char*>(padded->pixels);
        for (int y = 0; y < padded->h; ++y)
            outcome.pixels.insert(outcome.pixels.end(), bytes + y * padded->pitch,
                                  bytes + y * padded->pitch + padded->w * 4);
        SDL_FreeSurface(padded);
    }
    return outcome;
}

Outcome decodedHere(const ContentResolver& content, const std::string& path) {
    return outcomeOf(PreparedPicture::make(PictureSource::locate(content, path)));
}

class PicturePrefetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Forty pictures, each of its own size and colour, so a mix-up shows.
        for (int i = 0; i < 40; ++i) {
            SDLSurfaceImage picture(5 + i, 3 + i % 7);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(x, y, Color(i * 6, 255 - i, (x * 31 + y) % 256, 40 + i * 5));
            const std::string path = dir.write("content/pics/p" + std::to_string(i) + ".png", "");
            EXPECT_EQ(IMG_SavePNG(picture.surface(), path.c_str()), 0);
            good.push_back("content/pics/p" + std::to_string(i) + ".png");
        }
        jpeg("masked", 24, 16, 24, 16);  // alpha from its companion
        jpeg("odd", 24, 16, 12, 16);     // companion of another size: a warning
        dir.write("content/pics/broken.png", "this is not a picture at all");
        dir.write("content/pics/cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        content.clearCache();
        // The bad ones among the good ones, as a damaged scene has them.
        paths = good;
        paths.insert(paths.begin() + 3, "content/pics/masked.jpg");
        paths.insert(paths.begin() + 7, "content/pics/broken.png");
        paths.insert(paths.begin() + 8, "content/pics/odd.jpg");
        paths.insert(paths.begin() + 15, "content/pics/missing.png");
        paths.insert(paths.begin() + 20, "content/pics/cut.png");
        paths.insert(paths.begin() + 30, "content/../../outside.png");
    }
    void TearDown() override { PicturePrefetch::setWorkers(2); }
    void jpeg(const std::string& name, int w, int h, int maskW, int maskH) {
        SDLSurfaceImage picture(w, h), mask(maskW, maskH);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) picture.setPixel(x, y, Color(200, 40, 90, 255));
        for (int y = 0; y < maskH; ++y)
            for (int x = 0; x < maskW; ++x) mask.setPixel(x, y, x < maskW / 2 ? Color(255, 255, 255) : Color(0, 0, 0));
        const std::string path = dir.write("content/pics/" + name + ".jpg", "");
        EXPECT_EQ(IMG_SaveJPG(picture.surface(), path.c_str(), 100), 0);
        EXPECT_EQ(IMG_SaveJPG(mask.surface(), (dir.path() + "/content/pics/" + name + "_.JPG").c_str(), 100), 0);
    }
    std::vector<Outcome> oneByOne() {
        std::vector<Outcome> outcomes;
        for (const std::string& path : paths) outcomes.push_back(decodedHere(content, path));
        return outcomes;
    }

    TempDir dir;
    ContentResolver content{dir.path()};
    std::vector<std::string> good;
    std::vector<std::string> paths;
};

TEST_F(PicturePrefetchTest, TheBatchGivesEveryPictureAndLineAsDecodingEachInTurnDoes) {
    const std::vector<Outcome> expected = oneByOne();
    // The fixture is what it claims: pictures, an alpha mask, and one line
    // naming each bad file.
    ASSERT_EQ(expected[0].width, 5);
    ASSERT_FALSE(expected[0].pixels.empty());
    EXPECT_GT(expected[3].pixels[3], 240);                // left half opaque
    EXPECT_LT(expected[3].pixels[(24 - 1) * 4 + 3], 15);  // right half clear
    EXPECT_NE(expected[7].lines.find("content/pics/broken.png: "), std::string::npos);
    EXPECT_NE(expected[8].lines.find("content/pics/odd_.JPG: "), std::string::npos);
    EXPECT_NE(expected[15].lines.find("content/pics/missing.png: "), std::string::npos);
    EXPECT_NE(expected[20].lines.find("content/pics/cut.png: "), std::string::npos);
    EXPECT_NE(expected[30].lines.find("leaves the content folder"), std::string::npos);

    for (int workers : {1, 2, 3}) {
        SCOPED_TRACE("workers " + std::to_string(workers));
        PicturePrefetch::setWorkers(workers);
        // Several rounds: the taker meets workers at different points each time.
        for (int round = 0; round < 8; ++round) {
            PicturePrefetch batch(content, paths);
            std::vector<Outcome> got;
            for (const std::string& path : paths) {
                std::optional<PreparedPicture> taken = PicturePrefetch::take(path);
                ASSERT_TRUE(taken.has_value()) << path;
                got.push_back(outcomeOf(std::move(*taken)));
            }
            ASSERT_EQ(got.size(), expected.size());
            for (std::size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(got[i] == expected[i]) << paths[i];
        }
    }
}

TEST_F(PicturePrefetchTest, TakenOutOfOrderEachPathStillGetsItsOwnPicture) {
    const std::vector<Outcome> expected = oneByOne();
    std::vector<std::size_t> order(paths.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = order.size() - 1 - i;
    // Last first: the taker decodes what no worker has begun.
    PicturePrefetch batch(content, paths);
    for (std::size_t i : order) {
        std::optional<PreparedPicture> taken = PicturePrefetch::take(paths[i]);
        ASSERT_TRUE(taken.has_value()) << paths[i];
        EXPECT_TRUE(outcomeOf(std::move(*taken)) == expected[i]) << paths[i];
    }
    // Once taken, a path is decoded by its next user, and a path the batch
    // never had is not found in it.
    EXPECT_FALSE(PicturePrefetch::take(paths[0]).has_value());
    EXPECT_FALSE(PicturePrefetch::take("content/pics/p999.png").has_value());
}

TEST_F(PicturePrefetchTest, ABatchLeftHalfTakenStopsAndLeavesNoBatchBehind) {
    for (int round = 0; round < 8; ++round) {
        PicturePrefetch batch(content, paths);
        for (std::size_t i = 0; i < static_cast<std::size_t>(round); ++i) ASSERT_TRUE(PicturePrefetch::take(paths[i]));
    }
    EXPECT_FALSE(PicturePrefetch::take(paths[0]).has_value());
    // A batch made inside another is the one asked while it lasts.
    PicturePrefetch outer(content, {good[0]});
    {
        PicturePrefetch inner(content, {good[1]});
        EXPECT_FALSE(PicturePrefetch::take(good[0]).has_value());
        EXPECT_TRUE(PicturePrefetch::take(good[1]).has_value());
    }
    EXPECT_TRUE(PicturePrefetch::take(good[0]).has_value());
}

TEST_F(PicturePrefetchTest, APictureWantedAsDecodedComesAsTheDecoderGivesIt) {
    // A one-channel page, as font pages are saved: it must stay one channel.
    SDL_Surface* grey = SDL_CreateRGBSurfaceWithFormat(0, 12, 5, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_NE(grey, nullptr);
    SDL_Color ramp[256];
    for (int i = 0; i < 256; ++i) ramp[i] = {Uint8(i), Uint8(i), Uint8(i), 255};
    SDL_SetPaletteColors(grey->format->palette, ramp, 0, 256);
    for (int y = 0; y < grey->h; ++y)
        for (int x = 0; x < grey->w; ++x) static_cast<Uint8*>(grey->pixels)[y * grey->pitch + x] = Uint8(x * 20 + y);
    const std::string page = dir.write("content/fonts/Page_0.png", "");
    ASSERT_EQ(IMG_SavePNG(grey, page.c_str()), 0);
    SDL_FreeSurface(grey);
    content.clearCache();

    std::string line;
    SDL_Surface* direct = PictureDecoder::decode(page, "content/fonts/Page_0.png", 8192, line);
    ASSERT_NE(direct, nullptr) << line;
    PicturePrefetch batch(content,
                          std::vector<PicturePrefetch::Wanted>{{"content/fonts/Page_0.png", true}, {good[0], false}});
    // Asked for as the other kind, neither is given.
    EXPECT_FALSE(PicturePrefetch::take("content/fonts/Page_0.png", false).has_value());
    EXPECT_FALSE(PicturePrefetch::take(good[0], true).has_value());
    std::optional<PreparedPicture> taken = PicturePrefetch::take("content/fonts/Page_0.png", true);
    ASSERT_TRUE(taken.has_value());
    SDL_Surface* ahead = taken->release();
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->format->format, direct->format->format);
    EXPECT_EQ(ahead->format->BitsPerPixel, 8);
    ASSERT_EQ(ahead->w, direct->w);
    ASSERT_EQ(ahead->h, direct->h);
    for (int y = 0; y < ahead->h; ++y)
        EXPECT_EQ(std::memcmp(static_cast<Uint8*>(ahead->pixels) + y * ahead->pitch,
                              static_cast<Uint8*>(direct->pixels) + y * direct->pitch, ahead->w),
                  0);
    SDL_FreeSurface(ahead);
    SDL_FreeSurface(direct);
    EXPECT_TRUE(PicturePrefetch::take(good[0], false).has_value());
}

TEST_F(PicturePrefetchTest, WithoutWorkersTheBatchHoldsNothing) {
    PicturePrefetch::setWorkers(0);
    PicturePrefetch batch(content, paths);
    EXPECT_FALSE(PicturePrefetch::take(paths[0]).has_value());
}

}  // namespace
