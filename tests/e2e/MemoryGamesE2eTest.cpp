/*
 * Plays two memory minigames through MinigameRunFixture, scored from the game's own event lines.
 * Each test first plays blind, then reads the "turn" events to learn which tiles lit up or which
 * keys the melody used. A second run with the same seed feeds those back as correct answers. That
 * run must reach 400 points with identical turns, and its finished-message screenshot must differ
 * from the blind run's. A further matrix test runs on a pack copy with two tile-animation files
 * removed, and must still play its turns and name the missing file.
 */
#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/MinigameRun.h"
#include "support/PackCopy.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace minigame_run;

class MemoryGamesE2e : public MinigameRunFixture {
protected:
    // Passes the seed "7" and the step 20, which the fixture uses for every run.
    MemoryGamesE2e() : MinigameRunFixture("7", 20) {}
    // Seeds the player before each test, so every run starts with a profile.
    void SetUp() override { seedPlayer(); }
    static std::string finish(const std::string& shotPath) {
        // Shorter steps where dialogs open and close.
        return "step 50\n" + finishMessage(shotPath) + leave(1500);
    }
};

// ---- memory matrix ----

// What the sweep scores in a turn: the lit tiles it reaches before its first unlit one.
int sweepScore(const std::map<std::string, std::string>& turn) {
    // The turn's "at" field lists the tiles that were lit.
    const std::vector<std::string> lit = split(turn.at("at"));
    const std::set<std::string> litSet(lit.begin(), lit.end());
    int score = 0;
    // Walks the tiles in grid order and stops at the first unlit one. If the first two tiles are
    // lit and the third is not, the score is 20; if the first tile is unlit, it is 0.
    for (const std::string& tile : matrixTiles()) {
        if (!litSet.count(tile)) break;
        score += 10;
    }
    return score;
}

TEST_F(MemoryGamesE2e, MemoryMatrixScoresTenForEveryLitTileClickedAndNothingAfterAWrongOne) {
    // Blind: every turn ends at its first unlit tile in grid order.
    const RunResult sweep = play("1", matrixSweep() + finish(shot("matrix-low.bmp")));
    ASSERT_EQ(sweep.exitCode, 0) << sweep.err;
    const auto starts = gameEvents(sweep.out, "minigame");
    ASSERT_EQ(starts.size(), 1u) << sweep.out;
    EXPECT_EQ(starts[0].at("type"), "1");
    const Turns turns = gameEvents(sweep.out, "turn");
    ASSERT_EQ(turns.size(), 10u) << sweep.out;
    // The tile count grows by one every two turns, from 2 to 6, for 40 tiles in all. At 10 points
    // each, that is the 400 a perfect run scores.
    const std::vector<std::string> counts = {"2", "2", "3", "3", "4", "4", "5", "5", "6", "6"};
    int expected = 0;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        EXPECT_EQ(turns[i].at("n"), std::to_string(i + 1));
        EXPECT_EQ(turns[i].at("tiles"), counts[i]);
        const std::vector<std::string> lit = split(turns[i].at("at"));
        EXPECT_EQ(lit.size(), std::stoul(counts[i]));
        EXPECT_EQ(std::set<std::string>(lit.begin(), lit.end()).size(), lit.size()) << "different tiles";
        expected += sweepScore(turns[i]);
    }
    EXPECT_EQ(gameEventScore(sweep), expected) << "clicks after the first wrong tile count nothing";
    EXPECT_LT(expected, 100) << "this seed's turns mostly begin away from the first tile";

    // The same seed with the lit tiles of each turn clicked in as answers.
    const RunResult best = play("1", matrixAnswers(turns) + finish(shot("matrix-high.bmp")));
    ASSERT_EQ(best.exitCode, 0) << best.err;
    EXPECT_EQ(gameEvents(best.out, "turn"), turns) << "the same seed lights the same tiles however they are answered";
    EXPECT_EQ(gameEventScore(best), 400);
    EXPECT_NE(best.out.find("event: screen name=MainMenu"), std::string::npos);
    EXPECT_GT(messageDifference(shot("matrix-high.bmp"), shot("matrix-low.bmp")), 20)
        << "each finished message shows its own score";
}

TEST_F(MemoryGamesE2e, MemoryMatrixWithoutItsTileAnimationsStillPlaysEveryTurn) {
    TempDir dir;
    const std::string pack = linkedPackCopy(dir);
    // The files are removed only from the linked copy, so the shared pack is untouched.
    for (const char* name : {"content/Minigames/02/TileOpen.xml", "content/Minigames/02/TileClose.xml"}) {
        const std::string file = packFile(pack, name);
        ASSERT_FALSE(file.empty()) << name;
        std::filesystem::remove(file);
    }
    // Three turns show it: without the animations' ends the first would never take clicks.
    const RunResult run = play("1", matrixSweep(3) + "step 50\n" + quitAndConfirm(), {"--data", pack});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(gameEvents(run.out, "turn").size(), 3u) << "no turn waits for an animation that is not there\n"
                                                      << run.out;
    EXPECT_NE(run.err.find("TileOpen.xml"), std::string::npos) << "the missing file is named\n" << run.err;
}

// ---- note sequence ----

TEST_F(MemoryGamesE2e, NoteSequenceScoresEachNoteOnceHoweverOftenTheMelodyIsRepeated) {
    // Blind: key 0 for every note.
    const RunResult sweep = play("0", noteSweep() + finish(shot("notes-low.bmp")));
    ASSERT_EQ(sweep.exitCode, 0) << sweep.err;
    const auto starts = gameEvents(sweep.out, "minigame");
    ASSERT_EQ(starts.size(), 1u) << sweep.out;
    EXPECT_EQ(starts[0].at("type"), "0");
    const Turns turns = gameEvents(sweep.out, "turn");
    // Ten turns are expected, even though the blind script also presses repeat.
    ASSERT_EQ(turns.size(), 10u) << "repeat before the first melody starts nothing\n" << sweep.out;
    int zeros = 0;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        EXPECT_EQ(turns[i].at("n"), std::to_string(i + 1));
        const std::vector<std::string> keys = split(turns[i].at("keys"));
        // Each turn's melody must be as long as MELODY_LENGTHS lists for that turn.
        EXPECT_EQ(keys.size(), MELODY_LENGTHS[i]);
        for (const std::string& key : keys) zeros += key == "0";
    }
    // 10 points for each note where key 0 was actually the right key.
    EXPECT_EQ(gameEventScore(sweep), 10 * zeros) << "key 0 is right exactly where the melody plays it";
    EXPECT_LT(zeros, 10);

    // Plays each turn's recorded keys back as the answers.
    const RunResult best = play("0", noteAnswers(turns) + finish(shot("notes-high.bmp")));
    ASSERT_EQ(best.exitCode, 0) << best.err;
    EXPECT_EQ(gameEvents(best.out, "turn"), turns) << "keys pressed while the repeat plays answer nothing";
    EXPECT_EQ(gameEventScore(best), 400) << "never more than the maximum";
    EXPECT_NE(best.out.find("event: screen name=MainMenu"), std::string::npos);
    EXPECT_GT(messageDifference(shot("notes-high.bmp"), shot("notes-low.bmp")), 20)
        << "each finished message shows its own score";
}

}  // namespace
