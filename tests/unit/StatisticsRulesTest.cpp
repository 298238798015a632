/*
 * Pins down how statistics become text and how a scene's figures are added to a profile.
 * StatisticsText turns a Statistics value into paired label and value columns, using a
 * LabelManager filled with short test labels. SceneRecord::update copies a SceneTally into the
 * scene's record. Depending on whether the scene finished and how it was played, the tally also
 * goes into the profile's totals or into its time-fight figures. The cases include zero, negative
 * and INT_MAX inputs, so the arithmetic must neither divide by zero nor wrap.
 */
#include "media/LabelManager.h"
#include "progress/Profile.h"
#include "progress/SceneRecord.h"
#include "progress/Statistics.h"
#include "progress/StatisticsText.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Builds statistics with only the click counts set; every other field keeps its default.
Statistics clicks(int hits, int misses) {
    Statistics s;
    s.hits = hits;
    s.misses = misses;
    return s;
}

// Short label texts keep the expected columns readable. The keys must match exactly those that
// StatisticsText looks up.
LabelManager shortLabels() {
    LabelManager labels;
    const char* keys[][2] = {
        {"STATISTICS_LABEL_SCENE_TIME", "Time"},
        {"STATISTICS_LABEL_SECONDS", "sec"},
        {"STATISTICS_LABEL_CLICKS_ON_SCENE", "Clicks"},
        {"STATISTICS_LABEL_ACCURACY_", "Accuracy"},
        {"STATISTICS_LABEL_HINTS_USED_ON_SCENE", "Hints"},
        {"STATISTICS_LABEL_FOUND_ITEMS", "Found"},
        {"STATISTICS_LABEL_CLICKS_PER_OBJECT", "Per item"},
        {"STATISTICS_LABEL_SCENE_SCORE", "Scene score"},
        {"STATISTICS_LABEL_TOTAL_SCORE", "Total"},
        {"STATISTICS_LABEL_ACCURACY_PER_CLICK", "Turns"},
        {"STATISTICS_LABEL_AVERAGE_ACCURACY", "Average"},
        {"STATISTICS_LABEL_TOTAL_CLICKS", "All clicks"},
    };
    for (const auto& key : keys) labels.setLabel(key[0], key[1]);
    return labels;
}

TEST(StatisticsText, PlayTimeReadsHoursMinutesSecondsAndNeverNegative) {
    const struct {
        int ms;
        const char* text;
    } cases[] = {
        {0, "0:00:00"},         {999, "0:00:00"},     {59999, "0:00:59"},    {60000, "0:01:00"},
        {3599999, "0:59:59"},   {3600000, "1:00:00"}, {3725000, "1:02:05"},  {360000000, "100:00:00"},
        {INT_MAX, "596:31:23"}, {-1, "0:00:00"},      {-3725000, "0:00:00"}, {INT_MIN, "0:00:00"},
    };
    // Milliseconds are cut to whole seconds, so 999 shows as 0:00:00, and hours are not bounded.
    // INT_MAX ms is 2147483 s, which is 596 h (2145600 s) plus 1883 s, that is 31 min 23 s. Any
    // negative time shows as zero.
    for (const auto& c : cases) EXPECT_EQ(StatisticsText::formatPlayTime(c.ms), c.text) << c.ms;
}

