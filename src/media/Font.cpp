/*
 * Font's shared layout code. Splitting and wrapping are delegated to TextLayout, with wrapping
 * measured through the subclass's getTextWidth, and drawTextInRect places the resulting lines one
 * lineHeight_ apart with the subclass's drawText.
 */
#include "media/Font.h"

#include "media/TextLayout.h"

std::vector<std::string> Font::splitText(const std::string& text, char separator) {
    return TextLayout::splitText(text, separator);
}

std::string Font::wrapText(const std::string& text, int maxWidth) {
    return TextLayout::wrapText(text, maxWidth, [this](const std::string& line) { return getTextWidth(line); });
}

void Font::drawTextInRect(Graphics* g, const WidgetRect& rect, const std::string& text, Color color, int hAlign,
                          int vAlign, bool wrap) {
    const std::string laidOut = wrap ? wrapText(text, rect.width) : text;
    const std::vector<std::string> lines = splitText(laidOut, '\n');
    const int blockHeight = lineHeight_ * static_cast<int>(lines.size());
    int top = rect.y;
    // A rectangle at y 10 and height 100 holding 3 lines of 20 gives a top of (100 - 60) / 2 + 10
    // = 30. A block taller than the rectangle starts above it.
    if (vAlign == ALIGN_CENTER) top = (rect.height - blockHeight) / 2 + rect.y;
    else if (vAlign == ALIGN_BOTTOM) top = rect.y + rect.height - blockHeight;
    for (const std::string& line : lines) {
        const int width = getTextWidth(line);
        int left = rect.x;
        if (hAlign == ALIGN_RIGHT) left = rect.x + rect.width - width;
        else if (hAlign == ALIGN_CENTER) left = (rect.width - width) / 2 + rect.x;
        drawText(g, left, top, line, color);
        top += lineHeight_;
    }
}
