// The real game killed with SIGKILL at random moments around its save: the
// save file is always the old one or the new one, byte for byte, and the next
// start is clean. SEEKWISE_KILLS sets the number of kills (tools/kill-test.sh
// runs many more once).
#include "support/E2e.h"
#include "support/TestSupport.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace {

const char* CONFIG = R"(<Config>
  <Application><ScreenResolution width="1024" height="768" bitDepth="32"/></Application>
  <Savegame folder="Crash" filename="player.sav"/>
</Config>)";

// Every completed run adds its frames to the play time, the 4 bytes at 20.
constexpr int FRAMES = 3;
constexpr int STEP_MS = 20;

std::string withMorePlayTime(std::string file, int ms) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(file[20 + i]);
    value += static_cast<std::uint32_t>(ms);
    for (int i = 0; i < 4; ++i) file[20 + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return file;
}

int killCount() {
    const char* text = std::getenv("SEEKWISE_KILLS");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 100;
}

TEST(CrashSafetyE2e, KilledWhileSavingTheFileIsTheOldOrTheNewOne) {
    TempDir data;
    TempDir appData;
    data.write("content/config/config.xml", CONFIG);
    const std::string save = appData.path() + "/Crash/player.sav";
    // The input test screen: this small pack has no menus, and the save is the same.
    const std::vector<std::string> args = {"--data",       data.path(),
                                           "--sandbox",    "--windowed",
                                           "--frames",     std::to_string(FRAMES),
                                           "--fixed-step", std::to_string(STEP_MS)};
    const std::vector<std::string> environment = {"APPDATA=" + appData.path()};

    // A clean run first: the file exists and the run's length is known.
    const auto start = std::chrono::steady_clock::now();
    RunResult first = runSeekwise(args, environment);
    const auto runLength = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(readFile(save).size(), 36u);

    std::mt19937 random(1234);
    // The kills spread around the end of the run, where the save is.
    const long long runMicros = std::chrono::duration_cast<std::chrono::microseconds>(runLength).count();
    std::uniform_int_distribution<long long> when(runMicros / 2, runMicros * 13 / 10);
    int unchanged = 0, replaced = 0, temporaryLeft = 0;
    const int kills = killCount();
    for (int i = 0; i < kills; ++i) {
        const std::string before = readFile(save);
        ASSERT_EQ(before.size(), 36u) << "kill " << i;
        RunningSeekwise game(args, environment);
        ASSERT_TRUE(game.started());
        std::this_thread::sleep_for(std::chrono::microseconds(when(random)));
        kill(game.pid(), SIGKILL);
        game.wait(60);
        const std::string after = readFile(save);
        if (after == before) {
            ++unchanged;
        } else {
            ASSERT_EQ(after, withMorePlayTime(before, FRAMES * STEP_MS)) << "kill " << i << ": neither old nor new";
            ++replaced;
        }
        if (std::filesystem::exists(save + ".tmp")) ++temporaryLeft;
        ASSERT_FALSE(std::filesystem::exists(save + ".bad")) << "kill " << i;
    }
    std::printf("%d kills: %d left the old file, %d the new one, %d left a temporary file\n", kills, unchanged,
                replaced, temporaryLeft);

    // The next start finds a whole file, says nothing about it and leaves no
    // temporary file behind.
    const std::string before = readFile(save);
    RunResult next = runSeekwise(args, environment);
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(next.err.find("player.sav"), std::string::npos) << next.err;
    EXPECT_EQ(readFile(save), withMorePlayTime(before, FRAMES * STEP_MS));
    EXPECT_FALSE(std::filesystem::exists(save + ".tmp"));
    EXPECT_FALSE(std::filesystem::exists(save + ".bad"));
}

}  // namespace