TEST(StatisticsText, DerivedFiguresNeverDivideByZero) {
    const struct {
        int hits, misses;
        long long clicks;
        int accuracy;
        const char* perObject;
    } cases[] = {
        {0, 0, 0, 0, "0"},
        {0, 5, 5, 0, "0"},
        {3, 0, 3, 100, "1"},
        {2, 1, 3, 67, "1.5"},
        {1, 2, 3, 33, "3"},
        {3, 4, 7, 43, "2.33"},
        {20, 0, 20, 100, "1"},
        // Rounded for people: two decimals at most, whole percentages, 100 % only without a miss.
        {17, 3, 20, 85, "1.18"},
        {199, 1, 200, 99, "1.01"},
        {1, 199, 200, 1, "200"},
        {8, 1, 9, 89, "1.13"},
        {100, 1, 101, 99, "1.01"},
        {50, 49, 99, 51, "1.98"},
        {1000, 1, 1001, 99, "1"},
        // A damaged save: the sum does not wrap.
        {INT_MAX, INT_MAX, 2LL * INT_MAX, 50, "2"},
    };
    // clicks is hits plus misses in a wider type. accuracy is hits over clicks as a whole percent:
    // 2 of 3 gives 67, yet 199 of 200 and 1000 of 1001 stay at 99. clicks per object is clicks
    // over hits with at most two decimals and trailing zeros dropped: 20 / 17 = 1.176 gives 1.18,
    // and 1001 / 1000 gives 1. No hits gives 0 for both.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hits) + " hits, " + std::to_string(c.misses) + " misses");
        const Statistics s = clicks(c.hits, c.misses);
        EXPECT_EQ(StatisticsText::clicks(s), c.clicks);
        EXPECT_EQ(StatisticsText::accuracy(s), c.accuracy);
        EXPECT_EQ(StatisticsText::clicksPerObject(s), c.perObject);
    }
}

TEST(StatisticsText, SceneResultsAreEightLabelledLines) {
    Statistics s = clicks(17, 3);
    s.sceneTime = 1999;
    s.hintsUsed = 2;
    s.itemsToFind = 20;
    s.sceneScore = 1670;
    s.score = 5000;
    const StatisticsText::Columns text = StatisticsText::sceneResults(s, shortLabels());
    // Eight lines in label order, each followed by an empty line, so the two columns line up row
    // by row.
    EXPECT_EQ(text.labels, "Time\n\nClicks\n\nAccuracy\n\nHints\n\nFound\n\nPer item\n\nScene score\n\nTotal\n\n");
    // 1999 ms shows as 1 sec. Found is hits over itemsToFind, 17/20.
    EXPECT_EQ(text.values, "1 sec\n\n20\n\n85 %\n\n2\n\n17/20\n\n1.18\n\n1670\n\n5000\n\n");
}

TEST(StatisticsText, FocusResultsListEveryTurnThenTheAverage) {
    Statistics s = clicks(2, 2);
    s.sceneTime = 45500;
    s.clicksPerObject = {100.0f, 50.9f, 0.0f};
    const StatisticsText::Columns text = StatisticsText::focusResults(s, shortLabels());
    // Each turn gets a numbered line with no blank line between turns. The values column leaves
    // the Turns row and its blank line empty.
    EXPECT_EQ(text.labels, "Time\n\nTurns\n\n1.  \n2.  \n3.  \n\nAverage\n\nAll clicks\n\n");
    // Turn values are rounded percentages, so 50.9 shows as 51. All clicks is 2 + 2 = 4. The time
    // here is written "45 seconds " instead of using the "sec" label.
    EXPECT_EQ(text.values, "45 seconds \n\n\n\n100 %\n51 %\n0 %\n\n50 %\n\n4\n\n");
    s.clicksPerObject.clear();
    // With no turns the average is 0 instead of a division by zero.
    EXPECT_EQ(StatisticsText::averageAccuracy(s), 0) << "no turns";
}

TEST(StatisticsText, ThePauseShowsTheSceneSoFarAndOnlyTheTimeInFocus) {
    Statistics s = clicks(1, 1);
    s.sceneTime = 12000;
    s.itemsToFind = 20;
    const LabelManager labels = shortLabels();
    const StatisticsText::Columns scene = StatisticsText::pauseFigures(s, false, labels);
    EXPECT_EQ(scene.labels, "Time\n\nClicks\n\nAccuracy\n\nHints\n\nFound\n\nPer item\n\n");
    EXPECT_EQ(scene.values, "12 sec\n\n2\n\n50 %\n\n0\n\n1/20\n\n2\n\n");
    // In focus only the time line remains.
    const StatisticsText::Columns focus = StatisticsText::pauseFigures(s, true, labels);
    EXPECT_EQ(focus.labels, "Time\n\n");
    EXPECT_EQ(focus.values, "12 sec\n\n");
}

