// A session played with real input from the desktop while --record writes
// it down, then replayed with --script by the command its header gives: the
// replay prints the same event lines and leaves the same save file.
#include "support/E2e.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> eventLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("event: ", 0) == 0) lines.push_back(line);
    return lines;
}

std::size_t countOf(const std::vector<std::string>& lines, const std::string& start) {
    std::size_t n = 0;
    for (const std::string& line : lines) n += line.rfind(start, 0) == 0;
    return n;
}

void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Real input waits for the game to get there: on a busy machine its frames,
// and so its clock, may run behind the wall clock.
bool waitFor(RunningSeekwise& game, const std::string& text, std::size_t times = 1, int seconds = 60) {
    for (int tries = 0; tries < seconds * 10; ++tries) {
        const std::string out = game.outputSoFar();
        std::size_t found = 0;
        for (std::size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++found;
        if (found >= times) return true;
        pause(100);
    }
    return false;
}

class Desktop {
public:
    explicit Desktop(std::string window) : window_(std::move(window)) {}
    void click(int x, int y, int thenMs) {
        EXPECT_EQ(runCommand("xdotool mousemove --window " + window_ + " " + std::to_string(x) + " " +
                             std::to_string(y) + " click 1"),
                  0);
        pause(thenMs);
    }
    // A button that may not be up yet on a slow desktop: clicked again until
    // the game shows what it leads to (every click is in the recording all the same).
    bool clickUntil(RunningSeekwise& game, int x, int y, const std::string& text, std::size_t times = 1) {
        for (int tries = 0; tries < 20; ++tries) {
            runCommand("xdotool mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y) +
                       " click 1 2>/dev/null");
            if (waitFor(game, text, times, 2)) return true;
        }
        return false;
    }
    void type(const std::string& keys, int thenMs) {
        EXPECT_EQ(runCommand("xdotool " + keys), 0);
        pause(thenMs);
    }

private:
    std::string window_;
};

TEST(RecordReplayE2e, ABrainGameAndASceneFromTheDesktopReplayToTheSameEventsAndSaveFile) {
    if (!xdotoolInstalled()) GTEST_SKIP() << "xdotool missing";
    TempDir recordedData, replayedData, files;
    const std::string recording = files.path() + "/session.txt";
    const std::string date = "SEEKWISE_DATE=2026-03-01";
    // 50 ms a frame: the game keeps to the wall clock at twenty frames a second.
    RunningSeekwise game(
        {"--minigame", "4", "--windowed", "--verbose", "--seed", "11", "--fixed-step", "50", "--record", recording},
        {"APPDATA=" + recordedData.path(), "SDL_AUDIODRIVER=dummy", date});
    ASSERT_TRUE(game.started());
    const std::string window = windowOf(game);
    ASSERT_FALSE(window.empty()) << "the game's window never appeared";
    Desktop desktop(window);
    // The triangles: the tutorial, ten answers "up", the finished message.
    ASSERT_TRUE(waitFor(game, "event: minigame type=4"));
    pause(3000);
    ASSERT_TRUE(desktop.clickUntil(game, 532, 726, "event: turn n=1 "));
    for (int turn = 1; turn <= 10; ++turn) {
        pause(400);
        const std::string next = turn < 10 ? "event: turn n=" + std::to_string(turn + 1) + " " : "event: minigame-end";
        ASSERT_TRUE(desktop.clickUntil(game, 511, 613, next)) << "turn " << turn;
    }
    pause(3000);
    // The first run asks for a name over the main menu.
    ASSERT_TRUE(desktop.clickUntil(game, 588, 176, "event: screen name=PlayerNameEntry"));
    pause(2500);
    desktop.type("type --delay 80 'Ada'", 300);
    desktop.type("key Return", 2500);
    // Quick play: a scene, its tutorial closed, a few clicks in it.
    ASSERT_TRUE(desktop.clickUntil(game, 307, 752, "event: scene folder="));
    pause(3500);
    desktop.click(532, 726, 2000);
    // A focus scene answers at its marker; any other takes the clicks as hits or misses.
    const std::string sceneOut = game.outputSoFar().substr(game.outputSoFar().find("event: screen name=SceneRenderer"));
    int markerX = 0, markerY = 0;
    if (const std::size_t turn = sceneOut.find("event: turn n=1 "); turn != std::string::npos)
        std::sscanf(sceneOut.c_str() + turn, "event: turn n=1 x=%d y=%d", &markerX, &markerY);
    if (markerX > 0) desktop.click(markerX, markerY, 800);
    desktop.click(200, 300, 500);
    desktop.click(820, 240, 800);
    // Closing the window asks first; Yes.
    desktop.type("key --window " + window + " alt+F4", 0);
    ASSERT_TRUE(waitFor(game, "event: screen name=QuitDialogScreen"));
    pause(1500);
    EXPECT_TRUE(desktop.clickUntil(game, 399, 444, "Frames drawn"));
    const RunResult recorded = game.wait(60);
    std::string shown;
    for (const std::string& line : eventLines(recorded.out)) shown += line.substr(0, 200) + "\n";
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err << shown;

    const std::vector<std::string> events = eventLines(recorded.out);
    EXPECT_EQ(countOf(events, "event: minigame type=4"), 1u) << recorded.out;
    EXPECT_EQ(countOf(events, "event: minigame-end"), 1u);
    EXPECT_EQ(countOf(events, "event: scene folder="), 1u);
    EXPECT_GE(countOf(events, "event: miss") + countOf(events, "event: hit") + countOf(events, "event: turn-result"),
              1u)
        << "the clicks in the scene count\n"
        << shown;
    const std::string script = readFile(recording);
    EXPECT_NE(script.find("\nkeydown 97 A\n"), std::string::npos) << "the name typed: " << script.substr(0, 2000);
    EXPECT_NE(script.find("\ndown 511 613 left\n"), std::string::npos);

    // The header's command, as a player would run it, from the save file the session started from: none.
    const std::size_t at = script.find("# replay: ");
    ASSERT_NE(at, std::string::npos) << script.substr(0, 2000);
    std::istringstream command(script.substr(at + 10, script.find('\n', at) - at - 10));
    std::vector<std::string> environment = {"APPDATA=" + replayedData.path(), "SDL_AUDIODRIVER=dummy"};
    std::vector<std::string> args;
    bool program = false;
    for (std::string word; command >> word;) {
        if (!program && word.find('=') != std::string::npos) environment.push_back(word);
        else if (!program) program = word == "seekwise";
        else args.push_back(word);
    }
    EXPECT_NE(std::find(environment.begin(), environment.end(), date), environment.end());
    args.push_back("--verbose");
    const RunResult replayed = runSeekwise(args, environment, 120);
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(eventLines(replayed.out), events);
    const std::string recordedSave = readFile(recordedData.path() + "/Seekwise/settings.sav");
    ASSERT_FALSE(recordedSave.empty());
    EXPECT_NE(recordedSave.find("Ada"), std::string::npos);
    EXPECT_EQ(readFile(replayedData.path() + "/Seekwise/settings.sav"), recordedSave);
}

}  // namespace
