#include "gui/FadeInTransition.h"
#include "gui/ScreenBase.h"
#include "gui/Widget.h"
#include "media/Graphics.h"
#include "support/GlTestWindow.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// A white square drawn at its own position by the manager's translation.
class SquareWidget : public Widget {
public:
    explicit SquareWidget(WidgetRect rect) : Widget(rect) {}
    void draw(Graphics* g, ScreenBase*) override {
        g->fillRect(0, 0, getRect().width, getRect().height, Color::white());
    }
};

// Grey background, a white widget, a green foreground bar.
class LayeredScreen : public ScreenBase {
public:
    LayeredScreen() : ScreenBase("layered") {}
    void registerResources() override {}
    void createContent() override { addWidget(std::make_unique<SquareWidget>(WidgetRect{100, 100, 0, 50, 50})); }
    void drawBackground(Graphics* g) override { g->fillRect(0, 0, 1024, 768, Color(80, 80, 80)); }
    void drawForeground(Graphics* g) override { g->fillRect(0, 120, 1024, 10, Color(0, 200, 0)); }
};

TEST(ScreenDrawGlTest, LayersAreDrawnInOrderAndTheFadeVeilCoversThemAll) {
    GlTestWindow window;
    ASSERT_TRUE(window.ok());
    TestApp app;
    auto layered = std::make_unique<LayeredScreen>();
    layered->setInTransition(std::make_unique<FadeInTransition>(500));
    auto* screen = app.show(std::move(layered));

    const struct {
        int advanceMs;
        int alpha;
    } steps[] = {{0, 255}, {250, 127}, {250, 0}};
    for (const auto& step : steps) {
        app.frame(step.advanceMs);
        window.begin();
        screen->draw(&window.graphics());
        const int keep = 255 - step.alpha;                                         // what the veil lets through
        EXPECT_NEAR(window.pixel(110, 110).r, 255 * keep / 255, 2) << step.alpha;  // widget over the background
        EXPECT_NEAR(window.pixel(500, 500).r, 80 * keep / 255, 2) << step.alpha;   // background
        EXPECT_NEAR(window.pixel(110, 125).g, 200 * keep / 255, 2) << step.alpha;  // foreground over the widget
        EXPECT_EQ(window.pixel(110, 125).r, 0);
    }
}

}  // namespace
