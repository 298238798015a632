#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/MinigameRun.h"
#include "support/SavedPlayer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace minigame_run;

// Far from every place a double-focus target can be.
constexpr const char* NOWHERE = "600 745";

class MinigameE2e : public MinigameRunFixture {
protected:
    // Long steps: a minigame is a minute of play, and every frame of it is drawn.
    MinigameE2e() : MinigameRunFixture("5", 50) {}
    void SetUp() override { seedPlayer(); }
};

// Each turn: the target where the game said, then its digit on the keypad.
std::string doubleFocusScript(const std::vector<std::map<std::string, std::string>>& turns, bool right,
                              const std::string& shotPath) {
    static const std::map<int, std::string> keys = {{7, "51 614"},  {8, "89 614"},  {9, "127 614"}, {4, "51 649"},
                                                    {5, "89 649"},  {6, "127 649"}, {1, "51 685"},  {2, "89 685"},
                                                    {3, "127 685"}, {0, "89 720"}};
    if (!right) {
        // A miss needs no timing: a click every second in long frames
        // answers each turn once its presentation is over (clicks before
        // that are not taken) until the ten are played.
        std::string script = closeTutorial(200) + "step 200\n";
        for (int i = 0; i < 70; ++i) script += "wait 1000\nclick " + std::string(NOWHERE) + "\n";
        return script + "step 50\n" + finishMessage(shotPath);
    }
    std::string script = closeTutorial(5000);
    for (std::size_t i = 0; i < 10; ++i) {
        // The presentation takes 2700 ms from the turn's start; the first
        // starts once the tutorial has closed.
        if (i > 0) script += "wait 4000\n";
        if (i >= turns.size()) {
            script += "click " + std::string(NOWHERE) + "\n";
            continue;
        }
        script += "click " + turns[i].at("x") + " " + turns[i].at("y") + "\nwait 200\n";
        script += "click " + keys.at(std::stoi(turns[i].at("digit"))) + "\n";
    }
    return script + finishMessage(shotPath);
}

TEST_F(MinigameE2e, DoubleFocusPlayedFromItsTurnEventsScoresAllAndMissingScoresNothing) {
    const RunResult missed = play("5", doubleFocusScript({}, false, shot("low.bmp")) + leave(1500));
    ASSERT_EQ(missed.exitCode, 0) << missed.err;
    const auto starts = gameEvents(missed.out, "minigame");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].at("type"), "5");
    EXPECT_EQ(starts[0].at("variant"), "0");
    const auto turns = gameEvents(missed.out, "turn");
    ASSERT_EQ(turns.size(), 10u) << missed.out;
    EXPECT_EQ(gameEventScore(missed), 0);
    EXPECT_NE(missed.out.find("event: screen name=MainMenu"), std::string::npos) << "after the minigame the main menu";

    const RunResult perfect = play("5", doubleFocusScript(turns, true, shot("high.bmp")) + leave(1500));
    ASSERT_EQ(perfect.exitCode, 0) << perfect.err;
    EXPECT_EQ(gameEvents(perfect.out, "turn"), turns) << "the same seed gives the same turns";
    EXPECT_EQ(gameEventScore(perfect), 100);

    // The finished messages differ only in the score they show.
    EXPECT_GT(messageDifference(shot("low.bmp"), shot("high.bmp")), 20) << "the message box shows each run's own score";
}

std::string shapeMatchScript(const std::vector<std::map<std::string, std::string>>& turns, int mode,
                             const std::string& shotPath) {
    // mode 0: always "no match"; 1: the right answer; 2: the wrong one.
    // The tutorial takes every click until it has played its closing.
    std::string script = closeTutorial() + "click 512 527\n";
    for (std::size_t i = 0; i < 10; ++i) {
        script += "wait 1000\n";
        bool match = false;
        if (mode != 0) match = (turns.at(i).at("match") == "1") == (mode == 1);
        script += match ? "click 405 527\n" : "click 620 527\n";
    }
    return script + finishMessage(shotPath);
}

TEST_F(MinigameE2e, ShapeMatchPlayedFromItsTurnEventsScoresAllOrNothing) {
    const RunResult first = play("3", shapeMatchScript({}, 0, shot("first.bmp")) + leave(1500));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto turns = gameEvents(first.out, "turn");
    ASSERT_EQ(turns.size(), 10u) << first.out;
    int differentPairs = 0;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        EXPECT_EQ(turns[i].at("n"), std::to_string(i + 1));
        differentPairs += turns[i].at("match") == "0";
    }
    EXPECT_EQ(gameEventScore(first), differentPairs * 10) << "'no match' is right exactly for different symbols";

    const RunResult right = play("3", shapeMatchScript(turns, 1, shot("right.bmp")) + leave(1500));
    ASSERT_EQ(right.exitCode, 0) << right.err;
    EXPECT_EQ(gameEventScore(right), 100);
    const RunResult wrong = play("3", shapeMatchScript(turns, 2, shot("wrong.bmp")) + leave(1500));
    ASSERT_EQ(wrong.exitCode, 0) << wrong.err;
    EXPECT_EQ(gameEventScore(wrong), 0);
}

// An author's minigame is nobody's: a current player exists, the game runs
// its clock for seconds, and the player's play time stays as it was.
TEST_F(MinigameE2e, AMinigameByItselfRecordsNoPlayTime) {
    const SavedPlayer before = readSavedPlayer(saved());
    const RunResult run = play("6", closeTutorial(3000) + leave(500));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const SavedPlayer ann = readSavedPlayer(saved());
    ASSERT_TRUE(ann.present);
    EXPECT_EQ(ann.name, "Ann");
    EXPECT_EQ(ann.totalPlayTime(), before.totalPlayTime());
    EXPECT_EQ(ann.problemSolving(), before.problemSolving());
}

}  // namespace
