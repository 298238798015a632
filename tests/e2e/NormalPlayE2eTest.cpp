// Normal play through the catalogue as a player goes: scenes, their results,
// the brain games after them answered from their event lines, and what the
// save file holds afterwards, read on its own terms.
#include "platform/PlayDate.h"
#include "progress/SceneCatalogue.h"
#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/MenuLayout.h"
#include "support/MinigameRun.h"
#include "support/PackCopy.h"
#include "support/SaveFileBytes.h"
#include "support/SavedPlayer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace minigame_run;

// Two entries: a scene and the sum grid, a scene and the triangles.
constexpr const char* SMALL_CATALOGUE = R"(<?xml version="1.0" encoding="UTF-8"?>
<Game>
  <Scene number="1" name="Kitchen" folder="A01" mechanics="3" minigame="6" music="1" enabled="true"/>
  <Scene number="2" name="Garden" folder="A04" mechanics="3" minigame="4" music="4" enabled="true"/>
</Game>
)";

// The expired message's OK button and the results' continue button.
constexpr const char* EXPIRED_OK = "513 444";
constexpr const char* RESULTS_CONTINUE = "512 561";

class NormalPlayE2e : public MinigameRunFixture {
protected:
    NormalPlayE2e() : MinigameRunFixture("3", 20) {}

    void freshPlayer() const { appData.write("Seekwise/settings.sav", newPlayerSave("Mia")); }
    SavedPlayer player() const { return readSavedPlayer(saved()); }

    // From the first frame to the first scene's opening story, for a new game in normal mode.
    std::string newNormalGame() const {
        return "step 50\nwait 4200\nclick 102 752\nwait 2200\nclick " + layout.normal() + "\nwait 400\nclick " +
               layout.choiceOk() + "\nwait 600\n";
    }
    // A doctor's dialog (story, tutorial) that has just been asked for.
    static std::string doctorOk() { return "step 100\n" + closeTutorial(); }
    // The scene's time runs out in ten-second frames; its message, then its results.
    std::string sceneRunsOut(const std::string& resultsShot) const {
        return "step 10000\nwait 365000\nstep 50\nwait 1500\nclick " + std::string(EXPIRED_OK) +
               "\nwait 2500\nscreenshot " + shot(resultsShot) + "\nclick " + RESULTS_CONTINUE + "\nwait 1000\n";
    }

    MenuLayout layout = MenuLayout::ofPack();
};