TEST(StatisticsText, TotalsAreNineValuesWithThePlayTimeAsAClock) {
    Statistics s = clicks(30, 10);
    s.score = 4200;
    s.speed = 1;
    s.memory = 2;
    s.attention = 3;
    s.problemSolving = 4;
    s.playTime = 3725000;
    s.objectsFound = 30;
    s.hintsUsed = 5;
    // The order is score, the four skill values, play time as h:mm:ss (3725000 ms is 1:02:05),
    // clicks 30 + 10 = 40, objects found, then hints.
    EXPECT_EQ(StatisticsText::totalsValues(s), "4200\n\n1\n\n2\n\n3\n\n4\n\n1:02:05\n\n40\n\n30\n\n5\n\n");
}

// Fills only the listed fields; itemsToFind keeps its default.
SceneTally tally(int elapsed, int found, int misses, int score, int hints) {
    SceneTally t;
    t.elapsedMs = elapsed;
    t.found = found;
    t.misses = misses;
    t.score = score;
    t.hintsUsed = hints;
    return t;
}

TEST(SceneRecord, AFinishedNormalSceneAddsToTheTotalsOnce) {
    Profile profile;
    Statistics& totals = profile.statistics();
    totals.playTime = 1000;
    totals.hits = 5;
    totals.score = 300;
    totals.sceneTime = 77;
    totals.itemsToFind = 20;
    SceneRecord scene;
    // Found items count as hits. The totals gain 60000 ms of play, 20 hits, 4 misses, 1 hint and
    // 1960 points (300 + 1960 = 2260), while their per-scene fields sceneTime and sceneScore are
    // cleared.
    scene.update(tally(60000, 20, 4, 1960, 1), true, SceneRecord::Way::NORMAL, &profile);
    EXPECT_TRUE(scene.counted());
    EXPECT_EQ(totals.playTime, 61000);
    EXPECT_EQ(totals.hits, 25);
    EXPECT_EQ(totals.misses, 4);
    EXPECT_EQ(totals.objectsFound, 20);
    EXPECT_EQ(totals.hintsUsed, 1);
    EXPECT_EQ(totals.score, 2260);
    EXPECT_EQ(totals.sceneTime, 0);
    EXPECT_EQ(totals.sceneScore, 0);
    EXPECT_EQ(totals.itemsToFind, 20) << "not changed";
    // The record holds the scene's own figures, but its score is the new running total.
    const Statistics& record = scene.record();
    EXPECT_EQ(record.sceneTime, 60000);
    EXPECT_EQ(record.hits, 20);
    EXPECT_EQ(record.itemsToFind, 20);
    EXPECT_EQ(record.sceneScore, 1960);
    EXPECT_EQ(record.score, 2260) << "the results' total line";

    // A second update of the same finished scene changes only the record; counted() keeps the
    // totals from being added again.
    scene.update(tally(61000, 20, 4, 1960, 1), true, SceneRecord::Way::NORMAL, &profile);
    EXPECT_EQ(totals.playTime, 61000) << "counted once";
    EXPECT_EQ(totals.score, 2260);
    EXPECT_EQ(scene.record().sceneTime, 61000) << "the record itself follows";
}

