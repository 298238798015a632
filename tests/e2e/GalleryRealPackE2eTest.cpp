#include "gallery/GalleryWidgetsPage.h"
#include "support/E2e.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

// The gallery on the generated pack (the build folder's content/): its
// summary names nothing missing, and the widgets page's dialogs, opened and
// answered with real clicks, keep their words inside their boxes.
namespace {

using Page = GalleryWidgetsPage;

// The pack's dialog panel (Panel.jpg, 696 x 310) sits at (12, -18) from the
// dialog's corner once its opening animation ends; its button pictures are 138 x 28.
const WidgetRect PANEL{Page::DIALOG_X + 12, Page::DIALOG_Y - 18, 0, 696, 310};
constexpr int BUTTON_WIDTH = 138, BUTTON_HEIGHT = 28;
// The dialog's title is written from (150, 37) of its corner, one line high.
const WidgetRect TITLE{Page::DIALOG_X + 150, Page::DIALOG_Y + 37, 0, 260, 30};
const WidgetRect MESSAGE{Page::DIALOG_X + Page::MESSAGE_BOX.x, Page::DIALOG_Y + Page::MESSAGE_BOX.y, 0,
                         Page::MESSAGE_BOX.width, Page::MESSAGE_BOX.height};

// The panel's magnifier emblem, whose glass has a white glint of its own.
const WidgetRect EMBLEM{Page::DIALOG_X + 74, Page::DIALOG_Y + 20, 0, 60, 60};

WidgetRect button(int x) { return {x, Page::ANSWER_Y, 0, BUTTON_WIDTH, BUTTON_HEIGHT}; }

bool inside(const WidgetRect& r, int x, int y) {
    return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}

// The dialogs write in white; the page under them has white words of its
// own (tiles, header), so only what turned white with the dialog counts.
bool ink(Color c) { return c.r >= 225 && c.g >= 225 && c.b >= 225; }

struct InkCount {
    std::vector<int> perBox;  // new white pixels in each expected box
    int strayInPanel = 0;     // in the panel, in none of the boxes
    int strayOutside = 0;     // outside the panel
    std::string where;        // the first stray pixels, for the failure message
};

InkCount countInk(const Bitmap& before, const Bitmap& shot, const std::vector<WidgetRect>& boxes) {
    InkCount count;
    count.perBox.assign(boxes.size(), 0);
    std::ostringstream where;
    int noted = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if (!ink(shot.at(x, y)) || ink(before.at(x, y))) continue;
            bool expected = false;
            for (std::size_t b = 0; b < boxes.size(); ++b) {
                if (!inside(boxes[b], x, y)) continue;
                ++count.perBox[b];
                expected = true;
                break;
            }
            if (expected) continue;
            (inside(PANEL, x, y) ? count.strayInPanel : count.strayOutside) += 1;
            if (noted++ < 12) where << " (" << x << ", " << y << ")";
        }
    }
    count.where = where.str();
    return count;
}

std::string centre(int x, int y, int width, int height) {
    return std::to_string(x + width / 2) + " " + std::to_string(y + height / 2);
}

