/*
 * Drives the real game end to end from scripts of waits, clicks, keys, typing and screenshots,
 * then checks its verbose event lines, its screenshots and the save file it leaves behind. Save
 * files are built by hand with Bytes, settings and profile, written into a temporary APPDATA by
 * seed before play starts the game, and read back with Reader one field at a time. Screenshots are
 * compared by region with differing, and event lines are counted with countOf. ProfileChoiceE2e
 * reuses the same fixture with a two-player save.
 */
#include "support/E2e.h"
#include "support/TestSupport.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// Little-endian bytes as the save file holds them, written here by hand so
// the game's own writer is not what checks itself.
struct Bytes {
    std::string data;
    Bytes& i32(std::int32_t v) {
        // Writes the low byte first by shifting the unsigned value by 0, 8, 16 and 24 bits and
        // keeping each low byte. For example, 300000 (0x000493E0) becomes E0 93 04 00, and -1
        // becomes FF FF FF FF through the unsigned cast.
        for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& u8(int v) {
        // Only the low byte of v survives the conversion to char.
        data.push_back(static_cast<char>(v));
        return *this;
    }
    Bytes& text(const std::string& s) {
        // Appends the bytes with no length and no terminator, so callers add those themselves:
        // settings puts i32(10) before its 10-character header, and profile pads names to 15
        // bytes.
        data += s;
        return *this;
    }
};

struct Stats {
    std::int32_t attention = 0, memory = 0, problemSolving = 0, speed = 0;
};

// Header and the four settings before "PROFILES": full screen, hints, music, play time.
Bytes settings(int fullScreen = 1) {
    // Adds up to 4 + 10 + 1 + 1 + 4 + 4 = 24 bytes, which is why the readers below skip 24 bytes
    // to reach the profile count. The move takes the result out of the temporary, because each
    // call in the chain returns a reference to it.
    return std::move(Bytes().i32(10).text("LSTD_BW001").u8(fullScreen).u8(1).i32(64).i32(0));
}

// A profile that never played: position 0, scene phase, normal mode, no countdown.
void profile(Bytes& b, const std::string& name, Stats s = {}, int savedIndex = 0, int savedPhase = 1, int items = 0) {
    // The name field is a fixed 15 bytes padded with zeros, so names must be at most 15
    // characters. A whole profile comes to 23 + 12 + 16 + 32 + 29 + 4 = 116 bytes when items is 0.
    b.text(name + std::string(15 - name.size(), '\0')).i32(savedIndex).i32(savedPhase);
    // Writes, in the order the reader test checks them: game started, mode, time limit -1, and
    // then the time-fight, reserved and game-finished flags.
    b.u8(0).i32(0).i32(-1).u8(0).u8(0).u8(0);
    b.i32(s.attention).i32(s.memory).i32(s.problemSolving).i32(s.speed);
    // Eight zeros follow the four named stats, making the twelve statistics fields the reader
    // expects.
    for (int i = 4; i < 12; ++i) b.i32(0);
    // Five scene-state values (the fourth is 300000), then the in-progress flag, the special item
    // and the item count.
    b.i32(0).i32(0).i32(0).i32(300000).i32(0).u8(0).i32(0).i32(items);
    // Each item is written as a pair: its index and then 0.
    for (int i = 0; i < items; ++i) b.i32(i).i32(0);
    // A trailing count of reserved values, left at 0.
    b.i32(0);
}

std::string saveFile(const std::string& appData) { return appData + "/Seekwise/settings.sav"; }

// Reads what the game wrote, field by field, on the file's own terms.
class Reader {
public:
    explicit Reader(std::string bytes) : bytes_(std::move(bytes)) {}
    std::int32_t i32() {
        std::uint32_t v = 0;
        // Rebuilds the value low byte first, mirroring Bytes::i32.
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(u8()) << (8 * i);
        return static_cast<std::int32_t>(v);
    }
    // Past the end this returns -1 and still moves the cursor forward. A short file therefore
    // fails the field checks and atEnd instead of reading out of bounds.
    int u8() { return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_++]) : (++at_, -1); }
    std::string text(std::size_t n) {
        // substr stops at the end of the data, but the cursor moves forward by n regardless.
        std::string out = at_ < bytes_.size() ? bytes_.substr(at_, n) : "";
        at_ += n;
        return out;
    }
    // True only when every byte was read and no more, so both leftover bytes and reads past the
    // end make it false.
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    std::string bytes_;
    std::size_t at_ = 0;
};

