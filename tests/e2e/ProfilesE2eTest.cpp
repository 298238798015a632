/*
 * Seeds a save file under a temporary APPDATA, runs the game for a few frames against a small data
 * folder, and reads the save back. The data folder's config sends saves to
 * SeekwiseTest/player.sav, and its catalogue has three scenes. One test checks that a profile
 * whose saved position lies past the catalogue is corrected while another profile is left alone.
 * The other checks that unreadable saves are moved to a .bad file and replaced.
 */
#include "support/E2e.h"
#include "support/SaveFileBytes.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

const char* CONFIG = R"(<Config>
  <Application><ScreenResolution width="1024" height="768" bitDepth="32"/></Application>
  <Savegame folder="SeekwiseTest" filename="player.sav"/>
</Config>)";

// Three entries, so the last valid zero-based index is 2; the first test's clamped profile must
// land there.
const char* CATALOGUE = R"(<Game>
  <Scene number="1" name="one" folder="A01" mechanics="2" minigame="1" music="1" enabled="true"/>
  <Scene number="2" name="two" folder="A02" mechanics="3" minigame="" music="2" enabled="true"/>
  <Scene number="3" name="three" folder="A03" mechanics="4" minigame="5" music="3" enabled="true"/>
</Game>)";

class ProfilesE2e : public ::testing::Test {
protected:
    void SetUp() override {
        data.write("content/config/config.xml", CONFIG);
        data.write("content/config/scenes.xml", CATALOGUE);
        // The main menu cannot go on without its branches; pictures it can do without.
        for (const char* branch : {"Red", "Green", "Blue", "Purple"})
            data.write(std::string("content/GUI/Menus/Main/") + branch + ".xml", "<Branch/>");
    }
    // Five frames and no script: long enough for the game to load, fix and rewrite the save, then
    // exit by itself.
    RunResult run() {
        return runSeekwise({"--data", data.path(), "--windowed", "--frames", "5", "--fixed-step", "20"},
                           {"APPDATA=" + appData.path()});
    }
    std::string savePath() const { return appData.path() + "/SeekwiseTest/player.sav"; }

    TempDir data;
    TempDir appData;
};

TEST_F(ProfilesE2e, ASavedPositionPastTheCatalogueIsClampedAndOtherProfilesKeepTheirs) {
    SaveFileWriter seeded;
    // Two profiles, with the one at position 1 current.
    seeded.settings().i32(2).i32(1);
    seeded.fixedPart("Ann", 1, 2).sceneState(0, 0);
    // Bea's index of 9999 lies far past the three-entry catalogue; Ann's index of 1 is valid and
    // must come back unchanged.
    seeded.fixedPart("Bea", 9999, 1).sceneState(2, 0);
    seeded.volume();
    appData.write("SeekwiseTest/player.sav", seeded.bytes);
    const RunResult result = run();
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // A save that can be repaired is not set aside.
    EXPECT_FALSE(std::filesystem::exists(savePath() + ".bad")) << result.err;

    SaveFileReader file(readFile(savePath()));
    // Same size as written, so clamping changed values in place and added or dropped nothing.
    ASSERT_EQ(file.size(), seeded.bytes.size());
    file.skipToProfiles();
    EXPECT_EQ(file.i32(), 2);
    EXPECT_EQ(file.i32(), 1);
    EXPECT_EQ(file.raw(15), std::string("Ann") + std::string(12, '\0'));
    EXPECT_EQ(file.i32(), 1) << "Ann's index";
    EXPECT_EQ(file.i32(), 2) << "Ann's phase";
    // Skips the rest of Ann's record, up to Bea's name.
    file.raw(83 - 23 + 33);
    EXPECT_EQ(file.raw(15), std::string("Bea") + std::string(12, '\0'));
    EXPECT_EQ(file.i32(), 2) << "Bea's index: the last entry";
    EXPECT_EQ(file.i32(), 3) << "Bea's phase: complete";
}

TEST_F(ProfilesE2e, UnusableSavesAreSetAsideAndAFreshOneWritten) {
    // Builds a save holding the settings and then the profile count and the current profile; each
    // case appends to it.
    const auto list = [](int count, int current) { return SaveFileWriter().settings().i32(count).i32(current); };
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"profile count 2^31-1", list(2147483647, 0).fixedPart("Ann", 0, 0).sceneState(0, 0).volume().bytes},
        {"negative item count", list(1, 0).fixedPart("Ann", 0, 0).sceneState(-1, 0).volume().bytes},
        {"settings from before the profiles", SaveFileWriter().settings().volume().bytes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's .bad file, so each check sees only what this run set aside.
        std::filesystem::remove(savePath() + ".bad");
        appData.write("SeekwiseTest/player.sav", c.content);
        const RunResult result = run();
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // The set-aside copy must hold the rejected bytes exactly, and stderr must name it.
        EXPECT_EQ(readFile(savePath() + ".bad"), c.content);
        EXPECT_NE(result.err.find("player.sav.bad"), std::string::npos) << result.err;
        SaveFileReader file(readFile(savePath()));
        ASSERT_EQ(file.size(), 36u);
        file.skipToProfiles();
        // The fresh save has no profiles and no current profile (-1).
        EXPECT_EQ(file.i32(), 0);
        EXPECT_EQ(file.i32(), -1);
    }
}

}  // namespace
