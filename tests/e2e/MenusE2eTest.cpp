/*
 * End-to-end tests of the main menu, options, training, statistics and credits screens. Each test
 * seeds a save file with saveWith, drives the game with a timed click script through
 * MenusE2e::play, and then checks three things: the game's verbose event lines, screenshots, and
 * the save file as decoded by readSave. The fixture's temporary APPDATA keeps every run's save
 * apart, so seed must come before play and saved after it.
 */
#include "support/E2e.h"
#include "support/MenuLayout.h"
#include "support/SaveFileBytes.h"
#include "support/TestSupport.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace {

// One player's stored fields. The defaults give a player who has not started a game, and a
// timeLimit of -1 reads as no clock.
struct PlayerRecord {
    std::string name = "Ann";
    int savedIndex = 0, savedPhase = 1;
    int gameStarted = 0, mode = 0, timeLimit = -1, unlocked = 0, finished = 0;
    std::int32_t statistics[12] = {};
};

// The whole save file: settings, one current player, the sound volume.
std::string saveWith(const PlayerRecord& p, int fullScreen = 0, int hints = 1, int music = 100, int sound = 100) {
    SaveFileWriter w;
    w.i32(10).raw("LSTD_BW001").u8(fullScreen).u8(hints).i32(music).i32(0);
    w.i32(1).i32(0);
    w.raw(p.name + std::string(15 - p.name.size(), '\0')).i32(p.savedIndex).i32(p.savedPhase).u8(p.gameStarted);
    w.i32(p.mode).i32(p.timeLimit).u8(p.unlocked).u8(0).u8(p.finished);
    for (std::int32_t v : p.statistics) w.i32(v);
    // These are fixed values for the fields after the statistics. Only the trailing sound volume
    // is read back.
    w.i32(0).i32(0).i32(0).i32(300000).i32(0).u8(0).i32(0).i32(0).i32(0);
    w.i32(sound);
    return w.bytes;
}

// What the game left in the file, read on the file's own terms.
struct SavedSettings {
    // The -1 and -2 defaults mark a field that was never read. mode and timeLimit use -2 because
    // -1 is a real stored timeLimit.
    int fullScreen = -1, hints = -1, music = -1, sound = -1;
    int gameStarted = -1, mode = -2, timeLimit = -2;
};
// The header's version and magic are checked with EXPECT, so a mismatch is reported but reading
// goes on.
SavedSettings readSave(const std::string& bytes) {
    SavedSettings s;
    SaveFileReader file(bytes);
    EXPECT_EQ(file.i32(), 10);
    EXPECT_EQ(file.raw(10), "LSTD_BW001");
    s.fullScreen = file.u8();
    s.hints = file.u8();
    s.music = file.i32();
    file.i32();  // play time
    // The player fields are read only when the count is at least one. For each of them, 15 + 4 + 4
    // = 23 bytes of name, saved index and saved phase are skipped to reach gameStarted.
    if (file.i32() >= 1) {
        file.i32();  // current
        file.raw(15 + 4 + 4);
        s.gameStarted = file.u8();
        s.mode = file.i32();
        s.timeLimit = file.i32();
    }
    // The sound volume closes the file.
    s.sound = static_cast<int>(SaveFileReader(bytes.substr(bytes.size() - 4)).i32());
    return s;
}

