/*
 * Tests a text input widget on a test screen: the fixture builds it with a logging listener, a
 * font parsed from test XML and a counting typing sound, then drives it with simulated clicks and
 * key events. Each test checks the resulting text, cursor position, change reports and sound
 * counts. Keys change nothing until the input is focused, either by a click inside its bounds or
 * by takeFocus. Tests that build several inputs in a loop remove each one and run a frame before
 * making the next.
 */
#include "gui/BlinkingVertCursor.h"
#include "gui/TextInputListener.h"
#include "gui/TextInputWidget.h"
#include "media/AngelFont.h"
#include "media/FontData.h"
#include "platform/KeyMap.h"
#include "support/TestFont.h"
#include "unit/GuiTestScreen.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Records every change report in order, so a test can compare the exact sequence of texts and the
// id each one carried.
struct TextLog : TextInputListener {
    void onTextChanged(const std::string& text, int inputId) override {
        texts.push_back(text);
        ids.push_back(inputId);
        // getLastText is read inside the callback, so a test can check that the listener already
        // holds the new text while the report is being delivered.
        lastSeenByCallback = getLastText();
    }
    std::vector<std::string> texts;
    std::vector<int> ids;
    std::string lastSeenByCallback;
};

// Remembers being deleted, to show who owns it.
class WatchedCursor : public TextInputCursor {
public:
    // Keeps a reference to the caller's flag, so the flag must outlive the cursor.
    explicit WatchedCursor(bool& deleted) : deleted_(deleted) {}
    ~WatchedCursor() override { deleted_ = true; }

private:
    bool& deleted_;
};

// A parse failure is reported through EXPECT_TRUE but does not stop the test; the data is returned
// as it is.
FontData testFont() {
    FontData data;
    EXPECT_TRUE(data.parse(TestFont::xml("p.png"), "input.fnt"));
    return data;
}

// Presses by default, and unicode and character both get the same byte, so the default 0 means a
// key that types nothing.
KeyEvent key(int symbol, unsigned char character = 0, int type = KeyEvent::KEY_PRESSED) {
    KeyEvent event;
    event.key = symbol;
    event.type = type;
    event.unicode = character;
    event.character = character;
    return event;
}

class TextInputTest : public ::testing::Test {
protected:
    // Each test starts from a freshly shown screen; the returned pointer is kept to add and remove
    // widgets.
    void SetUp() override { screen = app.show(std::make_unique<GuiTestScreen>()); }
    // 370 x 30 at (200, 300), as the name entry places its input.
    TextInputWidget* makeInput(const std::string& text, bool clearOnFocus, unsigned maxLength = 15) {
        // The input always reports with id 5, which the tests check in log.ids; maxLength defaults
        // to 15 characters.
        auto* input = screen->add(std::make_unique<TextInputWidget>(&log, 5, &font, maxLength, text, clearOnFocus));
        input->setBounds(200, 300, 370, 30);
        input->setTypeSound(&sound);
        return input;
    }
    void clickOn(int x, int y) { click(app, x, y); }
    void type(TextInputWidget* input, const std::string& text) {
        for (const char c : text) {
            // The cast to unsigned char keeps bytes above 127 positive, so 0xE9 arrives as 233
            // rather than a negative code.
            KeyEvent press = key(static_cast<unsigned char>(c), static_cast<unsigned char>(c));
            input->onKey(&press);
        }
    }
    void press(TextInputWidget* input, int symbol) {
        KeyEvent event = key(symbol);
        input->onKey(&event);
    }

    TestApp app;
    GuiTestScreen* screen = nullptr;
    TextLog log;
    CountingSound sound;
    AngelFont font{testFont()};
};

