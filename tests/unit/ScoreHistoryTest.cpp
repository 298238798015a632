/*
 * Checks the per-profile score history stored as an extension record in the save file. The store
 * tests cover several cases: a file without the record loads as it was, the record appears only
 * once a day is noted, a damaged record is dropped while profiles and other records stay, and the
 * history follows profile deletion. The other tests check the in-memory window of kept days and
 * its byte round trip, the chart built from one profile's days, and the calendar-day numbers those
 * days use. Store tests load bytes into the fixture, call ScoreHistory on the store, then compare
 * saved() with hand-built records.
 */
#include "engine/ExtensionEntry.h"
#include "engine/FileSaveGame.h"
#include "engine/PlayerSettings.h"
#include "game/MyGameApp.h"
#include "platform/PlayDate.h"
#include "progress/ProfileContainer.h"
#include "progress/ScoreChart.h"
#include "progress/ScoreHistory.h"
#include "support/SaveFileBytes.h"
#include "support/SettingsStoreFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using settings_store::extensionRecord;
using settings_store::i32s;
using settings_store::twoPlayersBefore;
using ScoreHistoryStore = settings_store::StoreTest;

// A file without the record must pass the check and be written back unchanged. Only noteCurrent
// adds the record, followed by the END_ record.
TEST_F(ScoreHistoryStore, AFileFromBeforeLoadsAsBeforeAndGainsTheRecordOnlyOnceABrainGameCounts) {
    const std::string before = twoPlayersBefore();
    ASSERT_TRUE(store.loadBytes(before));
    std::string problem, damaged;
    EXPECT_TRUE(ScoreHistory::checkStored(&store, problem, damaged)) << problem;
    EXPECT_TRUE(ScoreHistory::in(&store).empty());
    // Written back as it was read (the profiles in the writer's own form), nothing after the sound volume.
    const std::string asBefore = saved();
    // Same length and same last four bytes mean the volume field still closes the file, so nothing
    // was appended on the way through.
    EXPECT_EQ(asBefore.size(), before.size());
    EXPECT_EQ(asBefore.substr(asBefore.size() - 4), before.substr(before.size() - 4));

    // The fixture's statistics are 0..11 in file order: attention 0, memory 1, problem solving 2, speed 3.
    ScoreHistory::noteCurrent(&store, 20000);
    // Read as: one profile in the record, at position 1, holding one day, day 20000, then that
    // day's four values.
    const std::string history = i32s({1, 1, 1, 20000, 1, 3, 0, 2});
    EXPECT_EQ(saved(),
              asBefore + extensionRecord(Settings::SCORE_HISTORY_RECORD, history) + extensionRecord("END_", ""));
    // Reloading the written file proves the record parses back. The day lands under position 1,
    // the profile noteCurrent used, and position 0 stays empty.
    ASSERT_TRUE(store.loadBytes(readFile(store.path())));
    EXPECT_EQ(ScoreHistory::in(&store).days(1), (std::vector<ScoreHistory::Day>{{20000, {1, 3, 0, 2}}}));
    EXPECT_TRUE(ScoreHistory::in(&store).days(0).empty());
}

// Each damaged payload must fail the check, report a problem and hand back its exact bytes. The
// two profiles and the unrelated KEEP record must stay, and saving drops only the history record.
TEST_F(ScoreHistoryStore, ADamagedHistoryIsTakenOutAloneWithWhatWasWrong) {
    // Payloads follow the layout of the first test: a profile count, then per profile a position
    // and a day count, then per day its number and four values. Each case breaks one rule. For
    // example, 1, 0, 91 claims more days than are kept, and days 5 and 95 span more than the kept
    // window.
    const struct {
        const char* name;
        std::string data;
    } cases[] = {
        {"empty", ""},
        {"more profiles than the file has", i32s({3, 0, 1, 5, 1, 1, 1, 1})},
        {"a position past the last profile", i32s({1, 2, 1, 5, 1, 1, 1, 1})},
        {"positions out of order", i32s({2, 1, 1, 5, 1, 1, 1, 1, 0, 1, 5, 1, 1, 1, 1})},
        {"no days", i32s({1, 0, 0})},
        {"more days than kept", i32s({1, 0, 91})},
        {"days past the end", i32s({1, 0, 2, 5, 1, 1, 1, 1})},
        {"days out of order", i32s({1, 0, 2, 6, 1, 1, 1, 1, 5, 1, 1, 1, 1})},
        {"the same day twice", i32s({1, 0, 2, 5, 1, 1, 1, 1, 5, 1, 1, 1, 1})},
        {"wider than the kept window", i32s({1, 0, 2, 5, 1, 1, 1, 1, 95, 1, 1, 1, 1})},
        {"bytes after the last profile", i32s({1, 0, 1, 5, 1, 1, 1, 1}) + "x"},
    };
    ASSERT_TRUE(store.loadBytes(twoPlayersBefore()));
    const std::string asBefore = saved();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // KEEP sits after the history, so the test shows that removing the history takes no later
        // record with it.
        const std::string file = twoPlayersBefore() + extensionRecord(Settings::SCORE_HISTORY_RECORD, c.data) +
                                 extensionRecord("KEEP", "1") + extensionRecord("END_", "");
        ASSERT_TRUE(store.loadBytes(file));
        std::string problem, damaged;
        EXPECT_FALSE(ScoreHistory::checkStored(&store, problem, damaged));
        EXPECT_FALSE(problem.empty());
        EXPECT_EQ(damaged, c.data);
        EXPECT_EQ(profiles().count(), 2);
        EXPECT_EQ(profiles().profileAt(1)->name(), "Bo");
        EXPECT_EQ(ExtensionEntry::in(&store)->record("KEEP"), "1");
        EXPECT_EQ(saved(), asBefore + extensionRecord("KEEP", "1") + extensionRecord("END_", ""));
    }
}