class MainMenuE2e : public ::testing::Test {
protected:
    // The real game on the generated pack, from the logo on.
    RunResult play(const std::string& script, std::vector<std::string> extra = {}) {
        // Every run uses the same seed and fixed step so that the event lines and screenshots
        // repeat. The --verbose flag is what makes the game print the event lines.
        std::vector<std::string> args = {"--windowed", "--seed",    "7",        "--fixed-step",
                                         "20",         "--verbose", "--script", scripts.write("script.txt", script)};
        args.insert(args.end(), extra.begin(), extra.end());
        return runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 240);
    }
    // Must be called before play, because the game reads this file at startup.
    void seed(const std::string& bytes) { appData.write("Seekwise/settings.sav", bytes); }
    // Screenshots go inside the temporary APPDATA folder, next to the save file.
    std::string shot(const std::string& name) const { return appData.path() + "/" + name; }

    TempDir appData;
    TempDir scripts;
};

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search resumes one character after each hit, so overlapping matches count: "aa" occurs
    // twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Pixels that differ by more than a little in the rectangle.
int differing(const Bitmap& a, const Bitmap& b, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Color p = a.at(x, y), q = b.at(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24) ++count;
        }
    return count;
}

TEST_F(MainMenuE2e, TheLogoPlaysWholeWhateverIsPressedThenTheMainMenuShows) {
    // A player who has a profile, so the menu opens without the first-run name entry.
    Bytes seeded = settings();
    // One profile, and profile 0 is current.
    seeded.i32(1).i32(0);
    profile(seeded, "Ann");
    // The sound volume closes the file: 24 + 8 + 116 + 4 = 152 bytes.
    seeded.i32(100);
    seed(seeded.data);
    // Clicks on where quick play and exit will be, and keys, while the logo plays.
    const RunResult run =
        play("wait 600\nscreenshot " + shot("logo.bmp") +
             "\nclick 300 750\nclick 920 750\nkey Escape\nkey Return\nkey Space\n"
             "wait 500\nscreenshot " +
             shot("logo2.bmp") + "\nwait 2800\nscreenshot " + shot("menu.bmp") + "\nwait 40\n" + quitAndConfirm());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::size_t logo = run.out.find("event: screen name=LogoSeqManager");
    const std::size_t menu = run.out.find("event: screen name=MainMenu");
    ASSERT_NE(logo, std::string::npos) << run.out.substr(0, 2000);
    ASSERT_NE(menu, std::string::npos) << "the menu follows the logo";
    EXPECT_LT(logo, menu);
    // The quit question closes the run.
    EXPECT_EQ(countOf(run.out, "event: screen name=") - countOf(run.out, "event: screen name=QuitDialogScreen"), 2u)
        << "nothing else opened: the clicks did nothing";
    const Bitmap first = loadBitmap(shot("logo.bmp")), second = loadBitmap(shot("logo2.bmp"));
    const Bitmap shown = loadBitmap(shot("menu.bmp"));
    ASSERT_TRUE(first.ok() && second.ok() && shown.ok());
    // Still the logo's dark backdrop after the clicks, where the menu has its bar.
    for (const Bitmap* during : {&first, &second}) {
        // The sum must stay under 240 while the logo runs; once the menu is up, this corner is
        // covered by its bar.
        const Color corner = during->at(900, 750);
        EXPECT_LT(corner.r + corner.g + corner.b, 3 * 80) << "the logo's backdrop";
    }
    // The threshold is 19456: half of the 38-row strip along the bottom.
    EXPECT_GT(differing(second, shown, 0, 730, 1024, 768), 1024 * 38 / 2) << "the bar of buttons is up";
    // The threshold is 358400: half of the area above y = 700.
    EXPECT_GT(differing(second, shown, 0, 0, 1024, 700), 1024 * 700 / 2) << "the tree replaced the logo";
}

