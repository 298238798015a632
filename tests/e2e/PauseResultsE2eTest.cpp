#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/MenuLayout.h"
#include "support/SaveFileBytes.h"
#include "support/SavedPlayer.h"
#include "support/ScenePixels.h"
#include "support/ScenePlay.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

// The pause menu and the results screen over a real scene of a new player's
// normal game: what they show is checked against what the scene reported.
namespace {

constexpr const char* DOCTOR_OK = "532 726";

// "12_seconds" -> 12.
int secondsOf(const std::string& value) { return std::atoi(value.c_str()); }

class PauseResultsE2e : public ::testing::Test {
protected:
    RunResult play(const std::string& script) {
        const std::vector<std::string> args = {
            "--windowed", "--seed",    "7",        "--fixed-step",
            "20",         "--verbose", "--script", scripts.write("script.txt", script)};
        return runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 280);
    }
    std::string saved() const { return readFile(appData.path() + "/Seekwise/settings.sav"); }
    std::string shot(const std::string& name) const { return scripts.path() + "/" + name; }

    // A player who has just been made: nothing played yet.
    void newPlayer() {
        SaveFileWriter w;
        w.i32(10).raw("LSTD_BW001").u8(0).u8(1).i32(100).i32(0).i32(1).i32(0);
        w.raw("Mia" + std::string(12, '\0')).i32(0).i32(1).u8(0).i32(0).i32(-1).u8(0).u8(0).u8(0);
        for (int i = 0; i < 12; ++i) w.i32(0);
        w.i32(0).i32(0).i32(0).i32(0).i32(0).u8(0).i32(0).i32(0).i32(0);
        w.i32(100);
        appData.write("Seekwise/settings.sav", w.bytes);
    }
    // Up to the main menu in large steps, then the training menu (menus open in small ones).
    static std::string training(int waitMs) {
        return "step 100\nwait 4200\nstep 20\nclick 102 752\nwait " + std::to_string(waitMs) + "\n";
    }
    // A doctor's dialog that has just been asked for.
    static std::string doctorOk() {
        return std::string("step 100\nwait 2500\nclick ") + DOCTOR_OK + "\nwait 1500\nstep 20\n";
    }

    TempDir appData;
    TempDir scripts;
    MenuLayout layout = MenuLayout::ofPack();
};

