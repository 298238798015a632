/*
 * Drives the game scene's rules, story pages and progress directly, with no window. SceneRules
 * turns hits and misses, each given a time in ms, into a score and an Outcome that the tests read.
 * SceneStory is looked up by position, by dialog id and by mechanic. SceneProgress writes a
 * Profile's scene state and a SceneCatalogue's entries and phase, only when the setup says the
 * scene is kept.
 */
#include "play/SceneProgress.h"
#include "play/SceneRules.h"
#include "progress/Profile.h"
#include "progress/SceneCatalogue.h"
#include "progress/SceneMechanics.h"
#include "progress/SceneStory.h"
#include "support/CatalogueEntries.h"

#include <gtest/gtest.h>

#include <set>

// The game scene's rules, story and progress, driven without a window.
namespace {

// The default is a normal-mode stacked-list game with no time fight and no quick play. Setup takes
// the mechanic first, then timeFight, quickPlay and normalMode.
SceneRules::Setup rulesOf(bool timeFight = false, bool quickPlay = false, bool normalMode = true,
                          int mechanic = Mechanic::STACKED_LIST) {
    return SceneRules::Setup{mechanic, timeFight, quickPlay, normalMode};
}

// Each hit adds 100, so two make 200. A miss takes 10 but never goes below zero. A miss at score 0
// still counts.
TEST(SceneRules, AHitScoresAndAMissCostsTenButNeverBelowZero) {
    SceneRules rules(rulesOf());
    rules.miss(0, true);
    EXPECT_EQ(rules.score(), 0) << "nothing to take";
    EXPECT_EQ(rules.misses(), 1);
    rules.hit(5000);
    rules.hit(9000);
    EXPECT_EQ(rules.score(), 200);
    const SceneRules::Outcome miss = rules.miss(20000, true);
    EXPECT_TRUE(miss.pointsTaken);
    EXPECT_EQ(rules.score(), 190);
    EXPECT_EQ(rules.hits(), 2);
    EXPECT_EQ(rules.misses(), 2);
}

// restore takes score, misses and hints. countRestoredHit raises hits without scoring, so the one
// new hit brings 300 to 400.
TEST(SceneRules, ARestoredSceneGoesOnFromItsFiguresAndItsFoundItemsAreNotScoredAgain) {
    SceneRules rules(rulesOf());
    rules.restore(300, 2, 1);
    rules.countRestoredHit();
    rules.countRestoredHit();
    EXPECT_EQ(rules.score(), 300);
    EXPECT_EQ(rules.hits(), 2);
    rules.hit(1000);
    rules.hintUsed();
    const SceneTally tally = rules.tally(42000, 3);
    EXPECT_EQ(tally.score, 400);
    EXPECT_EQ(tally.misses, 2);
    EXPECT_EQ(tally.hintsUsed, 2);
    EXPECT_EQ(tally.elapsedMs, 42000);
    EXPECT_EQ(tally.found, 3);
}

// Four misses inside a second shorten a normal-mode countdown by ten seconds.
TEST(SceneRules, TheRapidClickRule) {
    const struct {
        const char* name;
        SceneRules::Setup setup;
        bool countdown;
        int gapMs;
        bool warned;
    } cases[] = {
        {"normal, countdown, quick", rulesOf(), true, 200, true},
        {"normal, countdown, slow", rulesOf(), true, 400, false},
        {"no countdown", rulesOf(), false, 200, false},
        {"relax", rulesOf(false, false, false), true, 200, false},
        {"quick play", rulesOf(false, true), true, 200, false},
        {"time fight", rulesOf(true), true, 200, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneRules rules(c.setup);
        SceneRules::Outcome last;
        for (int i = 0; i < 4; ++i) {
            last = rules.miss(10000 + i * c.gapMs, c.countdown);
            if (i < 3) {
                EXPECT_FALSE(last.rapidClicks) << "miss " << i + 1;
            }
        }
        EXPECT_EQ(last.rapidClicks, c.warned);
        if (c.warned) {
            EXPECT_EQ(last.timeChangeMs, -SceneNumbers::RAPID_PENALTY_MS);
        }
    }
}

// Finds 1500 ms apart earn the bonus, and 3500 ms apart do not. A time-fight miss costs time
// instead of points, so three hits leave 300.
TEST(SceneRules, TimeFightAddsForTwoQuickFindsAndTakesForAMissWithoutPoints) {
    SceneRules rules(rulesOf(true));
    EXPECT_EQ(rules.hit(1000).timeChangeMs, 0);
    EXPECT_EQ(rules.hit(2500).timeChangeMs, SceneNumbers::TIME_FIGHT_BONUS_MS);
    EXPECT_EQ(rules.hit(6000).timeChangeMs, 0) << "too long after the last";
    const SceneRules::Outcome miss = rules.miss(6100, true);
    EXPECT_EQ(miss.timeChangeMs, -SceneNumbers::TIME_FIGHT_MISS_MS);
    EXPECT_FALSE(miss.pointsTaken);
    EXPECT_EQ(rules.score(), 300);
    EXPECT_EQ(rules.hit(6200).timeChangeMs, 0) << "a miss breaks the streak";
    EXPECT_FALSE(rules.hintsRecharge());
    EXPECT_FALSE(SceneRules(rulesOf(false, false, true, Mechanic::FOCUS)).hintsRecharge());
    EXPECT_TRUE(SceneRules(rulesOf()).hintsRecharge());
}

// Only the first end call returns true. Its false (timed out) decides isFinished.
TEST(SceneRules, TheFirstEndHolds) {
    SceneRules rules(rulesOf());
    EXPECT_FALSE(rules.hasEnded());
    EXPECT_TRUE(rules.end(false));
    EXPECT_FALSE(rules.end(true));
    EXPECT_TRUE(rules.hasEnded());
    EXPECT_FALSE(rules.isFinished()) << "timed out first";
}

// Position 0 shows a page before play only when fresh, and position 2 has no pages.
TEST(SceneStory, EachPositionsPagesAndTheirDialogs) {
    const struct {
        int position;
        bool fresh;
        const char* before;
        const char* after;
    } cases[] = {
        {0, true, "STORY_01", "STORY_02"}, {0, false, nullptr, "STORY_02"}, {1, true, nullptr, "STORY_03"},
        {4, false, "STORY_06", nullptr},   {6, true, "STORY_05", nullptr},  {9, true, nullptr, "STORY_07"},
        {11, false, "STORY_04", nullptr},  {2, true, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const StoryPage* before = SceneStory::before(c.position, c.fresh);
        const StoryPage* after = SceneStory::afterResults(c.position);
        EXPECT_EQ(before ? std::string(before->labelKey) : "", c.before ? c.before : "");
        EXPECT_EQ(after ? std::string(after->labelKey) : "", c.after ? c.after : "");
    }
    // Dialog ids are unique, and byDialog returns the page's own entry in pages().
    std::set<int> ids;
    for (const StoryPage& page : SceneStory::pages()) {
        EXPECT_TRUE(ids.insert(page.dialogId).second) << "one page per dialog id";
        EXPECT_EQ(SceneStory::byDialog(page.dialogId), &page);
    }
    EXPECT_EQ(SceneStory::byDialog(100), nullptr) << "the tutorial is no story page";
}

// Speed matching with the first flag true uses the stacked-list key. Mechanic 1 gets the empty
// key.
TEST(SceneStory, TutorialKeys) {
    EXPECT_EQ(SceneStory::tutorialKey(Mechanic::STACKED_LIST, true, false), "TUTORIAL_STACKEDLIST");
    EXPECT_EQ(SceneStory::tutorialKey(Mechanic::SILHOUETTES, true, true), "TUTORIAL_SILHOUETTES_TIMEFIGHT");
    EXPECT_EQ(SceneStory::tutorialKey(Mechanic::SPEED_MATCHING, true, false), "TUTORIAL_STACKEDLIST");
    EXPECT_EQ(SceneStory::tutorialKey(Mechanic::SPEED_MATCHING, false, false), "TUTORIAL_SPEED_MATCHING");
    EXPECT_EQ(SceneStory::tutorialKey(Mechanic::FOCUS, true, false), "TUTORIAL_FOCUS");
    EXPECT_EQ(SceneStory::tutorialKey(1, true, false), "");
}

// Sets only the profile and catalogue; the mode flags keep their Setup defaults.
SceneProgress::Setup kept(Profile& profile, SceneCatalogue& catalogue) {
    SceneProgress::Setup s;
    s.profile = &profile;
    s.catalogue = &catalogue;
    return s;
}

// Only a player's normal game keeps an unfinished scene.
TEST(SceneProgress, WhoKeepsAnUnfinishedScene) {
    Profile profile;
    SceneCatalogue catalogue;
    const struct {
        const char* name;
        bool player, standalone, quickPlay, timeFight, keeps;
    } cases[] = {
        {"normal", true, false, false, false, true},     {"no player", false, false, false, false, false},
        {"on its own", true, true, false, false, false}, {"quick play", true, false, true, false, false},
        {"time fight", true, false, false, true, false},
    };
    // The one profile is reused, with its scene state reset at the start of each case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        profile.sceneState().reset();
        SceneProgress::Setup s = kept(profile, catalogue);
        if (!c.player) s.profile = nullptr;
        s.standalone = c.standalone;
        s.quickPlay = c.quickPlay;
        s.timeFight = c.timeFight;
        SceneProgress progress(s);
        EXPECT_EQ(progress.keepsUnfinished(), c.keeps);
        progress.startAfresh({7, 8});
        EXPECT_EQ(profile.sceneState().inProgress, c.keeps);
        EXPECT_EQ(progress.unfinished() != nullptr, c.keeps);
    }
}

// A found item is in the profile from the click that found it, score and all;
// the rest of the figures when the scene is left.
TEST(SceneProgress, AFoundItemReachesTheProfileAtItsClick) {
    Profile profile;
    SceneCatalogue catalogue;
    SceneProgress progress(kept(profile, catalogue));
    progress.startAfresh({7, 8, 9});
    progress.itemFound(8, 100);
    const SceneState& state = profile.sceneState();
    ASSERT_EQ(state.items.size(), 3u);
    EXPECT_EQ(state.items[1].found, 1);
    EXPECT_EQ(state.items[0].found, 0);
    EXPECT_EQ(state.score, 100);
    progress.storeUnfinished(90, 1, 1, 12000, false);
    EXPECT_EQ(state.items[1].found, 1) << "leaving keeps it found";
    EXPECT_EQ(state.score, 90);
    EXPECT_EQ(state.timerValue, 12000);
}

// Either ending clears the kept scene and marks the first entry done. The phase moves on to the
// minigame only when the scene was finished.
TEST(SceneProgress, AnEndedSceneLeavesNoUnfinishedSceneAndItsPhaseIsDone) {
    for (const bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "finished" : "timed out");
        Profile profile;
        SceneCatalogue catalogue(
            {catalogueEntry("A01", Mechanic::STACKED_LIST, 0), catalogueEntry("A02", Mechanic::FOCUS, 1)});
        catalogue.restorePhase(SceneCatalogue::PHASE_SCENE);
        SceneProgress progress(kept(profile, catalogue));
        progress.startAfresh({7});
        progress.ended(finished);
        EXPECT_FALSE(profile.sceneState().inProgress);
        EXPECT_TRUE(profile.sceneState().items.empty());
        EXPECT_TRUE(catalogue.entries()[0].sceneDone);
        EXPECT_EQ(catalogue.phase(), finished ? SceneCatalogue::PHASE_MINIGAME : SceneCatalogue::PHASE_SCENE);
    }
}

}  // namespace