TEST_F(NormalPlayE2e, ScenesAndTheirBrainGamesFollowInCatalogueOrderAndTheScoresAreSaved) {
    TempDir dir;
    const std::string pack = linkedPackCopy(dir);
    const std::string catalogue = packFile(pack, "content/config/scenes.xml");
    ASSERT_FALSE(catalogue.empty());
    replacePackFile(catalogue, SMALL_CATALOGUE);

    // Up to the sum grid: the first scene with its story and tutorial, run out, its results and the story after.
    const std::string toSumGrid =
        newNormalGame() + doctorOk() + doctorOk() + sceneRunsOut("results-1.bmp") + doctorOk();
    freshPlayer();
    const RunResult probe = run(toSumGrid + "step 100\n" + closeTutorial() + "screenshot " + shot("sumgrid.bmp") +
                                    "\n" + "step 50\n" + leave(500),
                                {"--data", pack});
    ASSERT_EQ(probe.exitCode, 0) << probe.err;
    const auto probeTurns = gameEvents(probe.out, "turn");
    ASSERT_EQ(probeTurns.size(), 1u) << probe.out;

    freshPlayer();
    std::string script = toSumGrid + "step 100\n" + closeTutorial() + "step 20\n" +
                         sumGridPathScript(probeTurns[0].at("path")) + "step 50\n" +
                         finishMessage(shot("sumgrid-done.bmp")) + "wait 1500\n";
    // The second scene: its tutorial (no story at this place), run out, results, the story after it.
    script += doctorOk() + sceneRunsOut("results-2.bmp") + doctorOk();
    // The triangles, always "up".
    script += "step 100\n" + closeTutorial() + "step 50\n";
    for (int i = 0; i < 10; ++i) script += "click " + std::string(TRIANGLE_ARROWS[0]) + "\nwait 500\n";
    script += "step 50\n" + finishMessage(shot("triangle-done.bmp")) + "wait 1500\nscreenshot " +
              shot("game-finished.bmp") + "\nclick " + TUTORIAL_OK + "\n" + leave();
    const RunResult played = run(script, {"--data", pack});
    ASSERT_EQ(played.exitCode, 0) << played.err;

    const auto scenes = gameEvents(played.out, "scene");
    ASSERT_EQ(scenes.size(), 2u) << played.out;
    EXPECT_EQ(scenes[0].at("folder"), "A01");
    EXPECT_EQ(scenes[1].at("folder"), "A04");
    const auto minigames = gameEvents(played.out, "minigame");
    ASSERT_EQ(minigames.size(), 2u) << played.out;
    EXPECT_EQ(minigames[0].at("type"), "6");
    EXPECT_EQ(minigames[1].at("type"), "4");
    const auto ends = gameEvents(played.out, "minigame-end");
    ASSERT_EQ(ends.size(), 2u) << played.out;
    const auto turns = gameEvents(played.out, "turn");
    ASSERT_FALSE(turns.empty());
    EXPECT_EQ(turns[0], probeTurns[0]) << "the same play draws the same board";
    EXPECT_EQ(ends[0].at("score"), turns[0].at("best")) << "straight home scores the most";
    int ups = 0, triangleTurns = 0;
    for (const auto& turn : turns)
        if (turn.count("direction")) {
            ++triangleTurns;
            ups += turn.at("answer") == "0";
        }
    EXPECT_EQ(triangleTurns, 10);
    EXPECT_EQ(ends[1].at("score"), std::to_string(10 * ups));

    const SavedPlayer mia = player();
    ASSERT_TRUE(mia.present);
    EXPECT_EQ(mia.problemSolving(), std::stoi(ends[0].at("score"))) << "the sum grid trains problem solving";
    EXPECT_EQ(mia.attention(), 10 * ups) << "the triangles train attention";
    EXPECT_EQ(mia.memory(), 0);
    EXPECT_EQ(mia.speed(), 0);
    EXPECT_EQ(mia.finished, 1) << "the last brain game ended the game";
    // The day's brain scores are the totals after its last brain game: one day, Mia's, as the file ends.
    const std::string file = saved();
    const std::size_t history = file.find("HIST");
    ASSERT_NE(history, std::string::npos) << "the brain games of today are in the history";
    SaveFileReader record(file.substr(history + 4));
    EXPECT_EQ(record.i32(), 4 + 4 + 4 + 5 * 4) << "one profile with one day";
    EXPECT_EQ(record.i32(), 1);
    EXPECT_EQ(record.i32(), 0) << "the first profile";
    EXPECT_EQ(record.i32(), 1);
    const int day = record.i32();
    EXPECT_NEAR(day, PlayDate::today(), 1) << "today, a midnight apart at most";
    EXPECT_EQ(record.i32(), mia.memory());
    EXPECT_EQ(record.i32(), mia.speed());
    EXPECT_EQ(record.i32(), mia.attention());
    EXPECT_EQ(record.i32(), mia.problemSolving());
    // Scene, results, brain game, next scene, results, brain game; then only the question on closing.
    std::vector<std::string> screens;
    for (const auto& screen : gameEvents(played.out, "screen"))
        if (!screens.empty() || screen.at("name") == "SceneRenderer") screens.push_back(screen.at("name"));
    const std::vector<std::string> expected = {"SceneRenderer",   "StatisticsMenu", "MgSumGrid",
                                               "SceneRenderer",   "StatisticsMenu", "MgTriangleOrientation",
                                               "QuitDialogScreen"};
    EXPECT_EQ(screens, expected);
}

// Played in the game, not by itself: --minigame records nothing.
TEST_F(NormalPlayE2e, APlayTimeOfABrainGameLeftByClosingTheWindowIsSaved) {
    // Ann's first scene is done: Continue opens its brain game.
    SaveFileWriter seeded;
    seeded.settings().i32(1).i32(0).fixedPart("Ann", 0, SceneCatalogue::PHASE_MINIGAME).sceneState(0, 0).volume();
    appData.write("Seekwise/settings.sav", seeded.bytes);
    const int before = player().totalPlayTime();
    const MenuLayout layout = MenuLayout::ofPack();
    const std::string toGame = "wait 4200\nclick 102 752\nwait 2200\nclick " + layout.continueGame() +
                               "\nwait 400\nclick " + layout.choiceOk() + "\nwait 600\n";
    // Its clock runs once the tutorial has gone; closing asks first and then saves.
    const RunResult played = run(toGame + "step 100\n" + closeTutorial() + "wait 3000\nstep 20\n" + quitAndConfirm());
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(gameEvents(played.out, "minigame").size(), 1u) << played.out;
    const int time = player().totalPlayTime() - before;
    EXPECT_GE(time, 3000) << "the time played before closing is in the save";
    EXPECT_LE(time, 4200 + 2200 + 1000 + 1500 + 3000 + 1800 + 1500) << "and no more than the game was open";
}

}  // namespace
