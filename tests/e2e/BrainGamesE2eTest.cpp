/*
 * Drives two brain minigames end to end, the sum grid (type "6") and the triangle orientation
 * (type "4"), through scripted runs of the game. Each test first plays once to read the turn event
 * lines the run prints, then builds a script of presses or clicks from those lines and replays it
 * with the same seed. The checks read the turn lines and the final score from standard output, and
 * compare two finished-message screenshots to see that each shows its own score.
 */
#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/MinigameRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace minigame_run;

class BrainGamesE2e : public MinigameRunFixture {
protected:
    BrainGamesE2e() : MinigameRunFixture("5", 20) {}
};

// ---- sum grid ----

using Press = SumGridPress;

// Swaps '+' and '-' and keeps the digit; the detour rounds press it right after a step to send the
// pirate back the way he came.
Press inverse(const Press& press) { return {press.operation == '+' ? '-' : '+', press.digit}; }

TEST_F(BrainGamesE2e, SumGridFollowingItsAnnouncedPathScoresTheMostAndEachDetourCostsFive) {
    // A first look: where the pirate stands and the best way home.
    const RunResult probe = play("6", closeTutorial(), {"--frames", "400"});
    ASSERT_EQ(probe.exitCode, 0) << probe.err;
    const auto starts = gameEvents(probe.out, "minigame");
    ASSERT_EQ(starts.size(), 1u) << probe.out;
    EXPECT_EQ(starts[0].at("type"), "6");
    const auto first = gameEvents(probe.out, "turn");
    ASSERT_EQ(first.size(), 1u) << probe.out;
    EXPECT_EQ(first[0].at("at"), "20") << "the pirate starts bottom left";
    EXPECT_EQ(first[0].at("target"), "4");
    // Eight presses worth 15 each make the 120, the same rate as the 105 for seven steps further
    // down.
    ASSERT_EQ(first[0].at("best"), "120") << "this seed's board has a straight way home";
    const std::vector<Press> path = sumGridPath(first[0].at("path"));
    ASSERT_EQ(path.size(), 8u);

    std::string straight = closeTutorial();
    for (const Press& press : path) straight += sumGridPressScript(press);
    const RunResult best = play("6", straight + finishMessage(shot("sumgrid-high.bmp")) + leave());
    ASSERT_EQ(best.exitCode, 0) << best.err;
    const auto turns = gameEvents(best.out, "turn");
    ASSERT_EQ(turns.size(), 8u) << "one line per place the pirate stood before home\n" << best.out;
    // Starts at 1 because the first turn was already checked against the probe.
    for (std::size_t i = 1; i < turns.size(); ++i) {
        EXPECT_EQ(turns[i].at("n"), std::to_string(i + 1));
        EXPECT_EQ(turns[i].at("best"), "120") << "on the way home nothing is lost";
    }
    EXPECT_EQ(gameEventScore(best), 120);
    EXPECT_NE(best.out.find("event: screen name=MainMenu"), std::string::npos) << "after the minigame the main menu";

    // Near home, step back the way the pirate came and on again, three times;
    // presses that match no neighbour move nothing.
    std::string detours = closeTutorial();
    // Below zero: no tile holds it.
    const int startValue = std::stoi(first[0].at("value"));
    // A digit above 9 is skipped, so a start value of 9 adds no press; since the press moves
    // nothing it adds no turn line, and the count of 8 + 6 below relies on that.
    if (startValue < 9) detours += sumGridPressScript({'-', startValue + 1});
    // Seven presses of the eight, so the pirate stands one step from home, at turns[7]'s place.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) detours += sumGridPressScript(path[i]);
    // Three back-and-on rounds add six turn lines on top of the first eight.
    for (int round = 0; round < 3; ++round)
        detours += sumGridPressScript(inverse(path[6])) + sumGridPressScript(path[6]);
    const RunResult wandering =
        play("6", detours + sumGridPressScript(path[7]) + finishMessage(shot("sumgrid-low.bmp")) + leave());
    ASSERT_EQ(wandering.exitCode, 0) << wandering.err;
    const auto wanderingTurns = gameEvents(wandering.out, "turn");
    ASSERT_EQ(wanderingTurns.size(), 8u + 6u) << wandering.out;
    for (int round = 0; round < 3; ++round) {
        // After seven steps the lines at 8, 10 and 12 follow a step back, and those at 9, 11 and
        // 13 follow a step on.
        EXPECT_EQ(wanderingTurns[8 + 2 * round].at("at"), turns[6].at("at")) << "a step back to where he was";
        EXPECT_EQ(wanderingTurns[9 + 2 * round].at("at"), turns[7].at("at")) << "and on again";
    }
    // 7 steps on (105), then each round -20 +15.
    EXPECT_EQ(gameEventScore(wandering), 105 - 3 * 5 + 15);
    // A threshold of 20 asks for a clear change in the message, not noise between frames.
    EXPECT_GT(messageDifference(shot("sumgrid-high.bmp"), shot("sumgrid-low.bmp")), 20)
        << "each finished message shows its own score";
}

