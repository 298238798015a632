/*
 * Draws the score plate. The background goes at the widget's origin, then the number is centred in
 * a 79-by-18 box 30 px right and 12 px down. Either part is skipped when its texture or font is
 * null.
 */
#include "play/ScoreWidget.h"

#include "media/Font.h"
#include "media/Graphics.h"
#include "media/Texture.h"

#include <string>

ScoreWidget::ScoreWidget(Texture* background, Font* numbers, int x, int y)
    : Widget(WidgetRect{x, y, 0, 0, 0}), background_(background), numbers_(numbers) {}

void ScoreWidget::draw(Graphics* g, ScreenBase* /*screen*/) {
    if (background_) g->drawImage(0, 0, background_, Color::white());
    if (numbers_)
        numbers_->drawTextInRect(g, WidgetRect{30, 12, 0, 79, 18}, std::to_string(score_), Color::white(),
                                 Font::ALIGN_CENTER, Font::ALIGN_TOP, false);
}
