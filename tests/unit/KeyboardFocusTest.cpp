/*
 * Tests the keyboard side of the widget manager: the reading order that Tab and the arrows walk,
 * Return clicking the focused widget, Escape clicking the back widget or a modal widget's way out,
 * and widgets that keep arrows. It also tests KeyboardPointer, which turns arrows and Space into
 * mouse events, and how the application routes keys through it. Widgets and a screen write what
 * they receive into a shared journal of strings, and each test compares that journal with the
 * expected sequence.
 */
#include "engine/InputEvents.h"
#include "engine/KeyboardPointer.h"
#include "gui/ScreenBase.h"
#include "gui/Widget.h"
#include "gui/WidgetManager.h"
#include "platform/KeyMap.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A widget the keyboard reaches that writes its presses into a journal.
class KeyWidget : public Widget {
public:
    // A modal widget refuses focus itself but holds it. In these tests, only widgets added after
    // it are walked, and Escape goes to its escape widget.
    KeyWidget(std::string name, std::vector<std::string>& journal, WidgetRect rect, bool modal = false)
        : Widget(rect), name_(std::move(name)), journal_(journal), modal_(modal) {}

    bool acceptsFocus() const override { return !modal_; }
    bool holdsFocus() const override { return modal_; }
    Widget* escapeWidget() const override { return escape_; }
    // Returning true marks the key as used, so the manager does not move the ring; Tab is never
    // kept here.
    bool onFocusKey(int key) override {
        if (!keepsArrows_ || (key != KeyMap::KEY_LEFT && key != KeyMap::KEY_RIGHT)) return false;
        journal_.push_back(name_ + ":arrow");
        return true;
    }
    // The coordinates are logged so a keyboard click can be checked to land in the widget's
    // middle.
    void onMouseDown(MouseEvent* event) override {
        journal_.push_back(name_ + ":down@" + std::to_string(event->x) + "," + std::to_string(event->y));
    }
    void onMouseUp(MouseEvent*) override { journal_.push_back(name_ + ":up"); }

    void setEscape(Widget* escape) { escape_ = escape; }
    void keepArrows() { keepsArrows_ = true; }

private:
    std::string name_;
    // This refers to the fixture's vector, which must outlive the widget.
    std::vector<std::string>& journal_;
    bool modal_;
    Widget* escape_ = nullptr;
    bool keepsArrows_ = false;
};

// Logs only once journal is set, so events sent before a test attaches it are not recorded.
class HolderScreen : public ScreenBase {
public:
    HolderScreen() : ScreenBase("holder") {}
    void registerResources() override {}
    void createContent() override {}
    void onMouseDown(MouseEvent* event) override {
        if (journal) journal->push_back("screen:down@" + std::to_string(event->x) + "," + std::to_string(event->y));
    }
    void onMouseMove(MouseEvent* event) override {
        if (journal) journal->push_back("screen:move@" + std::to_string(event->x) + "," + std::to_string(event->y));
    }
    void onMouseUp(MouseEvent*) override {
        if (journal) journal->push_back("screen:up");
    }
    void onKeyEvent(KeyEvent* event) override {
        if (journal) journal->push_back("screen:key" + std::to_string(event->key));
        // Passes the key on so the base screen's own key handling still runs.
        ScreenBase::onKeyEvent(event);
    }
    std::vector<std::string>* journal = nullptr;
};

KeyEvent keyEvent(int key, int type = KeyEvent::KEY_PRESSED) {
    KeyEvent event;
    event.key = key;
    event.type = type;
    return event;
}

class KeyboardFocusTest : public ::testing::Test {
protected:
    KeyboardFocusTest() {
        // Parks the pointer off the screen so no widget starts under it.
        app.setMousePosition({-100, -100});
        screen.show(&app);
    }

    KeyWidget* make(const std::string& name, WidgetRect rect, bool modal = false) {
        return screen.add(std::make_unique<KeyWidget>(name, journal, rect, modal));
    }
    // Sends the key straight to the widget manager, past the application and the screen.
    void press(int key, int modifiers = 0) {
        KeyEvent event = keyEvent(key);
        event.modifiers = modifiers;
        manager().onKeyEvent(&event);
    }
    WidgetManager& manager() { return *screen.widgetManager(); }

    // Members are destroyed in reverse order, so the screen and its widgets go before the journal
    // that they write to.
    TestApp app;
    std::vector<std::string> journal;
    HolderScreen screen;
};

