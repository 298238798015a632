#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/SaveFileBytes.h"
#include "support/TestSupport.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>

// What a start looks like on the player's desktop: the window fits the room
// the desktop leaves it and comes back where the player left it; an author's
// entry opens what it names.
namespace {

// The window place record at the end of a save file, if the file has one.
struct PlaceRecord {
    bool present = false;
    int x = 0, y = 0, width = 0, height = 0;
};
PlaceRecord placeRecordOf(const std::string& bytes) {
    PlaceRecord p;
    const std::size_t at = bytes.find("WIND");
    if (at == std::string::npos || bytes.size() < at + 8 + 16) return p;
    SaveFileReader file(bytes.substr(at + 4));
    if (file.i32() != 16) return p;
    p.present = true;
    p.x = file.i32();
    p.y = file.i32();
    p.width = file.i32();
    p.height = file.i32();
    return p;
}

// On a 1024 x 768 desktop the title bar has no room above a 1024 x 768
// window: the window is made smaller, the layout letterboxed into it.
TEST(LaunchE2e, AWindowAskedForOnASmallerDesktopFitsIt) {
    TempDir appData, scripts;
    const std::string shot = scripts.path() + "/small.bmp";
    Program onSmallDesktop;
    onSmallDesktop.binary = std::string(SEEKWISE_SOURCE_DIR) + "/tools/with-desktop.sh";
    const RunResult run =
        runProgram(onSmallDesktop,
                   {"--own", SEEKWISE_BINARY, "--sandbox", "--windowed", "--verbose", "--script",
                    scripts.write("s.txt", "wait 4000\nscreenshot " + shot + "\nwait 100\nquit\n")},
                   {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy", "SEEKWISE_DESKTOP_SIZE=1024x768"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Window fitted to the desktop"), std::string::npos) << run.out;
    const Bitmap bitmap = loadBitmap(shot);
    ASSERT_TRUE(bitmap.ok());
    EXPECT_LT(bitmap.height, 768) << "room left for the title bar";
    EXPECT_NEAR(bitmap.width * 3, bitmap.height * 4, 8) << "the layout keeps its shape";
}

TEST(LaunchE2e, TheWindowComesBackWhereThePlayerLeftIt) {
    if (!xdotoolInstalled()) GTEST_SKIP() << "xdotool missing";
    TempDir appData, scripts;
    const std::vector<std::string> env = {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"};
    const std::string save = appData.path() + "/Seekwise/settings.sav";
    {
        RunningSeekwise game(
            {"--sandbox", "--windowed", "--verbose", "--script", scripts.write("a.txt", "wait 7000\nquit\n")}, env);
        ASSERT_TRUE(game.started());
        const std::string window = windowOf(game);
        ASSERT_FALSE(window.empty()) << "the game's window never appeared";
        // Past the moment the window manager places it.
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        ASSERT_EQ(runCommand("xdotool windowsize --sync " + window + " 800 600"), 0);
        ASSERT_EQ(runCommand("xdotool windowmove --sync " + window + " 100 120"), 0);
        const RunResult run = game.wait();
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    const PlaceRecord place = placeRecordOf(readFile(save));
    ASSERT_TRUE(place.present) << "the place the player gave the window is kept";
    EXPECT_EQ(place.width, 800);
    EXPECT_EQ(place.height, 600);

    const std::string shot = scripts.path() + "/again.bmp";
    const RunResult again =
        runSeekwise({"--sandbox", "--windowed", "--script",
                     scripts.write("b.txt", "wait 3000\nscreenshot " + shot + "\nwait 100\nquit\n")},
                    env);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const Bitmap bitmap = loadBitmap(shot);
    ASSERT_TRUE(bitmap.ok());
    EXPECT_EQ(bitmap.width, 800);
    EXPECT_EQ(bitmap.height, 600);
    EXPECT_TRUE(placeRecordOf(readFile(save)).present) << "a run that leaves the window alone keeps the record";
}

// An author's entry on a first run, with no player yet: the scene or brain
// game named comes first, the name entry after it.
TEST(LaunchE2e, AuthorEntriesOnAFirstRunGoStraightToWhatTheyName) {
    const struct {
        const char* name;
        std::vector<std::string> entry;
        const char* shown;
    } cases[] = {
        {"--minigame", {"--minigame", "3"}, "event: minigame type=3"},
        {"--scene", {"--scene", "A01"}, "event: scene folder=A01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir appData, scripts;
        std::vector<std::string> args = {"--windowed", "--seed",    "7",        "--fixed-step",
                                         "50",         "--verbose", "--frames", "200"};
        args.insert(args.end(), c.entry.begin(), c.entry.end());
        const RunResult run = runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find(c.shown), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("name=PlayerProfilesMenu"), std::string::npos) << "no name entry over it";
    }
}

}  // namespace