// Profile 0 gets day 100 and profile 1 gets day 101. After profile 0 is forgotten and removed, the
// single day 101 must sit at position 0 and still pass the check after a reload.
TEST_F(ScoreHistoryStore, DeletingAProfileTakesItsDaysAndMovesTheNextUp) {
    ASSERT_TRUE(store.loadBytes(twoPlayersBefore()));
    profiles().setCurrentIndex(0);
    ScoreHistory::noteCurrent(&store, 100);
    profiles().setCurrentIndex(1);
    ScoreHistory::noteCurrent(&store, 101);
    // In the order the profile menu deletes: the history, then the profile.
    ScoreHistory::forgetProfile(&store, 0);
    profiles().remove(0);
    const std::string file = saved();
    ASSERT_TRUE(store.loadBytes(file));
    std::string problem, damaged;
    EXPECT_TRUE(ScoreHistory::checkStored(&store, problem, damaged)) << problem;
    EXPECT_EQ(ScoreHistory::in(&store).days(0), (std::vector<ScoreHistory::Day>{{101, {1, 3, 0, 2}}}));
    EXPECT_TRUE(ScoreHistory::in(&store).days(1).empty());
    // Forgetting the only profile that still has days leaves nothing in the record.
    ScoreHistory::forgetProfile(&store, 0);
    profiles().remove(0);
    // The last days gone, the record goes too: the file is as one from before.
    EXPECT_FALSE(ExtensionEntry::in(&store)->record(Settings::SCORE_HISTORY_RECORD));
    EXPECT_EQ(saved().find(Settings::SCORE_HISTORY_RECORD), std::string::npos);
}

TEST(ScoreHistory, KeepsTheLastNinetyDaysOneValuePerDayInOrder) {
    ScoreHistory history;
    // Sixty entries on even days from 1000 to 1118 are more than the window holds, so the oldest
    // must be dropped.
    for (int day = 1000; day < 1120; day += 2) history.record(0, day, {day, 0, 0, 0});
    history.record(0, 1118, {7, 7, 7, 7});  // the same day again: its value is replaced
    history.record(0, 1117, {5, 5, 5, 5});  // an earlier day comes in at its place
    const auto& days = history.days(0);
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.back(), (ScoreHistory::Day{1118, {7, 7, 7, 7}}));
    EXPECT_EQ(days[days.size() - 2], (ScoreHistory::Day{1117, {5, 5, 5, 5}}));
    // A window of ninety days ending on 1118 starts at 1118 - KEPT_DAYS + 1 = 1029. That day is
    // odd while every recorded day is even, hence + 2 for the first one kept.
    EXPECT_EQ(days.front().day, 1118 - ScoreHistory::KEPT_DAYS + 2);
    for (std::size_t i = 1; i < days.size(); ++i) EXPECT_LT(days[i - 1].day, days[i].day);
    std::string problem;
    // The 1 is the profile count the bytes are checked against. The round trip must give back the
    // same days.
    const auto back = ScoreHistory::fromBytes(history.toBytes(), 1, problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(back->days(0), days);
}