TEST(GalleryRealPackE2eTest, DialogWordsStayInTheirBoxesAndNothingIsMissing) {
    TempDir appData, shots;
    const std::string page = shots.path() + "/page.bmp";
    const std::string message = shots.path() + "/message.bmp";
    const std::string question = shots.path() + "/question.bmp";
    // The pointer rests right of the panel for every picture, so only the
    // dialog differs between them; the page's fading button is in by then.
    const std::string rest = "move 1012 300\nwait 100\n";
    const std::string messageTile = centre(Page::MESSAGE_TILE_X, Page::TILES_Y, Page::TILE_WIDTH, Page::TILE_HEIGHT);
    const std::string questionTile = centre(Page::QUESTION_TILE_X, Page::TILES_Y, Page::TILE_WIDTH, Page::TILE_HEIGHT);
    const std::string script =
        "wait 200\nkey 6\nwait 2500\n" + rest + "screenshot " + page + "\nframes 1\n" +  //
        "click " + messageTile + "\nwait 900\n" + rest + "screenshot " + message + "\nframes 1\n" + "click " +
        centre(Page::OK_X, Page::ANSWER_Y, BUTTON_WIDTH, BUTTON_HEIGHT) + "\nwait 800\n" + "click " + questionTile +
        "\nwait 900\n" + rest + "screenshot " + question + "\nframes 1\n" + "click " +
        centre(Page::YES_X, Page::ANSWER_Y, BUTTON_WIDTH, BUTTON_HEIGHT) + "\nwait 800\nquit\n";
    const std::string scriptPath = shots.write("dialogs.txt", script);
    const RunResult run =
        runSeekwise({"--gallery", "--windowed", "--fixed-step", "16", "--seed", "1", "--script", scriptPath},
                    {"APPDATA=" + appData.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    EXPECT_NE(run.out.find("gallery: fonts 12 of 12, sounds 24 of 24, music 6 of 6, pictures 9 of 9"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("missing"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("gallery: message dialog opened\ngallery: message closed OK\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("gallery: question dialog opened\ngallery: question answered YES\n"), std::string::npos)
        << run.out;

    const Bitmap before = loadBitmap(page);
    ASSERT_TRUE(before.ok()) << run.err;
    const struct {
        const char* name;
        std::string path;
        std::vector<WidgetRect> buttons;
    } dialogs[] = {{"message", message, {button(Page::OK_X)}},
                   {"question", question, {button(Page::YES_X), button(Page::NO_X)}}};
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        const Bitmap shot = loadBitmap(dialog.path);
        ASSERT_TRUE(shot.ok());
        std::vector<WidgetRect> boxes = {EMBLEM, TITLE, MESSAGE};
        boxes.insert(boxes.end(), dialog.buttons.begin(), dialog.buttons.end());
        const InkCount ink = countInk(before, shot, boxes);
        // Words where they belong: the title, a line or two of message, a caption on every button.
        EXPECT_GT(ink.perBox[1], 60) << "title";
        EXPECT_GT(ink.perBox[2], 300) << "message";
        for (std::size_t b = 3; b < boxes.size(); ++b) EXPECT_GT(ink.perBox[b], 20) << "button " << b - 3;
        // And nowhere else: not spilled from its box, not past the panel.
        EXPECT_EQ(ink.strayOutside, 0) << "white outside the panel at" << ink.where;
        EXPECT_EQ(ink.strayInPanel, 0) << "white in the panel outside the boxes at" << ink.where;
    }
}

// The first animation of the page is the main menu's title: gold lettering
// that, drawn at its own place, would cover the gallery's header.
TEST(GalleryRealPackE2eTest, AnimationStaysInItsBoxAndTheTextButtonHovers) {
    TempDir appData, shots;
    const std::string page = shots.path() + "/page.bmp";
    const std::string hover = shots.path() + "/hover.bmp";
    // The text button is the fourth of the row, 150 wide from x 594.
    const std::string script = "wait 200\nmove 1012 300\nkey 6\nwait 800\nscreenshot " + page +
                               "\nframes 1\nmove 669 194\nwait 100\nscreenshot " + hover + "\nframes 1\nquit\n";
    const RunResult run = runSeekwise(
        {"--gallery", "--windowed", "--fixed-step", "16", "--seed", "1", "--script", shots.write("box.txt", script)},
        {"APPDATA=" + appData.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Bitmap shot = loadBitmap(page);
    ASSERT_TRUE(shot.ok()) << run.err;

    auto gold = [](Color c) { return c.r > 170 && c.g > 120 && c.b < 130 && c.r > c.b + 80; };
    auto countGold = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += gold(shot.at(x, y)) ? 1 : 0;
        return n;
    };
    const WidgetRect box{Page::PREVIEW_X, Page::PREVIEW_Y, 0, Page::PREVIEW_WIDTH,
                         Page::PREVIEW_BOTTOM - Page::PREVIEW_Y};
    EXPECT_GT(countGold(box.x, box.y, box.x + box.width, box.y + box.height), 2000) << "the title in its box";
    // The header above its gold rule, and the page just above the box.
    EXPECT_EQ(countGold(0, 0, 1024, 57), 0);
    EXPECT_EQ(countGold(0, 426, 1024, Page::PREVIEW_Y - 3), 0);
    // The box's backdrop is dark around the title.
    const Color corner = shot.at(box.x + 6, box.y + 6);
    EXPECT_LT(corner.r + corner.g + corner.b, 90);

    // The text button wears the page's dark tiles, lighter under the pointer; never a white block.
    const Bitmap hovered = loadBitmap(hover);
    ASSERT_TRUE(hovered.ok());
    const Color normal = shot.at(600, 180), over = hovered.at(600, 180);
    EXPECT_LT(normal.r + normal.g + normal.b, 240);
    EXPECT_LT(over.r + over.g + over.b, 360);
    EXPECT_GT(over.r + over.g + over.b, normal.r + normal.g + normal.b + 30);
}

}  // namespace
