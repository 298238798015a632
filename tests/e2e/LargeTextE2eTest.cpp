// Large text, ticked in the options with the mouse: the goal panel's item
// names, the doctor's dialog, the statistics' names, the pause's figures and
// the question on leaving are drawn in the larger fonts, each still inside
// its box.
#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/MenuLayout.h"
#include "support/SaveFileBytes.h"
#include "support/SavedPlayer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct Area {
    int left, top, right, bottom;  // inclusive
};

bool bright(const Color& c) { return c.r > 215 && c.g > 215 && c.b > 200; }

// The box around the bright (lettering) pixels of an area, and the tallest
// run of rows with lettering: the height of one line of it.
struct Lettering {
    Area box{10000, 10000, -1, -1};
    int tallestLine = 0;
};

Lettering lettering(const Bitmap& shot, const Area& area) {
    Lettering found;
    int run = 0;
    for (int y = area.top; y <= area.bottom; ++y) {
        int inRow = 0;
        for (int x = area.left; x <= area.right; ++x) {
            if (!bright(shot.at(x, y))) continue;
            ++inRow;
            found.box = {std::min(found.box.left, x), std::min(found.box.top, y), std::max(found.box.right, x),
                         std::max(found.box.bottom, y)};
        }
        run = inRow >= 2 ? run + 1 : 0;
        found.tallestLine = std::max(found.tallestLine, run);
    }
    return found;
}

constexpr Area ANYWHERE{-100000, -100000, 100000, 100000};

// The same area of a shot in normal and in large text: the large text's
// lines at least 1.2 times as tall, and all of its lettering within `limits`.
void expectLargerInside(const char* what, const std::string& normalShot, const std::string& largeShot, const Area& area,
                        const Area& limits) {
    SCOPED_TRACE(what);
    const Lettering normal = lettering(loadBitmap(normalShot), area);
    const Lettering large = lettering(loadBitmap(largeShot), area);
    ASSERT_GT(normal.tallestLine, 5);
    EXPECT_GE(large.tallestLine * 10, normal.tallestLine * 12)
        << large.tallestLine << " against " << normal.tallestLine;
    EXPECT_GE(large.box.left, limits.left);
    EXPECT_GE(large.box.top, limits.top);
    EXPECT_LE(large.box.right, limits.right);
    EXPECT_LE(large.box.bottom, limits.bottom);
}

// A save file from before the extension entry: one player, Ann, windowed.
std::string saveOfAnn() { return windowedPlayerSave("Ann", {}); }

class LargeTextE2e : public ::testing::Test {
protected:
    RunResult play(TempDir& appData, const std::vector<std::string>& extra, const std::string& script) {
        std::vector<std::string> args = {
            "--seed",     "7",      "--fixed-step", "20",       "--verbose",
            "--windowed", "--lang", "de",           "--script", scripts.write("script.txt", script)};
        args.insert(args.end(), extra.begin(), extra.end());
        return runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 300);
    }
    // A missing-letter scene: its tutorial, then its list.
    RunResult playScene(TempDir& appData, const std::string& shots) {
        return play(appData, {"--scene", "A01", "--mechanic", "4"},
                    "wait 3000\nmove 100 200\nwait 100\nscreenshot " + shots +
                        "/dialog.bmp\nclick 531 725\nwait 1500\n"
                        "move 100 200\nwait 100\nscreenshot " +
                        shots + "/panel.bmp\nkey Escape\nwait 1500\nscreenshot " + shots +
                        "/pause.bmp\nquit\nwait 900\nscreenshot " + shots + "/question.bmp\nclick 399 444\nwait 900\n");
    }
    TempDir scripts;
};

}  // namespace

TEST_F(LargeTextE2e, TheGoalPanelAndTheDialogSpeakLargerAndStillFit) {
    TempDir normal, large, normalShots, largeShots;
    normal.write("Seekwise/settings.sav", saveOfAnn());
    large.write("Seekwise/settings.sav", saveOfAnn());

    // The box is ticked in the options, with the mouse, and kept.
    const MenuLayout layout = MenuLayout::ofPack();
    const std::string largeBox = MenuLayout::at(layout.x + 240 + 11, layout.optionsY + 426 + 28 + 11);
    const std::string ok = MenuLayout::at(layout.x + 87 + 93, layout.optionsY + 353 + 20);
    // The statistics (their names, 34 px apart and ending at x 522) before and after,
    // each closed with its Continue.
    const std::string statistics = "click 512 752\nwait 1500\nmove 100 100\nwait 100\nscreenshot ";
    const RunResult ticked =
        play(large, {},
             "wait 4200\n" + statistics + largeShots.path() + "/statistics-before.bmp\nclick 512 561\nwait 1500\n" +
                 "click 717 752\nwait 1500\nclick " + largeBox + "\nwait 300\nclick " + ok + "\nwait 1500\n" +
                 statistics + largeShots.path() + "/statistics.bmp\nclick 512 561\nwait 1500\n" + quitAndConfirm());
    ASSERT_EQ(ticked.exitCode, 0) << ticked.err;
    const std::string save = readFile(large.path() + "/Seekwise/settings.sav");
    const std::size_t record = save.find("ACCS");
    ASSERT_NE(record, std::string::npos) << "no accessibility record";
    EXPECT_EQ(save[record + 8], 1) << "large text is not on";

    const RunResult before = playScene(normal, normalShots.path());
    const RunResult after = playScene(large, largeShots.path());
    ASSERT_EQ(before.exitCode, 0) << before.err;
    ASSERT_EQ(after.exitCode, 0) << after.err;
    // The same scene, the same list: only the lettering differs.
    EXPECT_EQ(before.out.substr(before.out.find("event: scene "), 200),
              after.out.substr(after.out.find("event: scene "), 200));

    const std::string normalDir = normalShots.path() + "/", largeDir = largeShots.path() + "/";
    // The doctor's box: its message (458 x 120 from (282, 584)).
    expectLargerInside("dialog", normalDir + "dialog.bmp", largeDir + "dialog.bmp", {262, 570, 762, 706},
                       {282, 584, 282 + 458, 584 + 120});
    // The list's names, in the panel's rows from (892, 300).
    expectLargerInside("list", normalDir + "panel.bmp", largeDir + "panel.bmp", {896, 300, 1018, 470}, ANYWHERE);
    // The statistics' names: still right-aligned at 522 and clear of the panel's left part.
    expectLargerInside("statistics", largeDir + "statistics-before.bmp", largeDir + "statistics.bmp",
                       {302, 205, 530, 505}, {322, ANYWHERE.top, 523, ANYWHERE.bottom});
    // The pause's figures, labels and values, inside the panel (314 x 400 from (355, 184)).
    expectLargerInside("pause", normalDir + "pause.bmp", largeDir + "pause.bmp", {357, 200, 667, 420},
                       {355 + 16, ANYWHERE.top, 355 + 314 - 10, ANYWHERE.bottom});
    EXPECT_EQ(gameEvents(before.out, "pause"), gameEvents(after.out, "pause")) << "the same figures";
    // The question on leaving, inside its box (500 x 78 from (336, 339)).
    expectLargerInside("question", normalDir + "question.bmp", largeDir + "question.bmp", {320, 330, 850, 425},
                       {336, ANYWHERE.top, 336 + 500, 339 + 78});
}