struct OrderCase {
    const char* what;
    std::vector<WidgetRect> rects;
    std::vector<std::size_t> order;
};

TEST(ReadingOrder, RowsTopToBottomEachLeftToRight) {
    // The cases agree with this rule: sort by vertical middle, let a row run to the bottom of its
    // first widget, then sort each row by x. In the last row case, the first widget spans 100 to
    // 120 and the second's middle is 131, so it opens a new row.
    const OrderCase cases[] = {
        {"nothing", {}, {}},
        {"a bar of buttons added right to left",
         {{820, 738, 0, 204, 30}, {410, 738, 0, 204, 30}, {0, 738, 0, 204, 30}},
         {2, 1, 0}},
        {"a column added bottom up", {{10, 300, 0, 50, 20}, {10, 200, 0, 50, 20}, {10, 100, 0, 50, 20}}, {2, 1, 0}},
        {"a box a little lower than its row's button stays in the row",
         {{300, 209, 0, 22, 22}, {87, 200, 0, 138, 32}, {87, 353, 0, 138, 32}},
         {1, 0, 2}},
        {"rows go by middles: a short widget above a tall one's middle is a row before it",
         {{400, 110, 0, 30, 20}, {0, 100, 0, 100, 100}, {400, 160, 0, 30, 20}},
         {0, 1, 2}},
        {"a short widget within a tall first one's height joins its row",
         {{400, 160, 0, 30, 20}, {0, 100, 0, 100, 100}, {200, 120, 0, 30, 80}},
         {1, 2, 0}},
        {"a widget whose middle is below the first's bottom opens a new row",
         {{500, 100, 0, 50, 20}, {0, 121, 0, 50, 20}},
         {0, 1}},
        {"a widget of no height", {{50, 10, 0, 10, 0}, {0, 10, 0, 10, 0}}, {1, 0}},
    };
    for (const OrderCase& c : cases) EXPECT_EQ(WidgetManager::readingOrder(c.rects), c.order) << c.what;
}

TEST_F(KeyboardFocusTest, TabWalksEnabledShownWidgetsInReadingOrderAndWraps) {
    KeyWidget* ok = make("ok", {100, 400, 0, 80, 30});
    KeyWidget* hidden = make("hidden", {100, 10, 0, 80, 30});
    KeyWidget* off = make("off", {100, 20, 0, 80, 30});
    KeyWidget* top = make("top", {300, 50, 0, 80, 30});
    hidden->setVisible(false);
    off->setEnabled(false);
    // The hidden and the disabled widgets are left out, and top (y 50) comes before ok (y 400).
    EXPECT_EQ(manager().focusOrder(), (std::vector<Widget*>{top, ok}));
    EXPECT_EQ(manager().focused(), nullptr) << "no ring before the keyboard is used";
    // Tab, Down and Right step forwards, while Up and Left step backwards; both directions wrap at
    // the ends.
    const std::pair<int, Widget*> steps[] = {
        {KeyMap::KEY_TAB, top},  {KeyMap::KEY_TAB, ok},  {KeyMap::KEY_TAB, top},   {KeyMap::KEY_UP, ok},
        {KeyMap::KEY_LEFT, top}, {KeyMap::KEY_DOWN, ok}, {KeyMap::KEY_RIGHT, top},
    };
    for (const auto& [key, expected] : steps) {
        press(key);
        EXPECT_EQ(manager().focused(), expected) << "after key " << key;
    }
    EXPECT_TRUE(journal.empty()) << "walking clicks nothing";
}

struct WalkStep {
    int key;
    int modifiers;
    std::size_t expected;  // position in reading order
};

