/*
 * Adds a clock of its own to the stacked list when the context is in relax mode. Elapsed time
 * starts from the context's value and grows only between resume and pause. Once the whole seconds
 * reach LIMIT_SECONDS, the scene is finished, and only once. Outside relax mode the clock neither
 * runs out nor is drawn.
 */
#include "play/SpeedMatchingGoalRenderer.h"

#include "media/Color.h"
#include "media/Font.h"
#include "media/Graphics.h"

#include <algorithm>
#include <cstdio>

SpeedMatchingGoalRenderer::SpeedMatchingGoalRenderer(const GoalPanelContext& context)
    : StackedItemListGoalRenderer(context), active_(context.relax), elapsed_(context.elapsedMs) {}

// Example: 179500 ms elapsed gives 179 whole seconds, so 121 are left, drawn as "2:" and "01".
int SpeedMatchingGoalRenderer::secondsLeft() const { return std::max(0, limitSeconds_ - elapsed_ / 1000); }

std::string SpeedMatchingGoalRenderer::minutesText() const { return std::to_string(secondsLeft() / 60) + ":"; }

std::string SpeedMatchingGoalRenderer::secondsText() const {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", secondsLeft() % 60);
    return text;
}

void SpeedMatchingGoalRenderer::update(int ms, ScreenBase* screen) {
    StackedItemListGoalRenderer::update(ms, screen);
    if (running_) elapsed_ += ms;
    if (!active_ || expired_) return;
    // Expires once elapsed reaches 300000 ms; expired_ keeps finishScene from being called a
    // second time.
    if (limitSeconds_ - elapsed_ / 1000 > 0) return;
    expired_ = true;
    finishScene();
}

void SpeedMatchingGoalRenderer::draw(Graphics* g, ScreenBase* screen) {
    StackedItemListGoalRenderer::draw(g, screen);
    if (!active_) return;
    // The clock's screen place is turned into panel coordinates, since drawing is relative to the
    // panel.
    const int x = panelX(CLOCK_X);
    const int y = panelY(CLOCK_Y);
    if (look().clockBackdrop) g->drawImage(x, y, look().clockBackdrop, Color::white());
    Font* numbers = look().clockNumbers;
    if (!numbers) return;
    const int lineHeight = numbers->getLineHeight();
    numbers->drawTextInRect(g, WidgetRect{x + 38, y + 16, 0, 29, lineHeight}, minutesText(), Color::white(),
                            Font::ALIGN_RIGHT, Font::ALIGN_TOP, false);
    numbers->drawTextInRect(g, WidgetRect{x + 67, y + 16, 0, 26, lineHeight}, secondsText(), Color::white(),
                            Font::ALIGN_LEFT, Font::ALIGN_TOP, false);
}
