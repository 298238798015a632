/*
 * Runs the game in a sandbox with a minimal data pack and checks the player file it writes. On a
 * first run it must write a 36-byte default file. When an unreadable file is already there, that
 * file is moved to player.sav.bad and a new default is written. In both cases the --windowed flag
 * must not change what is saved.
 */
#include "support/E2e.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The Savegame element puts the file at APPDATA/SeekwiseTest/player.sav, which is the path both
// tests read.
const char* CONFIG = R"(<Config>
  <Application><ScreenResolution width="1024" height="768" bitDepth="32"/></Application>
  <Savegame folder="SeekwiseTest" filename="player.sav"/>
</Config>)";

// The game does not start without a catalogue; an empty one will do.
void writePack(const TempDir& data) {
    data.write("content/config/config.xml", CONFIG);
    data.write("content/config/scenes.xml", "<Game/>");
}

std::string defaults() {
    // These are the first 20 bytes: a four-byte little-endian 10, the ten-character tag, then six
    // bytes.
    std::string out = std::string("\x0a\0\0\0", 4) + "LSTD_BW001";
    out += std::string("\x01\x01\x40\0\0\0", 6);
    return out;
}

TEST(SettingsStoreE2e, FirstRunLeavesTheDefaultFile) {
    TempDir data;
    TempDir appData;
    writePack(data);
    RunResult run =
        runSeekwise({"--data", data.path(), "--sandbox", "--windowed", "--frames", "5", "--fixed-step", "20"},
                    {"APPDATA=" + appData.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string saved = readFile(appData.path() + "/SeekwiseTest/player.sav");
    // The 36 bytes are the 20 compared with defaults(), four from offset 20 and the twelve-byte
    // tail.
    ASSERT_EQ(saved.size(), 36u) << run.err;
    EXPECT_EQ(saved.substr(0, 20), defaults());
    // Only the two low bytes at offsets 20 and 21 are read, as a little-endian value. Bytes 22 and
    // 23 are not checked.
    const int playTime = static_cast<unsigned char>(saved[20]) | static_cast<unsigned char>(saved[21]) << 8;
    EXPECT_EQ(playTime, 100);
    // No profiles, none current, then the sound volume.
    EXPECT_EQ(saved.substr(24), std::string("\0\0\0\0\xff\xff\xff\xff\x64\0\0\0", 12));
}

TEST(SettingsStoreE2e, ADamagedFileIsSetAsideAndTheStoredWindowModeKept) {
    TempDir data;
    TempDir appData;
    writePack(data);
    appData.write("SeekwiseTest/player.sav", "not a save");
    RunResult run =
        runSeekwise({"--data", data.path(), "--sandbox", "--windowed", "--frames", "3"}, {"APPDATA=" + appData.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readFile(appData.path() + "/SeekwiseTest/player.sav.bad"), "not a save");
    const std::string saved = readFile(appData.path() + "/SeekwiseTest/player.sav");
    ASSERT_EQ(saved.size(), 36u);
    // --windowed holds for one run: FULL_SCREEN stays 1.
    EXPECT_EQ(saved[14], 1);
    EXPECT_NE(run.err.find("player.sav.bad"), std::string::npos) << run.err;
}

}  // namespace
