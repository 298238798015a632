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
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// The game as a player goes through it: a new player, the training menu, a
// scene left and taken up again, all with real clicks through --script and
// the save file read on its own terms.
namespace {

constexpr const char* DOCTOR_OK = "532 726";
constexpr const char* SEED = "7";

using scene_play::Target;

class GameFlowE2e : public ::testing::Test {
protected:
    RunResult play(const std::string& script, int step = 50) {
        const std::vector<std::string> args = {
            "--windowed",         "--seed",    SEED,       "--fixed-step",
            std::to_string(step), "--verbose", "--script", scripts.write("script.txt", script)};
        // A safety limit, not a measure: a machine under load draws few frames a second.
        return runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 280);
    }
    std::string saved() const { return readFile(appData.path() + "/Seekwise/settings.sav"); }
    std::string shot(const std::string& name) const { return scripts.path() + "/" + name; }

    // A player who has just been made: nothing played yet.
    void newPlayer() { appData.write("Seekwise/settings.sav", newPlayerSave("Mia")); }
    static std::string mainMenuUp() { return "wait 4200\n"; }
    // A fresh player's game mode menu opens after the training menu's own opening.
    static std::string training() { return "click 102 752\nwait 2200\n"; }
    // A doctor's dialog (story, tutorial) that has just been asked for.
    static std::string doctorOk() { return std::string("wait 2500\nclick ") + DOCTOR_OK + "\nwait 1500\n"; }
    static std::string leave() { return "wait 1500\n" + quitAndConfirm(); }
    static std::string click(const ScenePixels::Point& p) {
        return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    }
    // A new game in normal mode up to the first scene's opening story.
    std::string newNormalGame() const {
        return training() + "click " + layout.normal() + "\nwait 400\nclick " + layout.choiceOk() + "\nwait 600\n";
    }
    std::string continueGame() const {
        return training() + "click " + layout.continueGame() + "\nwait 400\nclick " + layout.choiceOk() +
               "\nwait 600\n";
    }

    TempDir appData;
    TempDir scripts;
    MenuLayout layout = MenuLayout::ofPack();
};

// Three finds, the game closed from its window, started again and continued:
// the same targets, the three still found, the score where it was.
TEST_F(GameFlowE2e, AnUnfinishedSceneIsTakenUpWhereThePlayerLeftIt) {
    const ScenePixels pixels(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes/A01");
    ASSERT_TRUE(pixels.ok());
    // The seeded game's targets, drawn before any input reaches the scene.
    newPlayer();
    const RunResult probe = play(mainMenuUp() + newNormalGame() + leave());
    ASSERT_EQ(probe.exitCode, 0) << probe.err;
    const std::vector<Target> targets = scene_play::targetsOf(probe.out);
    ASSERT_GE(targets.size(), 5u) << probe.out;
    std::vector<ScenePixels::Point> at;
    for (const Target& t : targets) {
        const auto point = pixels.clearPixel(t.id);
        ASSERT_TRUE(point) << "no clear pixel on item " << t.id;
        at.push_back(*point);
    }

    newPlayer();
    std::string first = mainMenuUp() + newNormalGame() + doctorOk() + doctorOk();
    for (int i = 0; i < 3; ++i) first += click(at[static_cast<std::size_t>(i)]) + "wait 800\n";
    first += leave();
    const RunResult left = play(first);
    ASSERT_EQ(left.exitCode, 0) << left.err;
    const auto hits = gameEvents(left.out, "hit");
    ASSERT_EQ(hits.size(), 3u) << left.out;
    EXPECT_EQ(hits[2].at("score"), "300");
    EXPECT_TRUE(gameEvents(left.out, "scene-end").empty()) << "the scene was left, not ended";
    const SavedPlayer afterLeaving = readSavedPlayer(saved());
    ASSERT_TRUE(afterLeaving.present);
    EXPECT_EQ(afterLeaving.name, "Mia");
    EXPECT_EQ(afterLeaving.gameStarted, 1);
    EXPECT_EQ(afterLeaving.inProgress, 1);
    EXPECT_EQ(afterLeaving.sceneScore, 300);
    EXPECT_GT(afterLeaving.sceneTimer, 0) << "the clock had run";
    std::vector<int> found = afterLeaving.foundIds();
    std::sort(found.begin(), found.end());
    std::vector<int> clicked = {targets[0].id, targets[1].id, targets[2].id};
    std::sort(clicked.begin(), clicked.end());
    EXPECT_EQ(found, clicked);

    // No opening story for a scene taken up: the tutorial only.
    const std::string again =
        mainMenuUp() + continueGame() + doctorOk() + click(at[3]) + "wait 800\n" + click(at[0]) + leave();
    const RunResult resumed = play(again);
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
    const std::vector<Target> resumedTargets = scene_play::targetsOf(resumed.out);
    ASSERT_EQ(resumedTargets.size(), targets.size()) << resumed.out;
    for (std::size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(resumedTargets[i].id, targets[i].id) << "target " << i;
    const auto resumedHits = gameEvents(resumed.out, "hit");
    ASSERT_EQ(resumedHits.size(), 1u) << "a found item cannot be found twice\n" << resumed.out;
    EXPECT_EQ(resumedHits[0].at("id"), std::to_string(targets[3].id));
    EXPECT_EQ(resumedHits[0].at("score"), "400") << "the score went on from 300";
    const auto misses = gameEvents(resumed.out, "miss");
    ASSERT_EQ(misses.size(), 1u) << "where a found item lay is a miss now";
    EXPECT_EQ(misses[0].at("score"), "390");
    const SavedPlayer afterResuming = readSavedPlayer(saved());
    EXPECT_EQ(afterResuming.inProgress, 1);
    EXPECT_EQ(afterResuming.sceneScore, 390);
    EXPECT_EQ(afterResuming.sceneMisses, 1);
    EXPECT_GT(afterResuming.sceneTimer, afterLeaving.sceneTimer) << "the clock went on from where it stood";
    EXPECT_EQ(afterResuming.foundIds().size(), 4u);
}

}  // namespace
