#pragma once

#include "support/E2e.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Playing brain games in the real game with scripted clicks: one game through
// --minigame, or the ones normal play reaches. The runs share a seed, a fixed
// step and their own APPDATA, so a first run's turn lines answer the next.
namespace minigame_run {

// The doctor dialog's OK button (tutorial, game finished) and the finished
// message's, on the generated pack.
constexpr const char* TUTORIAL_OK = "532 726";
constexpr const char* FINISHED_OK = "532 176";

// Script lines: the tutorial closed once its button has faded in, then
// settleMs for it to leave.
std::string closeTutorial(int settleMs = 1500);
// Script lines: the finished message photographed, then closed.
std::string finishMessage(const std::string& shotPath);
// Script lines: back on the main menu after waitMs, the game closed and the
// question answered Yes.
std::string leave(int waitMs = 2000);
// The pixels that differ between two finished messages inside their text box:
// each message shows its own score.
int messageDifference(const std::string& first, const std::string& second);
// The parts of a turn line's list ("2,0,3").
std::vector<std::string> split(const std::string& text, char separator = ',');

// Sum grid: one move of the pirate, the calculator's sign and a digit.
struct SumGridPress {
    char operation;  // '+' or '-'
    int digit;
};
// "+3,-2,+0" as the turn lines print a path.
std::vector<SumGridPress> sumGridPath(const std::string& text);
// Script lines pressing the sign, then the digit.
std::string sumGridPressScript(const SumGridPress& press);
// Script lines following a whole path home, from its turn line's "path".
std::string sumGridPathScript(const std::string& path);

// Triangle orientation: the arrows' centres by answer (0 up, 1 left, 2 down, 3 right).
extern const char* const TRIANGLE_ARROWS[4];

}  // namespace minigame_run

class MinigameRunFixture : public ::testing::Test {
protected:
    MinigameRunFixture(std::string seed, int fixedStep) : seed_(std::move(seed)), fixedStep_(fixedStep) {}

    // A player exists already, so the main menu asks for no name afterwards.
    void seedPlayer() const;
    // One minigame by itself ("6", "7:1"), driven by script.
    RunResult play(const std::string& minigame, const std::string& script, std::vector<std::string> extra = {});
    // The game from its start, driven by script.
    RunResult run(const std::string& script, std::vector<std::string> extra = {});
    std::string shot(const std::string& name) const { return shots.path() + "/" + name; }
    // The save file as it is on disk now.
    std::string saved() const;

    TempDir scripts;
    TempDir appData;
    TempDir shots;

private:
    std::string seed_;
    int fixedStep_;
};
