#include "support/E2e.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>
#include <string>

// A brain game waiting for the player draws nothing new; a click after that
// still stretch shows its answer at once.

namespace {

// Mean difference of the two screenshots' colour channels, 0 to 255.
double meanDifference(const std::string& first, const std::string& second) {
    SDL_Surface* a = SDL_LoadBMP(first.c_str());
    SDL_Surface* b = SDL_LoadBMP(second.c_str());
    double mean = -1;
    if (a && b && a->w == b->w && a->h == b->h && a->format->BytesPerPixel == b->format->BytesPerPixel) {
        long long sum = 0;
        const int bytes = a->w * a->format->BytesPerPixel;
        for (int y = 0; y < a->h; ++y) {
            const auto* rowA = static_cast<const unsigned char*>(a->pixels) + y * a->pitch;
            const auto* rowB = static_cast<const unsigned char*>(b->pixels) + y * b->pitch;
            for (int x = 0; x < bytes; ++x) sum += std::abs(rowA[x] - rowB[x]);
        }
        mean = static_cast<double>(sum) / (static_cast<double>(bytes) * a->h);
    }
    if (a) SDL_FreeSurface(a);
    if (b) SDL_FreeSurface(b);
    return mean;
}

TEST(StillFramesE2e, AfterAStillStretchABrainGameShowsAClickAtOnce) {
    TempDir appData, scripts;
    const std::string still = appData.path() + "/still.bmp", later = appData.path() + "/later.bmp",
                      asked = appData.path() + "/asked.bmp";
    // Two seconds of a note sequence game waiting on its doctor's words, then OK is clicked.
    const std::string script = "wait 2500\nscreenshot " + still + "\nwait 1000\nscreenshot " + later +
                               "\nclick 531 726\nframes 5\nscreenshot " + asked + "\n";
    const RunResult run =
        runSeekwise({"--seed", "7", "--fixed-step", "20", "--frames", "200", "--verbose", "--minigame", "0",
                     "--windowed", "--script", scripts.write("script.txt", script)},
                    {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 90);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::smatch left;
    const std::string log = run.out + run.err;
    ASSERT_TRUE(std::regex_search(log, left, std::regex("Frames left as they were: (\\d+)"))) << log;
    EXPECT_GT(std::stoi(left[1]), 50) << "a waiting brain game drew every frame again";
    EXPECT_EQ(meanDifference(still, later), 0.0) << "the still stretch was not still";
    EXPECT_GT(meanDifference(still, asked), 1.0) << "the frames after the click do not show it";
}

}  // namespace