// Escape pauses with the scene's figures, time does not run while paused,
// the Menu button pauses too and the main menu button leaves the scene
// unfinished in the save file; continued, the scene is played to its end and
// its results show what the scene reported, then Continue leads on to the
// entry's minigame.
TEST_F(PauseResultsE2e, PausedLeftContinuedAndFinishedOnItsResults) {
    const ScenePixels pixels(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes/A01");
    ASSERT_TRUE(pixels.ok());
    // Two places where nothing of the scene is drawn: misses whatever the targets.
    const auto bare = [&pixels](int x, int y) {
        const ScenePixels::Item* top = pixels.topAt(x, y);
        return !top || (top->width >= 1024 && top->height >= 768);
    };
    std::vector<ScenePixels::Point> empty;
    for (int y = 80; y < 700 && empty.size() < 2; y += 37)
        for (int x = 40; x < 820 && empty.size() < 2; x += 53)
            if (bare(x, y) && bare(x + 6, y + 6) && bare(x - 6, y - 6)) empty.push_back({x, y});
    ASSERT_EQ(empty.size(), 2u);
    const auto at = [](const ScenePixels::Point& p) { return std::to_string(p.x) + " " + std::to_string(p.y); };

    newPlayer();
    const std::string pausedFor = "20000", playedFor = "3000";
    std::string first = training(2200) + "click " + layout.normal() + "\nwait 400\nclick " + layout.choiceOk() +
                        "\nwait 600\n" + doctorOk() + doctorOk();
    first += "screenshot " + shot("scene.bmp") + "\n";
    first += "click " + at(empty[0]) + "\nwait 400\nclick " + at(empty[1]) + "\nwait 400\n";
    // Escape, the pause held long, resume (the panel's resume button, centred under its options).
    const int resumeX = layout.x + 87 + 69, resumeY = layout.optionsY + 352 + 14;
    first += "key Escape\nwait 1500\nscreenshot " + shot("pause.bmp") + "\nstep 200\nwait " + pausedFor +
             "\nstep 20\nclick " + std::to_string(resumeX) + " " + std::to_string(resumeY) + "\nwait 1200\n";
    first += "step 100\nwait " + playedFor + "\nstep 20\nclick 985 486\nwait 1500\n";
    // Main menu, under options.
    const int mainMenuX = layout.x + 157, mainMenuY = layout.optionsY + 314 + 12;
    first += "click " + std::to_string(mainMenuX) + " " + std::to_string(mainMenuY) +
             "\nstep 100\nwait 2500\nstep 20\n" + quitAndConfirm();
    const RunResult left = play(first);
    ASSERT_EQ(left.exitCode, 0) << left.err;
    const std::vector<scene_play::Target> targets = scene_play::targetsOf(left.out);
    ASSERT_EQ(targets.size(), 18u) << left.out;
    ASSERT_EQ(gameEvents(left.out, "miss").size(), 2u) << left.out;
    const auto pauses = gameEvents(left.out, "pause");
    ASSERT_EQ(pauses.size(), 2u) << "Escape and the Menu button\n" << left.out;
    // Time, clicks, accuracy, hints, found, clicks per item.
    const std::vector<std::string> before = eventValues(pauses[0]), after = eventValues(pauses[1]);
    ASSERT_EQ(before.size(), 6u) << pauses[0].at("values");
    EXPECT_EQ(before[1], "2");
    EXPECT_EQ(before[2], "0_%");
    EXPECT_EQ(before[3], "0");
    EXPECT_EQ(before[4], "0/18");
    EXPECT_EQ(before[5], "0");
    ASSERT_EQ(after.size(), 6u);
    const int resumedFor = secondsOf(after[0]) - secondsOf(before[0]);
    EXPECT_GE(resumedFor, 3) << "the clock ran on after resume";
    EXPECT_LE(resumedFor, 6) << "but not through the twenty paused seconds";
    EXPECT_TRUE(gameEvents(left.out, "scene-end").empty()) << "left, not ended";
    const std::size_t leaving = left.out.rfind("event: pause");
    EXPECT_NE(left.out.find("event: saved", leaving), std::string::npos) << "the scene left and saved itself";
    const SavedPlayer unfinished = readSavedPlayer(saved());
    ASSERT_TRUE(unfinished.present);
    EXPECT_EQ(unfinished.inProgress, 1);
    EXPECT_EQ(unfinished.sceneMisses, 2);
    EXPECT_GE(unfinished.sceneTimer, secondsOf(after[0]) * 1000);
    EXPECT_LT(unfinished.sceneTimer, (secondsOf(after[0]) + 2) * 1000);
    std::vector<int> kept, asked = scene_play::idsOf(targets);
    for (const SavedPlayer::Item& item : unfinished.items) kept.push_back(item.id);
    std::sort(kept.begin(), kept.end());
    std::sort(asked.begin(), asked.end());
    // Multi-part items are kept piece by piece.
    EXPECT_TRUE(std::includes(kept.begin(), kept.end(), asked.begin(), asked.end()))
        << "the save holds the scene's targets";

    // The menu tab below the list leaves its sixth row whole: that row's
    // bottom edge looks like the fifth's.
    const Bitmap scene = loadBitmap(shot("scene.bmp"));
    ASSERT_TRUE(scene.ok());
    int unlike = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 945; x < 1015; ++x) {
            const Color fifth = scene.at(x, 305 + 5 * 28 - 3 + y), sixth = scene.at(x, 305 + 6 * 28 - 3 + y);
            unlike +=
                std::abs(fifth.r - sixth.r) + std::abs(fifth.g - sixth.g) + std::abs(fifth.b - sixth.b) > 30 ? 1 : 0;
        }
    EXPECT_LT(unlike, 10) << "something covers the bottom of the sixth row";

    // Continued: all targets found, the results, Continue, the closing story, the minigame.
    const std::vector<int> ids = scene_play::idsOf(targets);
    const std::string rounds =
        scene_play::roundsScript(scene_play::findRounds(3, ids, scene_play::multiPartGroups(pixels)), ids, pixels);
    ASSERT_FALSE(rounds.empty());
    const JpegSize panel =
        jpegSize(readFile(std::string(SEEKWISE_BUILD_DIR) + "/content/GUI/Dialogs/ResultsDialogBg.jpg"));
    const JpegSize button = jpegSize(readFile(std::string(SEEKWISE_BUILD_DIR) + "/content/GUI/BtnContinueNormal.jpg"));
    ASSERT_GT(panel.width, 0);
    ASSERT_GT(button.width, 0);
    const int continueX = (1024 - panel.width) / 2 + 170 + button.width / 2;
    const int continueY = (768 - panel.height) / 2 - 32 + 461 + button.height / 2;
    std::string second = training(1200) + "click " + layout.continueGame() + "\nwait 400\nclick " + layout.choiceOk() +
                         "\nwait 600\n" + doctorOk() + rounds;
    second += "step 20\nwait 1500\nscreenshot " + shot("results.bmp") + "\nclick " + std::to_string(continueX) + " " +
              std::to_string(continueY) + "\n" + doctorOk() + "step 100\nwait 2000\nstep 20\n" + quitAndConfirm();
    const RunResult finished = play(second);
    ASSERT_EQ(finished.exitCode, 0) << finished.err;
    const auto hits = gameEvents(finished.out, "hit");
    const auto ends = gameEvents(finished.out, "scene-end");
    ASSERT_EQ(hits.size(), targets.size()) << finished.out;
    ASSERT_EQ(ends.size(), 1u) << finished.out;
    EXPECT_EQ(ends[0].at("result"), "finished");
    const auto results = gameEvents(finished.out, "statistics");
    ASSERT_EQ(results.size(), 1u) << finished.out;
    EXPECT_EQ(results[0].at("kind"), "1");
    // Time, clicks, accuracy, hints, found, clicks per item, scene score, total score.
    const std::vector<std::string> shown = eventValues(results[0]);
    ASSERT_EQ(shown.size(), 8u) << results[0].at("values");
    const int clicks = static_cast<int>(hits.size()) + 2;
    EXPECT_EQ(shown[1], std::to_string(clicks)) << "the finds and the two misses before the pause";
    // Whole percentages, rounded.
    EXPECT_EQ(shown[2], std::to_string((200 * static_cast<int>(hits.size()) + clicks) / (2 * clicks)) + "_%");
    EXPECT_EQ(shown[3], "0");
    EXPECT_EQ(shown[4], std::to_string(hits.size()) + "/18");
    // Two decimals at most: 20 clicks for 18 items read 1.11.
    ASSERT_EQ(clicks, 20);
    EXPECT_EQ(shown[5], "1.11");
    EXPECT_EQ(shown[6], ends[0].at("score"));
    EXPECT_EQ(shown[7], ends[0].at("score")) << "a new player's total is this scene";
    EXPECT_GT(secondsOf(shown[0]), unfinished.sceneTimer / 1000) << "the clock went on from the saved time";
    const std::size_t resultsAt = finished.out.find("event: statistics kind=1");
    EXPECT_NE(finished.out.find("event: minigame type=0", resultsAt), std::string::npos) << "A01's minigame follows";
    const SavedPlayer done = readSavedPlayer(saved());
    EXPECT_EQ(done.score(), std::stoi(ends[0].at("score")));
    EXPECT_EQ(done.statistics[6], 2) << "the misses reached the totals";
}

}  // namespace