// Searching resumes one character after each hit, so overlapping matches count. For example, "aa"
// occurs 3 times in "aaaa".
std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class MenusE2e : public ::testing::Test {
protected:
    // The default JpegSize layout is replaced here by the pack's real one before any coordinate
    // helper runs.
    void SetUp() override { layout = MenuLayout::ofPack(); }
    // The seed is fixed and the frame step is fixed, so a script's waits map to the same frames on
    // every run. extra defaults to a window.
    RunResult play(const std::string& script, std::vector<std::string> extra = {"--windowed"}, int step = 20) {
        // clang-format off
        std::vector<std::string> args = {"--seed", "7", "--fixed-step", std::to_string(step), "--verbose", "--script",
                                         scripts.write("script.txt", script)};
        // clang-format on
        args.insert(args.end(), extra.begin(), extra.end());
        // APPDATA points at the test's own directory, so the game reads and writes only the seeded
        // save there.
        return runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 300);
    }
    void seed(const std::string& bytes) { appData.write("Seekwise/settings.sav", bytes); }
    std::string saved() const { return readFile(appData.path() + "/Seekwise/settings.sav"); }
    std::string shot(const std::string& name) const { return appData.path() + "/" + name; }

    // The main menu is up after the logo; its bar's buttons.
    static constexpr const char* AFTER_LOGO = "wait 4200\n";
    // These buttons sit at fixed window coordinates on the bar at y 752. Each waits long enough
    // for its screen to open.
    static std::string clickTraining() { return "click 102 752\nwait 1200\n"; }
    static std::string clickStatistics() { return "click 512 752\nwait 1500\n"; }
    static std::string clickOptions() { return "click 717 752\nwait 1200\n"; }

    // Options, from the panel's corner.
    std::string soundTrack(int dx) const { return MenuLayout::at(layout.x + 26 + dx, layout.optionsY + 93 + 11); }
    std::string musicTrack(int dx) const { return MenuLayout::at(layout.x + 26 + dx, layout.optionsY + 156 + 11); }
    std::string hintsBox() const { return MenuLayout::at(layout.x + 251, layout.optionsY + 261); }
    std::string fullScreenBox() const { return MenuLayout::at(layout.x + 251, layout.optionsY + 212); }
    std::string optionsOk() const { return MenuLayout::at(layout.x + 87 + 93, layout.optionsY + 353 + 20); }
    std::string creditsButton() const { return MenuLayout::at(layout.x + 105 + 93, layout.optionsY + 306 + 20); }

    TempDir appData;
    TempDir scripts;
    MenuLayout layout{JpegSize{}};
};

TEST_F(MenusE2e, OptionsStoreTheSlidersAndTheHintsBoxWithClicksOnTheRealMenu) {
    PlayerRecord ann;
    ann.gameStarted = 1;
    seed(saveWith(ann, 0, 1, 100, 100));
    // The sound knob stands at 100/128 of the 249 pixels it travels; drag it off the left end.
    const int knob = 6 + 249 * 100 / 128 + 4;
    const std::string script = std::string(AFTER_LOGO) + clickOptions() + "screenshot " + shot("options.bmp") + "\n" +
                               "down " + soundTrack(knob) + "\nmove " + soundTrack(120) + "\nmove " + soundTrack(10) +
                               "\nmove " + soundTrack(-60) + "\nup " + soundTrack(-60) + "\n" + "click " +
                               musicTrack(6 + 128) + "\nclick " + hintsBox() + "\nwait 100\n" + "click " + optionsOk() +
                               "\nwait 1000\n" + quitAndConfirm();
    const RunResult run = play(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("event: screen name=OptionsMenu"), std::string::npos);
    const SavedSettings s = readSave(saved());
    EXPECT_EQ(s.sound, 0) << "dragged to the left end";
    // A click at track offset 6 + 128 is expected to store the value 64.
    EXPECT_EQ(s.music, 64) << "the track's middle";
    EXPECT_EQ(s.hints, 0);
    EXPECT_EQ(s.fullScreen, 0) << "untouched";
    const Bitmap options = loadBitmap(shot("options.bmp"));
    ASSERT_TRUE(options.ok());
}

