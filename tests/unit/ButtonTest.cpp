/*
 * Tests an image button on a test screen, driven by synthetic mouse events sent through the app to
 * the widget manager. The listener records each event as id * 10 + event, so a whole sequence of
 * enter, down, up and leave compares as one vector. Timed frames drive the button's appear delay
 * and fade-in and its hover picture's fade.
 */
#include "gui/SimpleButtonListener.h"
#include "gui/SimpleImageButton.h"
#include "gui/WidgetManager.h"
#include "unit/GuiTestScreen.h"

#include <gtest/gtest.h>

namespace {

// Button 7 yields codes 70 to 73, named below.
struct EventLog : SimpleButtonListener {
    void onButtonEvent(int id, int event) override { events.push_back(id * 10 + event); }
    std::vector<int> events;
};

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override { screen = app.show(std::make_unique<GuiTestScreen>()); }
    // An 80 x 40 button at (100, 100), id 7: (120, 120) is inside and (500, 500) outside.
    SimpleImageButton* addButton(int delayMs = 0) {
        auto* button = screen->add(
            std::make_unique<SimpleImageButton>(&log, 100, 100, 80, 40, &normal, &hover, nullptr, 7, delayMs));
        return button;
    }
    // The app's pointer position is set before dispatch so it agrees with the event.
    void send(int type, int x, int y, int buttons = MouseEvent::BUTTON_LEFT) {
        app.setMousePosition({x, y});
        MouseEvent event = mouseEvent(type, x, y, buttons);
        app.mouse(&event);
    }

    TestApp app;
    GuiTestScreen* screen = nullptr;
    EventLog log;
    SizedTexture normal{80, 40}, hover{80, 40};
};

// The codes button 7's events 0 to 3 produce through the log's id * 10 + event.
constexpr int DOWN = 70, UP = 71, ENTER = 72, LEAVE = 73;

TEST_F(ButtonTest, EnterDownUpLeaveThroughTheWidgetManager) {
    addButton();
    send(MouseEvent::MOUSE_MOVE, 120, 120, 0);
    send(MouseEvent::MOUSE_BUTTON_DOWN, 120, 120);
    send(MouseEvent::MOUSE_BUTTON_UP, 120, 120);
    send(MouseEvent::MOUSE_MOVE, 500, 500, 0);
    EXPECT_EQ(log.events, (std::vector<int>{ENTER, DOWN, UP, LEAVE}));
}

// Leaving with the left button held clears the press and sends leave; coming back with it held
// presses again without a new down, and the release then reports up.
TEST_F(ButtonTest, LeavingWhilePressedAndComingBackRestoresThePress) {
    SimpleImageButton* button = addButton();
    send(MouseEvent::MOUSE_MOVE, 120, 120, 0);
    send(MouseEvent::MOUSE_BUTTON_DOWN, 120, 120);
    send(MouseEvent::MOUSE_MOVE, 500, 500, MouseEvent::BUTTON_LEFT);
    EXPECT_FALSE(button->isPressed());
    send(MouseEvent::MOUSE_MOVE, 121, 121, MouseEvent::BUTTON_LEFT);
    EXPECT_TRUE(button->isPressed());
    send(MouseEvent::MOUSE_BUTTON_UP, 121, 121);
    EXPECT_EQ(log.events, (std::vector<int>{ENTER, DOWN, LEAVE, ENTER, UP}));
}

TEST_F(ButtonTest, OnlyTheLeftButtonPresses) {
    SimpleImageButton* button = addButton();
    send(MouseEvent::MOUSE_MOVE, 120, 120, 0);
    // Cleared after the hover enter so only press events remain.
    log.events.clear();
    for (int buttons : {MouseEvent::BUTTON_RIGHT, MouseEvent::BUTTON_MIDDLE}) {
        send(MouseEvent::MOUSE_BUTTON_DOWN, 120, 120, buttons);
        send(MouseEvent::MOUSE_BUTTON_UP, 120, 120, buttons);
    }
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(button->isPressed());
}

TEST_F(ButtonTest, ADisabledButtonIgnoresClicks) {
    SimpleImageButton* button = addButton();
    button->setEnabled(false);
    log.events.clear();
    // A disabled button gets no events; once enabled again a click reaches up.
    click(app, 120, 120);
    EXPECT_TRUE(log.events.empty());
    button->setEnabled(true);
    click(app, 121, 121);
    EXPECT_NE(std::find(log.events.begin(), log.events.end(), UP), log.events.end());
}

// With a 300 ms delay: disabled and at alpha 0 through the delay, clicks ignored; 250 ms later
// partly faded and still disabled; 400 ms after that fully shown and enabled.
TEST_F(ButtonTest, AnAppearDelayKeepsTheButtonInvisibleAndDeafThenFadesIn) {
    SimpleImageButton* button = addButton(300);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->appearAlpha(), 0);
    for (int t = 0; t < 300; t += 50) app.frame(50);
    EXPECT_EQ(button->appearAlpha(), 0);
    click(app, 120, 120);
    EXPECT_TRUE(log.events.empty());
    for (int t = 0; t < 250; t += 50) app.frame(50);
    EXPECT_GT(button->appearAlpha(), 0);
    EXPECT_LT(button->appearAlpha(), 255);
    EXPECT_FALSE(button->isEnabled());
    for (int t = 0; t < 400; t += 50) app.frame(50);
    EXPECT_EQ(button->appearAlpha(), 255);
    EXPECT_TRUE(button->isEnabled());
    click(app, 120, 120);
    EXPECT_NE(std::find(log.events.begin(), log.events.end(), UP), log.events.end());
}

TEST_F(ButtonTest, AnEnabledStateAskedForDuringTheFadeWaitsForIt) {
    SimpleImageButton* button = addButton(100);
    // Asked during the delay, the disabled state waits: after 1000 ms the fade is done and the
    // button stays disabled instead of enabling.
    button->setEnabledDeferred(false);
    for (int i = 0; i < 20; ++i) app.frame(50);
    EXPECT_EQ(button->appearAlpha(), 255);
    EXPECT_FALSE(button->isEnabled());
}

// Alpha moves 10 per frame whatever the frame's length: 10 frames give 100, 16 more would give 260
// and stop at 255, and 5 frames after leaving give 205.
TEST_F(ButtonTest, HoverPictureFadesInTenPerFrame) {
    SimpleImageButton* button = addButton();
    send(MouseEvent::MOUSE_MOVE, 120, 120, 0);
    for (int i = 0; i < 10; ++i) app.frame(16);
    EXPECT_EQ(button->hoverAlpha(), 100);
    for (int i = 0; i < 16; ++i) app.frame(16);
    EXPECT_EQ(button->hoverAlpha(), 255);
    send(MouseEvent::MOUSE_MOVE, 500, 500, 0);
    for (int i = 0; i < 5; ++i) app.frame(16);
    EXPECT_EQ(button->hoverAlpha(), 205);
}

}  // namespace
