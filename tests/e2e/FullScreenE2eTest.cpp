#include "support/E2e.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string settingsWithFullScreen(int fullScreen) {
    std::string bytes = std::string("\x0a\0\0\0", 4) + "LSTD_BW001";
    bytes += static_cast<char>(fullScreen);
    bytes += std::string("\x01\x40\0\0\0\0\0\0\0", 9);
    bytes += std::string("\0\0\0\0\xff\xff\xff\xff\x64\0\0\0", 12);
    return bytes;
}

// Losing the focus drops out of full screen and regaining it restores it;
// neither is the player's choice, and neither is a launch option: the stored
// setting stays what the player chose.
TEST(FullScreenE2e, FocusChangesNeverRewriteTheStoredChoice) {
    if (!xdotoolInstalled()) GTEST_SKIP() << "xdotool missing";
    const struct {
        const char* name;
        int stored;
        const char* option;
    } cases[] = {
        {"--fullscreen over a stored window", 0, "--fullscreen"},
        {"full screen stored", 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir appData, scripts;
        const std::string save = appData.write("Seekwise/settings.sav", settingsWithFullScreen(c.stored));
        std::vector<std::string> args = {"--sandbox", "--verbose", "--script",
                                         scripts.write("s.txt", "wait 3000\nquit\n")};
        if (c.option) args.push_back(c.option);
        RunningSeekwise game(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"});
        ASSERT_TRUE(game.started());
        const std::string window = windowOf(game);
        ASSERT_FALSE(window.empty()) << "the game's window never appeared";
        ASSERT_TRUE(minimiseThenActivate(window));
        const RunResult run = game.wait();
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::size_t off = run.out.find("Full screen off");
        ASSERT_NE(off, std::string::npos) << "the focus loss left full screen";
        EXPECT_NE(run.out.find("Full screen on", off), std::string::npos) << "and the focus brought it back";
        const std::string saved = readFile(save);
        ASSERT_EQ(saved.size(), 36u);
        EXPECT_EQ(saved[14], c.stored) << "FULL_SCREEN";
    }
}

// The drawn pointer cannot leave the layout; over the letterbox bars of full
// screen the desktop's own pointer shows instead.
TEST(FullScreenE2e, ThePointerStaysVisibleOverTheLetterboxBars) {
    TempDir appData, scripts;
    // The screen under test is 1280 x 1024: the layout is 1280 x 960 with 32-pixel bars above and below.
    const std::string script =
        "wait 100\nmove 100 100\nwait 50\nmove 100 -20\nwait 50\nmove 600 -5\nwait 50\nmove 600 300\nwait 50\nmove 600 790\n"
        "wait 50\nmove 600 700\nwait 50\nquit\n";
    const RunResult run = runSeekwise(
        {"--sandbox", "--fullscreen", "--verbose", "--fixed-step", "16", "--script", scripts.write("s.txt", script)},
        {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> changes;
    for (std::size_t at = run.out.find("System pointer "); at != std::string::npos;
         at = run.out.find("System pointer ", at + 1))
        changes.push_back(run.out.substr(at + 15, run.out.find('\n', at) - at - 15));
    // Hidden for the drawn one at start, shown over the top bar, hidden
    // inside, shown over the bottom bar, hidden again; moving along a bar changes nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"hidden", "shown", "hidden", "shown", "hidden"}))
        << run.out.substr(0, 3000);
}

}  // namespace
