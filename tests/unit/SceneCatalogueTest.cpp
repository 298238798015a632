/*
 * Tests SceneCatalogue, which walks SceneEntry values through a scene phase and a minigame phase
 * and hands out screens made by the injected scene and minigame factories. It also covers quick
 * play, time fight and restoring a saved position. FakeScreenFactory records each creation as text
 * and screenName gives the same text, so expectations read as scene <mechanics> <index> <path> or
 * minigame <type> <number>. Several tests check that the side modes leave the normal position and
 * the done flags alone. The last tests cover the static time rules and loading from a file.
 */
#include "platform/ContentResolver.h"
#include "progress/SceneCatalogue.h"
#include "progress/SceneCatalogueFile.h"
#include "support/CatalogueEntries.h"
#include "support/FakeScreenFactory.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

namespace {

// A with a scene and a minigame, B scene only, C minigame only, D disabled, E both.
std::vector<SceneEntry> fiveEntries() {
    // Arguments are folder, mechanics, minigame and optionally enabled; -1 marks an absent part
    // and 0 is a real minigame type, as D's screen would show.
    return {catalogueEntry("A01", 2, 1), catalogueEntry("B01", 4, -1), catalogueEntry("C01", -1, 5),
            catalogueEntry("D01", 3, 0, false), catalogueEntry("E01", 9, 7)};
}

class SceneCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeds std::rand, so random draws made through it repeat from run to run.
        std::srand(7);
        catalogue.setSceneFactory(&factory);
        catalogue.setMinigameFactory(&factory);
    }
    // What the game scene does when every target is found.
    void finishScene() {
        catalogue.markPhaseDone();
        catalogue.restorePhase(catalogue.phase() + 1);
    }

    FakeScreenFactory factory;
    // Each test starts at index 0 in the scene phase with no flags set by play.
    SceneCatalogue catalogue{fiveEntries()};
};

TEST_F(SceneCatalogueTest, NormalProgressionPlaysEachEnabledEntrySceneThenMinigame) {
    struct Step {
        bool finishSceneFirst;
        std::string screen;
        int index, phase;
    };
    // Phase 1 is the scene and phase 2 the minigame. Once a scene is marked, next() gives its
    // minigame. After a minigame is created, next() moves to the next enabled entry and starts
    // with its minigame when it has no scene, as for C.
    const std::vector<Step> steps = {
        {false, "scene 2 0 content/scenes/A01/Scene.xml", 0, 1},
        // Asking again before the scene is finished gives the same scene.
        {false, "scene 2 0 content/scenes/A01/Scene.xml", 0, 1},
        {true, "minigame 1 0", 0, 2},
        // The minigame counted as played when it was created.
        {false, "scene 4 1 content/scenes/B01/Scene.xml", 1, 1},
        // B has no minigame: finishing its scene completes it; C starts with its minigame.
        {true, "minigame 5 0", 2, 2},
        // D is disabled.
        {false, "scene 9 4 content/scenes/E01/Scene.xml", 4, 1},
        {true, "minigame 7 1", 4, 2},  // the comic book, early story
        // Off the end: nothing, and the position stays on the last entry.
        {false, "", 4, 2},
        {false, "", 4, 2},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].finishSceneFirst) finishScene();
        EXPECT_EQ(screenName(catalogue.next()), steps[i].screen) << "step " << i;
        EXPECT_EQ(catalogue.currentIndex(), steps[i].index) << "step " << i;
        EXPECT_EQ(catalogue.phase(), steps[i].phase) << "step " << i;
    }
    EXPECT_TRUE(catalogue.isFinalStep());
    // D is disabled, so it was never reached or marked.
    EXPECT_FALSE(catalogue.entries()[3].sceneDone);
}

TEST_F(SceneCatalogueTest, ATimeOutMarksTheSceneAndTheMinigameFollows) {
    // Marking without stepping the phase is what a time-out does: the phase stays on the scene,
    // yet next() goes on to the minigame.
    catalogue.next();
    catalogue.markPhaseDone();
    EXPECT_EQ(catalogue.phase(), SceneCatalogue::PHASE_SCENE);
    EXPECT_EQ(screenName(catalogue.next()), "minigame 1 0");
}

