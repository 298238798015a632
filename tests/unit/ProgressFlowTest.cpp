/*
 * Checks ProgressFlow, which links a ProfileContainer to a SceneCatalogue. Creating or selecting a
 * profile stores the outgoing profile's catalogue position and restores the incoming one's, and
 * start(command) asks the catalogue for a screen or returns null. The fixture shares one
 * four-entry catalogue and one fake factory between flow and catalogue. The factory records the
 * screens it is asked for, which is what screenName and factory.calls expose. Tests drive the
 * catalogue directly (restorePosition, finishNextScene) to set up a position, then check what the
 * flow stores, restores or starts.
 */
#include "progress/ProfileContainer.h"
#include "progress/ProgressFlow.h"
#include "progress/SceneCatalogue.h"
#include "support/CatalogueEntries.h"
#include "support/FakeScreenFactory.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class ProgressFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixed seed so that any choice made through rand, such as which entry quick play picks,
        // repeats on every run.
        std::srand(3);
        catalogue.setSceneFactory(&factory);
        catalogue.setMinigameFactory(&factory);
    }
    // Plays the scene the catalogue offers next to its end.
    void finishNextScene() {
        // An ASSERT inside a helper only returns from the helper, so the calling test keeps
        // running after a failure here.
        ASSERT_NE(catalogue.next(), nullptr);
        catalogue.markPhaseDone();
        catalogue.restorePhase(catalogue.phase() + 1);
    }

    FakeScreenFactory factory;
    SceneCatalogue catalogue{{catalogueEntry("A01", 2, 1), catalogueEntry("A02", 3, -1), catalogueEntry("A03", 4, 2),
                              catalogueEntry("A04", 5, 3)}};
    ProfileContainer profiles;
    // Declared last, so the container and catalogue it is built from are already initialised.
    ProgressFlow flow{profiles, catalogue};
};

TEST_F(ProgressFlowTest, WithProfilesButNoneCurrentOnlyQuickPlayStarts) {
    ASSERT_TRUE(flow.createProfile("Ann"));
    Profile& ann = *profiles.currentProfile();
    ann.setTimeFightUnlocked(true);
    ann.setSavedIndex(2);
    ann.sceneState().inProgress = true;
    // Ann is removed after being given progress and an unlock, so Bo is created into a list where
    // she left nothing behind.
    profiles.remove(0);
    ASSERT_TRUE(flow.createProfile("Bo"));
    profiles.setCurrentIndex(-1);
    for (int command : {ProgressFlow::NEW_GAME, ProgressFlow::CONTINUE, ProgressFlow::TIME_FIGHT, 99})
        EXPECT_EQ(flow.start(command), nullptr) << command;
    EXPECT_TRUE(factory.calls.empty());
    EXPECT_FALSE(profiles.profileAt(0)->gameStarted());
    EXPECT_FALSE(catalogue.isTimeFight());
    flow.storeCurrent();
    // Storing and restoring with no current profile must change nothing that the quick-play start
    // below depends on.
    flow.restoreCurrent();
    EXPECT_NE(flow.start(ProgressFlow::QUICK_PLAY), nullptr);
    EXPECT_TRUE(catalogue.isQuickPlay());
}

TEST_F(ProgressFlowTest, ANewGameClearsTheProfileButItsPlayTime) {
    flow.createProfile("Ann");
    Profile& ann = *profiles.currentProfile();
    ann.setGameFinished(true);
    ann.statistics().playTime = 777;
    ann.statistics().score = 5000;
    ann.sceneState().inProgress = true;
    ann.sceneState().items = {{3, 1}};
    // The catalogue is left elsewhere; a new game must go back to the first entry regardless.
    catalogue.restorePosition(3, 2);
    EXPECT_EQ(screenName(flow.start(ProgressFlow::NEW_GAME)), "scene 2 0 content/scenes/A01/Scene.xml");
    EXPECT_TRUE(ann.gameStarted());
    EXPECT_FALSE(ann.gameFinished());
    EXPECT_EQ(ann.statistics().playTime, 777);
    EXPECT_EQ(ann.statistics().score, 0);
    EXPECT_FALSE(ann.sceneState().inProgress);
    EXPECT_TRUE(ann.sceneState().items.empty());
    // A new game also clears the done flags of the entries already played.
    EXPECT_FALSE(catalogue.entries()[3].sceneDone);
}

