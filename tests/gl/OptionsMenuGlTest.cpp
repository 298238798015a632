/*
 * GL tests that drive the options menu of a MenuGlFixture app with simulated mouse and key input.
 * They cover the volume sliders, the full-screen and hints boxes, the accessibility boxes and the
 * credits screen opened from the menu. Each test opens the menu through openOptions(), which waits
 * until its controls show. It then clicks, drags or broadcasts and runs frames, and reads settings
 * back through the save store's typed entries. Most tests close with OK and wait for the menu to
 * leave the state stack, because several choices take effect only then.
 */
#include "engine/AccessChoices.h"
#include "engine/ExtensionEntry.h"
#include "engine/GenericEntry.h"
#include "engine/PlayerSettings.h"
#include "engine/SaveGame.h"
#include "gl/MenuGlFixture.h"
#include "gui/CustomCheckBox.h"
#include "gui/CustomSlider.h"
#include "gui/SimpleImageButton.h"
#include "menus/AccessOptionRows.h"
#include "menus/Credits.h"
#include "menus/OptionsMenu.h"

namespace {

class OptionsMenuGl : public MenuGlFixture {
protected:
    // Dereferences the store's entry directly, so the key must name an entry of exactly this type.
    GenericEntry<int>& intSetting(const char* key) { return *app.saveStore()->entryAs<GenericEntry<int>>(key); }
    GenericEntry<char>& charSetting(const char* key) { return *app.saveStore()->entryAs<GenericEntry<char>>(key); }
    // The EXPECT only records a failure if the controls never show; the pointer is returned either
    // way, after two more frames.
    OptionsMenu* openOptions() {
        options = app.show(std::make_unique<OptionsMenu>(app));
        EXPECT_TRUE(framesUntil([&] { return options->controlsShown(); }));
        frames(2);
        return options;
    }
    // True once the menu is no longer on the state stack, within framesUntil's frame limit.
    bool optionsGone() {
        return framesUntil([&] { return !stacked(options); });
    }
    // Presses the knob of the slider at x offset `from` of its widget and drags it to `to`.
    void drag(CustomSlider* slider, int from, int to) {
        const WidgetRect r = slider->getRect();
        const int y = r.y + r.height / 2;
        // A plain move comes first, so the pointer is already over the knob when the button goes
        // down.
        MouseEvent move = mouseEvent(MouseEvent::MOUSE_MOVE, r.x + from, y, 0);
        app.mouse(&move);
        MouseEvent down = mouseEvent(MouseEvent::MOUSE_BUTTON_DOWN, r.x + from, y);
        app.mouse(&down);
        // Moves go in 10 px steps toward `to` and stop short of it; the move below then lands
        // exactly on it. Example: from 106 to -40 sends 15 moves, 106, 96, … -34, then -40.
        const int step = to > from ? 10 : -10;
        for (int x = from; step > 0 ? x < to : x > to; x += step) {
            MouseEvent moved = mouseEvent(MouseEvent::MOUSE_MOVE, r.x + x, y);
            app.mouse(&moved);
        }
        MouseEvent last = mouseEvent(MouseEvent::MOUSE_MOVE, r.x + to, y);
        app.mouse(&last);
        MouseEvent up = mouseEvent(MouseEvent::MOUSE_BUTTON_UP, r.x + to, y);
        app.mouse(&up);
    }