TEST_F(KeyboardFocusTest, ShiftTabWalksBackwardsAndOtherModifiersLeaveTabForwards) {
    const std::vector<Widget*> widgets = {make("first", {100, 100, 0, 80, 30}), make("second", {100, 200, 0, 80, 30}),
                                          make("third", {100, 300, 0, 80, 30})};
    // The walk starts unfocused, so the first Shift+Tab lands on the last widget.
    const WalkStep steps[] = {
        {KeyMap::KEY_TAB, KeyMap::MOD_SHIFT, 2},  // the first backward step starts at the end
        {KeyMap::KEY_TAB, 0x1, 1},                // left Shift alone
        {KeyMap::KEY_TAB, 0x2, 0},                // right Shift alone
        {KeyMap::KEY_TAB, KeyMap::MOD_SHIFT, 2},  // and wraps
        {KeyMap::KEY_TAB, 0, 0},
        {KeyMap::KEY_TAB, 0x40, 1},  // Ctrl+Tab is still forwards
        {KeyMap::KEY_TAB, KeyMap::MOD_ALT, 2},
        {KeyMap::KEY_DOWN, KeyMap::MOD_SHIFT, 0},  // Shift turns no arrow round
        {KeyMap::KEY_UP, KeyMap::MOD_SHIFT, 2},
    };
    for (const WalkStep& step : steps) {
        press(step.key, step.modifiers);
        EXPECT_EQ(manager().focused(), widgets[step.expected])
            << "key " << step.key << " with modifiers " << step.modifiers;
    }
    EXPECT_TRUE(journal.empty()) << "walking clicks nothing";
}

// Before the ring is shown, the first Return only shows it on the first widget. Later, b is
// clicked at its middle: 300 + 80/2 = 340 and 100 + 40/2 = 120.
TEST_F(KeyboardFocusTest, ReturnClicksTheFocusedWidgetInItsMiddleAndTheFirstOnlyShowsTheRing) {
    make("a", {100, 100, 0, 80, 40});
    make("b", {300, 100, 0, 80, 40});
    press(KeyMap::KEY_RETURN);
    EXPECT_TRUE(journal.empty());
    ASSERT_NE(manager().focused(), nullptr);
    press(KeyMap::KEY_TAB);
    press(KeyMap::KEY_RETURN);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:down@340,120", "b:up"}));
}

TEST_F(KeyboardFocusTest, AMousePressTakesTheRingAwayUntilTheKeyboardIsUsedAgain) {
    make("a", {100, 100, 0, 80, 40});
    press(KeyMap::KEY_TAB);
    ASSERT_NE(manager().focused(), nullptr);
    MouseEvent click;
    click.type = MouseEvent::MOUSE_BUTTON_DOWN;
    click.buttons = MouseEvent::BUTTON_LEFT;
    click.x = 600;
    click.y = 600;
    // The press at (600, 600) lands on no widget, yet it still clears the ring.
    manager().onMouseEvent(&click);
    EXPECT_EQ(manager().focused(), nullptr);
    journal.clear();
    press(KeyMap::KEY_RETURN);
    EXPECT_TRUE(journal.empty()) << "Return with no ring shows it first";
    EXPECT_NE(manager().focused(), nullptr);
}

TEST_F(KeyboardFocusTest, AModalWidgetHidesWhatLiesUnderItAndEscapeTakesItsWayOut) {
    KeyWidget* back = make("back", {10, 700, 0, 80, 30});
    manager().setBackWidget(back);
    // The back widget is clicked at its middle: 10 + 80/2 = 50 and 700 + 30/2 = 715.
    press(KeyMap::KEY_ESCAPE);
    EXPECT_EQ(journal, (std::vector<std::string>{"back:down@50,715", "back:up"}));
    journal.clear();

    KeyWidget* dialog = make("dialog", {0, 0, 0, 1024, 768}, true);
    KeyWidget* yes = make("yes", {300, 500, 0, 100, 40});
    KeyWidget* no = make("no", {600, 500, 0, 100, 40});
    // Under the modal dialog, the back widget and the dialog itself drop out of the order.
    EXPECT_EQ(manager().focusOrder(), (std::vector<Widget*>{yes, no}));
    press(KeyMap::KEY_ESCAPE);
    EXPECT_TRUE(journal.empty()) << "a dialog without its buttons yet takes Escape and does nothing";
    dialog->setEscape(no);
    press(KeyMap::KEY_ESCAPE);
    EXPECT_EQ(journal, (std::vector<std::string>{"no:down@650,520", "no:up"}));
    journal.clear();

    // The dialog goes: the screen's own widgets and back widget return.
    screen.removeWidget(yes);
    screen.removeWidget(no);
    screen.removeWidget(dialog);
    // The test expects the order to come back only after a frame has run since the removals.
    screen.update(16);  // the frame after the removals takes keys again
    EXPECT_EQ(manager().focusOrder(), (std::vector<Widget*>{back}));
    press(KeyMap::KEY_ESCAPE);
    EXPECT_EQ(journal, (std::vector<std::string>{"back:down@50,715", "back:up"}));
}

