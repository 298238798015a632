#include "support/E2e.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>

namespace {

const char* CONFIG = R"(<Config>
  <Application><ScreenResolution width="1024" height="768" bitDepth="32"/><WindowCaption name="Seekwise E2E"/></Application>
  <Savegame folder="SeekwiseTest" filename="settings.sav"/>
</Config>)";

// A content folder of its own, an app-data folder of its own.
class CoreE2e : public ::testing::Test {
protected:
    void SetUp() override { data.write("content/config/config.xml", CONFIG); }

    std::vector<std::string> args(const std::string& script, std::vector<std::string> extra = {}) {
        const std::string scriptPath = data.write("script.txt", script);
        std::vector<std::string> all = {"--data", data.path(),    "--sandbox", "--windowed", "--seed",
                                        "1",      "--fixed-step", "16",        "--script",   scriptPath};
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    }
    std::vector<std::string> env() const { return {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}; }
    std::string shot(const std::string& name) const { return appData.path() + "/" + name; }

    TempDir data;
    TempDir appData;
};

TEST_F(CoreE2e, ScriptedClicksAndKeysReachTheScreen) {
    // clang-format off
    const RunResult run = runSeekwise(args("wait 100\n"
                                           "click 100 100\n"
                                           "click 300 200 right\n"
                                           "key a\n"
                                           "key b\n"
                                           "wait 50\n"
                                           "screenshot " + shot("after.bmp") + "\n"
                                           "wait 50\n"
                                           "quit\n"),
                                      env());
    // clang-format on
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Bitmap bitmap = loadBitmap(shot("after.bmp"));
    ASSERT_TRUE(bitmap.ok());
    EXPECT_EQ(bitmap.width, 1024);
    EXPECT_EQ(bitmap.height, 768);
    EXPECT_EQ(bitmap.at(100, 100), Color(255, 255, 255, 255)) << "left click mark";
    EXPECT_EQ(bitmap.at(305, 195), Color(230, 80, 80, 255)) << "right click mark";
    EXPECT_EQ(bitmap.at(14, 14), Color(120, 220, 140, 255)) << "first key pip";
    EXPECT_EQ(bitmap.at(30, 14), Color(120, 220, 140, 255)) << "second key pip";
    EXPECT_NE(bitmap.at(46, 14), Color(120, 220, 140, 255)) << "only two keys";
    EXPECT_NE(bitmap.at(500, 500), Color(255, 255, 255, 255)) << "background elsewhere";
}

TEST_F(CoreE2e, KeysInOneFrameKeepTheirOwnCharactersAndDragsCarryTheirButton) {
    // All of these land in one frame, as a fast typist's keys can.
    const RunResult run = runSeekwise(args("wait 50\nkey Backspace\ntype x\nkeydown LShift\nkey a A\nkeyup LShift\n"
                                           "down 100 100\nmove 200 200\nup 200 200 \nwait 50\nquit\n",
                                           {"--verbose"}),
                                      env());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string expected[] = {"Sandbox key: 8 character 8", "Sandbox key: 120 character 120",
                                    "Sandbox key: 304 character 0", "Sandbox key: 97 character 65",
                                    "Sandbox drag: 200, 200 buttons 1"};
    std::size_t from = 0;
    for (const std::string& line : expected) {
        const std::size_t at = run.out.find(line + "\n", from);
        ASSERT_NE(at, std::string::npos) << line << " in order, in:\n" << run.out;
        from = at;
    }
}

TEST_F(CoreE2e, F8WritesNumberedScreenshotsIntoTheSaveFolder) {
    const RunResult run = runSeekwise(args("wait 50\nkey F8\nwait 50\nkey F8\nwait 50\nquit\n"), env());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string folder = appData.path() + "/SeekwiseTest/ScreenShots/";
    const Bitmap first = loadBitmap(folder + "ScrShot1.bmp");
    const Bitmap second = loadBitmap(folder + "ScrShot2.bmp");
    EXPECT_TRUE(first.ok());
    EXPECT_TRUE(second.ok());
    EXPECT_EQ(first.width, 1024);
    EXPECT_FALSE(loadBitmap(folder + "ScrShot3.bmp").ok());
    // A third run's screenshot takes the next free number.
    ASSERT_EQ(runSeekwise(args("wait 50\nkey F8\nwait 50\nquit\n"), env()).exitCode, 0);
    EXPECT_TRUE(loadBitmap(folder + "ScrShot3.bmp").ok());
}

