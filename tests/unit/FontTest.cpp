/*
 * Tests FontData, which parses font XML into glyph metrics, kerning pairs and page files, along
 * with the AngelFont and Font text helpers built on it. A width sums each glyph's advance less its
 * x offset, adds the kerning of each adjacent pair, and skips bytes without a glyph. splitText and
 * wrapText break text on blanks and line feeds. Damaged input is covered too: an unreadable file
 * yields one error line and an empty font, out-of-range metrics are clamped, and unreadable
 * numbers are named and replaced.
 */
#include "media/AngelFont.h"
#include "media/FontData.h"
#include "platform/ContentResolver.h"
#include "platform/ContentWarnings.h"
#include "support/TestFont.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A: advance 10; V: advance 12 with x offset 1 (so 11); blank 4; a..z 10;
// kerning (A, V) = -2 and (V, A) = -3; the byte 1 has no glyph.
const char* METRICS_FONT = R"(<?xml version="1.0"?>
<font>
  <info face="Metrics"/>
  <common lineHeight="20" pages="1"/>
  <pages><page id="0" file="m_0.png"/></pages>
  <chars>
    <char id="65" x="0" y="0" width="9" height="16" xoffset="0" yoffset="2" xadvance="10" page="0"/>
    <char id="86" x="10" y="0" width="11" height="16" xoffset="1" yoffset="2" xadvance="12" page="0"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="4" page="0"/>
    <char id="300" x="0" y="0" width="1" height="1" xadvance="99"/>
  </chars>
  <kernings>
    <kerning first="65" second="86" amount="-2"/>
    <kerning first="86" second="65" amount="-3"/>
  </kernings>
</font>)";

// The letters go in just before </chars> through a zero-length replace. A parse failure is
// recorded by EXPECT_TRUE, but the data is still returned.
FontData metrics() {
    FontData data;
    std::string xml = METRICS_FONT;
    // Lower-case letters, each 10 wide.
    std::string letters;
    for (char c = 'a'; c <= 'z'; ++c)
        letters += "<char id=\"" + std::to_string(static_cast<int>(c)) + "\" xadvance=\"10\"/>";
    xml.replace(xml.find("</chars>"), 0, letters);
    EXPECT_TRUE(data.parse(xml, "metrics.fnt"));
    return data;
}

struct WidthCase {
    const char* text;
    int width;
};

TEST(FontTest, WidthCountsAdvancesKerningAndSkipsWhatHasNoGlyph) {
    const FontData data = metrics();
    const WidthCase cases[] = {
        {"", 0},        {"A", 10},      {"V", 11},  // the x offset shortens the advance
        {"AV", 19},                                 // 10 + 11 - 2
        {"AVA", 26},                                // 10 + 11 - 2 + 10 - 3
        {"A\x01V", 21},                             // an undefined byte breaks kerning and adds nothing
        {"A\rV", 21},                               // a carriage return only breaks kerning
        {"A\nV", 21},                               // one line: the line feed is measured as absent
        {"A V", 25},    {"A\xC3V", 21},             // a byte above 127 without a glyph
    };
    // "A V" is 10 + 4 + 11, because with the blank between them no kerning pair applies.
    for (const WidthCase& c : cases) EXPECT_EQ(data.textWidth(c.text), c.width) << '"' << c.text << '"';
    EXPECT_EQ(data.lineHeight(), 20);
    EXPECT_FALSE(data.hasGlyph(1));
    // A pair's kerning is stored on its first glyph, indexed by the second.
    EXPECT_EQ(data.glyph('V').kerning['A'], -3);
    ASSERT_EQ(data.pageFiles().size(), 1u);
    EXPECT_EQ(data.pageFiles()[0], "m_0.png");
}

TEST(FontTest, FontWithoutPagesMeasuresLikeItsData) {
    // Built from data alone, so no page images are loaded.
    AngelFont font(metrics());
    EXPECT_EQ(font.getLineHeight(), 20);
    EXPECT_EQ(font.getTextWidth("AVA"), 26);
    EXPECT_EQ(font.pageCount(), 0);
}

struct SplitCase {
    const char* text;
    std::vector<std::string> pieces;
};

TEST(FontTest, SplitTextKeepsInnerEmptyPiecesAndDropsATrailingOne) {
    const SplitCase cases[] = {
        {"a b ", {"a", "b"}}, {"a  b", {"a", "", "b"}}, {" a", {"", "a"}},    {"abc", {"abc"}},
        {"", {""}},           {"a\n", {"a"}},           {"a\n\n", {"a", ""}},
    };
    for (const SplitCase& c : cases) {
        // A text holding a line feed splits on it, and any other text splits on a blank. "a\n\n"
        // gives a, an empty piece and a trailing empty piece, and only the last is dropped.
        const char separator = std::string(c.text).find('\n') != std::string::npos ? '\n' : ' ';
        EXPECT_EQ(Font::splitText(c.text, separator), c.pieces) << '"' << c.text << '"';
    }
}

