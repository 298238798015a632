// A new player's game played through as far as the fourth catalogue entry:
// the first three scenes found item by item, their results, the brain game
// after each answered, then the game closed and continued. Scenes and brain
// games are answered from the event lines of earlier runs of the same input.
#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/MenuLayout.h"
#include "support/MinigameRun.h"
#include "support/SavedPlayer.h"
#include "support/ScenePixels.h"
#include "support/ScenePlay.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace minigame_run;

// The first entries of the generated pack's catalogue.
struct Entry {
    const char* folder;
    int mechanic;
    int minigame;
    const char* minigameScreen;
};
const Entry ENTRIES[] = {
    {"A01", 3, 0, "MgNoteSequence"},
    {"A02", 9, 1, "MgMemoryMatrix"},
    {"A03", 2, 2, "MgRhythmNotes"},
};
constexpr std::size_t PLAYED = 3;
constexpr const char* FOURTH_FOLDER = "A04";
constexpr int FOURTH_MECHANIC = 4;

// The results' continue button.
constexpr const char* RESULTS_CONTINUE = "512 561";
constexpr int PHASE_SCENE = 1;

// What earlier runs told: each scene's targets, each brain game's turns.
struct Known {
    std::vector<std::vector<int>> targets;
    std::vector<Turns> turns;
    bool complete() const { return targets.size() == PLAYED && turns.size() == PLAYED; }
};

// The milliseconds a script waits in all.
int waitedMs(const std::string& script) {
    std::istringstream lines(script);
    std::string word;
    int total = 0;
    while (lines >> word)
        if (word == "wait") {
            int ms = 0;
            lines >> ms;
            total += ms;
        }
    return total;
}

// The target ids of an "event: scene" line.
std::vector<int> targetIds(const std::map<std::string, std::string>& scene) {
    const std::string line = "event: scene folder=" + scene.at("folder") + " mechanic=" + scene.at("mechanic") +
                             " targets=" + scene.at("targets");
    return scene_play::idsOf(scene_play::targetsOf(line));
}

// The turn lines of each brain game in a run, game by game.
std::vector<Turns> turnsOfEachGame(const std::string& out) {
    std::vector<Turns> games;
    const std::string start = "event: minigame type=";
    for (std::size_t at = out.find(start); at != std::string::npos;) {
        const std::size_t next = out.find(start, at + 1);
        games.push_back(gameEvents(out.substr(at, next == std::string::npos ? std::string::npos : next - at), "turn"));
        at = next;
    }
    return games;
}

class PlayThroughE2e : public MinigameRunFixture {
protected:
    PlayThroughE2e() : MinigameRunFixture("7", 20) {}

    // Every run of the play-through begins with no player at all.
    RunResult fresh(const std::string& script) {
        std::filesystem::remove_all(appData.path() + "/Seekwise");
        return run(script);
    }

    // The first-run name entry, then Training: a new game in normal mode.
    std::string newPlayersGame() const {
        return "step 50\nwait 4200\nstep 20\nclick 548 352\nwait 100\ntype Mia\nkey Return\nwait 2500\nclick 102 752\n"
               "wait 2200\nclick " +
               layout.normal() + "\nwait 400\nclick " + layout.choiceOk() + "\nwait 600\n";
    }
    // A doctor's dialog (a story page) that has just been asked for.
    static std::string doctorOk() { return "step 100\n" + closeTutorial(); }