TEST_F(CoreE2e, FramesLimitEndsTheRunAfterExactlyThatManyFrames) {
    // Nothing else ends this run: a limit that is not kept fails within seconds.
    for (const char* frames : {"1", "10", "37"}) {
        const RunResult run = runSeekwise(args("", {"--frames", frames, "--verbose"}), env(), 20);
        ASSERT_EQ(run.exitCode, 0) << frames << ": " << run.err;
        EXPECT_NE(run.out.find(std::string("Frames drawn: ") + frames + "\n"), std::string::npos) << run.out;
    }
}

TEST_F(CoreE2e, AltF4Quits) {
    // No quit command and no frame limit: only Alt+F4 can end this run.
    const RunResult run = runSeekwise(args("wait 50\nkeydown LAlt\nkey F4\nkeyup LAlt\n"), env(), 30);
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(CoreE2e, RunsSilentlyWithoutAnAudioDevice) {
    const RunResult run = runSeekwise(args("wait 50\nscreenshot " + shot("silent.bmp") + "\nwait 20\nquit\n"),
                                      {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=no-such-driver"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Unable to open audio!"), std::string::npos) << run.err;
    EXPECT_TRUE(loadBitmap(shot("silent.bmp")).ok()) << "the window still opened and drew";
}

// What a run printed on standard error besides the one line a missing audio
// device must give, and how many of those there were.
struct StandardError {
    std::string unexpected;
    std::size_t audioWarnings = 0;
};

StandardError sortStandardError(const std::string& err) {
    StandardError sorted;
    for (std::size_t at = 0; at < err.size();) {
        const std::size_t end = err.find('\n', at);
        const std::string line = err.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? err.size() : end + 1;
        if (line.rfind("warning: Unable to open audio!", 0) == 0) ++sorted.audioWarnings;
        else sorted.unexpected += line + "\n";
    }
    return sorted;
}

// Standard error holds only the warnings a run must give: here the missing
// audio device. Screens leaving (the gallery's pushed screen, every screen at
// the end) say nothing without --verbose.
TEST(QuietRunE2e, NormalStartAndGalleryPrintNothingButExpectedWarnings) {
    TempDir appData;
    TempDir scripts;
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    const std::string galleryScript = scripts.write(
        "gallery.txt", "wait 100\nclick 758 86\nwait 100\nclick 140 280\nwait 300\nclick 10 700\nwait 300\nquit\n");
    const Case cases[] = {
        {"start", {"--windowed", "--fixed-step", "16", "--frames", "30"}},
        {"gallery", {"--gallery", "--windowed", "--fixed-step", "16", "--script", galleryScript}},
    };
    for (const Case& c : cases) {
        const RunResult run = runSeekwise(c.args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=no-such-driver"}, 60);
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
        const StandardError err = sortStandardError(run.err);
        EXPECT_EQ(err.unexpected, "") << c.name;
        EXPECT_EQ(err.audioWarnings, 1u) << c.name << ": " << run.err;
    }
}

// The generated pack is undamaged: every brain game and two scenes load
// without a single warning or error line.
TEST(QuietRunE2e, EveryBrainGameAndScenesOfThePackPrintNothingButExpectedWarnings) {
    TempDir appData;
    std::vector<std::vector<std::string>> runs;
    for (int type = 0; type < 8; ++type) runs.push_back({"--minigame", std::to_string(type)});
    // A01: a room with both kinds of animation; A04: an outdoor scene.
    runs.push_back({"--scene", "A01"});
    runs.push_back({"--scene", "A04"});
    for (std::vector<std::string> args : runs) {
        const std::string name = args[0] + " " + args[1];
        for (const char* common : {"--windowed", "--fixed-step", "16", "--frames", "40"}) args.push_back(common);
        const RunResult run = runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=no-such-driver"}, 60);
        ASSERT_EQ(run.exitCode, 0) << name << ": " << run.err;
        const StandardError err = sortStandardError(run.err);
        EXPECT_EQ(err.unexpected, "") << name;
        EXPECT_EQ(err.audioWarnings, 1u) << name << ": " << run.err;
    }
}

TEST_F(CoreE2e, DiagnosticsOnlyWithVerbose) {
    const std::string script = "wait 20\nmove 10 10\nwait 20\nquit\n";
    const RunResult quiet = runSeekwise(args(script), env());
    const RunResult verbose = runSeekwise(args(script, {"--verbose"}), env());
    ASSERT_EQ(quiet.exitCode, 0);
    ASSERT_EQ(verbose.exitCode, 0);
    EXPECT_EQ(quiet.out.find("Mouse move: "), std::string::npos) << quiet.out;
    EXPECT_NE(verbose.out.find("Mouse move: 10, 10"), std::string::npos) << verbose.out;
    EXPECT_NE(verbose.out.find("SDL Event: "), std::string::npos);
}

// The tests run under Xvfb with a window manager (./check starts one), whose
// screen is 1280 x 1024: full screen puts the layout at 1280 x 960 with bars
// above and below.
TEST_F(CoreE2e, FullScreenScalesTheLayoutWithLetterboxing) {
    std::vector<std::string> arguments =
        args("wait 100\nclick 100 100\nwait 50\nscreenshot " + shot("full.bmp") + "\nwait 20\nquit\n");
    arguments.push_back("--fullscreen");
    const RunResult run = runSeekwise(arguments, env());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Bitmap bitmap = loadBitmap(shot("full.bmp"));
    ASSERT_TRUE(bitmap.ok());
    EXPECT_EQ(bitmap.width, 1280);
    EXPECT_EQ(bitmap.height, 960);
    // The 20 x 20 click mark at layout (90..110) lands scaled by 1.25.
    EXPECT_EQ(bitmap.at(118, 118), Color(255, 255, 255, 255));
    EXPECT_EQ(bitmap.at(134, 134), Color(255, 255, 255, 255));
    EXPECT_NE(bitmap.at(108, 118), Color(255, 255, 255, 255));
    EXPECT_NE(bitmap.at(140, 118), Color(255, 255, 255, 255));
}

TEST_F(CoreE2e, AltReturnTogglesFullScreenAndBack) {
    // The window manager carries out each change in its own time, and the
    // sandbox's cheap frames let seconds of game time pass in a blink (a
    // frame that changes nothing is not even drawn): the waits are on the
    // real clock.
    // clang-format off
    std::vector<std::string> all = args("wait 50\nkeydown LAlt\nkey Return\nkeyup LAlt\nwait 3000\n"
                                        "keydown LAlt\nkey Return\nkeyup LAlt\nwait 3000\nclick 100 100\nwait 50\n"
                                        "screenshot " + shot("toggled.bmp") + "\nwait 20\nquit\n",
                                        {"--verbose"});
    // clang-format on
    const auto fixedStep = std::find(all.begin(), all.end(), "--fixed-step");
    ASSERT_NE(fixedStep, all.end());
    all.erase(fixedStep, fixedStep + 2);
    const RunResult run = runSeekwise(all, env());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Bitmap bitmap = loadBitmap(shot("toggled.bmp"));
    ASSERT_TRUE(bitmap.ok());
    EXPECT_EQ(bitmap.width, 1024);
    EXPECT_EQ(bitmap.at(105, 105), Color(255, 255, 255, 255));
    EXPECT_EQ(run.out.find("Sandbox key: 13"), std::string::npos) << "Alt+Return is not handed on as Return";
    const std::size_t on = run.out.find("Full screen on");
    ASSERT_NE(on, std::string::npos) << "the first Alt+Return switches to full screen";
    EXPECT_NE(run.out.find("Full screen off", on), std::string::npos) << "the second switches back";
}

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Real focus changes from the desktop: minimising a full-screen game leaves
// full screen, bringing it back restores it; in a window nothing switches.
TEST_F(CoreE2e, FocusLossLeavesFullScreenAndFocusRegainRestoresIt) {
    if (!xdotoolInstalled()) GTEST_SKIP() << "xdotool missing";
    for (const bool fullScreen : {true, false}) {
        const std::string shotPath = shot(fullScreen ? "focus-full.bmp" : "focus-window.bmp");
        const std::string scriptPath =
            data.write("focus.txt", "wait 3000\nscreenshot " + shotPath + "\nframes 1\nquit\n");
        RunningSeekwise game({"--data", data.path(), "--sandbox", fullScreen ? "--fullscreen" : "--windowed",
                              "--verbose", "--script", scriptPath},
                             env());
        ASSERT_TRUE(game.started());
        const std::string window = windowOf(game);
        ASSERT_FALSE(window.empty()) << "the game's window never appeared";
        ASSERT_TRUE(minimiseThenActivate(window));
        const RunResult run = game.wait();
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_GE(countOf(run.out, "Input focus lost"), 1u) << run.out;
        const Bitmap bitmap = loadBitmap(shotPath);
        ASSERT_TRUE(bitmap.ok());
        if (fullScreen) {
            const std::size_t off = run.out.find("Full screen off");
            ASSERT_NE(off, std::string::npos) << "focus loss leaves full screen";
            EXPECT_NE(run.out.find("Full screen on", off), std::string::npos) << "focus regain restores it";
            EXPECT_EQ(bitmap.width, 1280) << "back in full screen";
        } else {
            EXPECT_EQ(run.out.find("Full screen"), std::string::npos) << run.out;
            EXPECT_EQ(bitmap.width, 1024);
        }
    }
}

// Leaving full screen because the focus went is not the player choosing a
// window: a game quit while minimised (here by a signal) still ends, and keeps
// full screen as the stored choice.
TEST_F(CoreE2e, QuitWhileMinimisedAfterAFocusLossKeepsFullScreenStored) {
    if (!xdotoolInstalled()) GTEST_SKIP() << "xdotool missing";
    // Neither --windowed nor --fullscreen: the stored choice, full screen by default, holds.
    RunningSeekwise game({"--data", data.path(), "--sandbox", "--verbose"}, env());
    ASSERT_TRUE(game.started());
    const std::string window = windowOf(game);
    ASSERT_FALSE(window.empty()) << "the game's window never appeared";
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    ASSERT_EQ(runCommand("xdotool windowminimize " + window), 0);
    for (int tries = 0; tries < 50 && game.outputSoFar().find("Full screen off") == std::string::npos; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_NE(game.outputSoFar().find("Full screen off"), std::string::npos) << "focus loss leaves full screen";
    ASSERT_EQ(kill(game.pid(), SIGTERM), 0);
    const RunResult run = game.wait(20);
    ASSERT_EQ(run.exitCode, 0) << "a quit while minimised must end the run\n" << run.err;
    EXPECT_EQ(run.out.find("Full screen on", run.out.find("Full screen off")), std::string::npos)
        << "it quit while still minimised";
    const std::string saved = readFile(appData.path() + "/SeekwiseTest/settings.sav");
    ASSERT_EQ(saved.size(), 36u);
    EXPECT_EQ(saved[14], 1) << "the stored choice stays full screen";
}

TEST_F(CoreE2e, RealInputFromTheDesktopInAResizedWindow) {
    if (!xdotoolInstalled()) GTEST_SKIP() << "xdotool missing";
    // No fixed step: the game runs in real time while xdotool acts on its window.
    const std::string scriptPath =
        data.write("real.txt", "wait 5000\nscreenshot " + shot("real.bmp") + "\nwait 100\nquit\n");
    RunningSeekwise game({"--data", data.path(), "--sandbox", "--windowed", "--verbose", "--script", scriptPath},
                         env());
    ASSERT_TRUE(game.started());
    // The game names its own window (an earlier run's window may still be closing).
    const std::string window = windowOf(game);
    ASSERT_FALSE(window.empty()) << "the game's window never appeared";
    // Mapped and shown before it is resized.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // 1152 x 864 is the layout at 1.125: it fits the screen with the window manager's frame.
    ASSERT_EQ(runCommand("xdotool windowsize --sync " + window + " 1152 864"), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    // Layout (200, 300) is window (225, 338).
    ASSERT_EQ(runCommand("xdotool mousemove --window " + window + " 225 338 click 1"), 0);
    const RunResult run = game.wait();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Bitmap bitmap = loadBitmap(shot("real.bmp"));
    ASSERT_TRUE(bitmap.ok());
    EXPECT_EQ(bitmap.width, 1152);
    EXPECT_EQ(bitmap.height, 864);
    // The white 20 x 20 mark, scaled to about 22 pixels, centred where the click landed.
    long sumX = 0, sumY = 0, count = 0;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (bitmap.at(x, y) == Color(255, 255, 255, 255)) {
                sumX += x;
                sumY += y;
                ++count;
            }
    ASSERT_GT(count, 300) << "no click mark";
    EXPECT_LT(count, 23 * 23) << "one mark, at the window's scale";
    EXPECT_NEAR(sumX / count, 225, 4);
    EXPECT_NEAR(sumY / count, 338, 4);
}

TEST(CommandLine, HelpVersionAndBadUsage) {
    const RunResult help = runSeekwise({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--fixed-step MS"), std::string::npos);
    const RunResult version = runSeekwise({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("Seekwise ", 0), 0u);
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--frames", "none"}, {"--seed"}, {"--data", "/nonexistent/folder"}, {"--script", "/nonexistent"}};
    for (const auto& arguments : bad) {
        const RunResult run = runSeekwise(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments[0];
        EXPECT_NE(run.err.find("Usage: seekwise"), std::string::npos) << arguments[0] << ": " << run.err;
    }
}

TEST(CommandLine, ABadScriptLineIsNamed) {
    TempDir dir;
    const std::string script = dir.write("bad.txt", "wait 10\nfly 3 4\n");
    const RunResult run = runSeekwise({"--script", script});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("bad.txt: 2: unknown command 'fly'"), std::string::npos) << run.err;
}

}  // namespace