TEST(ScoreChart, ShowsTheLastThirtyDaysAsRunsBrokenWhereADayIsMissing) {
    const int today = 20000;
    const std::vector<ScoreHistory::Day> days = {{today - 30, {900, 0, 0, 0}},  // a day before the chart's first
                                                 {today - 29, {10, 1, 2, 3}},
                                                 {today - 28, {20, 1, 2, 3}},
                                                 {today - 26, {30, 1, 2, 3}},
                                                 {today, {150, 1, 2, 3}}};
    // The rect's first two fields place the corner at 100, 50 and its last two give width 290 and
    // height 200, so the baseline is y 250. The thirty days from today-29 to today take 29 steps
    // of 10 px, from x 100 to x 390. Missing days split the shown days into three runs. today-30
    // is outside the window, so its 900 neither plots nor raises the top, and 150 rounds up to
    // 200, one pixel per point.
    const ScoreChart chart(days, today, WidgetRect{100, 50, 0, 290, 200});
    EXPECT_EQ(chart.top(), 200) << "1, 2 or 4 times a power of ten above the highest shown";
    ASSERT_EQ(chart.runs(0).size(), 3u);
    EXPECT_EQ(chart.runs(0)[0].size(), 2u);
    EXPECT_EQ(chart.runs(0)[0][0].x, 100);
    EXPECT_EQ(chart.runs(0)[0][0].y, 250 - 10);
    EXPECT_EQ(chart.runs(0)[2][0].x, 390);
    EXPECT_EQ(chart.runs(0)[2][0].y, 250 - 150);
    // The first 67 characters end just after "memory=", so the check ignores the values that
    // follow.
    EXPECT_EQ(chart.eventLine().substr(0, 67), "event: score-chart first=" + PlayDate::format(today - 29) +
                                                   " last=" + PlayDate::format(today) + " top=200 memory=");
    EXPECT_TRUE(ScoreChart({}, today, WidgetRect{0, 0, 0, 290, 200}).empty());
    // A value at INT32_MAX keeps the top at INT32_MAX rather than rounding it past the int range.
    EXPECT_EQ(ScoreChart({{today, {INT32_MAX, 0, 0, 0}}}, today, WidgetRect{0, 0, 0, 290, 200}).top(), INT32_MAX);
}

// A player back after two months sees the month they last played, not an
// empty chart; one who played this month sees the month up to today.
TEST(ScoreChart, EndsOnTheLastDayPlayedForAPlayerAwayLongerThanTheChart) {
    const int today = *PlayDate::parse("2026-12-14");
    // today-61 is the last day played, so it ends the chart and the window starts 29 days earlier
    // at today-90. Both days fall inside but are not adjacent, giving two runs, the later one at
    // the right edge, x 390.
    const std::vector<ScoreHistory::Day> away = {{today - 75, {10, 1, 2, 3}}, {today - 61, {40, 1, 2, 3}}};
    const ScoreChart back(away, today, WidgetRect{100, 50, 0, 290, 200});
    EXPECT_EQ(back.lastDay(), today - 61);
    EXPECT_FALSE(back.endsToday());
    EXPECT_EQ(back.firstDay(), today - 90);
    ASSERT_EQ(back.runs(0).size(), 2u);
    EXPECT_EQ(back.runs(0)[1][0].x, 390);
    const std::vector<ScoreHistory::Day> recent = {
        {today - 75, {10, 1, 2, 3}}, {today - 29, {40, 1, 2, 3}}, {today + 3, {90, 1, 2, 3}}};
    const ScoreChart active(recent, today, WidgetRect{100, 50, 0, 290, 200});
    EXPECT_EQ(active.lastDay(), today) << "a day after today (a clock set back) moves nothing";
    EXPECT_TRUE(active.endsToday());
    ASSERT_EQ(active.runs(0).size(), 1u);
    EXPECT_EQ(active.runs(0)[0][0].x, 100);
}

// Day 0 is 1970-01-01 and 2000-03-01 is 11017. Parsing rejects a date that doesn't exist, an
// unpadded month, other separators, non-digits, an empty string and days before day 0.
TEST(PlayDate, ReadsAndWritesCalendarDays) {
    EXPECT_EQ(PlayDate::parse("1970-01-01"), 0);
    EXPECT_EQ(PlayDate::parse("2000-03-01"), 11017);
    EXPECT_EQ(PlayDate::format(11017), "2000-03-01");
    EXPECT_EQ(PlayDate::format(*PlayDate::parse("2024-02-29")), "2024-02-29");
    for (const char* bad : {"2023-02-29", "2026-13-01", "2026-1-01", "2026/01/01", "", "x026-01-01", "1969-12-31"})
        EXPECT_FALSE(PlayDate::parse(bad)) << bad;
}

}  // namespace