    // Entry k's scene from its first frame to its results closed; the waits
    // of its finding (its clock runs through them) added to scenePlay.
    std::string scene(std::size_t k, const std::vector<int>& targets, int& scenePlay) const {
        const Entry& entry = ENTRIES[k];
        const ScenePixels pixels(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes/" + entry.folder);
        EXPECT_TRUE(pixels.ok()) << entry.folder;
        const std::string rounds = scene_play::roundsScript(
            scene_play::findRounds(entry.mechanic, targets, scene_play::multiPartGroups(pixels)), targets, pixels);
        EXPECT_FALSE(rounds.empty()) << entry.folder << ": a target has no pixel to click";
        scenePlay += waitedMs(rounds);
        // Only the game's very first scene opens with a story.
        std::string script = (k == 0 ? doctorOk() : "") + scene_play::startScript(entry.mechanic) + rounds;
        script += "step 20\nwait 1500\nclick " + std::string(RESULTS_CONTINUE) + "\n";
        // The first two scenes close on a story page; the third goes straight on.
        return script + (k < 2 ? doctorOk() : "wait 1500\n");
    }

    // Entry k's brain game from its tutorial on, answered, or swept blind
    // when its turns are not known yet; then its finished message closed.
    std::string minigame(std::size_t k, const Turns* turns, int& minigamePlay) const {
        std::string script;
        switch (k) {
        case 0: script = turns ? noteAnswers(*turns) : noteSweep(); break;
        case 1: script = turns ? matrixAnswers(*turns) : matrixSweep(); break;
        default: script = turns ? rhythmAnswers(*turns) : rhythmScript([](int, int) { return 0; }); break;
        }
        // Its clock runs through most of it: from the tutorial closed to the finished message.
        minigamePlay += waitedMs(script);
        return script + "step 50\n" + finishMessage(shot("finished-" + std::to_string(k + 1) + ".bmp")) + "wait 1500\n";
    }

    // The whole game as far as the earlier runs let it go: each scene once its
    // targets are known, each brain game answered once its turns are known and
    // swept before. It stops once a scene with unknown targets has begun.
    std::string playScript(const Known& known, int& scenePlay, int& minigamePlay) const {
        std::string script = newPlayersGame();
        for (std::size_t k = 0; k < PLAYED; ++k) {
            if (k >= known.targets.size()) return script + "step 100\nwait 1000\nstep 20\n" + quitAndConfirm();
            script += scene(k, known.targets[k], scenePlay);
            script += minigame(k, k < known.turns.size() ? &known.turns[k] : nullptr, minigamePlay);
        }
        // The fourth scene begins: its tutorial is up when the game is closed.
        return script + "step 100\nwait 2600\nstep 20\n" + quitAndConfirm();
    }

    MenuLayout layout = MenuLayout::ofPack();
};

TEST_F(PlayThroughE2e, ThreeEntriesPlayedInOrderAreSavedAndContinueResumesAtTheFourth) {
    const auto began = std::chrono::steady_clock::now();

    // Runs that learn the next scene's targets and the next game's turns.
    Known known;
    int probes = 0;
    while (!known.complete()) {
        ASSERT_LT(probes++, 6) << "every run learns something";
        int ignored = 0;
        const RunResult probe = fresh(playScript(known, ignored, ignored));
        ASSERT_EQ(probe.exitCode, 0) << probe.err;
        const std::size_t had = known.targets.size() + known.turns.size();
        const auto scenes = gameEvents(probe.out, "scene");
        if (scenes.size() > known.targets.size() && known.targets.size() < PLAYED) {
            const std::size_t k = known.targets.size();
            ASSERT_EQ(scenes[k].at("folder"), ENTRIES[k].folder) << probe.out;
            known.targets.push_back(targetIds(scenes[k]));
            ASSERT_FALSE(known.targets.back().empty()) << probe.out;
        }
        const std::vector<Turns> games = turnsOfEachGame(probe.out);
        const std::size_t game = known.turns.size();
        if (games.size() > game && games[game].size() == 10) known.turns.push_back(games[game]);
        ASSERT_GT(known.targets.size() + known.turns.size(), had) << "a run that learnt nothing\n" << probe.out;
    }

    // The play itself.
    int scenePlay = 0, minigamePlay = 0;
    const std::string script = playScript(known, scenePlay, minigamePlay);
    const RunResult played = fresh(script);
    ASSERT_EQ(played.exitCode, 0) << played.err;

    const auto scenes = gameEvents(played.out, "scene");
    ASSERT_EQ(scenes.size(), PLAYED + 1) << played.out;
    const auto hits = gameEvents(played.out, "hit");
    const auto sceneEnds = gameEvents(played.out, "scene-end");
    ASSERT_EQ(sceneEnds.size(), PLAYED) << played.out;
    EXPECT_TRUE(gameEvents(played.out, "miss").empty()) << played.out;
    std::size_t targetCount = 0;
    int sceneScores = 0;
    for (std::size_t k = 0; k < PLAYED; ++k) {
        SCOPED_TRACE(ENTRIES[k].folder);
        EXPECT_EQ(scenes[k].at("folder"), ENTRIES[k].folder);
        EXPECT_EQ(scenes[k].at("mechanic"), std::to_string(ENTRIES[k].mechanic));
        const std::vector<int> targets = targetIds(scenes[k]);
        EXPECT_EQ(targets, known.targets[k]) << "the same play chooses the same targets";
        targetCount += targets.size();
        EXPECT_EQ(sceneEnds[k].at("result"), "finished");
        EXPECT_EQ(sceneEnds[k].at("score"), std::to_string(100 * targets.size()))
            << "every target found, nothing missed";
        sceneScores += std::stoi(sceneEnds[k].at("score"));
    }
    EXPECT_EQ(hits.size(), targetCount);
    EXPECT_EQ(scenes[PLAYED].at("folder"), FOURTH_FOLDER);
    EXPECT_EQ(scenes[PLAYED].at("mechanic"), std::to_string(FOURTH_MECHANIC));

    const auto minigames = gameEvents(played.out, "minigame");
    const auto minigameEnds = gameEvents(played.out, "minigame-end");
    const std::vector<Turns> turns = turnsOfEachGame(played.out);
    ASSERT_EQ(minigames.size(), PLAYED) << played.out;
    ASSERT_EQ(minigameEnds.size(), PLAYED) << played.out;
    ASSERT_EQ(turns.size(), PLAYED);
    for (std::size_t k = 0; k < PLAYED; ++k) {
        SCOPED_TRACE(ENTRIES[k].minigameScreen);
        EXPECT_EQ(minigames[k].at("type"), std::to_string(ENTRIES[k].minigame));
        EXPECT_EQ(turns[k], known.turns[k]) << "the same play draws the same turns";
        EXPECT_EQ(minigameEnds[k].at("score"), "400") << "every turn answered right scores the most";
    }

    // Scene, results, brain game, three times; the fourth scene; then only the question on closing.
    std::vector<std::string> screens, expected;
    for (const auto& screen : gameEvents(played.out, "screen"))
        if (!screens.empty() || screen.at("name") == "SceneRenderer") screens.push_back(screen.at("name"));
    for (const Entry& entry : ENTRIES)
        expected.insert(expected.end(), {"SceneRenderer", "StatisticsMenu", entry.minigameScreen});
    expected.insert(expected.end(), {"SceneRenderer", "QuitDialogScreen"});
    EXPECT_EQ(screens, expected);

    // The save file, read on its own terms.
    const SavedPlayer mia = readSavedPlayer(saved());
    ASSERT_TRUE(mia.present);
    EXPECT_EQ(mia.name, "Mia");
    EXPECT_EQ(mia.gameStarted, 1);
    EXPECT_EQ(mia.finished, 0);
    EXPECT_EQ(mia.mode, 0) << "normal";
    EXPECT_EQ(mia.memory(), std::stoi(minigameEnds[0].at("score")) + std::stoi(minigameEnds[1].at("score")))
        << "the note sequence and the memory matrix train memory";
    EXPECT_EQ(mia.speed(), std::stoi(minigameEnds[2].at("score"))) << "the rhythm notes train speed";
    EXPECT_EQ(mia.attention(), 0);
    EXPECT_EQ(mia.problemSolving(), 0);
    EXPECT_EQ(mia.score(), sceneScores);
    EXPECT_EQ(mia.statistics[6], 0) << "misses";
    EXPECT_EQ(mia.statistics[7], static_cast<int>(targetCount)) << "items found";
    EXPECT_EQ(mia.savedIndex, 3) << "the fourth entry";
    EXPECT_EQ(mia.savedPhase, PHASE_SCENE);
    EXPECT_EQ(mia.inProgress, 1) << "the fourth scene was left unfinished";
    // The whole run's clock is the script's waits and a frame here and there.
    const int waited = waitedMs(script);
    EXPECT_GE(mia.playTime, waited);
    EXPECT_LE(mia.playTime, waited + waited / 20);
    // The player's play time is the scenes' and the games' clocks, not the menus', dialogs' or fades'.
    const int play = scenePlay + minigamePlay;
    EXPECT_GT(mia.totalPlayTime(), 0);
    EXPECT_GE(mia.totalPlayTime(), play * 9 / 10) << "played " << play << " ms";
    EXPECT_LE(mia.totalPlayTime(), play * 11 / 10 + 10000) << "played " << play << " ms";
    EXPECT_LT(mia.totalPlayTime(), mia.playTime);
    std::cout << "play time " << mia.totalPlayTime() << " ms of the play's " << play << " ms; the run's clock "
              << mia.playTime << " ms of the script's " << waited << " ms\n";

    // Started again: Continue resumes the fourth scene with its targets.
    const std::string continued = "step 100\nwait 4200\nstep 20\nclick 102 752\nwait 1200\nclick " +
                                  layout.continueGame() + "\nwait 400\nclick " + layout.choiceOk() +
                                  "\nwait 600\nstep 100\nwait 2600\nstep 20\n" + quitAndConfirm();
    const RunResult again = run(continued);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const auto resumed = gameEvents(again.out, "scene");
    ASSERT_EQ(resumed.size(), 1u) << again.out;
    EXPECT_EQ(resumed[0].at("folder"), FOURTH_FOLDER);
    EXPECT_EQ(resumed[0].at("mechanic"), std::to_string(FOURTH_MECHANIC));
    std::vector<int> left = targetIds(scenes[PLAYED]), back = targetIds(resumed[0]);
    std::sort(left.begin(), left.end());
    std::sort(back.begin(), back.end());
    EXPECT_EQ(back, left) << "the targets it was left with";
    EXPECT_TRUE(gameEvents(again.out, "minigame").empty());
    EXPECT_EQ(readSavedPlayer(saved()).memory(), mia.memory()) << "the scores stay";

    const auto took = std::chrono::steady_clock::now() - began;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(took).count();
    std::cout << "play-through: " << probes << " runs to learn the answers, then the play and the continue, in "
              << seconds << " s\n";
    RecordProperty("wall_seconds", static_cast<int>(seconds));
}

}  // namespace
