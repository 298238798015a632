#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/MenuLayout.h"
#include "support/PackCopy.h"
#include "support/SavedPlayer.h"
#include "support/ScenePixels.h"
#include "support/ScenePlay.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

// What a new player's scene leaves in the save file: a focus scene's score in
// the totals, and an item found just before the game was closed.
namespace {

constexpr const char* DOCTOR_OK = "532 726";

// One entry, A01 as the list that prints its rows (missing letter) or C02 as the focus scene.
std::string catalogueOf(const std::string& folder, int mechanic) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Game>\n  <Scene number=\"1\" name=\"One\" folder=\"" + folder +
           "\" mechanics=\"" + std::to_string(mechanic) + "\" minigame=\"0\" music=\"1\" enabled=\"true\"/>\n</Game>\n";
}

class SceneProgressE2e : public ::testing::Test {
protected:
    void usePack(const std::string& folder, int mechanic) {
        pack = linkedPackCopy(packDir);
        const std::string catalogue = packFile(pack, "content/config/scenes.xml");
        ASSERT_FALSE(catalogue.empty());
        replacePackFile(catalogue, catalogueOf(folder, mechanic));
    }
    RunResult play(const std::string& script) {
        const std::vector<std::string> args = {
            "--windowed", "--seed", "7",  "--fixed-step", "50",
            "--verbose",  "--data", pack, "--script",     scripts.write("script.txt", script)};
        return runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 280);
    }
    SavedPlayer saved() const { return readSavedPlayer(readFile(appData.path() + "/Seekwise/settings.sav")); }
    void newPlayer() { appData.write("Seekwise/settings.sav", newPlayerSave("Mia")); }

    // From the first frame to the first scene's opening story (a new game) or its tutorial (continued).
    std::string newNormalGame() const {
        return "wait 4200\nclick 102 752\nwait 2200\nclick " + layout.normal() + "\nwait 400\nclick " +
               layout.choiceOk() + "\nwait 600\n";
    }
    std::string continueGame() const {
        return "wait 4200\nclick 102 752\nwait 2200\nclick " + layout.continueGame() + "\nwait 400\nclick " +
               layout.choiceOk() + "\nwait 600\n";
    }
    static std::string doctorOk() { return std::string("wait 2500\nclick ") + DOCTOR_OK + "\nwait 1500\n"; }
    static std::string click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }

    TempDir packDir;
    std::string pack;
    TempDir appData;
    TempDir scripts;
    MenuLayout layout = MenuLayout::ofPack();
};

// A new player's focus scene, played to its results: the scene's score is
// the player's total in the save file.
TEST_F(SceneProgressE2e, AFocusScenesScoreReachesTheSavedTotal) {
    usePack("C02", 8);
    // Clicks every 600 ms, each at its own place, so that a turn's result
    // tells which click answered it; the second run moves those onto the markers.
    constexpr int CLICKS = 70;
    auto clickPlace = [](int i) { return std::make_pair(60 + 13 * i, 80 + (i % 7) * 3); };
    auto scriptWith = [&](const std::map<int, std::pair<int, int>>& moved) {
        std::string script = newNormalGame() + doctorOk() + doctorOk() + "wait 10500\n";
        for (int i = 0; i < CLICKS; ++i) {
            const auto place = moved.count(i) ? moved.at(i) : clickPlace(i);
            script += click(place.first, place.second) + "wait 600\n";
        }
        return script + "wait 2500\n" + quitAndConfirm();
    };
    newPlayer();
    const RunResult probe = play(scriptWith({}));
    ASSERT_EQ(probe.exitCode, 0) << probe.err;
    const auto turns = gameEvents(probe.out, "turn");
    const auto results = gameEvents(probe.out, "turn-result");
    ASSERT_EQ(turns.size(), 10u) << probe.out;
    ASSERT_EQ(results.size(), 10u) << probe.out;
    std::map<int, std::pair<int, int>> moved;
    for (std::size_t t = 1; t < 10; ++t)
        for (int i = 0; i < CLICKS; ++i)
            if (std::to_string(clickPlace(i).first) == results[t].at("x"))
                moved[i] = {std::stoi(turns[t].at("x")), std::stoi(turns[t].at("y"))};
    ASSERT_FALSE(moved.empty()) << probe.out;

    newPlayer();
    const RunResult played = play(scriptWith(moved));
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const auto ends = gameEvents(played.out, "scene-end");
    ASSERT_EQ(ends.size(), 1u) << played.out;
    EXPECT_EQ(ends[0].at("result"), "finished");
    const int score = std::stoi(ends[0].at("score"));
    ASSERT_GT(score, 0) << "some markers were hit\n" << played.out;
    const auto statistics = gameEvents(played.out, "statistics");
    ASSERT_EQ(statistics.size(), 1u) << played.out;
    EXPECT_EQ(statistics[0].at("kind"), "2") << "the focus results";
    const SavedPlayer mia = saved();
    ASSERT_TRUE(mia.present);
    EXPECT_EQ(mia.score(), score) << "a new player's total is this scene's score";
}

// An item clicked just before the game is closed, while its pick-up effect
// still plays, stays found: continued, its row is gone from the list and a
// click where it lay is a miss.
TEST_F(SceneProgressE2e, AnItemFoundJustBeforeQuittingStaysFound) {
    usePack("A01", 4);
    const ScenePixels pixels(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes/A01");
    ASSERT_TRUE(pixels.ok());
    newPlayer();
    const RunResult probe = play(newNormalGame() + "wait 1500\n" + quitAndConfirm());
    ASSERT_EQ(probe.exitCode, 0) << probe.err;
    const std::vector<scene_play::Target> targets = scene_play::targetsOf(probe.out);
    ASSERT_FALSE(targets.empty()) << probe.out;
    const auto point = pixels.clearPixel(targets[0].id);
    ASSERT_TRUE(point) << "no clear pixel on item " << targets[0].id;
    const std::string there = click(point->x, point->y);

    newPlayer();
    const RunResult left = play(newNormalGame() + doctorOk() + doctorOk() + there + "wait 100\n" + quitAndConfirm());
    ASSERT_EQ(left.exitCode, 0) << left.err;
    const auto hits = gameEvents(left.out, "hit");
    ASSERT_EQ(hits.size(), 1u) << left.out;
    EXPECT_EQ(hits[0].at("id"), std::to_string(targets[0].id));
    const SavedPlayer unfinished = saved();
    ASSERT_TRUE(unfinished.present);
    EXPECT_EQ(unfinished.inProgress, 1);
    EXPECT_EQ(unfinished.sceneScore, 100);
    EXPECT_EQ(unfinished.foundIds(), std::vector<int>{targets[0].id}) << "found from the click";

    const RunResult resumed = play(continueGame() + doctorOk() + there + "wait 800\nwait 1500\n" + quitAndConfirm());
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
    const auto rows = gameEvents(resumed.out, "list-name");
    ASSERT_FALSE(rows.empty()) << resumed.out;
    for (const auto& row : rows) EXPECT_NE(row.at("id"), std::to_string(targets[0].id)) << "its row is gone";
    EXPECT_TRUE(gameEvents(resumed.out, "hit").empty()) << "found once only\n" << resumed.out;
    const auto misses = gameEvents(resumed.out, "miss");
    ASSERT_EQ(misses.size(), 1u) << resumed.out;
    EXPECT_EQ(misses[0].at("score"), "90");
    EXPECT_EQ(saved().sceneScore, 90);
}

}  // namespace
