// The daily scene as a player meets it: the training menu's entry opens the
// scene of the day SEEKWISE_DATE names, it is played to its end with clicks
// found from its event lines, the day's best lands in the save file and
// shows under the entry; another day gives another scene.
#include "platform/PlayDate.h"
#include "progress/DailyScene.h"
#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/MenuLayout.h"
#include "support/SaveFileBytes.h"
#include "support/SavedPlayer.h"
#include "support/ScenePixels.h"
#include "support/ScenePlay.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

constexpr const char* SEED = "11";
constexpr int POINTS_PER_FIND = 100;

// The DAYB record of a save file's extension entry as rows of profile, day and best.
std::vector<std::array<std::int32_t, 3>> dailyBestsOf(const std::string& saved) {
    std::vector<std::array<std::int32_t, 3>> rows;
    const std::size_t at = saved.find("DAYB");
    if (at == std::string::npos) return rows;
    SaveFileReader file(saved.substr(at + 4));
    const std::int32_t length = file.i32();
    const std::int32_t count = file.i32();
    if (length != 4 + 12 * count) return rows;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t profile = file.i32(), day = file.i32(), best = file.i32();
        rows.push_back({profile, day, best});
    }
    return rows;
}

class DailySceneE2e : public ::testing::Test {
protected:
    // A player made just now, on a day of the test's choosing.
    RunResult play(const TempDir& appData, const std::string& date, const std::string& script) {
        appData.write("Seekwise/settings.sav", newPlayerSave("Mia"));
        return again(appData, date, script);
    }
    // The same player as the last run left them.
    RunResult again(const TempDir& appData, const std::string& date, const std::string& script) {
        const std::vector<std::string> args = {
            "--windowed", "--seed",    SEED,       "--fixed-step",
            "50",         "--verbose", "--script", scripts.write("script.txt", script)};
        RunResult result = runSeekwise(
            args,
            {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy", std::string(PlayDate::ENVIRONMENT) + "=" + date},
            280);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result;
    }
    static std::string cached(const TempDir& appData, const std::string& date) {
        return readFile(appData.path() + "/Seekwise/Daily/" + date + "/Scene.xml");
    }
    // The training menu over the main menu; a player who has not started a
    // game meets the game-mode menu first and cancels it.
    std::string trainingMenu() const {
        return "wait 4200\nclick 102 752\nwait 2200\nclick " +
               MenuLayout::at(layout.x + 155 + 69, layout.choiceY + 386 + 14) + "\nwait 1200\n";
    }
    // The daily entry chosen and confirmed.
    std::string dailyChosen() const {
        return trainingMenu() + "click " + MenuLayout::at(layout.x + 92 + 62, layout.choiceY + 320 + 12) +
               "\nwait 400\nclick " + layout.choiceOk() + "\nwait 600\n";
    }
    std::string dailyScene(int mechanic) const { return dailyChosen() + scene_play::startScript(mechanic); }

    TempDir scripts;
    MenuLayout layout = MenuLayout::ofPack();
};

TEST_F(DailySceneE2e, TheDailyEntryOpensTheDaysSceneWhichIsPlayedToItsEndAndItsBestIsKept) {
    const std::string date = "2026-12-14";
    const int day = *PlayDate::parse(date);
    const int mechanic = DailyScene::mechanicOf(day);

    // A first run learns the targets the seed draws; the scene is made as the menu opens.
    TempDir learning;
    const RunResult learned = play(learning, date, dailyScene(mechanic) + "step 50\n" + quitAndConfirm());
    const auto made = gameEvents(learned.out, "daily-scene");
    ASSERT_EQ(made.size(), 1u) << learned.out;
    EXPECT_EQ(made[0].at("day"), date);
    EXPECT_EQ(made[0].at("made"), "1");
    const auto scenes = gameEvents(learned.out, "scene");
    ASSERT_EQ(scenes.size(), 1u) << learned.out;
    EXPECT_EQ(scenes[0].at("folder"), "daily-" + date);
    EXPECT_EQ(scenes[0].at("mechanic"), std::to_string(mechanic));
    const std::vector<int> ids = scene_play::idsOf(scene_play::targetsOf(learned.out));
    ASSERT_FALSE(ids.empty());
    const std::string sceneBytes = cached(learning, date);
    ASSERT_FALSE(sceneBytes.empty());

    // The play, in a data folder of its own: the same day makes the same bytes there.
    TempDir playing;
    const ScenePixels pixels(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes",
                             learning.path() + "/Seekwise/Daily/" + date + "/Scene.xml");
    ASSERT_TRUE(pixels.ok());
    const auto rounds = scene_play::findRounds(mechanic, ids, scene_play::multiPartGroups(pixels));
    const std::string clicks = scene_play::roundsScript(rounds, ids, pixels);
    ASSERT_FALSE(clicks.empty()) << "a target without a pixel to click";
    const RunResult walked =
        play(playing, date, dailyScene(mechanic) + clicks + "step 50\nwait 1500\n" + quitAndConfirm());
    EXPECT_EQ(cached(playing, date), sceneBytes);
    EXPECT_EQ(scene_play::idsOf(scene_play::targetsOf(walked.out)), ids) << "the seed decides the targets";
    EXPECT_TRUE(gameEvents(walked.out, "miss").empty()) << walked.out;
    EXPECT_EQ(gameEvents(walked.out, "hit").size(), ids.size()) << walked.out;
    const auto ends = gameEvents(walked.out, "scene-end");
    ASSERT_EQ(ends.size(), 1u) << walked.out;
    EXPECT_EQ(ends[0].at("result"), "finished");
    const int score = POINTS_PER_FIND * static_cast<int>(ids.size());
    EXPECT_EQ(ends[0].at("score"), std::to_string(score));

    // The best is the profile's, in the save file, and the menu says it.
    const std::string saved = readFile(playing.path() + "/Seekwise/settings.sav");
    EXPECT_EQ(dailyBestsOf(saved), (std::vector<std::array<std::int32_t, 3>>{{0, day, score}}));
    EXPECT_EQ(readSavedPlayer(saved).name, "Mia");
    const RunResult shown = again(playing, date, trainingMenu() + quitAndConfirm());
    bool noted = false;
    for (const auto& note : gameEvents(shown.out, "menu-note"))
        noted = noted || (note.at("key") == "TRAINING_NOTE_DAILY_BEST" && note.count("detail") &&
                          note.at("detail") == std::to_string(score));
    EXPECT_TRUE(noted) << shown.out;

    // Another day, another scene.
    TempDir next;
    const RunResult other =
        play(next, "2026-12-15", dailyScene(DailyScene::mechanicOf(day + 1)) + "step 50\n" + quitAndConfirm());
    const auto otherScenes = gameEvents(other.out, "scene");
    ASSERT_EQ(otherScenes.size(), 1u) << other.out;
    EXPECT_EQ(otherScenes[0].at("folder"), "daily-2026-12-15");
    const std::string otherBytes = cached(next, "2026-12-15");
    ASSERT_FALSE(otherBytes.empty());
    EXPECT_NE(otherBytes, sceneBytes);
}

// A day whose scene cannot be kept (where its folder should be lies a file)
// is told in a message over the main menu; the player and their save stay.
TEST_F(DailySceneE2e, ADayWhoseSceneCannotBeMadeIsToldAndTheMenuStays) {
    TempDir appData;
    appData.write("Seekwise/Daily", "in the way");
    const RunResult run =
        play(appData, "2026-12-14", dailyChosen() + "wait 1200\nclick 532 726\nwait 1200\n" + quitAndConfirm());
    const auto made = gameEvents(run.out, "daily-scene");
    ASSERT_EQ(made.size(), 1u) << run.out;
    EXPECT_EQ(made[0].at("base"), "-");
    EXPECT_NE(
        run.err.find("error: the daily scene of 2026-12-14 cannot be kept: " + appData.path() + "/Seekwise/Daily/"),
        std::string::npos)
        << run.err;
    const auto messages = gameEvents(run.out, "message");
    ASSERT_EQ(messages.size(), 1u) << run.out;
    EXPECT_EQ(messages[0].at("key"), "DIALOG_DOCTOR_DAILY_UNAVAILABLE");
    EXPECT_TRUE(gameEvents(run.out, "scene").empty()) << run.out;
    EXPECT_EQ(readSavedPlayer(readFile(appData.path() + "/Seekwise/settings.sav")).name, "Mia");
    EXPECT_EQ(readFile(appData.path() + "/Seekwise/Daily"), "in the way");
}

}  // namespace
