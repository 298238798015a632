/*
 * Tests that widgets and animations draw correctly on a real GL screen. Each test writes small
 * pictures, a test font or scene XML into the test's content, puts widgets on the fixture's
 * screen, draws one frame and checks chosen window pixels against hand-worked coordinates. Tests
 * that write content and then load it by path clear the resolver's cache between the two steps.
 * Pixels are read back from the window, which is why most checks use thresholds or a tolerance of
 * a few units.
 */
#include "gl/GlScreenTest.h"
#include "gui/Animation2D.h"
#include "gui/AnimationPlayer.h"
#include "gui/ImageTextButton.h"
#include "gui/ImageWidget.h"
#include "gui/MessageDialogSimple.h"
#include "gui/SimpleImageButton.h"
#include "gui/SimpleTextButton.h"
#include "gui/TextLabel.h"
#include "gui/WidgetManager.h"
#include "media/AngelFont.h"
#include "media/GLTexture.h"
#include "platform/ContentResolver.h"
#include "support/TestFont.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class WidgetDrawGlTest : public GlScreenTest {};

// Builds a one-scene animation holding a single object with one key frame at time 0, an opaque
// white tint and equal X and Y scale. The tests pass scale in percent: oneElement("Bar.bmp", 100,
// 100, 200, 0, 100) gives ScaleX="200" ScaleY="200", which draws the bar at twice its size.
std::string oneElement(const char* file, float x, float y, float scale, float angle, int length) {
    char key[400];
    std::snprintf(key, sizeof key,
                  "<KeyFrame TimeStamp=\"0\" TypeInterpolator=\"0\" Type=\"0\" x=\"%g\" y=\"%g\" z=\"1\" ScaleX=\"%g\" "
                  "ScaleY=\"%g\" Angle=\"%g\" Red=\"255\" Green=\"255\" Blue=\"255\" Alpha=\"255\"/>",
                  x, y, scale, scale, angle);
    return "<Scene name=\"one\" loop=\"0\" length=\"" + std::to_string(length) + "\"><Object file=\"" + file +
           "\" type=\"0\">" + key + "</Object></Scene>";
}

// Every test picture is red or white on a dark background, so red above 200 marks a drawn pixel.
bool lit(Color c) { return c.r > 200; }

// Worked case "doubled": an 80 x 20 bar about the centre (320, 405) covers (280..360, 395..415),
// so (282, 396) is lit and (278, 405) lies just left of it. Worked case "turned": a 10 x 40 bar
// about the same centre covers (315..325, 385..425), so (305, 405), which the plain bar covered,
// is dark.
TEST_F(WidgetDrawGlTest, ElementsTurnAndScaleAboutTheirCentre) {
    picture("content/anim/Bar.bmp", 40, 10, Color(255, 0, 0));
    const struct {
        const char* name;
        float scale, angle;
        int insideX, insideY, outsideX, outsideY;
    } cases[] = {
        // A 40 x 10 bar at (100, 100) of a widget at (200, 300): (300..340, 400..410), centre (320, 405).
        {"plain", 100, 0, 302, 402, 345, 405},
        {"doubled about the centre", 200, 0, 282, 396, 278, 405},
        {"turned upright about the centre", 100, 90, 320, 387, 305, 405},
    };
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case uses its own file and animation id, and the cache is cleared, so the scene
        // that loads is this case's.
        const std::string file = "content/anim/Case" + std::to_string(id) + ".xml";
        data.write(file, oneElement("Bar.bmp", 100, 100, c.scale, c.angle, 100));
        resolver().clearCache();
        AnimationPlayer player(nullptr);
        ASSERT_TRUE(player.load(resolver(), textures(), id, file));
        player.show(id, 0, 200, 300, screen);
        drawScreen();
        EXPECT_TRUE(lit(window.pixel(c.insideX, c.insideY)));
        EXPECT_FALSE(lit(window.pixel(c.outsideX, c.outsideY)));
        // The animation is hidden and a frame is run before the next case, so that case's pixels
        // show only its own bar.
        player.hide(id);
        app.frame(10);
        ++id;
    }
}

// A 10 x 10 dot at (0, 0) of an animation placed at (20, 20) covers (20..30, 20..30). With the
// caller's translate of 100 it must land at (120..130, 20..30): (125, 25) is lit and the
// untranslated spot (25, 25) stays dark.
TEST_F(WidgetDrawGlTest, EmbeddedDrawingKeepsTheCallersTransform) {
    picture("content/anim/Dot.bmp", 10, 10, Color(255, 0, 0));
    data.write("content/anim/Dot.xml", oneElement("Dot.bmp", 0, 0, 100, 0, 100));
    resolver().clearCache();
    AnimationPlayer player(nullptr);
    ASSERT_TRUE(player.load(resolver(), textures(), 0, "content/anim/Dot.xml"));
    Animation2D* animation = player.find(0);
    animation->setPosition(20, 20);
    window.begin();
    window.graphics().translate(100, 0);
    animation->drawElements(&window.graphics());
    EXPECT_TRUE(lit(window.pixel(125, 25)));
    EXPECT_FALSE(lit(window.pixel(25, 25)));
}