TEST_F(MainMenuE2e, EveryWriteOfTheSaveFileIsReported) {
    const RunResult run = play("wait 100\n" + quitAndConfirm());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // 36 bytes is a file with no profiles: 24 bytes of settings, a count of 0, current -1 and the
    // volume.
    EXPECT_EQ(countOf(run.out, "event: saved bytes=36\n"), 2u) << "the fresh file at start and the save at exit";
    const RunResult quiet =
        runSeekwise({"--windowed", "--frames", "3"}, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"});
    ASSERT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.out.find("event:"), std::string::npos) << "only with --verbose";
}

TEST_F(MainMenuE2e, AProfileThatNeverPlayedIsSavedAs152BytesFieldByField) {
    Bytes seeded = settings();
    seeded.i32(1).i32(0);
    profile(seeded, "Ann");
    seeded.i32(100);
    // Checks the hand-built layout before the game rewrites it.
    ASSERT_EQ(seeded.data.size(), 152u);
    seed(seeded.data);
    const RunResult run = play("wait 3500\n" + quitAndConfirm());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("event: saved bytes=152"), std::string::npos);
    const std::string written = readFile(saveFile(appData.path()));
    ASSERT_EQ(written.size(), 152u);
    Reader file(written);
    EXPECT_EQ(file.i32(), 10);
    EXPECT_EQ(file.text(10), "LSTD_BW001");
    EXPECT_EQ(file.u8(), 1) << "full screen";
    EXPECT_EQ(file.u8(), 1) << "hints";
    EXPECT_EQ(file.i32(), 64) << "music volume";
    const int playTime = file.i32();
    // With a 3500 ms wait in the script, the recorded play time must fall between 3500 and 6000.
    EXPECT_GE(playTime, 3500) << "play time";
    EXPECT_LT(playTime, 6000) << "the run and its quit question";
    EXPECT_EQ(file.i32(), 1) << "profiles";
    EXPECT_EQ(file.i32(), 0) << "current";
    EXPECT_EQ(file.text(15), std::string("Ann") + std::string(12, '\0'));
    EXPECT_EQ(file.i32(), 0) << "saved index";
    EXPECT_EQ(file.i32(), 0) << "saved phase: a fresh profile's";
    EXPECT_EQ(file.u8(), 0) << "game started";
    EXPECT_EQ(file.i32(), 0) << "mode";
    EXPECT_EQ(file.i32(), -1) << "time limit";
    EXPECT_EQ(file.u8(), 0) << "time fight unlocked";
    EXPECT_EQ(file.u8(), 0) << "reserved";
    EXPECT_EQ(file.u8(), 0) << "game finished";
    for (int i = 0; i < 12; ++i) EXPECT_EQ(file.i32(), 0) << "statistics field " << i;
    // The fourth value is the 300000 that profile seeds.
    const int state[] = {0, 0, 0, 300000, 0};
    for (int value : state) EXPECT_EQ(file.i32(), value) << "scene state";
    EXPECT_EQ(file.u8(), 0) << "in progress";
    EXPECT_EQ(file.i32(), 0) << "special item";
    EXPECT_EQ(file.i32(), 0) << "items";
    EXPECT_EQ(file.i32(), 0) << "reserved values";
    EXPECT_EQ(file.i32(), 100) << "sound volume";
    EXPECT_TRUE(file.atEnd());
}