TEST_F(ProgressFlowTest, OneProfilesProgressNeverLeaksIntoAnothers) {
    flow.createProfile("Ann");
    finishNextScene();
    // After the A01 scene, index 0 moves to its minigame phase; finishing that leaves Ann past
    // A02, which has no minigame.
    ASSERT_EQ(screenName(catalogue.next()), "minigame 1 0");
    finishNextScene();  // A02, which has no minigame
    ASSERT_EQ(catalogue.currentIndex(), 1);
    // Creating a profile keeps Ann's place and starts Bo from the beginning.
    flow.createProfile("Bo");
    EXPECT_EQ(profiles.profileAt(0)->savedIndex(), 1);
    // Ann's place is stored as index 1, phase 2 before Bo is made current.
    EXPECT_EQ(profiles.profileAt(0)->savedPhase(), 2);
    EXPECT_EQ(catalogue.currentIndex(), 0);
    EXPECT_FALSE(catalogue.entries()[0].sceneDone);
    finishNextScene();
    // Switching back stores Bo's place and restores Ann's alone.
    flow.selectProfile(0);
    EXPECT_EQ(profiles.currentIndex(), 0);
    EXPECT_EQ(profiles.profileAt(1)->savedIndex(), 0);
    EXPECT_EQ(profiles.profileAt(1)->savedPhase(), 2);
    EXPECT_EQ(catalogue.currentIndex(), 1);
    EXPECT_EQ(catalogue.phase(), 2);
    EXPECT_FALSE(catalogue.entries()[0].sceneDone) << "Bo's scene is not Ann's";
    // Ann stood at A02 with phase 2 and A02 has no minigame, so continuing moves on to the A03
    // scene.
    EXPECT_EQ(screenName(flow.start(ProgressFlow::CONTINUE)), "scene 4 2 content/scenes/A03/Scene.xml");
    flow.selectProfile(1);
    EXPECT_TRUE(catalogue.entries()[0].sceneDone);
    EXPECT_FALSE(catalogue.entries()[1].sceneDone);
    // Bo finished only the A01 scene, so continuing offers its minigame.
    EXPECT_EQ(screenName(flow.start(ProgressFlow::CONTINUE)), "minigame 1 0");
}

TEST_F(ProgressFlowTest, SelectingNoProfileOrAnEmptyNameChangesNothing) {
    flow.createProfile("Ann");
    catalogue.restorePosition(2, 2);
    // Indices naming no profile are ignored; the current profile and the catalogue position stay.
    for (int index : {-1, 1, 50}) flow.selectProfile(index);
    EXPECT_EQ(profiles.currentIndex(), 0);
    EXPECT_EQ(catalogue.currentIndex(), 2);
    EXPECT_FALSE(flow.createProfile(""));
    EXPECT_EQ(profiles.count(), 1);
    // Both an empty name and an index with no profile leave every name unchanged.
    flow.renameProfile(0, "");
    flow.renameProfile(3, "X");
    EXPECT_EQ(profiles.profileAt(0)->name(), "Ann");
    flow.renameProfile(0, "Anna");
    EXPECT_EQ(profiles.profileAt(0)->name(), "Anna");
}

TEST_F(ProgressFlowTest, QuickPlayAndTimeFightNeverMoveTheStoredPosition) {
    flow.createProfile("Ann");
    Profile& ann = *profiles.currentProfile();
    // Stored as index 2 so later checks can show that the special modes never overwrite it.
    catalogue.restorePosition(2, 2);
    flow.storeCurrent();
    ASSERT_NE(flow.start(ProgressFlow::QUICK_PLAY), nullptr);
    // Moving the catalogue during quick play must not reach the profile's saved index.
    catalogue.setCurrentIndex(0);
    flow.storeCurrent();
    EXPECT_EQ(ann.savedIndex(), 2);
    // Locked: time fight does not start.
    EXPECT_EQ(flow.start(ProgressFlow::TIME_FIGHT), nullptr);
    EXPECT_FALSE(catalogue.isTimeFight());
    ann.setTimeFightUnlocked(true);
    ann.timeFightStatistics().score = 9;
    ann.timeFightStatistics().playTime = 60;
    ASSERT_NE(flow.start(ProgressFlow::TIME_FIGHT), nullptr);
    EXPECT_TRUE(catalogue.isTimeFight());
    EXPECT_FALSE(catalogue.isQuickPlay());
    // Starting a time fight zeroes its score but keeps its play time.
    EXPECT_EQ(ann.timeFightStatistics().score, 0);
    EXPECT_EQ(ann.timeFightStatistics().playTime, 60);
    flow.storeCurrent();
    EXPECT_EQ(ann.savedIndex(), 2);
    // Continue is normal play again.
    catalogue.restorePosition(2, 2);
    // Index 2 is A03, whose minigame is due at phase 2; continue also leaves time-fight mode.
    EXPECT_EQ(screenName(flow.start(ProgressFlow::CONTINUE)), "minigame 2 0");
    EXPECT_FALSE(catalogue.isTimeFight());
}

TEST_F(ProgressFlowTest, AnEmptyCatalogueLeavesTheSavedPositionAlone) {
    SceneCatalogue empty;
    ProgressFlow emptyFlow(profiles, empty);
    flow.createProfile("Ann");
    profiles.currentProfile()->setSavedIndex(17);
    profiles.currentProfile()->setSavedPhase(2);
    // With no entries there is no position to restore or store, so the profile's saved values are
    // kept.
    emptyFlow.restoreCurrent();
    emptyFlow.storeCurrent();
    EXPECT_EQ(profiles.currentProfile()->savedIndex(), 17);
    EXPECT_EQ(profiles.currentProfile()->savedPhase(), 2);
}

