#include "engine/ExtensionEntry.h"
#include "engine/FileSaveGame.h"
#include "engine/PlayerSettings.h"
#include "game/MyGameApp.h"
#include "progress/DailyBests.h"
#include "progress/ProfileContainer.h"
#include "support/SaveFileBytes.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

class IdentifiedApp : public TestApp {
public:
    const char* getGameIdentifier() override { return "LSTD_BW001"; }
};

std::string i32s(std::initializer_list<std::int32_t> values) {
    SaveFileWriter w;
    for (std::int32_t v : values) w.i32(v);
    return w.bytes;
}

std::string extensionRecord(const std::string& tag, const std::string& data) {
    return tag + i32s({static_cast<std::int32_t>(data.size())}) + data;
}

// Two profiles, the second current, as the game wrote files before the daily scene.
std::string twoPlayersBefore() {
    SaveFileWriter w;
    w.settings().i32(2).i32(1).fixedPart("Ann", 0, 0).sceneState(0, 0).fixedPart("Bo", 3, 1).sceneState(0, 0).volume();
    return w.bytes;
}

class DailyBestsStore : public ::testing::Test {
protected:
    DailyBestsStore() : store(dir.path() + "/player.sav", &app) { MyGameApp::addSettingEntries(store); }
    std::string saved() {
        store.save();
        return readFile(store.path());
    }
    ProfileContainer& profiles() { return *ProfileContainer::in(&store); }

    TempDir dir;
    IdentifiedApp app;
    FileSaveGame store;
};

TEST_F(DailyBestsStore, AFileFromBeforeLoadsAsBeforeAndGainsTheRecordWithTheFirstDailyScore) {
    const std::string before = twoPlayersBefore();
    ASSERT_TRUE(store.loadBytes(before));
    std::string problem, damaged;
    EXPECT_TRUE(DailyBests::checkStored(&store, problem, damaged)) << problem;
    EXPECT_TRUE(DailyBests::in(&store).empty());
    EXPECT_FALSE(DailyBests::currentBest(&store, 20000));
    const std::string asBefore = saved();
    EXPECT_EQ(asBefore.size(), before.size());

    EXPECT_TRUE(DailyBests::noteCurrent(&store, 20000, 1800));
    DailyBests::noteCurrent(&store, 20000, 900);  // a worse run keeps the best
    EXPECT_EQ(saved(), asBefore + extensionRecord(Settings::DAILY_BESTS_RECORD, i32s({1, 1, 20000, 1800})) +
                           extensionRecord("END_", ""));
    ASSERT_TRUE(store.loadBytes(readFile(store.path())));
    EXPECT_TRUE(DailyBests::checkStored(&store, problem, damaged)) << problem;
    EXPECT_EQ(DailyBests::currentBest(&store, 20000), 1800);
    EXPECT_FALSE(DailyBests::currentBest(&store, 20001));
    profiles().setCurrentIndex(0);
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
    DailyBests::forgetProfile(&store, 0);
    profiles().remove(0);
    ASSERT_TRUE(store.loadBytes(saved()));
    std::string problem, damaged;
    EXPECT_TRUE(DailyBests::checkStored(&store, problem, damaged)) << problem;
    EXPECT_EQ(DailyBests::in(&store).rows(), (std::vector<DailyBests::Row>{{0, 101, 700}}));
    DailyBests::forgetProfile(&store, 0);
    profiles().remove(0);
    EXPECT_EQ(saved().find(Settings::DAILY_BESTS_RECORD), std::string::npos);
}

TEST(DailyBests, KeepsTheBestOfEachDayForNinetyDaysPerProfile) {
    DailyBests bests;
    EXPECT_TRUE(bests.record(0, 10, 300));
    EXPECT_FALSE(bests.record(0, 10, 200));
    EXPECT_TRUE(bests.record(0, 10, 400));
    EXPECT_TRUE(bests.record(1, 10, 50));
    EXPECT_EQ(bests.best(0, 10), 400);
    EXPECT_EQ(bests.best(1, 10), 50);
    // Day 100 pushes day 10 out of profile 0's window, not profile 1's.
    bests.record(0, 100, 10);
    EXPECT_FALSE(bests.best(0, 10));
    EXPECT_EQ(bests.best(1, 10), 50);
    for (int day = 200; day < 400; ++day) bests.record(0, day, day);
    std::string problem;
    const auto back = DailyBests::fromBytes(bests.toBytes(), 2, problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(back->rows(), bests.rows());
    EXPECT_EQ(std::count_if(bests.rows().begin(), bests.rows().end(), [](const DailyBests::Row& r) { return r.profile == 0; }),
              DailyBests::KEPT_DAYS);
}

}  // namespace