TEST_F(MainMenuE2e, AMemoryScoreOf3200GrowsHalfTheRedBranch) {
    // Seeds one profile that differs only in its memory score, then screenshots the menu 3600 ms
    // in.
    const auto menuWith = [this](int memory, const std::string& name) {
        Bytes seeded = settings();
        seeded.i32(1).i32(0);
        Stats s;
        s.memory = memory;
        profile(seeded, "Ann", s);
        seed(seeded.i32(100).data);
        const RunResult run = play("wait 3600\nscreenshot " + shot(name) + "\nwait 20\n" + quitAndConfirm());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return loadBitmap(shot(name));
    };
    const Bitmap none = menuWith(0, "none.bmp"), half = menuWith(3200, "half.bmp"), whole = menuWith(6400, "whole.bmp");
    ASSERT_TRUE(none.ok() && half.ok() && whole.ok());
    // Red grows over the upper left; the rest of the picture stays as it was.
    const int grownHalf = differing(none, half, 150, 80, 520, 380);
    const int grownWhole = differing(none, whole, 150, 80, 520, 380);
    EXPECT_GT(grownHalf, 400) << "elements appear along the red branch";
    EXPECT_GT(grownWhole, grownHalf + 200) << "the other half grows with 6400";
    EXPECT_GT(differing(half, whole, 150, 80, 520, 380), 200);
    // Both regions outside the red branch must match pixel for pixel.
    EXPECT_EQ(differing(none, half, 540, 0, 1024, 730), 0) << "the other branches do not move";
    EXPECT_EQ(differing(none, half, 0, 420, 1024, 768), 0);
}

TEST_F(MainMenuE2e, DamagedSaveFilesAreSetAsideAndAPositionPastTheEndIsClamped) {
    // Counts the "<Scene " entries in the built catalogue; an index past the end should be clamped
    // to the last of them, catalogueLength - 1.
    const int catalogueLength =
        static_cast<int>(countOf(readFile(std::string(SEEKWISE_BUILD_DIR) + "/content/config/scenes.xml"), "<Scene "));
    ASSERT_GT(catalogueLength, 1);
    // A header followed by a profile count and current profile 0, with the profiles left to the
    // caller.
    const auto listOf = [](int count) { return std::move(settings().i32(count).i32(0)); };
    // Claims 2147483647 profiles but holds the bytes of only one.
    Bytes huge = listOf(2147483647);
    profile(huge, "Ann");
    huge.i32(100);
    Bytes negativeItems = listOf(1);
    profile(negativeItems, "Ann", {}, 0, 1, 0);
    // The item count of the scene state, the fourth-last field before the volume.
    negativeItems.data.replace(negativeItems.data.size() - 8, 4, std::string("\xff\xff\xff\xff", 4));
    negativeItems.i32(100);
    Bytes farAhead = listOf(1);
    profile(farAhead, "Ann", {}, 9999, 1);
    farAhead.i32(100);
    const struct {
        const char* name;
        std::string bytes;
        bool setAside;
    } cases[] = {
        {"profile count 2^31-1", huge.data, true},
        {"negative item count", negativeItems.data, true},
        {"saved index 9999", farAhead.data, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the .bad file left by the previous case, so each case only sees its own.
        std::filesystem::remove(saveFile(appData.path()) + ".bad");
        seed(c.bytes);
        const RunResult run = play("wait 3400\n" + quitAndConfirm());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("event: screen name=MainMenu"), std::string::npos) << "the game went on to its menu";
        Reader file(readFile(saveFile(appData.path())));
        // Skips the 24 settings bytes to reach the profile count.
        file.text(10 + 4 + 10);
        if (c.setAside) {
            EXPECT_EQ(readFile(saveFile(appData.path()) + ".bad"), c.bytes) << "the player's file is kept";
            EXPECT_NE(run.err.find("settings.sav.bad"), std::string::npos) << run.err;
            // A file that was set aside is replaced by an empty list: count 0 and current -1.
            EXPECT_EQ(file.i32(), 0) << "a fresh list";
            EXPECT_EQ(file.i32(), -1);
            continue;
        }
        EXPECT_FALSE(std::filesystem::exists(saveFile(appData.path()) + ".bad"));
        EXPECT_EQ(file.i32(), 1);
        EXPECT_EQ(file.i32(), 0);
        EXPECT_EQ(file.text(15), std::string("Ann") + std::string(12, '\0'));
        // Index 9999 is clamped to the last catalogue entry, and the phase is written as 3.
        EXPECT_EQ(file.i32(), catalogueLength - 1) << "the last entry";
        EXPECT_EQ(file.i32(), 3) << "complete";
    }
}

}  // namespace