    OptionsMenu* options = nullptr;
};

TEST_F(OptionsMenuGl, TheKnobsStartAtTheStoredVolumesKeptOnTheirTracks) {
    const struct {
        int stored;
        float value;
    } cases[] = {{0, 0.0f}, {64, 0.5f}, {128, 1.0f}, {100, 100.0f / 128}, {300, 1.0f}, {-20, 0.0f}, {2147483647, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        intSetting(Settings::SOUND_VOLUME).setValue(c.stored);
        intSetting(Settings::MUSIC_VOLUME).setValue(c.stored);
        openOptions();
        EXPECT_FLOAT_EQ(options->slider(OptionsMenu::SOUND_ID)->getValue(), c.value);
        EXPECT_FLOAT_EQ(options->slider(OptionsMenu::MUSIC_ID)->getValue(), c.value);
        // Closing with OK each round makes the next round open a fresh menu that reads the newly
        // stored volumes.
        clickOn(options->button(OptionsMenu::OK_ID));
        ASSERT_TRUE(optionsGone());
    }
}

TEST_F(OptionsMenuGl, TheSlidersStoreAndPlayTheVolumeWhileTheyMove) {
    openOptions();
    CustomSlider* sound = options->slider(OptionsMenu::SOUND_ID);
    CustomSlider* music = options->slider(OptionsMenu::MUSIC_ID);
    EXPECT_EQ(sound->getRect().width, 264);
    // Starts at 100 px into the track and ends 40 px left of the widget, past the track's left
    // end.
    drag(sound, 6 + 100, -40);
    EXPECT_EQ(intSetting(Settings::SOUND_VOLUME).getValue(), 0) << "the far left";
    ASSERT_FALSE(app.sound->effects.empty());
    EXPECT_EQ(app.sound->effects.back(), 0);
    // More than three effects shows the volume was stored and played on each move, not only on
    // release.
    EXPECT_GT(app.sound->effects.size(), 3u) << "heard while dragging, not only at the end";
    // 400 lies beyond the widget's 264 px width, so the knob pins at the right end.
    drag(sound, 10, 400);
    EXPECT_EQ(intSetting(Settings::SOUND_VOLUME).getValue(), 128) << "the far right";
    EXPECT_EQ(app.sound->effects.back(), 128);

    // The track's middle: the range starts 6 in and spans 255.
    const WidgetRect r = music->getRect();
    // 128 of the 255 px span gives 128 * 128 / 255 ≈ 64.25, stored as 64.
    click(app, r.x + 6 + 128, r.y + 11);
    EXPECT_EQ(intSetting(Settings::MUSIC_VOLUME).getValue(), 64);
    EXPECT_EQ(app.sound->music.back(), 64);
}

TEST_F(OptionsMenuGl, FullScreenAndHintsWaitForOk) {
    openOptions();
    EXPECT_TRUE(options->checkBox(OptionsMenu::FULL_SCREEN_ID)->isChecked()) << "stored on";
    EXPECT_TRUE(options->checkBox(OptionsMenu::HINTS_ID)->isChecked());
    clickOn(options->checkBox(OptionsMenu::HINTS_ID));
    EXPECT_FALSE(options->checkBox(OptionsMenu::HINTS_ID)->isChecked());
    // Unlike full screen, the hints choice is stored as soon as the box changes; only applying it
    // waits.
    EXPECT_EQ(charSetting(Settings::HINTS).getValue(), 0);
    EXPECT_TRUE(app.hintsEnabled()) << "applied only on OK";
    clickOn(options->button(OptionsMenu::OK_ID));
    EXPECT_TRUE(app.hintsEnabled()) << "not before the menu has closed";
    ASSERT_TRUE(optionsGone());
    // The app's hints switch only once the menu has left the stack, not at the OK click itself.
    EXPECT_FALSE(app.hintsEnabled());
    EXPECT_EQ(app.topState(), under);
}

// Each accessibility box shows the player's choice, changes only its own,
// and the choices apply and are stored when the menu closes.
TEST_F(OptionsMenuGl, TheAccessibilityBoxesShowTheChoicesAndApplyThemOnOk) {
    // Only reduced motion is set before the menu opens, so exactly that box should start checked.
    AccessChoices before;
    before.reducedMotion = true;
    before.writeTo(app.saveStore());
    openOptions();
    for (int id : AccessOptionRows::SHOWN) {
        ASSERT_NE(options->checkBox(id), nullptr) << id;
        EXPECT_EQ(options->checkBox(id)->isChecked(), id == AccessOptionRows::REDUCED_MOTION_ID) << id;
        // Inside the layout, below the menu's own controls.
        const WidgetRect r = options->checkBox(id)->getRect();
        EXPECT_GT(r.y, options->button(OptionsMenu::OK_ID)->getRect().y);
        // The rows must still fit above 768, the bottom edge of the screen.
        EXPECT_LE(r.y + r.height, 768);
    }
    clickOn(options->checkBox(AccessOptionRows::REDUCED_MOTION_ID));
    clickOn(options->checkBox(AccessOptionRows::MORE_TIME_ID));
    clickOn(options->checkBox(AccessOptionRows::LARGE_TEXT_ID));
    clickOn(options->checkBox(AccessOptionRows::KEYBOARD_POINTER_ID));
    EXPECT_TRUE(options->checkBox(AccessOptionRows::LARGE_TEXT_ID)->isChecked());
    EXPECT_TRUE(options->checkBox(AccessOptionRows::KEYBOARD_POINTER_ID)->isChecked());
    EXPECT_TRUE(options->checkBox(AccessOptionRows::MORE_TIME_ID)->isChecked());
    EXPECT_FALSE(options->checkBox(AccessOptionRows::REDUCED_MOTION_ID)->isChecked());
    // Until OK, the store still holds the choices written before the menu opened.
    EXPECT_EQ(AccessChoices::readFrom(app.saveStore()), before) << "stored only on OK";
    EXPECT_TRUE(charSetting(Settings::HINTS).getValue()) << "the hints box is another box";
    clickOn(options->button(OptionsMenu::OK_ID));
    ASSERT_TRUE(optionsGone());
    // The whole set is compared with operator==, so a change to any other field would also fail
    // here.
    const AccessChoices after{true, false, true, true};
    EXPECT_EQ(AccessChoices::readFrom(app.saveStore()), after);
}

// The box shows the window as it is; only a change of the box changes the
// mode and the stored choice, on OK.
TEST_F(OptionsMenuGl, TheFullScreenBoxShowsTheWindowAndOnlyItsChangeSwitches) {
    openOptions();
    CustomCheckBox* box = options->checkBox(OptionsMenu::FULL_SCREEN_ID);
    ASSERT_TRUE(box->isChecked());
    // A focus loss reports no change of mode: the box stays.
    app.broadcast(GlobalEventManager::VIDEO_MODE_CHANGED, 0);
    EXPECT_TRUE(box->isChecked());
    // Alt+Return switches the window: the box follows it.
    app.fullScreen = false;
    app.broadcast(GlobalEventManager::VIDEO_MODE_CHANGED, 0);
    EXPECT_FALSE(box->isChecked());
    app.fullScreen = true;
    app.broadcast(GlobalEventManager::VIDEO_MODE_CHANGED, 0);
    EXPECT_TRUE(box->isChecked());

    clickOn(box);
    EXPECT_TRUE(app.fullScreen) << "not before OK";
    // Unlike hints, the stored full-screen choice stays 1 until OK.
    EXPECT_EQ(charSetting(Settings::FULL_SCREEN).getValue(), 1);
    clickOn(options->button(OptionsMenu::OK_ID));
    ASSERT_TRUE(optionsGone());
    EXPECT_FALSE(app.fullScreen);
    EXPECT_EQ(charSetting(Settings::FULL_SCREEN).getValue(), 0);
    // Gone from the listeners with the menu.
    app.broadcast(GlobalEventManager::VIDEO_MODE_CHANGED, 0);
}

// A window held by --windowed over a stored full screen: OK without a change
// of the box leaves both as they are.
TEST_F(OptionsMenuGl, AWindowHeldByALaunchOptionStaysWhenOkChangesNothingElse) {
    // The window is made windowed before the menu opens, while the stored choice stays full
    // screen.
    app.fullScreen = false;
    openOptions();
    EXPECT_FALSE(options->checkBox(OptionsMenu::FULL_SCREEN_ID)->isChecked()) << "the window as it is";
    clickOn(options->button(OptionsMenu::OK_ID));
    ASSERT_TRUE(optionsGone());
    EXPECT_FALSE(app.fullScreen);
    EXPECT_EQ(charSetting(Settings::FULL_SCREEN).getValue(), 1) << "the stored choice untouched";
}

TEST_F(OptionsMenuGl, TheCreditsPlayToTheirEndWhateverIsPressedThenTheOptionsTakeClicksAgain) {
    openOptions();
    clickOn(options->button(OptionsMenu::CREDITS_ID));
    Credits* credits = nullptr;
    // The assignment inside the condition keeps the credits pointer once the credits screen is on
    // top.
    ASSERT_TRUE(framesUntil([&] { return (credits = dynamic_cast<Credits*>(app.topState())) != nullptr; }));
    EXPECT_FALSE(options->isActive()) << "the options take no clicks under the credits";
    int rolled = 0;
    // Clicks everywhere, keys, for the whole roll.
    while (stacked(credits) && rolled < 120000) {
        for (int x = 50; x < 1024; x += 300)
            for (int y = 50; y < 768; y += 250) click(app, x, y);
        KeyEvent escape;
        escape.key = 27;
        escape.character = 27;
        app.key(&escape);
        app.frame(100);
        rolled += 100;
    }
    EXPECT_FALSE(stacked(credits));
    // More than 10000 ms of roll shows that neither the clicks nor Escape ended the credits early.
    EXPECT_GT(rolled, 10000) << "a roll that long is not cut short";
    EXPECT_EQ(app.topState(), options);
    EXPECT_TRUE(stacked(options)) << "no click reached the options below";
    frames(1);
    clickOn(options->button(OptionsMenu::OK_ID));
    EXPECT_TRUE(optionsGone()) << "the options take clicks again";
}

TEST_F(OptionsMenuGl, CreditsThatCannotLoadCloseAtOnce) {
    TempDir empty;
    // An empty folder leaves the credits nothing to load, so they must leave within 5 frames and
    // hand back to the state below.
    app.resolver().setBaseFolder(empty.path());
    auto* credits = app.show(std::make_unique<Credits>(Credits::FROM_OPTIONS));
    EXPECT_TRUE(framesUntil([&] { return !stacked(credits); }, 5));
    EXPECT_EQ(app.topState(), under);
}

}  // namespace