TEST_F(SceneCatalogueTest, TheComicBookStoryDependsOnThePosition) {
    std::vector<SceneEntry> entries;
    // Twenty-six minigame-only entries show the cut-off: the last number is 1 at positions 0 to 22
    // and 0 from 23 on.
    for (int i = 0; i < 26; ++i) entries.push_back(catalogueEntry("X" + std::to_string(i), -1, 7));
    SceneCatalogue comics(entries);
    comics.setMinigameFactory(&factory);
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(screenName(comics.next()), std::string("minigame 7 ") + (i < 23 ? "1" : "0")) << i;
        EXPECT_EQ(comics.currentIndex(), i);
    }
    EXPECT_EQ(screenName(comics.next()), "");
    EXPECT_TRUE(comics.isFinalStep());
    std::set<std::string> quickVariants;
    // In quick play type 7 draws 1 or 2; forty draws with the fixed seed are expected to give
    // both.
    for (int i = 0; i < 40; ++i) {
        comics.setQuickPlay(true);
        if (auto screen = comics.createMinigame(7)) quickVariants.insert(screenName(screen));
    }
    EXPECT_EQ(quickVariants, (std::set<std::string>{"minigame 7 1", "minigame 7 2"}));
}

TEST_F(SceneCatalogueTest, WithoutFactoriesNothingStartsAndNoModeStaysOn) {
    // With no factories, every way of starting returns null and no mode is left on.
    SceneCatalogue bare(fiveEntries());
    EXPECT_EQ(bare.next(), nullptr);
    EXPECT_EQ(bare.startNewGame(), nullptr);
    EXPECT_EQ(bare.startTimeFight(), nullptr);
    EXPECT_FALSE(bare.isTimeFight());
    EXPECT_EQ(bare.nextQuickPlay(), nullptr);
    EXPECT_FALSE(bare.isQuickPlay());
    EXPECT_FALSE(bare.isMinigameDue());
}

TEST_F(SceneCatalogueTest, AnEmptyCatalogueStartsNothing) {
    SceneCatalogue empty;
    empty.setSceneFactory(&factory);
    empty.setMinigameFactory(&factory);
    EXPECT_EQ(empty.next(), nullptr);
    EXPECT_EQ(empty.nextQuickPlay(), nullptr);
    EXPECT_EQ(empty.startTimeFight(), nullptr);
    EXPECT_EQ(empty.createMinigame(3), nullptr);
    EXPECT_FALSE(empty.isFinalStep());
    // With no entries the position clamps to 0, isFinalStep stays false and the factory is never
    // asked.
    empty.restorePosition(5, 2);
    EXPECT_EQ(empty.currentIndex(), 0);
    EXPECT_TRUE(factory.calls.empty());
}

