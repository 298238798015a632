/*
 * Builds the in-game GUI on a screen over the A01 scene picture from the generated pack, draws it
 * once into the GL test window, saves the drawing and checks the clock text, the lit digits and
 * where the item panel sits. Every texture comes from one helper that keeps it alive in a vector
 * and expects it not to be a placeholder. The timer widget is created first and handed to the
 * SceneGUI panel, which sets its countdown. The clock, hint button, hint marker and timer message
 * are all advanced with update calls before the single draw, so the frame shows them part way
 * through their timing.
 */
#include "gui/HintButton.h"
#include "gui/ImageWidget.h"
#include "gui/ScreenBase.h"
#include "gui/SimpleImageButton.h"
#include "media/AngelFont.h"
#include "media/GLTexture.h"
#include "platform/ContentResolver.h"
#include "play/HintRenderer.h"
#include "play/SceneGUI.h"
#include "play/ScoreWidget.h"
#include "play/TimeUpListener.h"
#include "play/TimerWidget.h"
#include "support/GlTestWindow.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The scene GUI laid out as a scene shows it, from the generated pack, over
// the picture of A01; the drawing is kept as build/screenshots/scene-gui.png.
namespace {

// A screen with no resources or content of its own; the test adds every widget to it by hand.
class PackScreen : public ScreenBase {
public:
    PackScreen() : ScreenBase("pack") {}
    void registerResources() override {}
    void createContent() override {}
};

// A pixel counts as white only when all three channels are above 200.
bool white(Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }

// Counts white pixels in the w by h box whose top-left corner is x, y, reading the window's last
// drawing one pixel at a time.
int whiteIn(GlTestWindow& window, int x, int y, int w, int h) {
    int count = 0;
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) count += white(window.pixel(xx, yy)) ? 1 : 0;
    return count;
}

TEST(SceneGuiRealPack, LaidOutOverAScene) {
    GlTestWindow window;
    ASSERT_TRUE(window.ok());
    {
        // The inner block ends the app, the fonts and the textures while the GL window, declared
        // before the block, still exists.
        TestApp app;
        app.resolver().setBaseFolder(SEEKWISE_BUILD_DIR);
        auto* screen = app.show(std::make_unique<PackScreen>());
        std::vector<std::unique_ptr<GLTexture>> textures;
        // Each texture stays owned by the vector until the block ends; a placeholder means the
        // path did not load, and the failure message names the path.
        auto tex = [&](const std::string& path) {
            textures.push_back(std::make_unique<GLTexture>(app.resolver(), path, nullptr));
            EXPECT_FALSE(textures.back()->isPlaceholder()) << path;
            return textures.back().get();
        };
        AngelFont numbers(app.resolver(), "content/fonts/NumbersSmall.fnt");
        AngelFont message(app.resolver(), "content/fonts/Message.fnt");
        ASSERT_GT(numbers.getLineHeight(), 0);

        screen->add(std::make_unique<ImageWidget>(tex("content/scenes/A01/scene.jpg"), 0, 0));
        TimerWidget::Look look{tex("content/GUI/InGame/TimerBackdrop.jpg"), &numbers, &message, "seconds", "points"};
        auto* timer = screen->add(std::make_unique<TimerWidget>(look));
        auto* panel = screen->add(std::make_unique<SceneGUI>(tex("content/GUI/InGame/ItemListBg.jpg"), timer));
        // A limit of 300000 ms with 23000 ms elapsed leaves 277000 ms, which is 277 s or 4 min 37
        // s: the 04:37 checked after the draw.
        panel->setTimeLimit(300000);
        panel->setCountdownEnabled(true);
        panel->setElapsed(23000);
        panel->showClock();
        struct NoEnd : TimeUpListener {
            void onTimeUp() override {}
        } noEnd;
        panel->setTimeUpListener(&noEnd);
        // One update with no time passing, so the panel acts on the settings above before anything
        // is drawn.
        panel->update(0, screen);
        auto* score = screen->add(std::make_unique<ScoreWidget>(tex("content/GUI/InGame/BgScore.jpg"), &numbers));
        score->setScore(2100);
        auto* hint = screen->add(std::make_unique<HintButton>(
            nullptr, 957, 238, 65, 66, tex("content/GUI/InGame/HintButtonNormal.jpg"),
            tex("content/GUI/InGame/HintButtonOver.jpg"), tex("content/GUI/InGame/HintButtonClosed.jpg"), 0));
        hint->setGlow(tex("content/GUI/InGame/HintButtonOver.jpg"));
        hint->setRechargeTime(60000);
        hint->discharge();
        // 300 updates of 100 ms give 30000 ms, half of the 60000 ms recharge time set above.
        for (int t = 0; t < 30000; t += 100) hint->update(100, screen);
        screen->add(std::make_unique<SimpleImageButton>(nullptr, 938, 469, 153, 28,
                                                        tex("content/GUI/InGame/MenuButtonNormal.jpg"),
                                                        tex("content/GUI/InGame/MenuButtonOver.jpg"), nullptr, 1, 0));
        screen->add(std::make_unique<SimpleImageButton>(nullptr, 974, 0, 50, 31,
                                                        tex("content/GUI/InGame/BtnHelpNormal.jpg"),
                                                        tex("content/GUI/InGame/BtnHelpOver.jpg"), nullptr, 3, 0));
        auto* marker =
            screen->add(std::make_unique<HintRenderer>(app.resolver(), tex("content/GUI/InGame/CrossStrip.jpg")));
        HintItem potato{"content/scenes/A01/POTATO.jpg", false, false};
        marker->showHint(400, 90, &potato);
        // 25 steps of 13 ms advance the marker by 325 ms before the draw.
        for (int i = 0; i < 25; ++i) marker->update(13, screen);
        timer->showMessage(300, 400, "t");
        timer->update(100, screen);

        window.begin();
        screen->draw(&window.graphics());
        std::filesystem::create_directories(std::string(SEEKWISE_BUILD_DIR) + "/screenshots");
        EXPECT_TRUE(window.savePng(std::string(SEEKWISE_BUILD_DIR) + "/screenshots/scene-gui.png"));

        EXPECT_EQ(timer->minutesText() + timer->secondsText(), "04:37");
        // Digits in the clock and on the score plate.
        EXPECT_GT(whiteIn(window, TimerWidget::X + 38, TimerWidget::Y + 16, 55, numbers.getLineHeight()), 10);
        // The score box starts 30 px right of and 12 px below the score plate's corner; more than
        // ten white pixels there means digits were drawn.
        EXPECT_GT(whiteIn(window, ScoreWidget::X + 30, ScoreWidget::Y + 12, 79, 18), 10);
        // The panel's right edge lands on 1024, the width the screen is drawn at.
        EXPECT_EQ(panel->getRect().x + panel->getRect().width, 1024);
        EXPECT_EQ(panel->getRect().y, SceneGUI::Y);
    }
}

}  // namespace