struct WrapCase {
    const char* text;
    int maxWidth;
    const char* wrapped;
};

TEST(FontTest, WrapBreaksBeforeTheWordThatMakesTheLineTooWide) {
    AngelFont font(metrics());
    // Words of three letters are 30 wide, a blank 4: two words 64, three 98.
    const WrapCase cases[] = {
        {"abc def ghi", 64, "abc def\nghi"},
        {"abc def ghi", 63, "abc\ndef\nghi"},
        {"abc def ghi", 98, "abc def ghi"},
        {"abc def ghi", 1000, "abc def ghi"},
        {"a verylongword b", 30, "a\nverylongword\nb"},  // the long word stays alone on its line
        {"verylongword", 30, "verylongword"},            // one word: unchanged
        {"abc def", -5, "abc\ndef"},                     // every line takes at least one word
        {"abc  def", 30, "abc\n\ndef"},
        // Lines broken by the text are wrapped each by itself.
        {"abc def\nghi jkl", 64, "abc def\nghi jkl"},
        {"abc def ghi\n\nabc def", 64, "abc def\nghi\n\nabc def"},
        {"abc\n", 64, "abc\n"},
    };
    // A line of exactly maxWidth still fits, as the case at 64 shows. "abc  def" at 30 turns the
    // empty piece between the two blanks into an empty line.
    for (const WrapCase& c : cases)
        EXPECT_EQ(font.wrapText(c.text, c.maxWidth), c.wrapped) << '"' << c.text << "\" in " << c.maxWidth;
}

TEST(FontTest, TestFontParsesAllPrintableGlyphs) {
    FontData data;
    ASSERT_TRUE(data.parse(TestFont::xml("p.png"), "blocks.fnt"));
    // 95 covers every code from the blank through the tilde.
    EXPECT_EQ(data.glyphCount(), 95);
    EXPECT_EQ(data.textWidth("AV"), 18);
    EXPECT_EQ(data.textWidth("Hello"), 50);
}