TEST_F(SceneCatalogueTest, TimeFightShufflesEverySceneButA02AndSkipsDisabledOnes) {
    std::vector<SceneEntry> entries = fiveEntries();
    // A02 is added to check that it is left out of the fight list, and F01 adds a scene-only
    // entry.
    entries.push_back(catalogueEntry("A02", 5, 2));
    entries.push_back(catalogueEntry("F01", 6, -1));
    std::set<int> mechanics;
    std::set<std::vector<std::string>> orders;
    for (int run = 0; run < 30; ++run) {
        SceneCatalogue fight(entries);
        fight.setSceneFactory(&factory);
        fight.setMinigameFactory(&factory);
        // Playing A's scene and stepping to phase 2 marks A's scene done; clearing calls keeps
        // only the fight's own creations.
        fight.next();
        fight.restorePhase(2);
        factory.calls.clear();
        std::vector<std::string> played;
        for (auto screen = fight.startTimeFight(); screen; screen = fight.next()) {
            const SceneEntry* current = fight.currentTimeFightEntry();
            ASSERT_NE(current, nullptr);
            played.push_back(current->folder);
            // Index 6 is the first character after "scene ", the first number of the call. Across
            // all runs only 2 and 3 appear, whatever the entry's own mechanics.
            mechanics.insert(factory.calls.back()[6] - '0');
            EXPECT_EQ(factory.calls.back().find("scene "), 0u);
            // The second number of a fight scene is its place in the fight list, not the entry's
            // index.
            EXPECT_NE(factory.calls.back().find(" " + std::to_string(fight.timeFightPos()) + " content/scenes/" +
                                                current->folder + "/"),
                      std::string::npos);
            fight.advanceTimeFight();
        }
        // Six of the seven entries are listed, with A02 left out, but only three of them can be
        // played.
        EXPECT_EQ(fight.timeFightList().size(), 6u);
        // A (scene done in normal play), C (no scene), D (disabled) and A02 never come.
        EXPECT_EQ(std::set<std::string>(played.begin(), played.end()), (std::set<std::string>{"B01", "E01", "F01"}));
        EXPECT_EQ(played.size(), 3u);
        orders.insert(played);
        EXPECT_FALSE(fight.isTimeFight());
        // The normal position and the entries' flags are left as they were.
        EXPECT_EQ(fight.currentIndex(), 0);
        EXPECT_EQ(fight.phase(), 2);
        // Entry 0 is skipped because the setup above changed A's flags on purpose.
        for (std::size_t i = 1; i < entries.size(); ++i) {
            EXPECT_EQ(fight.entries()[i].sceneDone, entries[i].sceneDone) << i;
            EXPECT_EQ(fight.entries()[i].minigameDone, entries[i].minigameDone) << i;
        }
    }
    EXPECT_EQ(mechanics, (std::set<int>{2, 3}));
    // More than one order across thirty runs shows that the list is shuffled.
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(SceneCatalogueTest, QuickPlayIsOneEnabledSceneThenOneMinigameOfAnyType) {
    std::set<std::string> folders;
    std::set<std::string> minigames;
    for (int run = 0; run < 200; ++run) {
        factory.calls.clear();
        // Quick play alternates. The first call starts a scene and sets the minigame due, the
        // second starts a minigame and clears it, and setQuickPlay(false) ends the round.
        auto scene = catalogue.nextQuickPlay();
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(catalogue.isQuickPlay());
        EXPECT_TRUE(catalogue.isMinigameDue());
        folders.insert(factory.calls.back().substr(factory.calls.back().find("content/")));
        auto minigame = catalogue.nextQuickPlay();
        ASSERT_NE(minigame, nullptr);
        EXPECT_FALSE(catalogue.isMinigameDue());
        // The first ten characters are minigame and its type, such as minigame 7. Eight types are
        // expected, though the entries name fewer, so the types are not taken from the entries.
        minigames.insert(factory.calls.back().substr(0, 10));
        catalogue.setQuickPlay(false);
    }
    // Only enabled entries with a scene are drawn: C has none and D is disabled.
    EXPECT_EQ(folders, (std::set<std::string>{"content/scenes/A01/Scene.xml", "content/scenes/B01/Scene.xml",
                                              "content/scenes/E01/Scene.xml"}));
    EXPECT_EQ(minigames.size(), 8u);
    // Quick play never moves the normal position nor marks entries.
    EXPECT_EQ(catalogue.currentIndex(), 0);
    EXPECT_EQ(catalogue.phase(), SceneCatalogue::PHASE_SCENE);
    EXPECT_FALSE(catalogue.entries()[0].sceneDone);
    EXPECT_FALSE(catalogue.entries()[0].minigameDone);
}

TEST_F(SceneCatalogueTest, QuickPlayEndsWhenNothingCanStart) {
    struct Case {
        std::vector<SceneEntry> entries;
        std::vector<std::string> refuse;
        std::size_t tried;
    };
    // The first case has nothing that can start, so the factory is never asked. In the second the
    // factory refuses scenes, and each entry is tried once before giving up.
    const std::vector<Case> cases = {
        {{catalogueEntry("A01", 2, 1, false), catalogueEntry("C01", -1, 5)}, {}, 0},
        {{catalogueEntry("A01", 2, 1), catalogueEntry("B01", 3, 1)}, {"scene"}, 2},
    };
    for (const Case& c : cases) {
        factory.calls.clear();
        factory.refuse = c.refuse;
        SceneCatalogue quick(c.entries);
        quick.setSceneFactory(&factory);
        EXPECT_EQ(quick.nextQuickPlay(), nullptr);
        EXPECT_EQ(factory.calls.size(), c.tried);
        EXPECT_FALSE(quick.isQuickPlay());
        EXPECT_FALSE(quick.isMinigameDue());
    }
    // A due minigame that the factory refuses also ends quick play.
    factory.refuse = {"minigame"};
    catalogue.setMinigameDue(true);
    EXPECT_EQ(catalogue.nextQuickPlay(), nullptr);
    EXPECT_FALSE(catalogue.isQuickPlay());
}

TEST_F(SceneCatalogueTest, RestoreResetsEveryEntryAndClampsThePosition) {
    struct Case {
        int savedIndex, savedPhase;
        int index, phase;
        bool sceneDone, minigameDone;
    };
    // Each row gives the saved index and phase, then the expected index, phase and flags of that
    // entry. The index clamps to the list and the phase to 1 to 3, and a past-the-end index
    // becomes the last entry at phase 3. Phase 2 or more marks the scene done and phase 3 the
    // minigame, and a part the entry lacks counts as done, as with B's minigame and C's scene.
    const std::vector<Case> cases = {
        {0, 0, 0, 1, false, false},  // a profile that never played
        {0, 2, 0, 2, true, false},   {4, 3, 4, 3, true, true}, {1, 1, 1, 1, false, true},  // B has no minigame
        {9999, 1, 4, 3, true, true},  // past the end: last entry, complete
        {-7, 2, 0, 2, true, false},  {2, 9, 2, 3, true, true}, {2, -4, 2, 1, true, false},  // C has no scene
    };
    for (const Case& c : cases) {
        // Another profile's progress first.
        for (int i = 0; i < 5; ++i) {
            catalogue.setCurrentIndex(i);
            catalogue.restorePhase(3);
            catalogue.markPhaseDone();
        }
        catalogue.restorePosition(c.savedIndex, c.savedPhase);
        const std::string at = std::to_string(c.savedIndex) + "/" + std::to_string(c.savedPhase);
        EXPECT_EQ(catalogue.currentIndex(), c.index) << at;
        EXPECT_EQ(catalogue.phase(), c.phase) << at;
        for (int i = 0; i < 5; ++i) {
            const SceneEntry& e = catalogue.entries()[static_cast<std::size_t>(i)];
            const SceneEntry loaded = fiveEntries()[static_cast<std::size_t>(i)];
            // Every other entry returns to its loaded flags, so restoring wipes the earlier
            // profile's marks.
            EXPECT_EQ(e.sceneDone, i == c.index ? c.sceneDone : loaded.sceneDone) << at << " entry " << i;
            EXPECT_EQ(e.minigameDone, i == c.index ? c.minigameDone : loaded.minigameDone) << at << " entry " << i;
            EXPECT_FALSE(e.entryDone) << at << " entry " << i;
        }
    }
    catalogue.restorePosition(9999, 1);
    EXPECT_EQ(catalogue.next(), nullptr);
    EXPECT_TRUE(catalogue.isFinalStep());
}

TEST_F(SceneCatalogueTest, ANewGameStartsAtTheFirstEntryWhateverWasPlayed) {
    // Whatever was restored or switched on, startNewGame begins with A's scene, turns both modes
    // off and clears E's marks.
    catalogue.restorePosition(4, 3);
    catalogue.setQuickPlay(true);
    catalogue.setMinigameDue(true);
    EXPECT_EQ(screenName(catalogue.startNewGame()), "scene 2 0 content/scenes/A01/Scene.xml");
    EXPECT_FALSE(catalogue.isQuickPlay());
    EXPECT_FALSE(catalogue.isMinigameDue());
    EXPECT_FALSE(catalogue.entries()[4].sceneDone);
}

TEST_F(SceneCatalogueTest, MarkingFollowsThePhase) {
    catalogue.setCurrentIndex(4);
    for (int phase = 1; phase <= 3; ++phase) {
        catalogue.restorePhase(1);
        // Each pass resets entry 4 before setting the phase under test, so phase 1 marks only the
        // scene, 2 the minigame and 3 the whole entry.
        catalogue.restorePosition(4, 1);
        catalogue.restorePhase(phase);
        const SceneEntry before = catalogue.entries()[4];
        catalogue.markPhaseDone();
        const SceneEntry& after = catalogue.entries()[4];
        EXPECT_EQ(after.sceneDone, before.sceneDone || phase == 1) << phase;
        EXPECT_EQ(after.minigameDone, before.minigameDone || phase == 2) << phase;
        EXPECT_EQ(after.entryDone, phase == 3) << phase;
    }
    // Positions outside the list touch nothing.
    for (int index : {-1, 5, 99}) {
        catalogue.setCurrentIndex(index);
        catalogue.restorePhase(3);
        catalogue.markPhaseDone();
        EXPECT_EQ(catalogue.currentEntry(), nullptr);
        EXPECT_FALSE(catalogue.isFinalStep()) << index;
    }
}

TEST_F(SceneCatalogueTest, ADisabledEntryStartsNothingEvenWhenAskedDirectly) {
    // D is current and disabled, so even its own minigame type 0 is refused, and createScene
    // rejects indexes -1 and 5, which are off the list.
    catalogue.setCurrentIndex(3);
    EXPECT_EQ(catalogue.createScene(3), nullptr);
    EXPECT_EQ(catalogue.createMinigame(0), nullptr);
    EXPECT_EQ(catalogue.createScene(-1), nullptr);
    EXPECT_EQ(catalogue.createScene(5), nullptr);
    // C has no scene to play.
    EXPECT_EQ(catalogue.createScene(2), nullptr);
    EXPECT_TRUE(factory.calls.empty());
}

// A scene whose file would not load is reported back by its screen: the
// position goes back to where next() found it, and from then on every way of
// playing passes it over (normal play goes on with the entry's minigame).
TEST_F(SceneCatalogueTest, AnUnreadableSceneIsPassedOverAndThePositionGoesBack) {
    struct Case {
        const char* name;
        int savedIndex, savedPhase;
        std::string started;  // what next() started, whose file then did not load
        int unreadable;
        std::string then;  // what next() starts after that
        int index, phase;  // the position then
    };
    // In the second case A is restored complete, so next() walks on to B. Once B is unreadable the
    // position returns to A at phase 3, and the next step skips B entirely, since B has no
    // minigame, and starts C's. In the third, next() skips complete C and disabled D to reach E.
    const std::vector<Case> cases = {
        {"the first scene", 0, 1, "scene 2 0 content/scenes/A01/Scene.xml", 0, "minigame 1 0", 0, 2},
        // next() had walked on from a complete entry: the position goes back to it.
        {"after a complete entry", 0, 3, "scene 4 1 content/scenes/B01/Scene.xml", 1, "minigame 5 0", 2, 2},
        // D is disabled: E's minigame follows.
        {"the last scene", 2, 3, "scene 9 4 content/scenes/E01/Scene.xml", 4, "minigame 7 1", 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneCatalogue steps(fiveEntries());
        steps.setSceneFactory(&factory);
        steps.setMinigameFactory(&factory);
        steps.restorePosition(c.savedIndex, c.savedPhase);
        EXPECT_EQ(screenName(steps.next()), c.started);
        steps.setSceneUnreadable(c.unreadable);
        EXPECT_EQ(steps.currentIndex(), c.savedIndex) << "only play moves the position";
        EXPECT_EQ(steps.phase(), c.savedPhase);
        EXPECT_FALSE(steps.entries()[static_cast<std::size_t>(c.unreadable)].sceneDone) << "not marked played";
        EXPECT_EQ(screenName(steps.next()), c.then);
        EXPECT_EQ(steps.currentIndex(), c.index);
        EXPECT_EQ(steps.phase(), c.phase);
    }
    // Quick play and time fight never draw it.
    catalogue.next();
    catalogue.setSceneUnreadable(0);
    for (int run = 0; run < 50; ++run) {
        factory.calls.clear();
        // Clearing the due flag makes every call start a scene, so each draw is checked.
        catalogue.setMinigameDue(false);
        ASSERT_NE(catalogue.nextQuickPlay(), nullptr);
        EXPECT_EQ(factory.calls.back().find("A01"), std::string::npos) << factory.calls.back();
        catalogue.setQuickPlay(false);
    }
    for (auto screen = catalogue.startTimeFight(); screen; screen = catalogue.next()) {
        EXPECT_NE(catalogue.currentTimeFightEntry()->folder, "A01");
        catalogue.advanceTimeFight();
    }
}

// A catalogue that has nothing left to play (or nothing enabled at all)
// starts nothing and moves no position: only play does.
TEST_F(SceneCatalogueTest, NothingToPlayLeavesThePositionWhereItWas) {
    // With every entry disabled nothing can be played, and next() leaves any restored position
    // untouched.
    std::vector<SceneEntry> off = fiveEntries();
    for (SceneEntry& entry : off) entry.enabled = false;
    SceneCatalogue disabled(off);
    disabled.setSceneFactory(&factory);
    disabled.setMinigameFactory(&factory);
    EXPECT_FALSE(disabled.hasAnythingToPlay());
    EXPECT_TRUE(catalogue.hasAnythingToPlay());
    for (const auto& [index, phase] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 2}, {4, 3}}) {
        disabled.restorePosition(index, phase);
        EXPECT_EQ(disabled.next(), nullptr);
        EXPECT_EQ(disabled.currentIndex(), index);
        EXPECT_EQ(disabled.phase(), phase);
    }
    EXPECT_EQ(disabled.nextQuickPlay(), nullptr);
    EXPECT_EQ(disabled.startTimeFight(), nullptr);
    EXPECT_TRUE(factory.calls.empty());
}

