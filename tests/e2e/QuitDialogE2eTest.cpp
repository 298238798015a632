/*
 * Plays scripted sessions on the built pack under a temporary APPDATA and judges the quit question
 * from screenshots, from the files the script managed to write, and from the save file. Brightness
 * compares frames: the question dims the game, so a darker frame means it is showing. A screenshot
 * that was never written means the game had already exited before the script reached that step.
 * The tool screens are expected to exit at once on quit.
 */
#include "support/E2e.h"
#include "support/SaveFileBytes.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

// The quit question on the generated pack, answered with real clicks: closing
// the window (or Alt+F4) asks, no carries on, yes ends the game and saves.
namespace {

// Centres of the question's yes and no pictures (138 x 28 at (330, 430) and (600, 430)).
constexpr const char* YES = "399 444";
constexpr const char* NO = "669 444";

// Average of r, g and b over every fourth pixel in each direction; on a 1024 x 768 shot that is
// 256 x 192 samples, giving a value from 0 to 255.
double brightness(const Bitmap& shot) {
    double sum = 0;
    for (int y = 0; y < shot.height; y += 4)
        for (int x = 0; x < shot.width; x += 4) {
            const Color c = shot.at(x, y);
            sum += c.r + c.g + c.b;
        }
    return sum / ((shot.width / 4) * (shot.height / 4) * 3.0);
}

class QuitDialogE2e : public ::testing::Test {
protected:
    // A fixed seed and step keep runs repeatable; extra arguments come after the script, for
    // example a tool screen flag.
    RunResult run(const std::string& script, const std::vector<std::string>& extra = {}) {
        const std::string path = appData.write("script.txt", script);
        std::vector<std::string> args = {"--data", SEEKWISE_BUILD_DIR, "--windowed", "--seed", "1", "--fixed-step",
                                         "20",     "--script",         path};
        args.insert(args.end(), extra.begin(), extra.end());
        return runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 90);
    }
    std::string shot(const std::string& name) const { return appData.path() + "/" + name; }
    std::string savePath() const { return appData.path() + "/Seekwise/settings.sav"; }

    TempDir appData;
};

TEST_F(QuitDialogE2e, ClosingAsksOnceNoCarriesOnAndYesEndsTheGameAndSaves) {
    // clang-format off
    const RunResult result = run("wait 600\n"
                                 "screenshot " + shot("before.bmp") + "\nframes 1\n"
                                 "quit\nwait 100\nquit\nwait 900\n"
                                 "screenshot " + shot("asked.bmp") + "\nframes 1\n"
                                 "click " + NO + "\nwait 900\n"
                                 "screenshot " + shot("kept.bmp") + "\nframes 1\n"
                                 "quit\nwait 900\n"
                                 "click " + YES + "\nwait 2000\n"
                                 "screenshot " + shot("too-late.bmp") + "\nframes 1\n");
    // clang-format on
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Bitmap before = loadBitmap(shot("before.bmp")), asked = loadBitmap(shot("asked.bmp")),
                 kept = loadBitmap(shot("kept.bmp"));
    ASSERT_TRUE(before.ok() && asked.ok() && kept.ok());
    // Two quits 100 ms apart must leave only one question; a second one would stay up after No and
    // keep the kept frame dark.
    EXPECT_LT(brightness(asked), brightness(before) * 0.6) << "the question dims the game";
    EXPECT_NEAR(brightness(kept), brightness(before), brightness(before) * 0.1)
        << "after no, nothing of the question (or of a second one) is left";
    // The script goes on after Yes, so a screenshot from that step would mean the game was still
    // running.
    EXPECT_FALSE(std::filesystem::exists(shot("too-late.bmp"))) << "yes ends the game at once";

    // Checks the save's header fields and steps over the flags and volume to reach the play time.
    SaveFileReader file(readFile(savePath()));
    ASSERT_GE(file.size(), 36u);
    EXPECT_EQ(file.i32(), 10);
    EXPECT_EQ(file.raw(10), "LSTD_BW001");
    file.u8();   // full screen
    file.u8();   // hints
    file.i32();  // music volume
    EXPECT_GT(file.i32(), 0) << "the play time was saved on the way out";
}

TEST_F(QuitDialogE2e, AltF4AsksToo) {
    // clang-format off
    const RunResult result = run("wait 600\nkeydown LAlt\nkey F4\nkeyup LAlt\nwait 900\n"
                                 "screenshot " + shot("asked.bmp") + "\nframes 1\n"
                                 "click " + std::string(YES) + "\nwait 2000\n"
                                 "screenshot " + shot("too-late.bmp") + "\nframes 1\n");
    // clang-format on
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The asked shot exists only if the game was still running after Alt+F4.
    EXPECT_TRUE(std::filesystem::exists(shot("asked.bmp"))) << "Alt+F4 did not end the game by itself";
    EXPECT_FALSE(std::filesystem::exists(shot("too-late.bmp")));
}

TEST_F(QuitDialogE2e, ToolScreensQuitWithoutAsking) {
    for (const char* tool : {"--gallery", "--sandbox"}) {
        SCOPED_TRACE(tool);
        // Removes the previous tool's shot, so a leftover file cannot pass or fail this run.
        std::filesystem::remove(shot("after.bmp"));
        const RunResult result =
            run("wait 300\nquit\nwait 900\nscreenshot " + shot("after.bmp") + "\nframes 1\n", {tool});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // No screenshot 900 ms after quitting means the tool screen exited without showing the
        // question.
        EXPECT_FALSE(std::filesystem::exists(shot("after.bmp")));
    }
}

}  // namespace