TEST(FontTest, UnreadableFontFilesGiveOneErrorLineAndAnEmptyFont) {
    TempDir dir;
    dir.write("content/fonts/Broken.fnt", "<font><common lineHeight=\"20\"");
    dir.write("content/fonts/Other.xml", "<notafont/>");
    // Pages of no size cannot be drawn from.
    dir.write("content/fonts/NoPage.fnt", "<font><common lineHeight=\"20\" scaleW=\"64\" scaleH=\"0\"/></font>");
    std::string manyPages = "<font><common lineHeight=\"20\"/><pages>";
    // This adds one page more than MAX_PAGES.
    for (std::size_t i = 0; i <= FontData::MAX_PAGES; ++i) manyPages += "<page id=\"0\" file=\"p.png\"/>";
    dir.write("content/fonts/ManyPages.fnt", manyPages + "</pages></font>");
    ContentResolver content(dir.path());
    // A missing file, an unclosed tag, a wrong root, a zero page height and too many pages all end
    // the same way.
    for (const std::string path : {"content/fonts/Missing.fnt", "content/fonts/Broken.fnt", "content/fonts/Other.xml",
                                   "content/fonts/NoPage.fnt", "content/fonts/ManyPages.fnt"}) {
        testing::internal::CaptureStderr();
        AngelFont font(content, path);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(font.getTextWidth("AV"), 0) << path;
        EXPECT_EQ(font.getLineHeight(), 0) << path;
        EXPECT_TRUE(font.isEmpty());
        EXPECT_NE(err.find("error: " + path + ": "), std::string::npos) << err;
        // Exactly one line of output is written per failed font.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

TEST(FontTest, AFontWithoutLineHeightIsNamedAndMeasuresItsGlyphs) {
    // Zero, negative and absent line heights each keep the glyphs, so two A's measure 9 + 9.
    for (const char* xml : {"<font><common lineHeight=\"0\"/><chars><char id=\"65\" xadvance=\"9\"/></chars></font>",
                            "<font><common lineHeight=\"-3\"/><chars><char id=\"65\" xadvance=\"9\"/></chars></font>",
                            "<font><chars><char id=\"65\" xadvance=\"9\"/></chars></font>"}) {
        FontData data;
        testing::internal::CaptureStderr();
        // The parse still succeeds, and only the line height is reported.
        EXPECT_TRUE(data.parse(xml, "content/fonts/Flat.fnt")) << xml;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(data.lineHeight(), 0) << xml;
        EXPECT_EQ(data.textWidth("AA"), 18) << xml;
        // The error names the file and then the line height.
        EXPECT_NE(err.find("error: content/fonts/Flat.fnt: line height "), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

TEST(FontTest, HugeGlyphMeasuresAreClampedSoWidthsCannotOverflow) {
    FontData data;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(data.parse("<font><common lineHeight=\"20\"/><chars><char id=\"65\" xadvance=\"2147483647\" "
                           "xoffset=\"-2147483648\"/></chars></font>",
                           "content/fonts/Huge.fnt"));
    const std::string err = testing::internal::GetCapturedStderr();
    // The clamped values are stored in the glyph, so every later width uses them.
    EXPECT_EQ(data.glyph('A').xadvance, FontData::MAX_GLYPH_METRIC);
    EXPECT_EQ(data.glyph('A').xoffset, -FontData::MAX_GLYPH_METRIC);
    // Trace: each A measures 8192 - (-8192) = 16384, so a thousand of them come to 16,384,000,
    // well inside int.
    EXPECT_EQ(data.textWidth(std::string(1000, 'A')), 1000 * 2 * FontData::MAX_GLYPH_METRIC);
    EXPECT_NE(err.find("warning: content/fonts/Huge.fnt: char 65 xadvance=\"2147483647\": outside -8192 to 8192; "
                       "8192 is used"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("warning: content/fonts/Huge.fnt: char 65 xoffset=\"-2147483648\": outside -8192 to 8192; "
                       "-8192 is used"),
              std::string::npos)
        << err;
}

// A number the font cannot mean is named with its element and replaced, and
// the rest of the font reads as written.
TEST(FontTest, DamagedNumbersAreNamedAndReplaced) {
    struct Case {
        const char* xml;
        const char* warning;
    };
    // In order: a bad common attribute, a page beyond any int, a non-numeric id (the message
    // counts chars from 0), and a NaN kerning amount.
    const Case cases[] = {
        {"<common lineHeight=\"20\" base=\"abc\"/><chars><char id=\"65\" xadvance=\"9\"/></chars>",
         "common base=\"abc\": not a whole number; 0 is used"},
        {"<common lineHeight=\"20\"/><chars><char id=\"65\" xadvance=\"9\" page=\"1e308\"/></chars>",
         "char 65 page=\"1e308\": not a whole number; 0 is used"},
        {"<common lineHeight=\"20\"/><chars><char id=\"A\" xadvance=\"9\"/><char id=\"65\" xadvance=\"9\"/></chars>",
         "char 0 id=\"A\": not a whole number; -1 is used"},
        {"<common lineHeight=\"20\"/><chars><char id=\"65\" xadvance=\"9\"/></chars><kernings><kerning first=\"65\" "
         "second=\"65\" amount=\"nan\"/></kernings>",
         "kerning 0 amount=\"nan\": not a whole number; 0 is used"},
    };
    for (const Case& c : cases) {
        // Warnings already shown are forgotten, so each pass prints its own.
        ContentWarnings::forgetShown();
        FontData data;
        testing::internal::CaptureStderr();
        EXPECT_TRUE(data.parse(std::string("<font>") + c.xml + "</font>", "content/fonts/Bad.fnt")) << c.xml;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(std::string("warning: content/fonts/Bad.fnt: ") + c.warning), std::string::npos) << err;
        EXPECT_EQ(data.lineHeight(), 20) << c.xml;
        // The char whose id was replaced by -1 does not disturb A, which still measures 9.
        EXPECT_EQ(data.textWidth("AA"), 18) << c.xml;
    }
}

TEST(FontTest, FontPathIsFoundWhateverTheLetterCase) {
    TempDir dir;
    dir.write("content/Fonts/Message.fnt", METRICS_FONT);
    ContentResolver content(dir.path());
    FontData data;
    // The file sits under Fonts, while the lookup asks for fonts/MESSAGE.fnt.
    EXPECT_TRUE(data.load(content, "content/fonts/MESSAGE.fnt"));
    // folder() gives the folder as it was requested, not as it is spelled on disk.
    EXPECT_EQ(data.folder(), "content/fonts/");
    // 19 is A's 10 plus V's 11, less the kerning of 2.
    EXPECT_EQ(data.textWidth("AV"), 19);
}

}  // namespace