TEST_F(MainMenuE2e, OnTheFirstRunThePlayerTypesANameAndIsGreeted) {
    // Clicks the name entry, types "Mia" and confirms with Return.
    const RunResult run = play("wait 4200\nclick 548 352\nwait 100\ntype Mia\nkey Return\nwait 2500\nscreenshot " +
                               shot("greeted.bmp") + "\nwait 20\n" + quitAndConfirm());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string written = readFile(saveFile(appData.path()));
    ASSERT_EQ(written.size(), 152u) << "one profile that never played";
    Reader file(written);
    // Skips the 24 settings bytes.
    file.text(24);
    EXPECT_EQ(file.i32(), 1) << "profiles";
    EXPECT_EQ(file.i32(), 0) << "current";
    EXPECT_EQ(file.text(15), std::string("Mia") + std::string(12, '\0'));
    // The welcome line at the top right now carries the name: its box is no longer empty.
    const Bitmap greeted = loadBitmap(shot("greeted.bmp"));
    ASSERT_TRUE(greeted.ok());
    int light = 0;
    // Counts the bright pixels, with a channel sum over 510, in the box 836..990 by 24..62.
    for (int y = 24; y < 62; ++y)
        for (int x = 836; x < 990; ++x) {
            const Color c = greeted.at(x, y);
            if (c.r + c.g + c.b > 3 * 170) ++light;
        }
    EXPECT_GT(light, 60) << "the welcome line is drawn";
}

// The name entry has the focus when it opens: typing goes straight in, no
// click first. A letter its font cannot show (a Japanese letter, an emoji) is
// refused, so the name is kept exactly as it showed.
TEST_F(MainMenuE2e, OnTheFirstRunTypingGoesStraightIntoTheNameAndOnlyWhatShowsIsKept) {
    const RunResult run =
        play("wait 4200\ntype Zo\xF0\x9F\x98\x80\xC3\xAB\xE3\x81\x82!\nkey Return\nwait 2500\n" + quitAndConfirm());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string written = readFile(saveFile(appData.path()));
    // 152 bytes means exactly one profile, which is unplayed.
    ASSERT_EQ(written.size(), 152u) << "one profile" << run.err;
    Reader file(written);
    // Skips the settings (24 bytes) plus the profile count and current index (8 bytes) to reach
    // the name.
    file.text(24 + 8);
    // Four kept bytes and 11 zeros fill the 15-byte name field.
    EXPECT_EQ(file.text(15), std::string("Zo\xEB!") + std::string(11, '\0'))
        << "as it showed, in the font's Latin-1 bytes";
}

// Two players, Ann current; the profile menu is opened from the welcome line's button.
class ProfileChoiceE2e : public MainMenuE2e {
protected:
    void seedAnnAndBob() {
        // Two profiles with Ann current: 24 + 8 + 2 × 116 + 4 = 268 bytes.
        Bytes seeded = settings();
        seeded.i32(2).i32(0);
        profile(seeded, "Ann");
        profile(seeded, "Bob");
        seeded.i32(100);
        seed(seeded.data);
    }
};

TEST_F(ProfileChoiceE2e, SelectingTheSecondPlayerMakesItCurrentInTheFile) {
    seedAnnAndBob();
    const RunResult run = play(
        "wait 4200\nclick 1005 44\nwait 1500\nclick 450 226\nwait 200\nclick 510 517\nwait 1500\n" + quitAndConfirm());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    Reader file(readFile(saveFile(appData.path())));
    file.text(24);
    EXPECT_EQ(file.i32(), 2) << "profiles";
    // The count stays 2, and only the current index changes.
    EXPECT_EQ(file.i32(), 1) << "Bob is current";
}

