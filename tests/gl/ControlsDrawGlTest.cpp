/*
 * Draws a check box, a slider, a text list and a text input through the GL renderer, then reads
 * window pixels back at spots worked out from each control's size and offsets. Every picture is a
 * plain-coloured bitmap made by picture() and wrapped in a GLTexture. The font is the test font,
 * with its line height rewritten on demand. Each test adds its widget to the screen, draws it with
 * drawScreen, changes the widget's state, draws again and checks that the same spots changed as
 * expected. Loose colour checks absorb filtering at edges.
 */
#include "gl/GlScreenTest.h"
#include "gui/BlinkingVertCursor.h"
#include "gui/CustomCheckBox.h"
#include "gui/CustomSlider.h"
#include "gui/SimpleTextListWidget.h"
#include "gui/TextInputWidget.h"
#include "media/AngelFont.h"
#include "media/GLTexture.h"
#include "platform/ContentResolver.h"
#include "support/TestFont.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

// The four controls drawn by the real renderer, read back pixel by pixel.
namespace {

class ControlsDrawGlTest : public GlScreenTest {
protected:
    std::unique_ptr<GLTexture> texture(const std::string& name, int w, int h, Color c) {
        return std::make_unique<GLTexture>(resolver(), picture("content/gui/" + name + ".bmp", w, h, c), nullptr);
    }
    // The test font (white blocks, advance 10, line height 20), or the same with another line height.
    std::unique_ptr<AngelFont> font(int lineHeight = TestFont::LINE_HEIGHT) {
        // Writes the font, swaps the lineHeight attribute text in its XML and writes it back. If
        // the attribute text were not found, find would give npos and replace would throw
        // std::out_of_range. The cache is cleared after the rewrite so the AngelFont below loads
        // the rewritten file.
        TestFont::write(data, "content/fonts/Test.fnt");
        std::string xml = readFile(data.path() + "/content/fonts/Test.fnt");
        const std::string from = "lineHeight=\"" + std::to_string(TestFont::LINE_HEIGHT) + "\"";
        xml.replace(xml.find(from), from.size(), "lineHeight=\"" + std::to_string(lineHeight) + "\"");
        data.write("content/fonts/Test.fnt", xml);
        resolver().clearCache();
        return std::make_unique<AngelFont>(resolver(), "content/fonts/Test.fnt");
    }
};

// Loose limits, so blended or filtered pixels still count as the colour they mostly are.
bool red(Color c) { return c.r > 200 && c.g < 60 && c.b < 60; }
bool green(Color c) { return c.g > 200 && c.r < 60 && c.b < 60; }
bool blue(Color c) { return c.b > 200 && c.r < 60 && c.g < 60; }
bool white(Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool black(Color c) { return c.r < 30 && c.g < 30 && c.b < 30; }

// The box is at 100,100, with a 22 x 22 blue off picture and a 10 x 10 red on picture. (105,105)
// lies inside both pictures. (116,116) is past the on picture's 10 pixels but inside the off one's
// 22. (124,110) is past 122, on the bare screen.
TEST_F(ControlsDrawGlTest, ACheckedBoxDrawsItsOnPictureOverTheOffOne) {
    auto off = texture("Off", 22, 22, Color(0, 0, 255));
    auto on = texture("On", 10, 10, Color(255, 0, 0));
    auto* box = screen->add(std::make_unique<CustomCheckBox>(nullptr, 0, off.get(), on.get(), true));
    box->setPosition(100, 100);
    drawScreen();
    EXPECT_TRUE(red(window.pixel(105, 105)));
    EXPECT_TRUE(blue(window.pixel(116, 116))) << "the off picture shows around the smaller on picture";
    EXPECT_TRUE(black(window.pixel(124, 110)));
    box->setChecked(false);
    drawScreen();
    EXPECT_TRUE(blue(window.pixel(105, 105)));
}

// The track is 264 wide and the range is 6..255, a span of 249. For 0.5 the knob sits at 100 +
// 124.5, truncated to 224; for 1.0 it sits at 349. The knob is 15 wide, so +1 and +13 are red and
// +16 is not. The fill is offset 2 down, so row 201 never shows it.
TEST_F(ControlsDrawGlTest, TheFillAndKnobFollowTheValueOverTheDrawnSpan) {
    auto track = texture("Track", 264, 22, Color(90, 90, 90));
    auto fill = texture("Fill", 252, 18, Color(0, 255, 0));
    auto knob = texture("Knob", 15, 22, Color(255, 0, 0));
    auto* slider = screen->add(std::make_unique<CustomSlider>(nullptr, 0, track.get(), knob.get(), false));
    slider->setPosition(100, 200);
    slider->setRange(6, 255);
    slider->setFill(fill.get(), 6, 2);
    const struct {
        float value;
        int knobLeft;  // the span is 249: the knob moves that far, the fill grows as far
    } cases[] = {{0.0f, 100}, {0.5f, 224}, {1.0f, 349}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        slider->setValue(c.value);
        drawScreen();
        EXPECT_TRUE(red(window.pixel(c.knobLeft + 1, 210)));
        EXPECT_TRUE(red(window.pixel(c.knobLeft + 13, 210)));
        EXPECT_FALSE(red(window.pixel(c.knobLeft + 16, 210)));
        // At value 0 the knob is at 100, which takes the else branch: with nothing filled, no
        // green shows to the knob's right.
        if (c.knobLeft > 110) EXPECT_TRUE(green(window.pixel(c.knobLeft - 3, 210))) << "fill up to the knob";
        else EXPECT_FALSE(green(window.pixel(c.knobLeft + 20, 210))) << "no fill at 0";
        EXPECT_FALSE(green(window.pixel(c.knobLeft + 20, 201))) << "the fill is 2 below the track's top";
    }
    // Nothing to span: no fill, the knob stays at its offset.
    slider->setRange(10, 10);
    slider->setValue(1.0f);
    drawScreen();
    EXPECT_TRUE(red(window.pixel(101, 210)));
    EXPECT_FALSE(green(window.pixel(200, 210)));
    EXPECT_FALSE(red(window.pixel(349 + 5, 210)));
}

// A 60-pixel list with 20-pixel rows holds three rows at y 300, 320 and 340; each check reads 10
// pixels into its row. x 103 falls on a glyph block and x 250 lies past the text. After
// scrollBy(2), C and D fill rows 0 and 1, and row 2 (y 350) is empty.
TEST_F(ControlsDrawGlTest, AListDrawsItsVisibleRowsAndHighlightsTheSelection) {
    auto list20 = font();
    auto* list = screen->add(std::make_unique<SimpleTextListWidget>(nullptr, 0, list20.get(), 200, 60));  // three rows
    list->setPosition(100, 300);
    list->setHighlight(Color(0, 0, 255, 255));
    for (const char* item : {"A", "B", "C", "D"}) list->add(item);
    list->select(1);
    drawScreen();
    EXPECT_TRUE(white(window.pixel(103, 300 + 10))) << "row 0's text";
    EXPECT_TRUE(blue(window.pixel(250, 320 + 10))) << "row 1 highlighted to the list's width";
    EXPECT_TRUE(white(window.pixel(103, 320 + 10))) << "its text over the highlight";
    EXPECT_TRUE(black(window.pixel(250, 300 + 10)));
    EXPECT_TRUE(white(window.pixel(103, 340 + 10)));
    EXPECT_TRUE(black(window.pixel(103, 360 + 10))) << "the fourth item has no row";
    list->scrollBy(2);
    drawScreen();
    EXPECT_TRUE(white(window.pixel(103, 320 + 10))) << "D in the second row";
    EXPECT_TRUE(black(window.pixel(103, 340 + 10)));
    EXPECT_TRUE(black(window.pixel(250, 320 + 10))) << "B scrolled away with its highlight";
}

// With a line height of 0 neither text nor highlight appears anywhere in the list's 60 rows,
// sampled every 5 pixels.
TEST_F(ControlsDrawGlTest, AListWhoseFontHasNoLineHeightDrawsNothing) {
    auto flat = font(0);
    auto* list = screen->add(std::make_unique<SimpleTextListWidget>(nullptr, 0, flat.get(), 200, 60));
    list->setBounds(100, 300, 200, 60);
    list->setHighlight(Color(0, 0, 255, 255));
    list->add("A");
    list->select(0);
    drawScreen();
    for (int y = 300; y < 360; y += 5) {
        EXPECT_TRUE(black(window.pixel(103, y))) << y;
        EXPECT_TRUE(black(window.pixel(250, y))) << y;
    }
}

// The text offset is 10,5 and glyphs advance 10. A covers x 110..119 and B covers 120..129, so the
// cursor starts at 130 and is 2 pixels wide (130 and 131). A press inside the bounds gives focus.
// After six 100 ms frames the cursor is off.
TEST_F(ControlsDrawGlTest, TheInputShowsItsTextAndABlinkingCursorOnceFocused) {
    auto text = font();
    auto* input = screen->add(std::make_unique<TextInputWidget>(nullptr, 0, text.get(), 15, "AB", false));
    input->setBounds(100, 500, 200, 30);
    input->setBackgroundColour(Color(0, 0, 120));
    input->setTextColour(Color::white());
    input->setTextOffset(10, 5);
    input->setCursor(std::make_unique<BlinkingVertCursor>(2, 500, Color(0, 255, 0)));
    drawScreen();
    // (295,502) lies right of the text and above the glyphs, so only the background's blue of 120
    // shows there.
    EXPECT_EQ(window.pixel(295, 502).b, 120) << "background";
    EXPECT_TRUE(white(window.pixel(113, 515))) << "A at the text offset";
    EXPECT_TRUE(white(window.pixel(123, 515)));
    // The cursor stands after "AB": 10 + 20 from the box's edge.
    EXPECT_FALSE(green(window.pixel(130, 515))) << "no cursor before focus";
    MouseEvent press;
    press.type = MouseEvent::MOUSE_BUTTON_DOWN;
    press.x = 150;
    press.y = 510;
    press.buttons = MouseEvent::BUTTON_LEFT;
    input->onMouseDown(&press);
    drawScreen();
    EXPECT_TRUE(green(window.pixel(130, 515)));
    EXPECT_TRUE(green(window.pixel(131, 506)));
    EXPECT_FALSE(green(window.pixel(132, 515))) << "two pixels wide";
    for (int i = 0; i < 6; ++i) app.frame(100);
    drawScreen();
    EXPECT_FALSE(green(window.pixel(130, 515))) << "blinked off";
}

}  // namespace
