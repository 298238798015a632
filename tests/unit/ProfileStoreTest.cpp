/*
 * Checks how FileSaveGame writes the profile list to its file and reads it back, and how
 * ProfileContainer and Profile behave in memory. Each fixture test builds a store on a file in a
 * temporary directory. It then either saves and walks the bytes with SaveFileReader, or writes
 * crafted bytes with SaveFileWriter and loads them. The layout the tests pin down has three parts.
 * First come 24 bytes that skipToProfiles passes over, then a profile count and a current index.
 * Next come the fixed-size records, and last the SOUND_VOLUME value. A load that fails copies the
 * file to a ".bad" sibling and leaves the profiles in memory untouched.
 */
#include "engine/FileSaveGame.h"
#include "engine/GenericEntry.h"
#include "game/MyGameApp.h"
#include "progress/ProfileContainer.h"
#include "progress/SceneCatalogue.h"
#include "support/CatalogueEntries.h"
#include "support/SaveFileBytes.h"
#include "support/TestSupport.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Test app reporting a fixed game identifier; every store the fixture makes is built with it.
class IdentifiedApp : public TestApp {
public:
    const char* getGameIdentifier() override { return "LSTD_BW001"; }
};

class ProfileStoreTest : public ::testing::Test {
protected:
    // Each call makes a new store on the same path, so one store can save and another load. The
    // setting entries are registered so that SOUND_VOLUME exists and is written after the profile
    // block.
    std::unique_ptr<FileSaveGame> makeStore() {
        auto store = std::make_unique<FileSaveGame>(path, &app);
        MyGameApp::addSettingEntries(*store);
        return store;
    }
    // Dereferences the container found on the store without a null check, so it relies on every
    // store having one.
    static ProfileContainer& profiles(SaveGame& store) { return *ProfileContainer::in(&store); }
    static Profile& addProfile(ProfileContainer& container, const std::string& name) {
        auto profile = std::make_unique<Profile>();
        profile->setName(name);
        container.add(std::move(profile));
        // The profile just added is read back at count() - 1, the last index.
        return *container.profileAt(container.count() - 1);
    }

    IdentifiedApp app;
    TempDir dir;
    // Declared after dir because members initialise in declaration order, so dir already exists
    // when its path is read here.
    std::string path = dir.path() + "/save.dat";
};

TEST_F(ProfileStoreTest, AFreshFileHasAnEmptyListWithNoneCurrent) {
    auto store = makeStore();
    store->save();
    SaveFileReader file(readFile(path));
    // 36 bytes = 24 before the profiles + count + current index + volume, each int taking 4 bytes.
    ASSERT_EQ(file.size(), 36u);
    file.skipToProfiles();
    EXPECT_EQ(file.i32(), 0);
    // -1 is how "no current profile" is written.
    EXPECT_EQ(file.i32(), -1);
    EXPECT_EQ(file.i32(), 100);
}

TEST_F(ProfileStoreTest, OneProfileThatNeverPlayedIsWrittenFieldByField) {
    auto store = makeStore();
    addProfile(profiles(*store), "Ann");
    profiles(*store).setCurrentIndex(0);
    store->save();
    SaveFileReader file(readFile(path));
    // 152 = 36 + one 116-byte record: 83 fixed bytes plus 33 of scene state with no items or
    // reserved values.
    ASSERT_EQ(file.size(), 152u);
    file.skipToProfiles();
    EXPECT_EQ(file.i32(), 1);
    EXPECT_EQ(file.i32(), 0);
    const std::size_t record = file.pos();
    // The name field is 15 bytes; shorter names are padded with NUL bytes.
    EXPECT_EQ(file.raw(15), std::string("Ann") + std::string(12, '\0'));
    EXPECT_EQ(file.i32(), 0) << "savedIndex";
    EXPECT_EQ(file.i32(), 0) << "savedPhase";
    EXPECT_EQ(file.u8(), 0) << "gameStarted";
    EXPECT_EQ(file.i32(), 0) << "mode";
    // A fresh profile's limit is -1 although its mode is 0; setMode is what would set 300000.
    EXPECT_EQ(file.i32(), -1) << "timeLimit";
    EXPECT_EQ(file.u8(), 0) << "timeFightUnlocked";
    EXPECT_EQ(file.u8(), 0) << "reserved";
    EXPECT_EQ(file.u8(), 0) << "gameFinished";
    for (int i = 0; i < 12; ++i) EXPECT_EQ(file.i32(), 0) << "statistics " << i;
    // 83 = 15 name + 4 + 4 + 1 + 4 + 4 + 1 + 1 + 1 + 12 statistics ints of 4 bytes.
    EXPECT_EQ(file.pos() - record, 83u);
    // Scene state: score, hints, misses, timerValue (300000 on a fresh profile), then the score
    // again.
    for (int expected : {0, 0, 0, 300000, 0}) EXPECT_EQ(file.i32(), expected);
    EXPECT_EQ(file.u8(), 0) << "inProgress";
    EXPECT_EQ(file.i32(), 0) << "specialItemEnabled";
    EXPECT_EQ(file.i32(), 0) << "items";
    EXPECT_EQ(file.i32(), 0) << "reserved values";
    EXPECT_EQ(file.i32(), 100) << "SOUND_VOLUME follows";
    EXPECT_EQ(file.pos(), file.size());
}

