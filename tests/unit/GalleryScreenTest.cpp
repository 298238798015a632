#include "gallery/GalleryScreen.h"
#include "gallery/GalleryWidgetsPage.h"
#include "gui/WidgetManager.h"
#include "platform/ContentResolver.h"
#include "support/TestSupport.h"
#include "unit/GuiTestScreen.h"

#include <gtest/gtest.h>

namespace {

MouseEvent at(int type, int x, int y) {
    MouseEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.buttons = type == MouseEvent::MOUSE_BUTTON_DOWN ? MouseEvent::BUTTON_LEFT : 0;
    return event;
}

TEST(GalleryScreenTest, WithoutAnyContentItNamesEverythingMissingAndStillNavigates) {
    TestApp app;                // nothing registered: no fonts, sounds or pictures at all
    ContentFixture empty{app};  // tests run in the build folder, where the generated pack lives
    testing::internal::CaptureStdout();
    auto* gallery = app.show(std::make_unique<GalleryScreen>());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("gallery: missing font FONT_MESSAGE content/fonts/Message.fnt"), std::string::npos) << out;
    EXPECT_NE(out.find("gallery: missing sound SFX_TYPING content/sfx/type.wav"), std::string::npos);
    EXPECT_NE(out.find("gallery: missing music MUSIC_MAIN_MENU content/music/Main_menu.ogg"), std::string::npos);
    EXPECT_NE(out.find("gallery: fonts 0 of 12, sounds 0 of 24, music 0 of 6, pictures 0 of 9"), std::string::npos);
    const auto report = gallery->report();
    EXPECT_EQ(report.size(), 12u + 24u + 6u + 9u + 1u);

    // The Screens tab, by mouse; then its first tile pushes a screen over the gallery.
    for (int type : {MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_BUTTON_DOWN, MouseEvent::MOUSE_BUTTON_UP}) {
        MouseEvent event = at(type, 758, 86);
        app.mouse(&event);
    }
    EXPECT_EQ(gallery->page(), GalleryScreen::PAGE_SCREENS);
    for (int type : {MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_BUTTON_DOWN, MouseEvent::MOUSE_BUTTON_UP}) {
        MouseEvent event = at(type, 140, 280);
        app.mouse(&event);
    }
    ASSERT_EQ(app.stateCount(), 2u);
    EXPECT_FALSE(gallery->isActive());

    // The pushed screen fades in, closes on a click, fades out and pops itself.
    for (int i = 0; i < 40; ++i) app.frame(16);
    MouseEvent click = at(MouseEvent::MOUSE_BUTTON_DOWN, 10, 700);
    app.mouse(&click);
    for (int i = 0; i < 40; ++i) app.frame(16);
    ASSERT_EQ(app.stateCount(), 1u);
    EXPECT_TRUE(gallery->isActive());

    KeyEvent left;
    left.key = 276;  // Left: the page before
    app.key(&left);
    EXPECT_EQ(gallery->page(), GalleryScreen::PAGE_PICTURES);

    // The widgets page too, with no font, picture or animation to show.
    KeyEvent six;
    six.key = '6';
    app.key(&six);
    for (int i = 0; i < 10; ++i) app.frame(16);
    EXPECT_EQ(gallery->page(), GalleryScreen::PAGE_WIDGETS);

    // An open dialog is modal: page keys wait until it is answered.
    for (int type : {MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_BUTTON_DOWN, MouseEvent::MOUSE_BUTTON_UP}) {
        MouseEvent event = at(type, GalleryWidgetsPage::MESSAGE_TILE_X + 20, GalleryWidgetsPage::TILES_Y + 20);
        app.mouse(&event);
    }
    for (int i = 0; i < 10; ++i) app.frame(16);
    ASSERT_TRUE(gallery->widgetsPage()->dialogOpen());
    KeyEvent one;
    one.key = '1';
    app.key(&one);
    EXPECT_EQ(gallery->page(), GalleryScreen::PAGE_WIDGETS);
}

}  // namespace