TEST_F(ProgressFlowTest, ModeFlagsClearWhenNothingResults) {
    flow.createProfile("Ann");
    profiles.currentProfile()->setTimeFightUnlocked(true);
    // The factory refuses both screen kinds, so every start below yields null.
    factory.refuse = {"scene", "minigame"};
    EXPECT_EQ(flow.start(ProgressFlow::TIME_FIGHT), nullptr);
    EXPECT_FALSE(catalogue.isTimeFight());
    EXPECT_EQ(flow.start(ProgressFlow::QUICK_PLAY), nullptr);
    EXPECT_FALSE(catalogue.isQuickPlay());
    EXPECT_FALSE(catalogue.isMinigameDue());
    // Position and phase stay where they were, so the next normal game is not disturbed.
    EXPECT_EQ(catalogue.currentIndex(), 0);
    EXPECT_EQ(catalogue.phase(), SceneCatalogue::PHASE_SCENE);
}

// With every entry switched off nothing starts, and none of the starts
// touches the player's progress: the saved position and scene, the
// statistics, the time-fight figures.
TEST_F(ProgressFlowTest, ACatalogueWithNothingToPlayChangesNothing) {
    // The fourth argument false switches each entry off.
    SceneCatalogue off({catalogueEntry("A01", 2, 1, false), catalogueEntry("A02", 3, -1, false)});
    off.setSceneFactory(&factory);
    off.setMinigameFactory(&factory);
    ProgressFlow offFlow(profiles, off);
    offFlow.createProfile("Ann");
    Profile& ann = *profiles.currentProfile();
    // Its first scene played, its brain game next: a position play alone may move.
    ann.setSavedIndex(0);
    ann.setSavedPhase(SceneCatalogue::PHASE_MINIGAME);
    ann.setGameStarted(true);
    ann.setTimeFightUnlocked(true);
    ann.statistics().score = 5000;
    ann.timeFightStatistics().score = 9;
    ann.sceneState().inProgress = true;
    ann.sceneState().items = {{3, 1}};
    // Loads Ann's stored position into the switched-off catalogue before any start is tried.
    offFlow.restoreCurrent();
    for (int command :
         {ProgressFlow::CONTINUE, ProgressFlow::NEW_GAME, ProgressFlow::TIME_FIGHT, ProgressFlow::QUICK_PLAY}) {
        EXPECT_EQ(offFlow.start(command), nullptr) << command;
        // Stored after each command, so a start that moved the catalogue would show up in the
        // saved position.
        offFlow.storeCurrent();
        EXPECT_EQ(ann.savedIndex(), 0) << command;
        EXPECT_EQ(ann.savedPhase(), SceneCatalogue::PHASE_MINIGAME) << command;
        EXPECT_EQ(ann.statistics().score, 5000) << command;
        EXPECT_EQ(ann.timeFightStatistics().score, 9) << command;
        EXPECT_TRUE(ann.sceneState().inProgress) << command;
        EXPECT_EQ(ann.sceneState().items.size(), 1u) << command;
        EXPECT_TRUE(ann.gameStarted()) << command;
    }
    EXPECT_TRUE(factory.calls.empty());
}

}  // namespace

namespace {

// A fresh profile stores index 0 and phase 0, and restoring it puts the catalogue at the first
// scene with nothing done.
TEST_F(ProgressFlowTest, ANewProfileIsStoredAsFreshAndReadBackAtTheStart) {
    ASSERT_TRUE(flow.createProfile("Ann"));
    flow.storeCurrent();
    Profile& ann = *profiles.currentProfile();
    EXPECT_EQ(ann.savedIndex(), 0);
    EXPECT_EQ(ann.savedPhase(), 0) << "a fresh profile's phase";
    flow.restoreCurrent();
    EXPECT_EQ(catalogue.currentIndex(), 0);
    EXPECT_EQ(catalogue.phase(), SceneCatalogue::PHASE_SCENE);
    EXPECT_FALSE(catalogue.entries()[0].sceneDone);

    // Once something is played the phase is stored as it is.
    finishNextScene();
    flow.storeCurrent();
    EXPECT_EQ(ann.savedIndex(), 0);
    EXPECT_EQ(ann.savedPhase(), SceneCatalogue::PHASE_MINIGAME);
    // Moving to the next entry's scene phase must be stored as that phase too.
    catalogue.restorePosition(1, SceneCatalogue::PHASE_SCENE);
    flow.storeCurrent();
    EXPECT_EQ(ann.savedPhase(), SceneCatalogue::PHASE_SCENE);
}

}  // namespace
