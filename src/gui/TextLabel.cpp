/*
 * Fills the label's box, then draws its text, centred when asked.
 */
#include "gui/TextLabel.h"

#include "media/Font.h"
#include "media/Graphics.h"

TextLabel::TextLabel(Font* font, std::string text, int alignment, Color textColour, Color backgroundColour)
    : font_(font), text_(std::move(text)), textColour_(textColour), backgroundColour_(backgroundColour),
      alignment_(alignment) {}

int TextLabel::textX() const {
    if (alignment_ != CENTERED || !font_) return 0;
    // A label 200 wide with text 120 wide starts it at 40; text wider than the label starts left
    // of it.
    return (getRect().width - font_->getTextWidth(text_)) / 2;
}

void TextLabel::draw(Graphics* g, ScreenBase* /*screen*/) {
    g->fillRect(0, 0, getRect().width, getRect().height, backgroundColour_);
    if (font_) font_->drawText(g, textX(), 0, text_, textColour_);
}