TEST_F(WidgetDrawGlTest, DisabledButtonsAndFadedImagesDraw) {
    // The Normal and Icon textures are built from pictures of 60 x 30 and 10 x 10 pixels.
    GLTexture normal(resolver(), picture("content/gui/Normal.bmp", 60, 30, Color(0, 0, 255)), nullptr);
    GLTexture icon(resolver(), picture("content/gui/Icon.bmp", 10, 10, Color(255, 255, 255)), nullptr);
    auto* enabled =
        screen->add(std::make_unique<SimpleImageButton>(nullptr, 100, 100, 60, 30, &normal, &normal, &icon, 1, 0));
    auto* disabled =
        screen->add(std::make_unique<SimpleImageButton>(nullptr, 100, 200, 60, 30, &normal, &normal, &icon, 2, 0));
    // The icon sits at (15, 6) of the button at (100, 100), so it covers (115..125, 106..116),
    // which holds the sampled point (120, 111).
    enabled->setIconPosition(15, 6);
    disabled->setIconPosition(15, 6);
    disabled->setEnabled(false);
    auto* image = screen->add(std::make_unique<ImageWidget>(&normal, 300, 100));
    // An alpha of 128 over the black screen halves the picture's blue, which the check at (310,
    // 110) expects near 128.
    image->colour().a = 128;
    drawScreen();
    EXPECT_GT(window.pixel(110, 110).b, 200);
    EXPECT_GT(window.pixel(120, 111).r, 240) << "icon in white at (15, 6)";
    EXPECT_NEAR(window.pixel(120, 211).r, 128, 3) << "a disabled button's icon is grey";
    EXPECT_NEAR(window.pixel(110, 210).b, 128, 3) << "a disabled button is drawn greyed";
    EXPECT_NEAR(window.pixel(310, 110).b, 128, 3) << "half-faded picture over black";
    EXPECT_EQ(image->getRect().width, 60);
}

// Holds the keyboard as a dialog does, drawing nothing of its own.
class KeyboardHolder : public Widget {
public:
    // A full-screen rect of 1024 x 768 with no drawing of its own, so nothing it draws can hide
    // the pixel under test.
    KeyboardHolder() : Widget(WidgetRect{0, 0, 0, 1024, 768}) {}
    bool holdsFocus() const override { return true; }
};

TEST_F(WidgetDrawGlTest, TheFocusRingWaitsUnderADialogAndComesBackAfterIt) {
    GLTexture normal(resolver(), picture("content/gui/Normal.bmp", 60, 30, Color(0, 0, 255)), nullptr);
    auto* button =
        screen->add(std::make_unique<SimpleImageButton>(nullptr, 100, 100, 60, 30, &normal, &normal, nullptr, 1, 0));
    screen->widgetManager()->setFocus(button);
    // The ring's light band runs two pixels outside the button's left edge.
    auto ringShown = [&] {
        drawScreen();
        const Color at = window.pixel(99, 115);
        return at.r > 200 && at.g > 170 && at.b < 100;
    };
    ASSERT_TRUE(ringShown());
    Widget* dialog = screen->add(std::make_unique<KeyboardHolder>());
    EXPECT_FALSE(ringShown()) << "a dialog is up: the keys go to it, not to the button under it";
    screen->removeWidget(dialog);
    EXPECT_TRUE(ringShown()) << "the dialog gone, the button has the keyboard again";
}

TEST_F(WidgetDrawGlTest, ADisabledTextButtonDrawsItsTextGreyed) {
    TestFont::write(data, "content/fonts/Test.fnt");
    resolver().clearCache();
    AngelFont font(resolver(), "content/fonts/Test.fnt");
    int brightest[2] = {0, 0};
    for (int enabled = 0; enabled < 2; ++enabled) {
        // The button at y 100 is disabled (enabled = 0) and the one at y 160 is enabled. Every
        // colour of each button is set explicitly and its background is black, so any red found
        // comes only from the text.
        auto* button = screen->add(std::make_unique<SimpleTextButton>(nullptr, &font, "AAAA", 1));
        button->setRect({100, 100 + 60 * enabled, 0, 120, 30});
        button->setBackgroundColours(Color(0, 0, 0), Color(0, 0, 0), Color(0, 0, 0));
        button->setTextColours(Color::white(), Color::white(), Color::white());
        button->setEnabled(enabled == 1);
    }
    drawScreen();
    // Finds the brightest red over each button's own 120 x 30 box.
    for (int enabled = 0; enabled < 2; ++enabled)
        for (int y = 100 + 60 * enabled; y < 130 + 60 * enabled; ++y)
            for (int x = 100; x < 220; ++x)
                brightest[enabled] = std::max(brightest[enabled], int(window.pixel(x, y).r));
    EXPECT_GT(brightest[1], 240) << "enabled: white text";
    EXPECT_LT(brightest[0], 200) << "disabled: greyed text";
    EXPECT_GT(brightest[0], 40) << "disabled text is still there";
}