// Unticking full screen is a choice for OK to apply: the window stays full
// screen until then.
TEST_F(MenusE2e, FullScreenLeavesOnlyWhenOkIsPressed) {
    PlayerRecord ann;
    ann.gameStarted = 1;
    // The stored choice is full screen, and --fullscreen below starts the run that way.
    seed(saveWith(ann, 1));
    const std::string script = std::string(AFTER_LOGO) + clickOptions() + "click " + fullScreenBox() + "\nwait 300\n" +
                               "screenshot " + shot("unticked.bmp") + "\nwait 100\nclick " + optionsOk() +
                               // The window manager leaves full screen in its own time, and the menu's frames are
                               // quick: several hundred of them pass before the shot.
                               "\nwait 8000\nscreenshot " + shot("after.bmp") + "\nwait 100\n" + quitAndConfirm();
    const RunResult run = play(script, {"--fullscreen"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Bitmap unticked = loadBitmap(shot("unticked.bmp")), after = loadBitmap(shot("after.bmp"));
    ASSERT_TRUE(unticked.ok() && after.ok());
    // The screenshot taken while the box is unticked but before OK must still be wider than a 1024
    // window.
    EXPECT_GT(unticked.width, 1024) << "still the whole 1280 x 1024 screen";
    EXPECT_EQ(after.width, 1024) << "a window after OK";
    EXPECT_EQ(readSave(saved()).fullScreen, 0);
}

// A launch option holds for the run: the box shows the window as it is, and
// OK after a change of volume alone leaves the mode and the stored choice.
TEST_F(MenusE2e, WindowedFromTheCommandLineStaysAWindowWhenOkChangesOnlyAVolume) {
    PlayerRecord ann;
    ann.gameStarted = 1;
    // Full screen is stored but --windowed is passed, so the launch option and the stored choice
    // disagree on purpose.
    seed(saveWith(ann, 1, 1, 100, 100));
    const std::string script = std::string(AFTER_LOGO) + clickOptions() + "click " + musicTrack(6 + 128) +
                               "\nwait 100\nclick " + optionsOk() + "\nwait 1200\nscreenshot " + shot("after.bmp") +
                               "\nwait 100\n" + quitAndConfirm();
    const RunResult run = play(script, {"--windowed"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Bitmap after = loadBitmap(shot("after.bmp"));
    ASSERT_TRUE(after.ok());
    EXPECT_EQ(after.width, 1024) << "still a window";
    const SavedSettings s = readSave(saved());
    EXPECT_EQ(s.music, 64) << "the volume was taken";
    EXPECT_EQ(s.fullScreen, 1) << "the stored choice is untouched";
}

TEST_F(MenusE2e, AFreshPlayersTrainingAsksTheModeAndRelaxStartsTheFirstSceneWithoutAClock) {
    // A default PlayerRecord has gameStarted 0, which is what makes training ask for the mode
    // first.
    seed(saveWith(PlayerRecord{}));
    const std::string relax = layout.relax();
    const std::string ok = layout.choiceOk();
    const std::string script = std::string(AFTER_LOGO) + clickTraining() + "screenshot " + shot("mode.bmp") +
                               "\nclick " + relax + "\nwait 400\nscreenshot " + shot("relax.bmp") + "\nclick " + ok +
                               "\nwait 1500\n" + quitAndConfirm();
    const RunResult run = play(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::size_t training = run.out.find("event: screen name=TrainingMenu");
    const std::size_t mode = run.out.find("event: screen name=GameModeMenu");
    ASSERT_NE(training, std::string::npos);
    ASSERT_NE(mode, std::string::npos) << "the mode is asked at once";
    // The training screen's event must come before the mode menu's.
    EXPECT_LT(training, mode);
    const SavedSettings s = readSave(saved());
    EXPECT_EQ(s.mode, 1) << "relax";
    EXPECT_EQ(s.timeLimit, -1) << "no clock";
    EXPECT_EQ(s.gameStarted, 1);
    // The scene is searched for only after the mode menu's event.
    EXPECT_NE(run.out.find("A01", mode), std::string::npos) << "the first catalogue scene was asked for";
}

TEST_F(MenusE2e, TheStatisticsShowTheNineFiguresAndEachButtonItsExplanation) {
    PlayerRecord ann;
    ann.gameStarted = 1;
    // attention, memory, problem solving, speed, play time, hits, misses, found, hints, scene time, items, score
    const std::int32_t figures[12] = {31, 32, 33, 34, 3725000, 40, 10, 40, 7, 0, 20, 4200};
    std::copy(std::begin(figures), std::end(figures), ann.statistics);
    seed(saveWith(ann));
    std::string script = std::string(AFTER_LOGO) + clickStatistics() + "screenshot " + shot("totals.bmp") + "\n";
    for (int line = 0; line < 9; ++line) {
        // Each label ends at x 522; its line starts 34 below the one before.
        const int y = 213 + 34 * line + 8;
        script += "click 500 " + std::to_string(y) + "\nwait 1500\nscreenshot " +
                  shot("explained" + std::to_string(line) + ".bmp") + "\nclick 532 726\nwait 1200\n";
    }
    script += quitAndConfirm();
    // A 50 ms step keeps nine explanations and their waits within the run.
    const RunResult run = play(script, {"--windowed"}, 50);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("event: statistics kind=0 values=4200,34,32,31,33,1:02:05,50,40,7\n"), std::string::npos)
        << run.out.substr(0, 3000);
    const char* keys[] = {"SCORE",    "SPEED",          "MEMORY",       "ATTENTION", "PROBLEMSOLVING",
                          "PLAYTIME", "NUMBEROFCLICKS", "OBJECTSFOUND", "HINTSUSED"};
    std::size_t at = 0;
    for (const char* key : keys) {
        const std::string line = std::string("event: explanation key=STATISTICS_TEXT_") + key + "\n";
        // Each search starts at the previous hit, so the keys must appear in this order.
        at = run.out.find(line, at);
        EXPECT_NE(at, std::string::npos) << line;
        if (at == std::string::npos) break;
    }
    // The doctor comes with his words at the bottom of the screen.
    const Bitmap totals = loadBitmap(shot("totals.bmp")), explained = loadBitmap(shot("explained5.bmp"));
    ASSERT_TRUE(totals.ok() && explained.ok());
    int changed = 0;
    // Sampling every second pixel of a 450 x 110 area gives 225 x 55 samples. The box counts as up
    // when more than a quarter of them (3093) change by a summed channel difference above 40.
    for (int y = 590; y < 700; y += 2)
        for (int x = 290; x < 740; x += 2) {
            const Color a = totals.at(x, y), b = explained.at(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40) ++changed;
        }
    EXPECT_GT(changed, 225 * 55 / 4) << "the explanation box is up";
}

TEST_F(MenusE2e, ClicksDuringTheCreditsChangeNothingAndAfterThemTheOptionsTakeClicks) {
    PlayerRecord ann;
    ann.gameStarted = 1;
    seed(saveWith(ann, 0, 1, 100, 100));
    const std::string roll = readFile(std::string(SEEKWISE_BUILD_DIR) + "/content/GUI/Credits/CreditsStart.xml");
    std::smatch length;
    // The roll's length is taken from the built content rather than fixed in the test, so the
    // script's timing follows the content.
    ASSERT_TRUE(std::regex_search(roll, length, std::regex("length=\"([0-9]+)\""))) << "the roll's length";
    const int rollMs = std::stoi(length[1]);
    // At least one round of clicks must fall inside the roll.
    ASSERT_GT(rollMs, 5000);
    std::string script = std::string(AFTER_LOGO) + clickOptions() + "click " + creditsButton() + "\nwait 600\n";
    // Where the options' controls lie under the roll: sliders, boxes, OK, credits.
    int spent = 600;
    // Every 500 ms until 1500 ms before the roll ends, each control and the Escape and Return keys
    // are tried. spent starts at the 600 ms already waited after opening the credits.
    while (spent < rollMs - 1500) {
        script += "click " + soundTrack(0) + "\nclick " + musicTrack(250) + "\nclick " + hintsBox() + "\nclick " +
                  optionsOk() + "\nkey Escape\nkey Return\nwait 500\n";
        spent += 500;
    }
    // This wait ends 1500 ms after the roll. For example, with an 8000 ms roll the loop stops at
    // spent 6600 and waits 2900 ms more, so 9500 ms pass in total.
    script += "screenshot " + shot("credits.bmp") + "\nwait " + std::to_string(rollMs - spent + 1500) + "\n";
    script += "click " + musicTrack(6 + 128) + "\nclick " + optionsOk() + "\nwait 1200\n" + quitAndConfirm();
    const RunResult run = play(script, {"--windowed"}, 50);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("event: screen name=Credits"), std::string::npos);
    // Only the final quitAndConfirm may open the quit dialog. A second one would mean Escape
    // reached the menu during the roll.
    EXPECT_EQ(countOf(run.out, "event: screen name=QuitDialogScreen"), 1u) << "Escape and Return did nothing";
    const SavedSettings s = readSave(saved());
    EXPECT_EQ(s.sound, 100) << "no click reached the sound slider under the roll";
    EXPECT_EQ(s.hints, 1) << "nor the hints box";
    EXPECT_EQ(s.music, 64) << "after the roll the options take clicks again";
}

}  // namespace
