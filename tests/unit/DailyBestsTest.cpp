/*
 * Checks DailyBests, which keeps each profile's best score per day as an extension record in the
 * settings file. The record holds a count, then rows of profile, day and score as 32-bit integers.
 * A file saved before the record existed must load and save at its old size, and it gains the
 * record, followed by the END_ record, only with the first daily score. A damaged record is
 * removed alone, leaving profiles and other records. Deleting a profile drops its rows and
 * renumbers the later profiles.
 */
#include "engine/ExtensionEntry.h"
#include "engine/FileSaveGame.h"
#include "engine/PlayerSettings.h"
#include "game/MyGameApp.h"
#include "progress/DailyBests.h"
#include "progress/ProfileContainer.h"
#include "support/SaveFileBytes.h"
#include "support/SettingsStoreFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using settings_store::extensionRecord;
using settings_store::i32s;
using settings_store::twoPlayersBefore;
using DailyBestsStore = settings_store::StoreTest;

TEST_F(DailyBestsStore, AFileFromBeforeLoadsAsBeforeAndGainsTheRecordWithTheFirstDailyScore) {
    const std::string before = twoPlayersBefore();
    ASSERT_TRUE(store.loadBytes(before));
    std::string problem, damaged;
    EXPECT_TRUE(DailyBests::checkStored(&store, problem, damaged)) << problem;
    EXPECT_TRUE(DailyBests::in(&store).empty());
    EXPECT_FALSE(DailyBests::currentBest(&store, 20000));
    const std::string asBefore = saved();
    EXPECT_EQ(asBefore.size(), before.size());

    // noteCurrent scores for the current profile, here profile 1 according to the loaded bytes. It
    // returns true for a new best.
    EXPECT_TRUE(DailyBests::noteCurrent(&store, 20000, 1800));
    DailyBests::noteCurrent(&store, 20000, 900);  // a worse run keeps the best
    // The record is count 1 with the row profile 1, day 20000, score 1800, and it is written
    // before END_.
    EXPECT_EQ(saved(), asBefore + extensionRecord(Settings::DAILY_BESTS_RECORD, i32s({1, 1, 20000, 1800})) +
                           extensionRecord("END_", ""));
    ASSERT_TRUE(store.loadBytes(readFile(store.path())));
    EXPECT_TRUE(DailyBests::checkStored(&store, problem, damaged)) << problem;
    EXPECT_EQ(DailyBests::currentBest(&store, 20000), 1800);
    EXPECT_FALSE(DailyBests::currentBest(&store, 20001));
    profiles().setCurrentIndex(0);
    // After switching to profile 0, the same day has no best.
    EXPECT_FALSE(DailyBests::currentBest(&store, 20000));
}

TEST_F(DailyBestsStore, DamagedBestsAreTakenOutAloneWithWhatWasWrong) {
    const struct {
        const char* name;
        std::string data;
    } cases[] = {
        {"empty", ""},
        {"a count with no rows", i32s({1})},
        {"a negative count", i32s({-1})},
        {"a row cut short", i32s({1, 0, 5})},
        {"bytes after the last row", i32s({1, 0, 5, 10}) + "x"},
        {"a profile past the last", i32s({1, 2, 5, 10})},
        {"a negative score", i32s({1, 0, 5, -10})},
        {"a negative day", i32s({1, 0, -5, 10})},
        {"days out of order", i32s({2, 0, 6, 10, 0, 5, 10})},
        {"the same day twice", i32s({2, 0, 5, 10, 0, 5, 20})},
    };
    ASSERT_TRUE(store.loadBytes(twoPlayersBefore()));
    const std::string asBefore = saved();
    // Each damaged record sits between the old data and a KEEP record. checkStored must fail with
    // a reason and hand back the raw bytes, and the next save drops only that record. The last two
    // cases show that days must strictly increase within a profile.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = twoPlayersBefore() + extensionRecord(Settings::DAILY_BESTS_RECORD, c.data) +
                                 extensionRecord("KEEP", "1") + extensionRecord("END_", "");
        ASSERT_TRUE(store.loadBytes(file));
        std::string problem, damaged;
        EXPECT_FALSE(DailyBests::checkStored(&store, problem, damaged));
        EXPECT_FALSE(problem.empty());
        EXPECT_EQ(damaged, c.data);
        EXPECT_EQ(profiles().count(), 2);
        EXPECT_EQ(ExtensionEntry::in(&store)->record("KEEP"), "1");
        EXPECT_EQ(saved(), asBefore + extensionRecord("KEEP", "1") + extensionRecord("END_", ""));
    }
}

TEST_F(DailyBestsStore, DeletingAProfileTakesItsBestsAndMovesTheNextUp) {
    ASSERT_TRUE(store.loadBytes(twoPlayersBefore()));
    profiles().setCurrentIndex(0);
    DailyBests::noteCurrent(&store, 100, 500);
    profiles().setCurrentIndex(1);
    DailyBests::noteCurrent(&store, 101, 700);
    // forgetProfile is given the index before the profile list shrinks; profile 1's row then
    // becomes profile 0's.
    DailyBests::forgetProfile(&store, 0);
    profiles().remove(0);
    ASSERT_TRUE(store.loadBytes(saved()));
    std::string problem, damaged;
    EXPECT_TRUE(DailyBests::checkStored(&store, problem, damaged)) << problem;
    EXPECT_EQ(DailyBests::in(&store).rows(), (std::vector<DailyBests::Row>{{0, 101, 700}}));
    DailyBests::forgetProfile(&store, 0);
    profiles().remove(0);
    // Once the last profile with bests is gone, no rows remain and the record leaves the file.
    EXPECT_EQ(saved().find(Settings::DAILY_BESTS_RECORD), std::string::npos);
}

TEST(DailyBests, KeepsTheBestOfEachDayForNinetyDaysPerProfile) {
    DailyBests bests;
    EXPECT_TRUE(bests.record(0, 10, 300));
    // record returns true only when the score beats that profile's best for the day.
    EXPECT_FALSE(bests.record(0, 10, 200));
    EXPECT_TRUE(bests.record(0, 10, 400));
    EXPECT_TRUE(bests.record(1, 10, 50));
    EXPECT_EQ(bests.best(0, 10), 400);
    EXPECT_EQ(bests.best(1, 10), 50);
    // Day 100 pushes day 10 out of profile 0's window, not profile 1's.
    bests.record(0, 100, 10);
    EXPECT_FALSE(bests.best(0, 10));
    EXPECT_EQ(bests.best(1, 10), 50);
    // Two hundred more days fill profile 0's window. Its row count must equal KEPT_DAYS, and the
    // bytes must round-trip through fromBytes with two profiles.
    for (int day = 200; day < 400; ++day) bests.record(0, day, day);
    std::string problem;
    const auto back = DailyBests::fromBytes(bests.toBytes(), 2, problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(back->rows(), bests.rows());
    EXPECT_EQ(std::count_if(bests.rows().begin(), bests.rows().end(),
                            [](const DailyBests::Row& r) { return r.profile == 0; }),
              DailyBests::KEPT_DAYS);
}

}  // namespace
