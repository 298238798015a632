#pragma once

#include "gui/EnablerDecorator.h"
#include "gui/Widget.h"
#include "media/Color.h"

#include <string>

class Font;

// A line of text over a filled background. Alignment 1 centres it
// horizontally; anything else is left.
class TextLabel : public Widget, public EnablerDecorator {
public:
    static constexpr int CENTERED = 1;

    TextLabel(Font* font, std::string text, int alignment, Color textColour, Color backgroundColour);

    void draw(Graphics* g, ScreenBase* screen) override;

    void setText(const std::string& text) { text_ = text; }
    const std::string& text() const { return text_; }
    void setTextColour(Color colour) { textColour_ = colour; }
    void setBackgroundColour(Color colour) { backgroundColour_ = colour; }
    void setAlignment(int alignment) { alignment_ = alignment; }
    // Where the text starts inside the label.
    int textX() const;

private:
    Font* font_;
    std::string text_;
    Color textColour_;
    Color backgroundColour_;
    int alignment_;
};
