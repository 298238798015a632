#pragma once

#include "support/E2e.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// Playing brain games in the real game with scripted clicks: one game through
// --minigame, or the ones normal play reaches. The runs share a seed, a fixed
// step and their own APPDATA, so a first run's turn lines answer the next.
namespace minigame_run {

// The doctor dialog's OK button (tutorial, game finished) and the finished
// message's, on the generated pack (its box sits 56 right of the hint box's
// place, clear of the score plaque).
constexpr const char* TUTORIAL_OK = "532 726";
constexpr const char* FINISHED_OK = "588 176";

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

// A game's "event: turn" lines, in order.
using Turns = std::vector<std::map<std::string, std::string>>;

// The scripts below play a whole game from its tutorial on: they close the
// tutorial, play every turn and stop before the finished message.

// Memory matrix. Every tile centre ("x:y"), column by column.
std::vector<std::string> matrixTiles();
// Each turn clicks the whole grid in order: it needs no knowledge of the turns.
std::string matrixSweep(int turns = 10);
// The lit tiles of each turn, the first of them twice.
std::string matrixAnswers(const Turns& turns);

// Note sequence. The melody lengths of its ten turns.
extern const std::vector<std::size_t> MELODY_LENGTHS;
// Repeat pressed before anything plays, then key 0 for every note.
std::string noteSweep();
// Each melody after its first note, a repeat, and the whole melody pressed
// while the repeat plays.
std::string noteAnswers(const Turns& turns);

// Rhythm notes: the beats of its ten turns.
extern const int RHYTHM_BEATS[10];
// answer(turn, beat) picks the pad, -1 leaves the beat out (a turn without
// any is left to its timer). Ends in short steps.
std::string rhythmScript(const std::function<int(int turn, int beat)>& answer);
// The pads of each turn's "pads", as played.
std::string rhythmAnswers(const Turns& turns);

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
