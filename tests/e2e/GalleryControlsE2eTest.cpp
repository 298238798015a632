#include "gallery/GalleryControlsPanel.h"
#include "support/E2e.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>

// The widgets page's check box, slider, list and name field on the generated
// pack, answering real clicks, drags and typing through the game's input path.
namespace {

using Panel = GalleryControlsPanel;

std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
std::string centre(const WidgetRect& r) { return at(r.x + r.width / 2, r.y + r.height / 2); }

// The list's font ("FONT_PLAYER_PROFILE_LIST") is 17 pixels a line.
constexpr int LIST_LINE = 17;
std::string row(int shownRow) { return at(Panel::LIST.x + 60, Panel::LIST.y + shownRow * LIST_LINE + LIST_LINE / 2); }

int brightness(Color c) { return c.r + c.g + c.b; }

// Pixels that differ between two shots inside a box, and the columns they span.
struct Difference {
    int pixels = 0;
    int left = 1 << 20, right = -1;
};

Difference differ(const Bitmap& a, const Bitmap& b, const WidgetRect& box) {
    Difference d;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) {
            const Color p = a.at(x, y), q = b.at(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 30) continue;
            ++d.pixels;
            d.left = std::min(d.left, x);
            d.right = std::max(d.right, x);
        }
    return d;
}

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(GalleryControlsE2eTest, ControlsAnswerRealClicksDragsAndTyping) {
    TempDir appData, shots;
    const std::string before = shots.path() + "/before.bmp", after = shots.path() + "/after.bmp",
                      blinked = shots.path() + "/blinked.bmp";
    const int trackY = Panel::SLIDER_Y + 11;
    const std::string script =
        "wait 200\nmove 1012 300\nkey 6\nwait 300\nscreenshot " + before + "\nframes 1\n" +
        // The check box starts checked.
        "click " + at(Panel::CHECK_X + 11, Panel::CHECK_Y + 11) + "\nwait 50\n" +
        // A drag that leaves the track on the right keeps going to the end.
        "down " + at(Panel::SLIDER_X + 60, trackY) + "\nwait 50\nmove " + at(Panel::SLIDER_X + 200, trackY + 30) +
        "\nwait 50\nmove 1020 700\nwait 50\nup 1020 700\nwait 50\n" +
        // A row; two rows down; the first row shown; the fifth.
        "click " + row(1) + "\nwait 50\nclick " + centre(Panel::SCROLL_DOWN) + "\nwait 50\nclick " +
        centre(Panel::SCROLL_DOWN) + "\nwait 50\nclick " + row(0) + "\nwait 50\nclick " + row(4) + "\nwait 50\n" +
        // Digits and arrows go to the clicked field, not to the page tabs.
        "click " + centre(Panel::INPUT) + "\nwait 50\ntype Ann7\nkey Left\ntype x\nkey Return\n" +
        "move 1012 300\nwait 100\nkey End\nscreenshot " + after + "\nframes 1\nwait 600\nscreenshot " + blinked +
        "\nframes 1\nquit\n";
    const RunResult run = runSeekwise({"--gallery", "--windowed", "--fixed-step", "16", "--seed", "1", "--script",
                                       shots.write("controls.txt", script)},
                                      {"APPDATA=" + appData.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("missing"), std::string::npos) << run.out;
    EXPECT_EQ(count(run.out, "gallery: check box off\n"), 1) << run.out;
    EXPECT_NE(
        run.out.find("gallery: list selected 1 Bo\ngallery: list selected 2 Cleo\ngallery: list selected 6 Gus\n"),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("gallery: text input \"A\"\ngallery: text input \"An\"\ngallery: text input \"Ann\"\n"
                           "gallery: text input \"Ann7\"\ngallery: text input \"Annx7\"\n"
                           "gallery: text input returned \"Annx7\"\n"),
              std::string::npos)
        << run.out;

    const Bitmap first = loadBitmap(before), second = loadBitmap(after), third = loadBitmap(blinked);
    ASSERT_TRUE(first.ok() && second.ok() && third.ok()) << run.err;
    EXPECT_GT(differ(first, second, {Panel::CHECK_X, Panel::CHECK_Y, 0, 22, 22}).pixels, 20) << "the box unchecked";
    // The knob went from the middle of its 249-pixel span to its end.
    const WidgetRect end{Panel::SLIDER_X + 249, Panel::SLIDER_Y, 0, 15, 22};
    const WidgetRect middle{Panel::SLIDER_X + 124, Panel::SLIDER_Y, 0, 15, 22};
    EXPECT_GT(differ(first, second, end).pixels, 60) << "the knob at the end";
    EXPECT_GT(differ(first, second, middle).pixels, 20) << "the knob gone from the middle, fill there";
    // Gus (the fifth row shown) carries the highlight; the first row does not.
    const int highlightX = Panel::LIST.x + Panel::LIST.width - 6;
    const int lit = brightness(second.at(highlightX, Panel::LIST.y + 4 * LIST_LINE + 8));
    const int plain = brightness(second.at(highlightX, Panel::LIST.y + 8));
    EXPECT_GT(lit, plain + 90);
    EXPECT_EQ(differ(first, second, {highlightX, Panel::LIST.y, 0, 4, 4 * LIST_LINE}).pixels, 0);
    // The name replaced the prompt, and the cursor blinked off: a thin column in the field.
    EXPECT_GT(differ(first, second, Panel::INPUT).pixels, 100);
    const Difference cursor = differ(second, third, Panel::INPUT);
    EXPECT_GT(cursor.pixels, 15) << "the cursor";
    EXPECT_LE(cursor.right - cursor.left, 2) << "only the cursor blinks";
    EXPECT_GT(cursor.left, Panel::INPUT.x + 40) << "after the text";
}

}  // namespace