// ---- triangle orientation ----

std::string triangleScript(const std::vector<std::map<std::string, std::string>>& turns, int mode,
                           const std::string& shotPath) {
    // mode 0: always up; 1: the right arrow; 2: the one after it.
    std::string script = closeTutorial();
    // Always ten clicks, one per turn; the half-second waits let each turn start before its
    // answer.
    for (std::size_t i = 0; i < 10; ++i) {
        if (i > 0) script += "wait 500\n";
        int arrow = 0;
        // Arrow indices follow the answer numbers, so mode 2 always picks a wrong arrow: answer 3
        // gives (3 + 1) % 4 = 0. Mode 0 never reads turns, which is why the first run passes an
        // empty list.
        if (mode != 0) arrow = (std::stoi(turns.at(i).at("answer")) + (mode == 1 ? 0 : 1)) % 4;
        script += "click " + std::string(TRIANGLE_ARROWS[arrow]) + "\n";
    }
    return script + finishMessage(shotPath);
}

TEST_F(BrainGamesE2e, TriangleOrientationScoresTenForEachArrowThatMatchesTheCentre) {
    const RunResult ups = play("4", triangleScript({}, 0, shot("triangle-ups.bmp")) + leave());
    ASSERT_EQ(ups.exitCode, 0) << ups.err;
    const auto starts = gameEvents(ups.out, "minigame");
    ASSERT_EQ(starts.size(), 1u) << ups.out;
    EXPECT_EQ(starts[0].at("type"), "4");
    const auto turns = gameEvents(ups.out, "turn");
    ASSERT_EQ(turns.size(), 10u) << ups.out;
    const std::map<std::string, std::string> names = {{"0", "up"}, {"1", "left"}, {"2", "down"}, {"3", "right"}};
    int upTurns = 0;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        EXPECT_EQ(turns[i].at("n"), std::to_string(i + 1));
        EXPECT_EQ(turns[i].at("direction"), names.at(turns[i].at("answer")));
        // Arrow 0 is up, so every turn whose answer is "0" is one the always-up run gets right.
        upTurns += turns[i].at("answer") == "0";
    }
    EXPECT_EQ(gameEventScore(ups), upTurns * 10) << "'up' is right exactly where the centre points up";

    const RunResult right = play("4", triangleScript(turns, 1, shot("triangle-high.bmp")) + leave());
    ASSERT_EQ(right.exitCode, 0) << right.err;
    // The later modes rely on this: their answers come from the first run's turns.
    EXPECT_EQ(gameEvents(right.out, "turn"), turns) << "the same seed gives the same turns whatever is answered";
    EXPECT_EQ(gameEventScore(right), 100);
    const RunResult wrong = play("4", triangleScript(turns, 2, shot("triangle-low.bmp")) + leave());
    ASSERT_EQ(wrong.exitCode, 0) << wrong.err;
    EXPECT_EQ(gameEventScore(wrong), 0);
    EXPECT_GT(messageDifference(shot("triangle-high.bmp"), shot("triangle-low.bmp")), 20)
        << "each finished message shows its own score";
}

}  // namespace
