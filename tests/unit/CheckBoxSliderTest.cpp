/*
 * Tests the game's check boxes and sliders, driven by synthetic mouse events through the app to a
 * test screen's widget manager. One log implements both listener interfaces and keeps check-box
 * and slider reports in separate vectors. Each slider test builds a volume slider whose press or
 * drag position maps through a range to a value in [0, 1]; the expected values are worked from its
 * position, track width and range.
 */
#include "gui/CheckBoxListener.h"
#include "gui/CheckBoxWidget.h"
#include "gui/CustomCheckBox.h"
#include "gui/CustomSlider.h"
#include "gui/SliderListener.h"
#include "unit/GuiTestScreen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Each vector keeps its reports in the order they came.
struct ControlLog : CheckBoxListener, SliderListener {
    void onCheckBoxChanged(int id, bool checked) override { boxes.emplace_back(id, checked); }
    void onSliderChanged(int id, float value) override { slides.emplace_back(id, value); }
    std::vector<std::pair<int, bool>> boxes;
    std::vector<std::pair<int, float>> slides;
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override { screen = app.show(std::make_unique<GuiTestScreen>()); }
    void send(int type, int x, int y, int buttons = MouseEvent::BUTTON_LEFT) {
        app.setMousePosition({x, y});
        MouseEvent event = mouseEvent(type, x, y, buttons);
        app.mouse(&event);
    }
    // The move comes first with no buttons, so the widget sees the pointer arrive before the
    // press.
    void press(int x, int y, int buttons = MouseEvent::BUTTON_LEFT) {
        send(MouseEvent::MOUSE_MOVE, x, y, 0);
        send(MouseEvent::MOUSE_BUTTON_DOWN, x, y, buttons);
        send(MouseEvent::MOUSE_BUTTON_UP, x, y, buttons);
    }
    template <class T>
    T* place(std::unique_ptr<T> widget, int x, int y) {
        widget->setPosition(x, y);
        return screen->add(std::move(widget));
    }
    // The options menu's volume slider: a 264 x 22 track at (100, 200), range (6, 255).
    CustomSlider* volumeSlider(int id = 1) {
        // The last argument is false here and true in the vertical test.
        auto* slider = place(std::make_unique<CustomSlider>(&log, id, &track, &knob, false), 100, 200);
        slider->setRange(6, 255);
        slider->setFill(&fill, 6, 2);
        return slider;
    }

    TestApp app;
    GuiTestScreen* screen = nullptr;
    ControlLog log;
    // Counts plays of the click sound.
    CountingSound sound;
    SizedTexture off{22, 22}, on{22, 22};
    SizedTexture track{264, 22}, knob{15, 22}, fill{252, 18};
};

// The box takes 22 x 22 from its off picture, so at (300, 300) it spans 300 to 321: two presses
// flip it to false and back to true, the third at 322 misses, and the sound plays twice.
TEST_F(ControlsTest, ACheckBoxTakesItsOffPictureSizeAndFlipsOnEachLeftClick) {
    auto* box = place(std::make_unique<CustomCheckBox>(&log, 4, &off, &on, true), 300, 300);
    box->setClickSound(&sound);
    EXPECT_EQ(box->getRect().width, 22);
    EXPECT_EQ(box->getRect().height, 22);
    press(310, 310);
    EXPECT_FALSE(box->isChecked());
    press(321, 321);
    EXPECT_TRUE(box->isChecked());
    press(322, 310);  // just right of the box
    EXPECT_EQ(log.boxes, (std::vector<std::pair<int, bool>>{{4, false}, {4, true}}));
    EXPECT_EQ(sound.plays, 2);
}

// Two presses on each: the custom box ignores both, the plain box flips twice and reports true
// then false.
TEST_F(ControlsTest, OnlyTheLeftButtonFlipsTheGameCheckBoxButAnyFlipsThePlainOne) {
    auto* custom = place(std::make_unique<CustomCheckBox>(&log, 1, &off, &on, false), 100, 100);
    auto* plain = place(std::make_unique<CheckBoxWidget>(&log, 2, &off, &on, false), 200, 100);
    for (int buttons : {MouseEvent::BUTTON_RIGHT, MouseEvent::BUTTON_MIDDLE}) {
        press(110, 110, buttons);
        press(210, 110, buttons);
    }
    EXPECT_FALSE(custom->isChecked());
    EXPECT_FALSE(plain->isChecked());  // flipped twice
    EXPECT_EQ(log.boxes, (std::vector<std::pair<int, bool>>{{2, true}, {2, false}}));
}

TEST_F(ControlsTest, SettingACheckBoxTellsNobody) {
    auto* box = place(std::make_unique<CustomCheckBox>(&log, 1, &off, &on, false), 100, 100);
    box->setChecked(true);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(log.boxes.empty());
}

// Value is (x - 100 - 6) / 255 clamped to [0, 1]: x 157 gives 51 / 255, x 361 gives 1 and x 363
// stays at 1.
TEST_F(ControlsTest, APressMapsThePointerThroughTheRangeAndClamps) {
    CustomSlider* slider = volumeSlider();
    EXPECT_EQ(slider->getRect().width, 264);
    EXPECT_EQ(slider->getRect().height, 22);
    const struct {
        int x;
        float value;
    } cases[] = {
        {100, 0.0f},            // left edge: before the range starts
        {106, 0.0f},            // the range's start
        {157, 51.0f / 255.0f},  // (57 - 6) / 255
        {361, 1.0f},            // 255 past the start divides to 1
        {363, 1.0f},            // the track's last pixel: clamped
    };
    for (const auto& c : cases) {
        log.slides.clear();
        press(c.x, 210);
        // Exactly one report per press: the down reports and the up does not.
        ASSERT_EQ(log.slides.size(), 1u) << c.x;
        EXPECT_EQ(log.slides[0].first, 1);
        EXPECT_FLOAT_EQ(log.slides[0].second, c.value) << c.x;
        EXPECT_FLOAT_EQ(slider->getValue(), c.value) << c.x;
        EXPECT_FALSE(slider->isDragging());
    }
}

