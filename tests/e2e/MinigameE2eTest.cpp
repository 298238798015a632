#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/SaveFileBytes.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The doctor dialog's OK button (tutorial, game finished) and the finished
// message's, on the generated pack.
constexpr const char* TUTORIAL_OK = "532 726";
constexpr const char* FINISHED_OK = "532 176";
// Far from every place a double-focus target can be.
constexpr const char* NOWHERE = "600 745";


class MinigameE2e : public ::testing::Test {
protected:
    // A player exists already, so the main menu asks for no name afterwards.
    void SetUp() override {
        SaveFileWriter seeded;
        seeded.settings().i32(1).i32(0).fixedPart("Ann", 0, 1).sceneState(0, 0).volume();
        appData.write("Seekwise/settings.sav", seeded.bytes);
    }
    // Long steps: a minigame is a minute of play, and every frame of it is drawn.
    RunResult play(const std::string& minigame, const std::string& script) {
        return runSeekwise({"--windowed", "--seed", "5", "--fixed-step", "50", "--verbose", "--minigame", minigame,
                            "--script", scripts.write("script.txt", script)},
                           {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 900);
    }
    std::string shot(const std::string& name) const { return shots.path() + "/" + name; }
    // Back on the main menu closing the game asks first.
    static std::string leave() { return "wait 1500\n" + quitAndConfirm(); }

    TempDir scripts;
    TempDir appData;
    TempDir shots;
};

// Each turn: the target where the game said, then its digit on the keypad.
std::string doubleFocusScript(const std::vector<std::map<std::string, std::string>>& turns, bool right,
                              const std::string& shotPath) {
    static const std::map<int, std::string> keys = {{7, "51 614"}, {8, "89 614"}, {9, "127 614"}, {4, "51 649"},
                                                    {5, "89 649"}, {6, "127 649"}, {1, "51 685"}, {2, "89 685"},
                                                    {3, "127 685"}, {0, "89 720"}};
    std::string script = "wait 2500\nclick " + std::string(TUTORIAL_OK) + "\n";
    if (!right) {
        // A miss needs no timing: a click every second in long frames
        // answers each turn once its presentation is over (clicks before
        // that are not taken) until the ten are played.
        script += "step 200\n";
        for (int i = 0; i < 70; ++i) script += "wait 1000\nclick " + std::string(NOWHERE) + "\n";
        return script + "step 50\nwait 2500\nscreenshot " + shotPath + "\nclick " + FINISHED_OK + "\n";
    }
    for (std::size_t i = 0; i < 10; ++i) {
        // The presentation takes 2700 ms from the turn's start; the first
        // starts once the tutorial has closed.
        script += i == 0 ? "wait 5000\n" : "wait 4000\n";
        if (i >= turns.size()) {
            script += "click " + std::string(NOWHERE) + "\n";
            continue;
        }
        script += "click " + turns[i].at("x") + " " + turns[i].at("y") + "\nwait 200\n";
        script += "click " + keys.at(std::stoi(turns[i].at("digit"))) + "\n";
    }
    return script + "wait 2500\nscreenshot " + shotPath + "\nclick " + FINISHED_OK + "\n";
}

TEST_F(MinigameE2e, DoubleFocusPlayedFromItsTurnEventsScoresAllAndMissingScoresNothing) {
    const RunResult missed = play("5", doubleFocusScript({}, false, shot("low.bmp")) + leave());
    ASSERT_EQ(missed.exitCode, 0) << missed.err;
    const auto starts = gameEvents(missed.out, "minigame");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].at("type"), "5");
    EXPECT_EQ(starts[0].at("variant"), "0");
    const auto turns = gameEvents(missed.out, "turn");
    ASSERT_EQ(turns.size(), 10u) << missed.out;
    EXPECT_EQ(gameEventScore(missed), 0);
    EXPECT_NE(missed.out.find("event: screen name=MainMenu"), std::string::npos) << "after the minigame the main menu";

    const RunResult perfect = play("5", doubleFocusScript(turns, true, shot("high.bmp")) + leave());
    ASSERT_EQ(perfect.exitCode, 0) << perfect.err;
    EXPECT_EQ(gameEvents(perfect.out, "turn"), turns) << "the same seed gives the same turns";
    EXPECT_EQ(gameEventScore(perfect), 100);

    // The finished messages differ only in the score they show.
    const Bitmap low = loadBitmap(shot("low.bmp"));
    const Bitmap high = loadBitmap(shot("high.bmp"));
    ASSERT_TRUE(low.ok() && high.ok());
    int differing = 0;
    for (int y = 28; y < 152; ++y)
        for (int x = 278; x < 774; ++x)
            if (!(low.at(x, y) == high.at(x, y))) ++differing;
    EXPECT_GT(differing, 20) << "the message box shows each run's own score";
}

std::string shapeMatchScript(const std::vector<std::map<std::string, std::string>>& turns, int mode,
                             const std::string& shotPath) {
    // mode 0: always "no match"; 1: the right answer; 2: the wrong one.
    // The tutorial takes every click until it has played its closing.
    std::string script = "wait 2500\nclick " + std::string(TUTORIAL_OK) + "\nwait 1500\nclick 512 527\n";
    for (std::size_t i = 0; i < 10; ++i) {
        script += "wait 1000\n";
        bool match = false;
        if (mode != 0) match = (turns.at(i).at("match") == "1") == (mode == 1);
        script += match ? "click 405 527\n" : "click 620 527\n";
    }
    return script + "wait 2500\nscreenshot " + shotPath + "\nclick " + FINISHED_OK + "\n";
}

TEST_F(MinigameE2e, ShapeMatchPlayedFromItsTurnEventsScoresAllOrNothing) {
    const RunResult first = play("3", shapeMatchScript({}, 0, shot("first.bmp")) + leave());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto turns = gameEvents(first.out, "turn");
    ASSERT_EQ(turns.size(), 10u) << first.out;
    int differentPairs = 0;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        EXPECT_EQ(turns[i].at("n"), std::to_string(i + 1));
        differentPairs += turns[i].at("match") == "0";
    }
    EXPECT_EQ(gameEventScore(first), differentPairs * 10) << "'no match' is right exactly for different symbols";

    const RunResult right = play("3", shapeMatchScript(turns, 1, shot("right.bmp")) + leave());
    ASSERT_EQ(right.exitCode, 0) << right.err;
    EXPECT_EQ(gameEventScore(right), 100);
    const RunResult wrong = play("3", shapeMatchScript(turns, 2, shot("wrong.bmp")) + leave());
    ASSERT_EQ(wrong.exitCode, 0) << wrong.err;
    EXPECT_EQ(gameEventScore(wrong), 0);
}

}  // namespace