TEST_F(ProfileStoreTest, EveryFieldComesBackAndLandsWhereTheLayoutSays) {
    {
        auto store = makeStore();
        ProfileContainer& container = profiles(*store);
        // Exactly 15 characters, so the field is filled with no terminator; the second name is cut
        // to its first 15.
        addProfile(container, "Fifteen letters");
        Profile& bea = addProfile(container, "A name far longer than fifteen");
        bea.setSavedIndex(12);
        bea.setSavedPhase(2);
        bea.setGameStarted(true);
        bea.setMode(Profile::MODE_RELAX);
        bea.setTimeFightUnlocked(true);
        bea.setGameFinished(true);
        Statistics& stats = bea.statistics();
        // Aggregate order puts playTime fifth, hintsUsed ninth, score twelfth (-12) and sceneScore
        // thirteenth. Only the first twelve are written, so sceneScore comes back as 0 and the
        // accuracy list is not saved.
        stats = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -12, 13, {50.f}};
        SceneState& scene = bea.sceneState();
        scene.score = 2100;
        scene.hintsUsed = 2;
        scene.misses = 3;
        scene.timerValue = 45000;
        scene.specialItemEnabled = 1;
        scene.inProgress = true;
        // Written as a count then (itemId, found) pairs; reserved is likewise a count then its
        // values.
        scene.items = {{12, 1}, {40, 0}};
        scene.reserved = {-9};
        container.setCurrentIndex(1);
        store->save();
    }
    SaveFileReader file(readFile(path));
    file.skipToProfiles();
    EXPECT_EQ(file.i32(), 2);
    EXPECT_EQ(file.i32(), 1);
    EXPECT_EQ(file.raw(15), "Fifteen letters");
    // Skips the first record after its name: 83 - 15 fixed bytes plus 33 of empty scene state,
    // landing on the second name.
    file.raw(83 - 15 + 33);
    EXPECT_EQ(file.raw(15), "A name far long");
    EXPECT_EQ(file.i32(), 12);
    EXPECT_EQ(file.i32(), 2);
    EXPECT_EQ(file.u8(), 1);
    EXPECT_EQ(file.i32(), 1);
    EXPECT_EQ(file.i32(), -1);
    EXPECT_EQ(file.u8(), 1);
    EXPECT_EQ(file.u8(), 0);
    EXPECT_EQ(file.u8(), 1);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(file.i32(), i);
    EXPECT_EQ(file.i32(), -12);
    for (int expected : {2100, 2, 3, 45000, 2100}) EXPECT_EQ(file.i32(), expected);
    EXPECT_EQ(file.u8(), 1);
    // specialItemEnabled 1, item count 2, pairs (12,1) and (40,0), reserved count 1, value -9,
    // then volume 100.
    for (int expected : {1, 2, 12, 1, 40, 0, 1, -9, 100}) EXPECT_EQ(file.i32(), expected);
    EXPECT_EQ(file.pos(), file.size());

    // A second store loads the file, so nothing carries over from the saving store's memory.
    auto store = makeStore();
    ASSERT_TRUE(store->load());
    ProfileContainer& container = profiles(*store);
    ASSERT_EQ(container.count(), 2);
    EXPECT_EQ(container.currentIndex(), 1);
    EXPECT_EQ(container.profileAt(0)->name(), "Fifteen letters");
    const Profile& bea = *container.currentProfile();
    EXPECT_EQ(bea.name(), "A name far long");
    EXPECT_EQ(bea.savedIndex(), 12);
    EXPECT_EQ(bea.savedPhase(), 2);
    EXPECT_TRUE(bea.gameStarted());
    EXPECT_EQ(bea.mode(), Profile::MODE_RELAX);
    EXPECT_EQ(bea.timeLimit(), -1);
    EXPECT_TRUE(bea.timeFightUnlocked());
    EXPECT_TRUE(bea.gameFinished());
    EXPECT_EQ(bea.statistics().hintsUsed, 9);
    EXPECT_EQ(bea.statistics().score, -12);
    EXPECT_EQ(bea.statistics().sceneScore, 0) << "not saved";
    EXPECT_EQ(bea.sceneState().timerValue, 45000);
    ASSERT_EQ(bea.sceneState().items.size(), 2u);
    EXPECT_EQ(bea.sceneState().items[0].itemId, 12);
    EXPECT_EQ(bea.sceneState().items[0].found, 1);
    EXPECT_EQ(bea.sceneState().items[1].itemId, 40);
    EXPECT_EQ(bea.sceneState().reserved, std::vector<std::int32_t>{-9});
    EXPECT_TRUE(bea.sceneState().inProgress);
}

