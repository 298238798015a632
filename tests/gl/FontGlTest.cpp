/*
 * Draws text with AngelFont into a real GL window and checks the font's page image and the pixels
 * of the drawn text. Every test runs twice, once with the Blocks font written with true and once
 * with false, so both grey and RGBA pages are covered. SetUp writes the font into a temporary
 * folder, loads it through a ContentResolver rooted there, and begins a frame. Each looped case
 * calls window.begin() again so that earlier drawing cannot show in its pixels.
 */
#include "media/AngelFont.h"
#include "media/SDLSurfaceImage.h"
#include "media/Texture.h"
#include "platform/ContentResolver.h"
#include "support/GlTestWindow.h"
#include "support/TestFont.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The thresholds leave room for blended edges, and a mid grey is neither lit nor dark, so lit and
// dark are not opposites.
bool lit(Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool dark(Color c) { return c.r < 40 && c.g < 40 && c.b < 40; }

class FontGlTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.ok());
        TestFont::write(dir, "content/fonts/Blocks.fnt", GetParam());
        font = std::make_unique<AngelFont>(content, "content/fonts/Blocks.fnt");
        window.begin();
    }
    GlTestWindow window;
    TempDir dir;
    // dir is declared before content, so dir.path() is already valid when this member is built.
    ContentResolver content{dir.path()};
    std::unique_ptr<AngelFont> font;
};

TEST_P(FontGlTest, PageIsWhiteGlyphsOnTransparency) {
    ASSERT_EQ(font->pageCount(), 1);
    EXPECT_EQ(font->getLineHeight(), TestFont::LINE_HEIGHT);
    SDLSurfaceImage* page = font->page(0)->getImage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getPixel(12, 2), Color(255, 255, 255, 255));  // inside the glyph of '!'
    // Alpha 0 shows the page is transparent between glyphs.
    EXPECT_EQ(page->getPixel(19, 2).a, 0);                        // between two glyphs
}

struct VerticalCase {
    int align;
    // Two lines of 20 make a 40-high block: top gives 100 + 2 = 102, centre gives 100 + (100 - 40)
    // / 2 + 2 = 132, and bottom gives 100 + 100 - 40 + 2 = 162.
    int firstGlyphRow;  // first lit row of the first line
};

TEST_P(FontGlTest, TwoLinesSitWhereTheVerticalAlignmentPutsThem) {
    // Rectangle 100 high at y 100, two lines of 20: centred, the block starts 30 below the top.
    const VerticalCase cases[] = {{Font::ALIGN_TOP, 102}, {Font::ALIGN_CENTER, 132}, {Font::ALIGN_BOTTOM, 162}};
    for (const VerticalCase& c : cases) {
        window.begin();
        font->drawTextInRect(&window.graphics(), {100, 100, 7, 300, 100}, "AB\nCD", Color::white(), Font::ALIGN_LEFT,
                             c.align, false);
        const int top = c.firstGlyphRow;
        EXPECT_TRUE(dark(window.pixel(104, top - 1))) << c.align;
        EXPECT_TRUE(lit(window.pixel(104, top))) << c.align;
        // Rows top to top + 15 are lit, so a glyph is 16 rows high.
        EXPECT_TRUE(lit(window.pixel(104, top + 15))) << c.align;
        EXPECT_TRUE(dark(window.pixel(104, top + 16))) << c.align;
        EXPECT_TRUE(lit(window.pixel(104, top + 20))) << c.align;  // second line, one line height lower
        EXPECT_TRUE(dark(window.pixel(104, top + 36))) << c.align;
    }
}

struct HorizontalCase {
    int align;
    // Centred gives 100 + (300 - 20) / 2 = 240, and right gives 100 + 300 - 20 = 380.
    int left;
};

TEST_P(FontGlTest, LinesStartWhereTheHorizontalAlignmentPutsThem) {
    // "AB" is 20 wide in a box from x 100, 300 wide.
    const HorizontalCase cases[] = {{Font::ALIGN_LEFT, 100}, {Font::ALIGN_CENTER, 240}, {Font::ALIGN_RIGHT, 380}};
    for (const HorizontalCase& c : cases) {
        window.begin();
        font->drawTextInRect(&window.graphics(), {100, 100, 0, 300, 100}, "AB", Color::white(), c.align,
                             Font::ALIGN_TOP, false);
        EXPECT_TRUE(dark(window.pixel(c.left - 1, 110))) << c.align;
        EXPECT_TRUE(lit(window.pixel(c.left, 110))) << c.align;
        // Columns left to left + 17 are lit, so the first glyph covers 18 columns.
        EXPECT_TRUE(lit(window.pixel(c.left + 17, 110))) << c.align;
        EXPECT_TRUE(dark(window.pixel(c.left + 18, 110))) << c.align;
    }
}

struct GapCase {
    const char* text;
    bool gapLit;  // the pixels 8 and 9 to the right of the first glyph
};

TEST_P(FontGlTest, KerningMovesGlyphsAndBreaksAtUndefinedBytesAndCarriageReturns) {
    // Only "AV" lights column 108; each other case expects the gap after "A" to stay dark.
    const GapCase cases[] = {{"AV", true}, {"A\x01V", false}, {"A\rV", false}, {"AB", false}};
    for (const GapCase& c : cases) {
        window.begin();
        font->drawText(&window.graphics(), 100, 300, c.text, Color::white());
        EXPECT_TRUE(lit(window.pixel(100, 310))) << c.text;
        EXPECT_EQ(lit(window.pixel(108, 310)), c.gapLit) << c.text;
        // When gapLit is true, column 109 is not checked.
        EXPECT_TRUE(dark(window.pixel(109, 310)) || c.gapLit) << c.text;
    }
}

TEST_P(FontGlTest, LineFeedStartsANewLineAndColourTintsTheGlyphs) {
    font->drawText(&window.graphics(), 100, 300, "A\nB", Color(255, 0, 0));
    EXPECT_EQ(window.pixel(104, 310), Color(255, 0, 0, 255));
    // Column 114 is dark because the line feed moved "B" to the next line instead of beside "A".
    EXPECT_TRUE(dark(window.pixel(114, 310)));
    // 330 is one line height (20) below row 310.
    EXPECT_EQ(window.pixel(104, 330), Color(255, 0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(GreyAndRgbaPages, FontGlTest, ::testing::Values(true, false));

}  // namespace