// Right and Left stay with the slider, Down moves on, and two Tabs from after wrap through the
// slider and back.
TEST_F(KeyboardFocusTest, AFocusedWidgetMayKeepArrowsButNeverTab) {
    KeyWidget* slider = make("slider", {100, 100, 0, 200, 20});
    KeyWidget* after = make("after", {100, 200, 0, 80, 30});
    slider->keepArrows();
    press(KeyMap::KEY_TAB);
    ASSERT_EQ(manager().focused(), slider);
    press(KeyMap::KEY_RIGHT);
    press(KeyMap::KEY_LEFT);
    EXPECT_EQ(manager().focused(), slider);
    EXPECT_EQ(journal, (std::vector<std::string>{"slider:arrow", "slider:arrow"}));
    press(KeyMap::KEY_DOWN);
    EXPECT_EQ(manager().focused(), after) << "an arrow it does not keep moves on";
    press(KeyMap::KEY_TAB);
    press(KeyMap::KEY_TAB);
    EXPECT_EQ(manager().focused(), after);
}

TEST_F(KeyboardFocusTest, WithoutTheWalkOnlyAModalWidgetsButtonsAreWalked) {
    KeyWidget* button = make("button", {100, 100, 0, 80, 30});
    // With the walk off, Tab moves nothing unless a modal widget is shown, but setFocus still
    // places the ring.
    manager().setFocusWalk(false);
    press(KeyMap::KEY_TAB);
    EXPECT_EQ(manager().focused(), nullptr);
    make("dialog", {0, 0, 0, 1024, 768}, true);
    KeyWidget* ok = make("ok", {500, 500, 0, 80, 30});
    press(KeyMap::KEY_TAB);
    EXPECT_EQ(manager().focused(), ok);
    manager().setFocus(button);
    EXPECT_EQ(manager().focused(), button) << "the screen may still put the ring where it walks itself";
}

// After removal, neither Return nor Escape may click the widget.
TEST_F(KeyboardFocusTest, ARemovedWidgetIsNeitherFocusedNorTheBackWidgetAnyMore) {
    KeyWidget* only = make("only", {100, 100, 0, 80, 30});
    manager().setBackWidget(only);
    press(KeyMap::KEY_TAB);
    screen.removeWidget(only);
    EXPECT_EQ(manager().focused(), nullptr);
    press(KeyMap::KEY_RETURN);
    press(KeyMap::KEY_ESCAPE);
    EXPECT_TRUE(journal.empty());
}

// taken is what translate returns, and made holds the mouse events it is expected to append, in
// order.
struct PointerCase {
    const char* what;
    int key;
    int type;
    int x, y;
    bool taken;
    std::vector<MouseEvent> made;
};

MouseEvent made(int type, int x, int y, int buttons) {
    MouseEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.buttons = buttons;
    return event;
}

// Moves are clamped to 0 through width - 1 and height - 1: down from 760 stops at 767, and a
// pointer at (-100, -100) is pulled to (0, 0). An arrow's release is taken but makes nothing, and
// other keys are not taken.
TEST(KeyboardPointer, ArrowsStepWithinTheLayoutAndOtherKeysAreLeftAlone) {
    constexpr int S = KeyboardPointer::STEP;
    constexpr int MOVE = MouseEvent::MOUSE_MOVE;
    const PointerCase cases[] = {
        {"left", KeyMap::KEY_LEFT, KeyEvent::KEY_PRESSED, 500, 300, true, {made(MOVE, 500 - S, 300, 0)}},
        {"right", KeyMap::KEY_RIGHT, KeyEvent::KEY_PRESSED, 500, 300, true, {made(MOVE, 500 + S, 300, 0)}},
        {"up", KeyMap::KEY_UP, KeyEvent::KEY_PRESSED, 500, 300, true, {made(MOVE, 500, 300 - S, 0)}},
        {"down", KeyMap::KEY_DOWN, KeyEvent::KEY_PRESSED, 500, 300, true, {made(MOVE, 500, 300 + S, 0)}},
        {"left at the edge", KeyMap::KEY_LEFT, KeyEvent::KEY_PRESSED, 3, 300, true, {made(MOVE, 0, 300, 0)}},
        {"down at the bottom", KeyMap::KEY_DOWN, KeyEvent::KEY_PRESSED, 10, 760, true, {made(MOVE, 10, 767, 0)}},
        {"right from outside", KeyMap::KEY_RIGHT, KeyEvent::KEY_PRESSED, -100, -100, true, {made(MOVE, 0, 0, 0)}},
        {"an arrow's release", KeyMap::KEY_LEFT, KeyEvent::KEY_RELEASED, 500, 300, true, {}},
        {"Return", KeyMap::KEY_RETURN, KeyEvent::KEY_PRESSED, 500, 300, false, {}},
        {"a letter", 'h', KeyEvent::KEY_PRESSED, 500, 300, false, {}},
    };
    for (const PointerCase& c : cases) {
        KeyboardPointer pointer;
        std::vector<MouseEvent> out;
        EXPECT_EQ(pointer.translate(keyEvent(c.key, c.type), c.x, c.y, 1024, 768, out), c.taken) << c.what;
        ASSERT_EQ(out.size(), c.made.size()) << c.what;
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].type, c.made[i].type) << c.what;
            EXPECT_EQ(out[i].x, c.made[i].x) << c.what;
            EXPECT_EQ(out[i].y, c.made[i].y) << c.what;
            EXPECT_EQ(out[i].buttons, c.made[i].buttons) << c.what;
        }
    }
}