TEST(SceneCatalogueRules, TimeLimitsFallWithThePosition) {
    // Limits are in milliseconds and drop every ten positions, from 360000 at positions 0 to 9
    // down to 180000 at positions 50 to 59, then -1 from 60 on.
    const std::vector<std::pair<int, int>> cases = {
        {0, 360000},  {9, 360000},  {10, 330000}, {19, 330000}, {20, 300000}, {29, 300000}, {30, 260000},
        {39, 260000}, {40, 220000}, {49, 220000}, {50, 180000}, {59, 180000}, {60, -1},     {500, -1},
    };
    for (const auto& [index, limit] : cases) EXPECT_EQ(SceneCatalogue::timeLimitFor(index), limit) << index;
}

TEST(SceneCatalogueRules, TimeFightIsEarnedByPlayTimeOrPosition) {
    struct Case {
        int playTime, savedIndex;
        bool earned;
    };
    // Either condition is enough: 2400000 ms of play earns it at position 0 and index 11 earns it
    // with no play, while 2399999 at index 10 does not.
    const std::vector<Case> cases = {
        {0, 0, false}, {2399999, 10, false}, {2400000, 0, true}, {0, 11, true}, {-5, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SceneCatalogue::earnsTimeFight(c.playTime, c.savedIndex), c.earned)
            << c.playTime << "/" << c.savedIndex;
}

class SceneCatalogueLoad : public ::testing::Test {
protected:
    TempDir dir;
    ContentResolver content{dir.path()};
};

TEST_F(SceneCatalogueLoad, LoadingReplacesTheEntriesAndStartsOver) {
    dir.write(
        "content/config/scenes.xml",
        R"(<Game><Scene number="1" name="a" folder="A01" mechanics="2" minigame="" music="" enabled="1"/></Game>)");
    content.clearCache();
    SceneCatalogue catalogue(fiveEntries());
    // This position and the time fight must both be discarded by a successful load.
    catalogue.restorePosition(3, 2);
    catalogue.setTimeFight(true);
    ASSERT_TRUE(catalogue.load(content, SceneCatalogueFile::PATH));
    ASSERT_EQ(catalogue.count(), 1);
    EXPECT_EQ(catalogue.currentIndex(), 0);
    EXPECT_EQ(catalogue.phase(), SceneCatalogue::PHASE_SCENE);
    EXPECT_FALSE(catalogue.isTimeFight());
    EXPECT_FALSE(catalogue.loadFailed());
    testing::internal::CaptureStderr();
    // A failed load prints an error naming the path, empties the catalogue and sets loadFailed.
    EXPECT_FALSE(catalogue.load(content, "content/config/missing.xml"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("error: content/config/missing.xml: "), std::string::npos);
    EXPECT_TRUE(catalogue.loadFailed());
    EXPECT_EQ(catalogue.count(), 0);
}

}  // namespace