// Two score slots are written; the later one is the one load keeps.
TEST_F(ProfileStoreTest, TheSecondScoreWinsAndLoadingReplacesTheList) {
    SaveFileWriter w;
    w.settings().i32(1).i32(0).fixedPart("Cy", 4, 2).sceneState(1, 2).volume();
    dir.write("save.dat", w.bytes);
    auto store = makeStore();
    // This profile must be gone after the load: a successful load replaces the list instead of
    // appending to it.
    addProfile(profiles(*store), "Left over");
    ASSERT_TRUE(store->load());
    ASSERT_EQ(profiles(*store).count(), 1);
    const Profile& cy = *profiles(*store).currentProfile();
    EXPECT_EQ(cy.name(), "Cy");
    EXPECT_EQ(cy.sceneState().score, 20);
    EXPECT_EQ(cy.sceneState().reserved, (std::vector<std::int32_t>{7, 7}));
    EXPECT_EQ(cy.statistics().playTime, 4);
}

TEST_F(ProfileStoreTest, ImplausibleListsAreSetAsideAndTheProfilesInMemoryStay) {
    // Bytes up to and including the profile count and current index, ending at offset 32.
    const auto valid = [](int count, int current) { return SaveFileWriter().settings().i32(count).i32(current); };
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"profile count 2^31-1", valid(2147483647, 0).fixedPart("Ann", 0, 0).sceneState(0, 0).volume().bytes},
        {"negative profile count", valid(-1, 0).volume().bytes},
        {"more profiles than bytes", valid(2, 0).fixedPart("Ann", 0, 0).sceneState(0, 0).volume().bytes},
        {"negative item count", valid(1, 0).fixedPart("Ann", 0, 0).sceneState(-1, 0).volume().bytes},
        {"item count 2^31-1", valid(1, 0)
                                  .fixedPart("Ann", 0, 0)
                                  .sceneState(0, 0)
                                  .volume()
                                  .bytes.replace(32 + 83 + 25, 4, std::string("\xff\xff\xff\x7f", 4))},
        {"negative reserved count", valid(1, 0).fixedPart("Ann", 0, 0).sceneState(2, -3).volume().bytes},
        {"cut in the name", valid(1, 0).raw("An").bytes},
        {"cut in the scene state", valid(1, 0).fixedPart("Ann", 0, 0).i32(5).bytes},
        {"cut in the items", valid(1, 0).fixedPart("Ann", 0, 0).sceneState(3, 0).bytes.substr(0, 160)},
        {"cut before the reserved count", valid(1, 0).fixedPart("Ann", 0, 0).sceneState(3, 0).bytes.substr(0, 168)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stale copies from the previous case are removed, so each case checks its own set-aside
        // bytes.
        std::filesystem::remove(path + ".bad");
        dir.write("save.dat", c.content);
        auto store = makeStore();
        addProfile(profiles(*store), "Kept");
        profiles(*store).setCurrentIndex(0);
        EXPECT_FALSE(store->load());
        // The rejected file is kept byte for byte under ".bad".
        EXPECT_EQ(readFile(path + ".bad"), c.content);
        ASSERT_EQ(profiles(*store).count(), 1);
        EXPECT_EQ(profiles(*store).currentProfile()->name(), "Kept");
        // The settings already in memory also survive the failed load.
        EXPECT_EQ(store->entryAs<GenericEntry<int>>("SOUND_VOLUME")->getValue(), 100);
    }
}

// Current indices outside [0, count) still load successfully but become -1.
TEST_F(ProfileStoreTest, ACurrentIndexThatNamesNoProfileMeansNone) {
    for (int current : {-1, 1, 7, -5}) {
        SaveFileWriter w;
        w.settings().i32(1).i32(current).fixedPart("Di", 0, 0).sceneState(0, 0).volume();
        dir.write("save.dat", w.bytes);
        auto store = makeStore();
        ASSERT_TRUE(store->load()) << current;
        EXPECT_EQ(profiles(*store).currentIndex(), -1) << current;
        EXPECT_EQ(profiles(*store).currentProfile(), nullptr);
    }
}