TEST(SceneRecord, OnlyAFinishedSceneInNormalPlayOrTimeFightReachesTheProfile) {
    const struct {
        const char* name;
        bool finished;
        SceneRecord::Way way;
        bool totals, fight;
    } cases[] = {
        {"paused normal", false, SceneRecord::Way::NORMAL, false, false},
        {"finished normal", true, SceneRecord::Way::NORMAL, true, false},
        {"finished quick play", true, SceneRecord::Way::QUICK_PLAY, false, false},
        {"paused time fight", false, SceneRecord::Way::TIME_FIGHT, false, false},
        {"finished time fight", true, SceneRecord::Way::TIME_FIGHT, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Profile profile;
        SceneRecord scene;
        // Each case uses a fresh profile and record, so only this update can have changed them.
        scene.update(tally(30000, 12, 2, 1180, 0), c.finished, c.way, &profile);
        EXPECT_EQ(profile.statistics().hits, c.totals ? 12 : 0);
        EXPECT_EQ(profile.statistics().playTime, c.totals ? 30000 : 0);
        EXPECT_EQ(profile.timeFightStatistics().hits, c.fight ? 12 : 0);
        EXPECT_EQ(scene.record().hits, 12) << "the record is always filled";
        EXPECT_EQ(scene.counted(), c.totals || c.fight);
    }
}

TEST(SceneRecord, TimeFightKeepsARunningScoreAndTheLastScene) {
    Profile profile;
    for (int round = 1; round <= 2; ++round) {
        SceneRecord scene;
        // Each round is a new SceneRecord, so both rounds are counted: round 1 scores 1000 with 1
        // miss, and round 2 scores 2000 with 2 misses.
        scene.update(tally(40000 + round, 20, round, 1000 * round, 0), true, SceneRecord::Way::TIME_FIGHT, &profile);
    }
    const Statistics& fight = profile.timeFightStatistics();
    // Only the score accumulates. Time, scene score and misses are the last round's, so playTime
    // is 40002, not 40001 + 40002.
    EXPECT_EQ(fight.score, 3000) << "running total";
    EXPECT_EQ(fight.sceneScore, 2000);
    EXPECT_EQ(fight.playTime, 40002);
    EXPECT_EQ(fight.sceneTime, 40002);
    EXPECT_EQ(fight.misses, 2);
    EXPECT_EQ(fight.itemsToFind, 20);
    EXPECT_EQ(profile.statistics().score, 0) << "the totals stay";
}

TEST(SceneRecord, TheFocusPanelFillsItsOwnCountsAndFewerItemsCountAsAsked) {
    Profile profile;
    // A record constructed with true keeps the hits and misses set on it. It ignores the tally's
    // found and misses but still takes the elapsed time.
    SceneRecord focus(true);
    focus.record().hits = 3;
    focus.record().misses = 1;
    focus.update(tally(9000, 99, 99, 99, 99), false, SceneRecord::Way::NORMAL, &profile);
    EXPECT_EQ(focus.record().sceneTime, 9000);
    EXPECT_EQ(focus.record().hits, 3);
    EXPECT_EQ(focus.record().misses, 1);

    SceneRecord small;
    SceneTally fifteen = tally(1000, 15, 0, 1500, 0);
    // The tally's itemsToFind is copied, so a 15-item scene counts against 15 rather than the
    // default.
    fifteen.itemsToFind = 15;
    small.update(fifteen, true, SceneRecord::Way::NORMAL, &profile);
    EXPECT_EQ(small.record().itemsToFind, 15);
}

// The focus panel fills the counts, but the score is the scene's like any other.
TEST(SceneRecord, AFocusScenesScoreReachesTheTotals) {
    Profile profile;
    profile.statistics().score = 500;
    SceneRecord focus(true);
    focus.record().hits = 9;
    focus.update(tally(30000, 0, 0, 900, 0), true, SceneRecord::Way::NORMAL, &profile);
    EXPECT_EQ(focus.record().sceneScore, 900);
    // 500 + 900: the focus scene's score is added to the totals like any other scene's.
    EXPECT_EQ(profile.statistics().score, 1400);
    EXPECT_EQ(focus.record().score, 1400) << "the results' total line";
    EXPECT_EQ(profile.statistics().hits, 9) << "the panel's counts";
}

TEST(SceneRecord, PlayTimeStopsAtTheLargestIntInsteadOfWrapping) {
    Profile profile;
    profile.statistics().playTime = INT_MAX - 10;
    profile.statistics().score = INT_MAX - 5;
    SceneRecord scene;
    scene.update(tally(60000, 20, 0, 2000, 0), true, SceneRecord::Way::NORMAL, &profile);
    // Adding 60000 to INT_MAX - 10 and 2000 to INT_MAX - 5 would overflow; both clamp to INT_MAX
    // instead.
    EXPECT_EQ(profile.statistics().playTime, INT_MAX);
    EXPECT_EQ(profile.statistics().score, INT_MAX);
    EXPECT_EQ(StatisticsText::formatPlayTime(profile.statistics().playTime), "596:31:23");

    Statistics s;
    s.playTime = 100;
    // A negative amount leaves play time unchanged.
    s.addPlayTime(-50);
    EXPECT_EQ(s.playTime, 100) << "time never runs backwards";
}

}  // namespace