TEST_F(WidgetDrawGlTest, ADisabledPictureButtonWithTextDrawsGreyed) {
    GLTexture normal(resolver(), picture("content/gui/Plate.bmp", 60, 30, Color(0, 0, 255)), nullptr);
    for (int enabled = 0; enabled < 2; ++enabled) {
        auto* button =
            screen->add(std::make_unique<ImageTextButton>(nullptr, nullptr, "", 1, &normal, &normal, &normal));
        button->setRect({100, 100 + 60 * enabled, 0, 60, 30});
        button->setEnabled(enabled == 1);
    }
    drawScreen();
    EXPECT_GT(window.pixel(110, 170).b, 240) << "enabled: its picture as it is";
    EXPECT_NEAR(window.pixel(110, 110).b, 128, 3) << "disabled: greyed";
}

TEST_F(WidgetDrawGlTest, ACentredLabelWiderThanItselfStartsLeftOfIt) {
    TestFont::write(data, "content/fonts/Test.fnt");
    resolver().clearCache();
    AngelFont font(resolver(), "content/fonts/Test.fnt");
    auto* label = screen->add(
        std::make_unique<TextLabel>(&font, "ABCDEFGHIJ", TextLabel::CENTERED, Color::white(), Color(0, 0, 80)));
    label->setRect({200, 100, 0, 60, 20});
    // Ten glyphs take 100 pixels in the test font, so the label 60 wide centres its text at (60 -
    // 100) / 2 = -20.
    EXPECT_EQ(label->textX(), (60 - 100) / 2);
    drawScreen();
    // The label starts at x 200 and its text at 200 - 20 = 180, so (182, 110) falls inside the
    // first glyph.
    EXPECT_GT(window.pixel(182, 110).r, 200) << "the first glyph starts 20 pixels left of the label";
    EXPECT_EQ(window.pixel(255, 101).b, 80) << "background";
}

TEST_F(WidgetDrawGlTest, DialogTextAtItsPlaceOrCentredInItsBox) {
    TestFont::write(data, "content/fonts/Test.fnt");
    resolver().clearCache();
    AngelFont font(resolver(), "content/fonts/Test.fnt");
    GLTexture icon(resolver(), picture("content/gui/DialogIcon.bmp", 10, 10, Color(0, 255, 0)), nullptr);
    const struct {
        const char* name;
        WidgetRect box;
        int textTop;  // where the glyph cells start
    } cases[] = {
        {"no box: at (X + 100, Y + 100)", {-1, -1, 0, -1, -1}, 300 + 100},
        // One line of 20 in a box 50 high at Y + 120: (50 - 20) / 2 below its top.
        {"box: centred vertically", {100, 120, 0, 500, 50}, 300 + 120 + 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog sits at X = 200, Y = 300, so the text's x of X + 100 is 300, and the sample
        // at x 304 is 4 pixels into the first glyph.
        DialogParams params;  // no animations: the dialog opens at its first update
        params.font = &font;
        params.title = "T";
        params.message = "M";
        params.messageRect = c.box;
        params.x = 200;
        params.y = 300;
        params.icon = &icon;
        auto* dialog = screen->add(std::make_unique<MessageDialogSimple>(resolver(), textures(), params, nullptr, 0));
        // One update opens the dialog, since no animations are set.
        app.frame(10);
        ASSERT_TRUE(dialog->isContentVisible());
        drawScreen();
        // Glyph blocks are 8 x 16, 2 below the pen.
        EXPECT_GT(window.pixel(304, c.textTop + 10).r, 200);
        EXPECT_LT(window.pixel(304, c.textTop - 2).r, 60);
        EXPECT_GT(window.pixel(200 + 150 + 4, 300 + 37 + 10).r, 200) << "title at (X + 150, Y + 37)";
        // The icon's green picture at (554, 221) is sampled 5 pixels into its 10 x 10 square.
        EXPECT_GT(window.pixel(200 + 354 + 5, 300 - 79 + 5).g, 200) << "icon at (X + 354, Y - 79)";
        // The dialog is removed so that the next case's pixels come only from its own dialog.
        screen->removeWidget(dialog);
    }
}

}  // namespace