TEST_F(ProfileChoiceE2e, DeletingTheCurrentPlayerLeavesNoneCurrentAndTrainingAsksForAPlayer) {
    seedAnnAndBob();
    const RunResult run =
        play("wait 4200\nclick 1005 44\nwait 1500\nclick 450 209\nwait 200\nclick 511 480\nwait 1200\n"
             "click 399 444\nwait 1200\n" +
             quitAndConfirm());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    {
        Reader file(readFile(saveFile(appData.path())));
        file.text(24);
        EXPECT_EQ(file.i32(), 1) << "Bob is left";
        // With the current profile deleted, the index becomes -1 and Bob moves up to slot 0.
        EXPECT_EQ(file.i32(), -1) << "nobody is current";
        EXPECT_EQ(file.text(15), std::string("Bob") + std::string(12, '\0'));
    }
    // A second run starts from the file the first run left, with no current player.
    const RunResult next = play("wait 4200\nclick 102 752\nwait 1500\n" + quitAndConfirm());
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_NE(next.out.find("event: screen name=PlayerProfilesMenu"), std::string::npos)
        << "Training without a current player opens the profile menu";
}

namespace {

// Every "Frame rate: N" line the game printed after the first one naming the
// main menu, in order.
std::vector<int> menuFrameRates(const std::string& out) {
    std::vector<int> rates;
    const std::size_t menu = out.find("event: screen name=MainMenu");
    // Returns an empty list when the menu never showed, which fails the size check in the caller.
    if (menu == std::string::npos) return rates;
    for (std::size_t at = out.find("Frame rate: ", menu); at != std::string::npos;
         at = out.find("Frame rate: ", at + 1))
        rates.push_back(std::atoi(out.c_str() + at + 12));
    return rates;
}

}  // namespace

// Without vsync (Xvfb has none) an idle menu is held to the display's rate,
// 60 a second where the display does not say, instead of drawing as fast as
// it can. The window is made small so the renderer could go far faster.
TEST_F(MainMenuE2e, AnIdleMainMenuOnARealClockDrawsAboutSixtyFramesASecond) {
    // Skips the test when xdotool is missing, because the window cannot be resized without it.
    if (runCommand("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "xdotool missing";
    // Seeds full screen off, so the window can be resized.
    Bytes seeded = settings(0);
    seeded.i32(1).i32(0);
    profile(seeded, "Ann");
    seeded.i32(100);
    seed(seeded.data);
    const std::string script = scripts.write("idle.txt", "wait 9000\n" + quitAndConfirm());
    RunningSeekwise game({"--windowed", "--verbose", "--script", script},
                         {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(game.started());
    std::string window;
    // Polls up to 100 times, 100 ms apart, for the "Window id: " line, then takes the rest of that
    // line as the id.
    for (int tries = 0; tries < 100 && window.empty(); ++tries) {
        const std::string out = game.outputSoFar();
        const std::size_t at = out.find("Window id: ");
        if (at != std::string::npos) window = out.substr(at + 11, out.find('\n', at) - at - 11);
        else std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_FALSE(window.empty()) << "the game's window never appeared";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // --sync waits until the window really has the new size, 256 by 192.
    ASSERT_EQ(runCommand("xdotool windowsize --sync " + window + " 256 192"), 0);
    const RunResult run = game.wait(120);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Frames held to 60 a second"), std::string::npos) << "Xvfb names no rate";
    std::vector<int> rates = menuFrameRates(run.out);
    // The first second may hold the menu's first frames and the resize.
    ASSERT_GE(rates.size(), 4u) << run.out.substr(0, 3000);
    // Drops the first rate, which may include the startup frames and the resize.
    rates.erase(rates.begin());
    for (const int rate : rates) {
        // Allows a rate of up to 66, a margin above the 60 the game reports holding to.
        EXPECT_LE(rate, 66) << "held to the display's rate";
        EXPECT_GE(rate, 15) << "still drawn steadily";
    }
}
