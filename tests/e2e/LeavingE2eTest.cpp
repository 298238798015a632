#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/MenuLayout.h"
#include "support/SavedPlayer.h"
#include "support/TestSupport.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <thread>

// Logout, shutdown, kill and Ctrl+C: nobody is there to answer "Leaving
// already?", and the system kills a program that keeps running. The game
// saves everything and ends at once.
namespace {

class LeavingE2e : public ::testing::Test {
protected:
    std::vector<std::string> args(const std::string& script) {
        return {"--windowed", "--seed",    "7",        "--fixed-step",
                "50",         "--verbose", "--script", scripts.write("s.txt", script)};
    }
    std::vector<std::string> env() const { return {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}; }
    std::string saved() const { return readFile(appData.path() + "/Seekwise/settings.sav"); }
    // Waits until the game has printed what, or it has ended.
    static bool waitFor(RunningSeekwise& game, const std::string& what) {
        for (int tries = 0; tries < 1200; ++tries) {
            if (game.outputSoFar().find(what) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    TempDir appData, scripts;
    MenuLayout layout = MenuLayout::ofPack();
};

TEST_F(LeavingE2e, EachEndingSignalSavesAndQuitsWithoutAQuestion) {
    const struct {
        const char* name;
        int signal;
    } cases[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        appData.write("Seekwise/settings.sav", newPlayerSave("Mia"));
        // The main menu, then nothing more: only the signal ends the run.
        RunningSeekwise game(args("wait 600000\n"), env());
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(waitFor(game, "event: screen name=MainMenu")) << game.outputSoFar();
        ASSERT_EQ(kill(game.pid(), c.signal), 0);
        const RunResult run = game.wait(30);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out.find("name=QuitDialogScreen"), std::string::npos) << "no question asked";
        const SavedPlayer player = readSavedPlayer(saved());
        ASSERT_TRUE(player.present);
        EXPECT_GT(player.playTime, 0) << "the run's play time was saved";
    }
}

// The unfinished scene is what a signal used to lose: its state is saved as
// at any other exit.
TEST_F(LeavingE2e, ATerminateSignalInASceneKeepsTheSceneForContinue) {
    appData.write("Seekwise/settings.sav", newPlayerSave("Mia"));
    const std::string toScene = "wait 4200\nclick 102 752\nwait 2200\nclick " + layout.normal() + "\nwait 400\nclick " +
                                layout.choiceOk() + "\nwait 600\n";
    const std::string doctorOk = "wait 2500\nclick 532 726\nwait 1500\n";
    // A click on the scene's top edge finds nothing: a miss the save must keep.
    RunningSeekwise game(args(toScene + doctorOk + doctorOk + "click 500 6\nwait 600000\n"), env());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitFor(game, "event: miss")) << game.outputSoFar();
    ASSERT_EQ(kill(game.pid(), SIGTERM), 0);
    const RunResult run = game.wait(30);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const SavedPlayer player = readSavedPlayer(saved());
    ASSERT_TRUE(player.present);
    EXPECT_EQ(player.inProgress, 1) << "the scene waits for Continue";
    EXPECT_EQ(player.sceneMisses, 1);
    EXPECT_EQ(player.gameStarted, 1);
}

}  // namespace