// Typing before focus changes nothing and plays no sound. A click at x 700 lies outside 200..570,
// but one at x 250 focuses the input with the cursor after the existing "Ann". Only the single
// typed key produces a report.
TEST_F(TextInputTest, KeysWaitForAPressOnTheInput) {
    TextInputWidget* input = makeInput("Ann", false);
    type(input, "xy");
    EXPECT_EQ(input->text(), "Ann");
    EXPECT_FALSE(input->isFocused());
    EXPECT_EQ(sound.plays, 0);
    clickOn(700, 310);  // beside it
    EXPECT_FALSE(input->isFocused());
    clickOn(250, 310);
    EXPECT_TRUE(input->isFocused());
    EXPECT_EQ(input->cursorPos(), 3);
    type(input, "e");
    EXPECT_EQ(input->text(), "Anne");
    EXPECT_EQ(log.texts, (std::vector<std::string>{"Anne"}));
    EXPECT_EQ(log.ids, (std::vector<int>{5}));
    EXPECT_EQ(log.getLastText(), "Anne");
    EXPECT_EQ(log.lastSeenByCallback, "Anne");
}

// With clearOnFocus the cursor starts after the 9-character prompt. The first click empties it,
// and a later click keeps "Bo" and its cursor at 2. Each typed key reports once.
TEST_F(TextInputTest, ThePromptIsEmptiedByTheFirstPressOnly) {
    TextInputWidget* input = makeInput("Your name", true);
    EXPECT_EQ(input->cursorPos(), 9);
    clickOn(250, 310);
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(input->cursorPos(), 0);
    type(input, "Bo");
    clickOn(260, 310);
    EXPECT_EQ(input->text(), "Bo");
    EXPECT_EQ(input->cursorPos(), 2);
    EXPECT_EQ(log.texts, (std::vector<std::string>{"B", "Bo"}));
}

// The limit is 15, so the sixteenth key is dropped. It still plays the typing sound (16 plays) but
// produces no report (15 reports).
TEST_F(TextInputTest, TheCharacterPastTheLimitIsDroppedButStillSounds) {
    TextInputWidget* input = makeInput("", false);
    clickOn(250, 310);
    type(input, "abcdefghijklmnop");  // sixteen
    EXPECT_EQ(input->text(), "abcdefghijklmno");
    EXPECT_EQ(sound.plays, 16);
    EXPECT_EQ(log.texts.size(), 15u);
}