// The drag keeps going off the track and y is ignored: x 1000 clamps to 1, x 5 to 0, x 232 gives
// 126 / 255. The down plus three moves make four reports.
TEST_F(ControlsTest, ADragGoesOnOffTheTrackUntilTheButtonIsReleased) {
    CustomSlider* slider = volumeSlider();
    send(MouseEvent::MOUSE_MOVE, 200, 210, 0);
    send(MouseEvent::MOUSE_BUTTON_DOWN, 200, 210);
    send(MouseEvent::MOUSE_MOVE, 1000, 500, MouseEvent::BUTTON_LEFT);
    EXPECT_FLOAT_EQ(slider->getValue(), 1.0f);
    send(MouseEvent::MOUSE_MOVE, 5, 20, MouseEvent::BUTTON_LEFT);
    EXPECT_FLOAT_EQ(slider->getValue(), 0.0f);
    send(MouseEvent::MOUSE_MOVE, 232, 600, MouseEvent::BUTTON_LEFT);
    EXPECT_FLOAT_EQ(slider->getValue(), 126.0f / 255.0f);
    send(MouseEvent::MOUSE_BUTTON_UP, 232, 600);
    EXPECT_FALSE(slider->isDragging());
    const std::size_t reports = log.slides.size();
    EXPECT_EQ(reports, 4u);
    // Moving over the track with no button held changes nothing.
    send(MouseEvent::MOUSE_MOVE, 300, 210, 0);
    send(MouseEvent::MOUSE_MOVE, 120, 210, 0);
    EXPECT_FLOAT_EQ(slider->getValue(), 126.0f / 255.0f);
    EXPECT_EQ(log.slides.size(), reports);
}

// A right press starts no drag; a left down starts one with one report, and a move with no button
// held ends it without another.
TEST_F(ControlsTest, ARightPressDoesNotDragAndALostReleaseEndsTheDrag) {
    CustomSlider* slider = volumeSlider();
    press(200, 210, MouseEvent::BUTTON_RIGHT);
    send(MouseEvent::MOUSE_MOVE, 250, 210, MouseEvent::BUTTON_RIGHT);
    EXPECT_TRUE(log.slides.empty());
    EXPECT_FALSE(slider->isDragging());
    // The left button goes down here and comes up where the window cannot see it.
    send(MouseEvent::MOUSE_MOVE, 200, 210, 0);
    send(MouseEvent::MOUSE_BUTTON_DOWN, 200, 210);
    ASSERT_TRUE(slider->isDragging());
    send(MouseEvent::MOUSE_MOVE, 300, 210, 0);
    EXPECT_FALSE(slider->isDragging());
    EXPECT_EQ(log.slides.size(), 1u);
}

// A 22 x 200 column at (100, 100) with no range set: x 500 misses it, and y 150 is 50 of 200 from
// its top, 0.25.
TEST_F(ControlsTest, AVerticalSliderReadsThePointerDownFromItsTop) {
    SizedTexture column{22, 200};
    auto* slider = place(std::make_unique<CustomSlider>(&log, 3, &column, &knob, true), 100, 100);
    EXPECT_EQ(slider->getRect().height, 200);
    press(500, 150);  // beside it: nothing
    EXPECT_TRUE(log.slides.empty());
    press(110, 150);
    EXPECT_FLOAT_EQ(slider->getValue(), 0.25f);  // 50 of the track's 200
}

// Each range has a start not below its end, and each reads 0 and reports an empty range.
TEST_F(ControlsTest, ASliderWithAnEmptyRangeReadsZero) {
    const struct { int start, end; } ranges[] = {{0, 0}, {10, 10}, {20, 5}, {-40, 0}, {-10, -2}};
    for (const auto& r : ranges) {
        CustomSlider* slider = volumeSlider();
        slider->setRange(r.start, r.end);
        log.slides.clear();
        press(220, 210);
        ASSERT_EQ(log.slides.size(), 1u);
        EXPECT_EQ(log.slides[0].second, 0.0f) << r.start << ".." << r.end;
        EXPECT_TRUE(slider->isRangeEmpty());
        screen->removeWidget(slider);
        app.frame(16);  // the manager takes no input until the next update after a removal
    }
    // A slider without a track picture has nothing to span either.
    CustomSlider bare(&log, 9, nullptr, nullptr, false);
    EXPECT_TRUE(bare.isRangeEmpty());
}

TEST_F(ControlsTest, SettingASliderKeepsItInRangeAndTellsNobody) {
    CustomSlider* slider = volumeSlider();
    // setValue clamps to [0, 1] and turns NaN into 0, with no report to the listener.
    const struct { float given, kept; } cases[] = {{0.5f, 0.5f}, {-3.0f, 0.0f}, {7.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        slider->setValue(c.given);
        EXPECT_EQ(slider->getValue(), c.kept) << c.given;
    }
    EXPECT_TRUE(log.slides.empty());
}

}  // namespace
