#pragma once

#include "media/Color.h"
#include "media/WidgetRect.h"

#include <string>
#include <vector>

class Graphics;

// Text drawn from a bitmap font: byte strings, one glyph per byte. Measures one
// line, draws lines at a point, and lays text out in a rectangle.
class Font {
public:
    static constexpr int ALIGN_LEFT = 0;
    static constexpr int ALIGN_RIGHT = 1;
    static constexpr int ALIGN_CENTER = 2;
    static constexpr int ALIGN_TOP = 3;
    static constexpr int ALIGN_BOTTOM = 4;

    virtual ~Font() = default;

    virtual int getTextWidth(const std::string& text) = 0;
    // Horizontal alignment reacts to ALIGN_RIGHT and ALIGN_CENTER, vertical to
    // ALIGN_CENTER and ALIGN_BOTTOM; anything else is left or top. The depth of
    // `rect` is ignored.
    virtual void drawTextInRect(Graphics* g, const WidgetRect& rect, const std::string& text, Color color, int hAlign,
                                int vAlign, bool wrap);
    virtual void drawText(Graphics* g, int x, int y, const std::string& text, Color color) = 0;
    virtual void reload() = 0;
    virtual void unload() = 0;
    // Whether the byte draws as a glyph of its own; a font that knows no
    // glyphs at all refuses nothing.
    virtual bool canShow(unsigned char /*byte*/) const { return true; }

    int getLineHeight() const { return lineHeight_; }

    // Breaks at blanks so that each line fits maxWidth where it can; a word
    // wider than maxWidth stays alone on its line. Lines are joined by line feeds.
    std::string wrapText(const std::string& text, int maxWidth);
    // The pieces between separators, empty ones included, except an empty
    // piece after a trailing separator.
    static std::vector<std::string> splitText(const std::string& text, char separator);

protected:
    int lineHeight_ = 0;
};