// Each case types "abcd" and clears the log, so changes counts only the reports caused by its own
// keys. For example, two lefts put the cursor at 2, and 'X' is inserted there, giving "abXcd" with
// the cursor at 3 and one report. The cases also show up acting like home and down like end.
TEST_F(TextInputTest, EditingKeysMoveAndEraseAtTheCursor) {
    const struct {
        const char* name;
        std::vector<int> keys;  // after typing "abcd"
        const char* text;
        int cursor;
        int changes;  // reports after the typing
    } cases[] = {
        {"left twice, then typing inserts there", {KeyMap::KEY_LEFT, KeyMap::KEY_LEFT, 'X'}, "abXcd", 3, 1},
        {"left stops at the start", {KeyMap::KEY_HOME, KeyMap::KEY_LEFT}, "abcd", 0, 0},
        {"right stops at the end", {KeyMap::KEY_RIGHT}, "abcd", 4, 0},
        {"backspace erases before the cursor", {KeyMap::KEY_LEFT, KeyMap::KEY_BACKSPACE}, "abd", 2, 1},
        {"backspace at the start erases nothing", {KeyMap::KEY_UP, KeyMap::KEY_BACKSPACE}, "abcd", 0, 0},
        {"delete erases under the cursor", {KeyMap::KEY_HOME, KeyMap::KEY_DELETE}, "bcd", 0, 1},
        {"delete at the end erases nothing", {KeyMap::KEY_DELETE}, "abcd", 4, 0},
        {"home and end", {KeyMap::KEY_HOME, 'X', KeyMap::KEY_END, 'Y'}, "XabcdY", 6, 2},
        {"up and down", {KeyMap::KEY_UP, 'X', KeyMap::KEY_DOWN, 'Y'}, "XabcdY", 6, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextInputWidget* input = makeInput("", false);
        clickOn(250, 310);
        type(input, "abcd");
        log.texts.clear();
        for (int k : c.keys) {
            // Codes under 256 are sent as characters with the same byte; higher KeyMap codes are
            // sent with no character.
            KeyEvent event = k < 256 ? key(k, static_cast<unsigned char>(k)) : key(k);
            input->onKey(&event);
        }
        EXPECT_EQ(input->text(), c.text);
        EXPECT_EQ(input->cursorPos(), c.cursor);
        EXPECT_EQ(static_cast<int>(log.texts.size()), c.changes);
        if (!log.texts.empty()) {
            EXPECT_EQ(log.texts.back(), c.text);
        }
        // Every case places its input at the same spot, so the old one is removed before the next
        // click.
        screen->removeWidget(input);
        app.frame(16);  // the manager takes no input until the next update after a removal
    }
}

// Key releases and return, escape, tab and shift leave "ab" as it is. A digit-only filter lets the
// 7 and 8 of "x7y8" through; clearing it accepts any byte from 32 up, including the space and
// 0xE9.
TEST_F(TextInputTest, ReleasesControlKeysAndFilteredCharactersAddNothing) {
    TextInputWidget* input = makeInput("ab", false);
    clickOn(250, 310);
    KeyEvent released = key('c', 'c', KeyEvent::KEY_RELEASED);
    input->onKey(&released);
    for (int control : {KeyMap::KEY_RETURN, KeyMap::KEY_ESCAPE, KeyMap::KEY_TAB, KeyMap::KEY_LSHIFT}) {
        // Control codes below 256 carry their own byte as the character, so the widget itself must
        // ignore them.
        KeyEvent event = key(control, control < 256 ? static_cast<unsigned char>(control) : 0);
        input->onKey(&event);
    }
    EXPECT_EQ(input->text(), "ab");
    input->setCharFilter([](unsigned char c) { return c >= '0' && c <= '9'; });
    type(input, "x7y8");
    EXPECT_EQ(input->text(), "ab78");
    input->setCharFilter(nullptr);  // back to every byte from 32 up
    type(input, " \xE9");
    EXPECT_EQ(input->text(), "ab78 \xE9");
}

// What the font cannot draw is refused aloud instead of kept (or dropped) in
// silence: the text is always what shows.
TEST_F(TextInputTest, ACharacterTheFontCannotShowIsRefusedWithTheRefusalSound) {
    // Each case sets symbol, unicode and character separately, because code points above one byte
    // arrive with character 0. The filter accepts a byte only if it is at least 32 and the font
    // can draw it. A refused key plays only the refusal sound. Shift types nothing and is not
    // refused, yet the typing sound still plays once.
    CountingSound refusal;
    const struct {
        const char* name;
        int symbol;
        int unicode;
        unsigned char character;
        const char* text;
        int typed, refused;
    } cases[] = {
        {"a letter of the font", 'e', 'e', 'e', "abe", 1, 0},
        {"a Latin-1 letter the font lacks", 0, 0xE9, 0xE9, "ab", 0, 1},
        {"a Japanese letter", 0, 0x3042, 0, "ab", 0, 1},
        {"an emoji", 0, 0x1F600, 0, "ab", 0, 1},
        {"a control character", 0, 0x7F, 0x7F, "ab", 0, 1},
        // A key that types nothing (shift) is no refusal.
        {"a key without a character", KeyMap::KEY_LSHIFT, 0, 0, "ab", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextInputWidget* input = makeInput("ab", false);
        input->setCharFilter([this](unsigned char byte) { return byte >= 32 && font.canShow(byte); });
        input->setRefusalSound(&refusal);
        clickOn(250, 310);
        // Both counters are reset after the focusing click, so only the tested key is counted.
        sound.plays = refusal.plays = 0;
        KeyEvent event = key(c.symbol);
        event.unicode = c.unicode;
        event.character = c.character;
        input->onKey(&event);
        EXPECT_EQ(input->text(), c.text);
        EXPECT_EQ(sound.plays, c.typed);
        EXPECT_EQ(refusal.plays, c.refused);
        screen->removeWidget(input);
        app.frame(16);
    }
    // A font that did not load refuses nothing: it knows no glyphs at all.
    EXPECT_TRUE(AngelFont(FontData()).canShow(0xE9));
    // The test font has no glyph for 0xE9 but has one for 'A', which is why the Latin-1 case above
    // is refused.
    EXPECT_FALSE(font.canShow(0xE9));
    EXPECT_TRUE(font.canShow('A'));
}

// A screen may focus its input itself: keys go in at once, the prompt stays
// until the first key clears it, and a press still works.
TEST_F(TextInputTest, AnInputGivenTheFocusTakesKeysAtOnce) {
    // After takeFocus the prompt stays until the first key. That key clears it and is then
    // inserted, giving "B". The later click does not clear "Bo", because the prompt was already
    // consumed.
    TextInputWidget* input = makeInput("Your name", true);
    input->takeFocus();
    EXPECT_TRUE(input->isFocused());
    EXPECT_EQ(input->text(), "Your name");
    type(input, "Bo");
    EXPECT_EQ(input->text(), "Bo");
    clickOn(250, 310);
    type(input, "b");
    EXPECT_EQ(input->text(), "Bob");
    EXPECT_EQ(log.texts, (std::vector<std::string>{"B", "Bo", "Bob"}));
}

// With text offset (10, 5) and an advance of 10, the cursor after "abc" starts at 10 + 3*10 = 40.
// Two lefts put it at position 1, so x = 20, and home puts it at 10. Its height is the font's line
// height.
TEST_F(TextInputTest, TheCursorCoversTheCharacterItStandsBefore) {
    TextInputWidget* input = makeInput("abc", false);
    input->setTextOffset(10, 5);
    input->setCursor(std::make_unique<BlinkingVertCursor>(2, 500, Color(200, 200, 200, 200)));
    clickOn(250, 310);
    // The test font advances 10 per character; a "w" is 10 wide.
    EXPECT_EQ(input->cursor()->rect(), (WidgetRect{40, 5, 0, 10, TestFont::LINE_HEIGHT}));
    press(input, KeyMap::KEY_LEFT);
    press(input, KeyMap::KEY_LEFT);
    EXPECT_EQ(input->cursor()->rect(), (WidgetRect{20, 5, 0, 10, TestFont::LINE_HEIGHT}));
    press(input, KeyMap::KEY_HOME);
    EXPECT_EQ(input->cursor()->rect().x, 10);
}

// An unfocused cursor stays shown for 1000 ms of frames. Once focused, it is still shown at 500
// ms, hidden at 600, shown again at 1200 and hidden at 1800. A key that moves it shows it at once.
TEST_F(TextInputTest, TheCursorBlinksOnlyWhileFocusedAndShowsAgainWhenItMoves) {
    TextInputWidget* input = makeInput("abc", false);
    input->setCursor(std::make_unique<BlinkingVertCursor>(2, 500, Color::white()));
    auto* cursor = static_cast<BlinkingVertCursor*>(input->cursor());
    for (int i = 0; i < 10; ++i) app.frame(100);
    EXPECT_TRUE(cursor->isShown());  // not focused: still
    clickOn(250, 310);
    for (int i = 0; i < 5; ++i) app.frame(100);
    EXPECT_TRUE(cursor->isShown());  // 500 is not past the blink time
    app.frame(100);
    EXPECT_FALSE(cursor->isShown());
    for (int i = 0; i < 6; ++i) app.frame(100);
    EXPECT_TRUE(cursor->isShown());
    for (int i = 0; i < 6; ++i) app.frame(100);
    ASSERT_FALSE(cursor->isShown());
    press(input, KeyMap::KEY_LEFT);
    EXPECT_TRUE(cursor->isShown());
}

// setCursor takes ownership: replacing a cursor deletes the old one, and the widget's destructor
// deletes the current one. The input here lives on the stack, with no screen involved.
TEST_F(TextInputTest, TheInputOwnsItsCursor) {
    bool firstDeleted = false, secondDeleted = false;
    {
        TextInputWidget input(&log, 1, &font, 15, "", false);
        input.setCursor(std::make_unique<WatchedCursor>(firstDeleted));
        EXPECT_FALSE(firstDeleted);
        input.setCursor(std::make_unique<WatchedCursor>(secondDeleted));
        EXPECT_TRUE(firstDeleted);
        EXPECT_FALSE(secondDeleted);
    }
    EXPECT_TRUE(secondDeleted);
}

}  // namespace