TEST_F(ProfileStoreTest, ASavedIndexOutOfRangeIsClampedOnRestore) {
    SaveFileWriter w;
    w.settings().i32(1).i32(0).fixedPart("Ed", 9999, 1).sceneState(0, 0).volume();
    dir.write("save.dat", w.bytes);
    auto store = makeStore();
    ASSERT_TRUE(store->load());
    // Three identical entries, so the largest valid index is 2; the saved 9999 is clamped to it.
    const SceneEntry entry = catalogueEntry("A01", 2, 3);
    SceneCatalogue catalogue({entry, entry, entry});
    profiles(*store).currentProfile()->restoreCatalogueState(catalogue);
    EXPECT_EQ(catalogue.currentIndex(), 2);
    EXPECT_EQ(catalogue.phase(), SceneCatalogue::PHASE_COMPLETE);
    EXPECT_TRUE(catalogue.isFinalStep());
}

TEST(ProfileContainer, RemovingKeepsTheSameProfileCurrent) {
    struct Case {
        int current, removed;
        int currentAfter;
        std::string namesAfter;
    };
    // Fields: current, removed, currentAfter, namesAfter. Removing before the current profile
    // shifts its index down (2 removes 0 gives 1), and removing the current one gives -1.
    // Out-of-range removals (3, -1) change nothing.
    const std::vector<Case> cases = {
        {2, 0, 1, "bc"},  {2, 2, -1, "ab"},  {0, 2, 0, "ab"},   {1, 1, -1, "ac"},
        {1, 3, 1, "abc"}, {1, -1, 1, "abc"}, {-1, 0, -1, "bc"},
    };
    for (const Case& c : cases) {
        ProfileContainer container;
        for (const char* name : {"a", "b", "c"}) {
            auto profile = std::make_unique<Profile>();
            profile->setName(name);
            container.add(std::move(profile));
        }
        container.setCurrentIndex(c.current);
        container.remove(c.removed);
        std::string names;
        for (int i = 0; i < container.count(); ++i) names += container.profileAt(i)->name();
        EXPECT_EQ(container.currentIndex(), c.currentAfter) << c.current << " " << c.removed;
        EXPECT_EQ(names, c.namesAfter) << c.current << " " << c.removed;
    }
    ProfileContainer container;
    // Out-of-range lookups on an empty container return null instead of failing.
    EXPECT_EQ(container.profileAt(0), nullptr);
    EXPECT_EQ(container.profileAt(-1), nullptr);
    EXPECT_EQ(container.currentProfile(), nullptr);
}

TEST(Profile, ModeSetsTheTimeLimit) {
    // Mode 0 sets the limit to 300000 and mode 1 sets -1. Any other mode, even -2, keeps the
    // previous limit of 1234 and is still stored as given.
    const std::vector<std::tuple<int, int, int>> cases = {{0, 300000, 0}, {1, -1, 1}, {5, 1234, 5}, {-2, 1234, -2}};
    for (const auto& [mode, limit, storedMode] : cases) {
        Profile profile;
        profile.setTimeLimit(1234);
        profile.setMode(mode);
        EXPECT_EQ(profile.timeLimit(), limit) << mode;
        EXPECT_EQ(profile.mode(), storedMode) << mode;
    }
}

TEST(Profile, ClearingStatisticsKeepsThePlayTimeAndTheAccuracyList) {
    // 5000 is the fifth field, playTime; the last member is the per-object accuracy list.
    Statistics stats = {1, 2, 3, 4, 5000, 6, 7, 8, 9, 10, 11, 12, 13, {25.f, 0.f}};
    stats.clear();
    EXPECT_EQ(stats.playTime, 5000);
    EXPECT_EQ(stats.clicksPerObject, (std::vector<float>{25.f, 0.f}));
    for (std::int32_t v :
         {stats.attention, stats.memory, stats.problemSolving, stats.speed, stats.hits, stats.misses,
          stats.objectsFound, stats.hintsUsed, stats.sceneTime, stats.itemsToFind, stats.score, stats.sceneScore})
        EXPECT_EQ(v, 0);
}

TEST(Profile, TimeFightUnlocksOnceWhenEarned) {
    struct Case {
        int playTime, savedIndex;
        bool alreadyUnlocked, justUnlocked;
    };
    // Either 2400000 of play time or a saved index of 11 earns the unlock, but index 10 alone does
    // not. The call returns true only when it changes the flag, so an already unlocked profile
    // gives false.
    const std::vector<Case> cases = {
        {2400000, 0, false, true},
        {0, 11, false, true},
        {0, 10, false, false},
        {2400000, 11, true, false},
    };
    for (const Case& c : cases) {
        Profile profile;
        profile.statistics().playTime = c.playTime;
        profile.setSavedIndex(c.savedIndex);
        profile.setTimeFightUnlocked(c.alreadyUnlocked);
        EXPECT_EQ(profile.unlockTimeFightIfEarned(), c.justUnlocked);
        EXPECT_EQ(profile.timeFightUnlocked(), c.alreadyUnlocked || c.justUnlocked);
    }
}

}  // namespace