// A Space repeat adds no second press. The arrow while Space is held becomes a move with the left
// button down, and the release carries the position given to it, 56.
TEST(KeyboardPointer, SpaceIsTheLeftButtonOnceHowEverLongItIsHeld) {
    KeyboardPointer pointer;
    std::vector<MouseEvent> out;
    EXPECT_TRUE(pointer.translate(keyEvent(KeyMap::KEY_SPACE), 40, 50, 1024, 768, out));
    EXPECT_TRUE(pointer.translate(keyEvent(KeyMap::KEY_SPACE), 40, 50, 1024, 768, out)) << "a repeat";
    EXPECT_TRUE(pointer.holding());
    EXPECT_TRUE(pointer.translate(keyEvent(KeyMap::KEY_RIGHT), 40, 50, 1024, 768, out)) << "a drag";
    EXPECT_TRUE(pointer.translate(keyEvent(KeyMap::KEY_SPACE, KeyEvent::KEY_RELEASED), 56, 50, 1024, 768, out));
    EXPECT_FALSE(pointer.holding());
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].type, MouseEvent::MOUSE_BUTTON_DOWN);
    EXPECT_EQ(out[0].buttons, MouseEvent::BUTTON_LEFT);
    EXPECT_EQ(out[0].x, 40);
    EXPECT_EQ(out[1].type, MouseEvent::MOUSE_MOVE);
    EXPECT_EQ(out[1].buttons, MouseEvent::BUTTON_LEFT);
    EXPECT_EQ(out[2].type, MouseEvent::MOUSE_BUTTON_UP);
    EXPECT_EQ(out[2].x, 56);
}

TEST(KeyboardPointer, TheApplicationMovesAndClicksForTheTopScreenThatAsksAndOnlyThen) {
    TestApp app;
    app.setMousePosition({200, 200});
    std::vector<std::string> journal;
    auto* screen = app.show(std::make_unique<HolderScreen>());
    // The journal is attached after a frame, so what showing the screen produces stays out of it.
    app.frame(16);
    screen->journal = &journal;
    KeyEvent right = keyEvent(KeyMap::KEY_RIGHT);
    app.key(&right);
    EXPECT_EQ(journal, (std::vector<std::string>{"screen:key" + std::to_string(KeyMap::KEY_RIGHT)}));
    journal.clear();

    // While the pointer is on, the keys reach the screen only as mouse events: no screen:key
    // entries appear, and the application's mouse position follows the move.
    screen->setKeyboardPointer(true);
    app.key(&right);
    KeyEvent space = keyEvent(KeyMap::KEY_SPACE);
    app.key(&space);
    screen->setKeyboardPointer(false);
    KeyEvent released = keyEvent(KeyMap::KEY_SPACE, KeyEvent::KEY_RELEASED);
    app.key(&released);
    const int x = 200 + KeyboardPointer::STEP;
    EXPECT_EQ(journal, (std::vector<std::string>{"screen:move@" + std::to_string(x) + ",200",
                                                 "screen:down@" + std::to_string(x) + ",200", "screen:up"}))
        << "the release of a held Space still lifts the button";
    EXPECT_EQ(app.getMousePosition().x, x);
}

}  // namespace
