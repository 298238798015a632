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

using Turns = std::vector<std::map<std::string, std::string>>;

using namespace minigame_run;

// Short steps while the dialog opens and its button fades in, fifth-of-a-second ones for the play after it.
std::string closeTutorialThenLongSteps() { return "step 100\n" + closeTutorial(1000) + "step 200\n"; }

class MemoryGamesE2e : public MinigameRunFixture {
protected:
    // Long steps: nothing here needs a short window for its clicks (both games wait for them), and
    // every frame drawn costs time.
    MemoryGamesE2e() : MinigameRunFixture("7", 20) {}
    void SetUp() override { seedPlayer(); }
    static std::string finish(const std::string& shotPath) {
        // Shorter steps where dialogs open and close.
        return "step 50\n" + finishMessage(shotPath) + leave(1500);
    }
};

std::string clickAt(const std::string& colonPoint) {
    std::string point = colonPoint;
    point[point.find(':')] = ' ';
    return "click " + point + "\n";
}

// ---- memory matrix ----

// Every tile centre, column by column.
std::vector<std::string> allTiles() {
    std::vector<std::string> centres;
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row)
            centres.push_back(std::to_string(382 + 65 * column) + ":" + std::to_string(251 + 65 * row));
    return centres;
}

// A turn opens its tiles 1000 ms after the last one ended, shows them, closes
// them and takes clicks some 1200 ms later; each step of it takes a frame more.
constexpr const char* MATRIX_TURN_WAIT = "wait 6000\n";

// Each turn clicks the grid in order: targets score until the first wrong tile
// ends the turn, the rest count nothing. Needs no knowledge of the turns.
std::string matrixSweep(int turns = 10) {
    std::string script = closeTutorialThenLongSteps();
    for (int turn = 0; turn < turns; ++turn) {
        script += MATRIX_TURN_WAIT;
        for (const std::string& tile : allTiles()) script += clickAt(tile);
    }
    return script;
}

// What the sweep scores in a turn: the lit tiles it reaches before its first unlit one.
int sweepScore(const std::map<std::string, std::string>& turn) {
    const std::vector<std::string> lit = split(turn.at("at"));
    const std::set<std::string> litSet(lit.begin(), lit.end());
    int score = 0;
    for (const std::string& tile : allTiles()) {
        if (!litSet.count(tile)) break;
        score += 10;
    }
    return score;
}

// The lit tiles, the first of them twice: an open tile is neither points nor a mistake.
std::string matrixAnswers(const Turns& turns) {
    std::string script = closeTutorialThenLongSteps();
    for (const auto& turn : turns) {
        script += MATRIX_TURN_WAIT;
        const std::vector<std::string> lit = split(turn.at("at"));
        script += clickAt(lit.front());
        for (const std::string& tile : lit) script += "wait 100\n" + clickAt(tile);
    }
    return script;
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

// Key k's click area begins at x = 241 + 54 k; low on the key, below the black keys.
std::string keyClick(int key) { return "click " + std::to_string(268 + 54 * key) + " 740\n"; }

constexpr const char* START = "click 253 567\n";
constexpr const char* REPEAT = "click 770 567\n";

// A melody of n notes takes a second to start and a second a note, each of
// its five steps a note a frame more, and the turn before it ends with the
// feedback of its last key: wait for all of it, the game waits for the player.
std::string melodyWait(std::size_t notes) { return "wait " + std::to_string(3000 + 2600 * notes) + "\n"; }

const std::vector<std::size_t> MELODY_LENGTHS = {2, 2, 3, 3, 4, 4, 5, 5, 6, 6};

// Repeat pressed before anything plays, then every turn key 0 as often as the melody has notes.
std::string noteSweep() {
    std::string script = closeTutorialThenLongSteps() + REPEAT + "wait 3000\n" + keyClick(0) + "wait 100\n" + START;
    for (std::size_t notes : MELODY_LENGTHS) {
        script += melodyWait(notes);
        for (std::size_t i = 0; i < notes; ++i) script += keyClick(0) + "wait 100\n";
    }
    return script;
}

// The melody each turn, after its first note, a repeat, and the whole melody
// pressed while the repeat plays.
std::string noteAnswers(const Turns& turns) {
    std::string script = closeTutorialThenLongSteps() + "wait 1000\n" + START;
    for (const auto& turn : turns) {
        std::vector<int> keys;
        for (const std::string& key : split(turn.at("keys"))) keys.push_back(std::stoi(key));
        script += melodyWait(keys.size());
        script += keyClick(keys.front()) + "wait 100\n" + REPEAT + "wait 1400\n";
        for (int key : keys) script += keyClick(key) + "wait 100\n";
        script += melodyWait(keys.size());
        for (int key : keys) script += keyClick(key) + "wait 100\n";
    }
    return script;
}

TEST_F(MemoryGamesE2e, NoteSequenceScoresEachNoteOnceHoweverOftenTheMelodyIsRepeated) {
    // Blind: key 0 for every note.
    const RunResult sweep = play("0", noteSweep() + finish(shot("notes-low.bmp")));
    ASSERT_EQ(sweep.exitCode, 0) << sweep.err;
    const auto starts = gameEvents(sweep.out, "minigame");
    ASSERT_EQ(starts.size(), 1u) << sweep.out;
    EXPECT_EQ(starts[0].at("type"), "0");
    const Turns turns = gameEvents(sweep.out, "turn");
    ASSERT_EQ(turns.size(), 10u) << "repeat before the first melody starts nothing\n" << sweep.out;
    int zeros = 0;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        EXPECT_EQ(turns[i].at("n"), std::to_string(i + 1));
        const std::vector<std::string> keys = split(turns[i].at("keys"));
        EXPECT_EQ(keys.size(), MELODY_LENGTHS[i]);
        for (const std::string& key : keys) zeros += key == "0";
    }
    EXPECT_EQ(gameEventScore(sweep), 10 * zeros) << "key 0 is right exactly where the melody plays it";
    EXPECT_LT(zeros, 10);

    const RunResult best = play("0", noteAnswers(turns) + finish(shot("notes-high.bmp")));
    ASSERT_EQ(best.exitCode, 0) << best.err;
    EXPECT_EQ(gameEvents(best.out, "turn"), turns) << "keys pressed while the repeat plays answer nothing";
    EXPECT_EQ(gameEventScore(best), 400) << "never more than the maximum";
    EXPECT_NE(best.out.find("event: screen name=MainMenu"), std::string::npos);
    EXPECT_GT(messageDifference(shot("notes-high.bmp"), shot("notes-low.bmp")), 20)
        << "each finished message shows its own score";
}

}  // namespace
