// Large text, ticked in the options with the mouse: the goal panel's item
// names and the doctor's dialog are drawn in the larger fonts, and the dialog
// still keeps its words inside its box.
#include "support/E2e.h"
#include "support/MenuLayout.h"
#include "support/SaveFileBytes.h"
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

// A save file from before the extension entry: one player, Ann, windowed.
std::string saveOfAnn() {
    SaveFileWriter w;
    w.i32(10).raw("LSTD_BW001").u8(0).u8(1).i32(100).i32(0);
    w.i32(1).i32(0);
    w.raw(std::string("Ann") + std::string(12, '\0')).i32(0).i32(1).u8(0);
    w.i32(0).i32(-1).u8(0).u8(0).u8(0);
    for (int i = 0; i < 12; ++i) w.i32(0);
    w.i32(0).i32(0).i32(0).i32(300000).i32(0).u8(0).i32(0).i32(0).i32(0);
    w.i32(100);
    return w.bytes;
}

class LargeTextE2e : public ::testing::Test {
protected:
    RunResult play(TempDir& appData, const std::vector<std::string>& extra, const std::string& script) {
        std::vector<std::string> args = {"--seed", "7", "--fixed-step", "20", "--verbose", "--windowed", "--lang", "de",
                                         "--script", scripts.write("script.txt", script)};
        args.insert(args.end(), extra.begin(), extra.end());
        return runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 300);
    }
    // A missing-letter scene: its tutorial, then its list.
    RunResult playScene(TempDir& appData, const std::string& shots) {
        return play(appData, {"--scene", "A01", "--mechanic", "4"},
                    "wait 3000\nmove 100 200\nwait 100\nscreenshot " + shots + "/dialog.bmp\nclick 531 725\nwait 1500\n"
                    "move 100 200\nwait 100\nscreenshot " + shots + "/panel.bmp\n" + quitAndConfirm());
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
    const RunResult ticked = play(large, {}, "wait 4200\nclick 717 752\nwait 1500\nclick " + largeBox + "\nwait 300\nclick " + ok +
                                                 "\nwait 1500\n" + quitAndConfirm());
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
    EXPECT_EQ(before.out.substr(before.out.find("event: scene "), 200), after.out.substr(after.out.find("event: scene "), 200));

    // The doctor's box: its message (458 x 120 from (282, 584)) in taller lines, inside the box.
    const Area dialog{262, 570, 762, 706};
    const Lettering small = lettering(loadBitmap(normalShots.path() + "/dialog.bmp"), dialog);
    const Lettering big = lettering(loadBitmap(largeShots.path() + "/dialog.bmp"), dialog);
    ASSERT_GT(small.tallestLine, 5);
    EXPECT_GE(big.tallestLine * 10, small.tallestLine * 12) << big.tallestLine << " against " << small.tallestLine;
    EXPECT_GE(big.box.left, 282);
    EXPECT_LE(big.box.right, 282 + 458);
    EXPECT_GE(big.box.top, 584);
    EXPECT_LE(big.box.bottom, 584 + 120);

    // The list's names, in the panel's rows from (892, 300).
    const Area panel{896, 300, 1018, 470};
    const Lettering names = lettering(loadBitmap(normalShots.path() + "/panel.bmp"), panel);
    const Lettering largeNames = lettering(loadBitmap(largeShots.path() + "/panel.bmp"), panel);
    ASSERT_GT(names.tallestLine, 5);
    EXPECT_GE(largeNames.tallestLine * 10, names.tallestLine * 12) << largeNames.tallestLine << " against " << names.tallestLine;
}
