#pragma once

#include "gui/Widget.h"
#include "media/Color.h"

#include <string>

class Font;
class SimpleButtonListener;
class Sound;

// A push button with centred text over a coloured background. It reports
// down, up (a click), enter and leave to its listener with its id; only the
// left button presses it.
class SimpleTextButton : public Widget {
public:
    SimpleTextButton(SimpleButtonListener* listener, Font* font, std::string text, int buttonId);

    void setSounds(Sound* click, Sound* hover);
    void draw(Graphics* g, ScreenBase* screen) override;
    void onMouseDown(MouseEvent* event) override;
    void onMouseUp(MouseEvent* event) override;
    void onMouseLeave() override;
    void onMouseEnter() override;
    bool acceptsFocus() const override { return true; }

    int buttonId() const { return buttonId_; }
    const std::string& text() const { return text_; }
    void setText(const std::string& text) { text_ = text; }
    bool isPressed() const { return pressed_; }
    void setBackgroundColours(Color normal, Color pressed, Color hover);
    void setTextColours(Color normal, Color hover, Color pressed);
    // A line under the text while hovered or pressed: a change of colour alone is not enough to see.
    void setLitUnderline(Color colour) { underline_ = colour; }
    Color normalTextColour() const { return textNormal_; }
    Color hoverTextColour() const { return textHover_; }
    Color pressedTextColour() const { return textPressed_; }

protected:
    void send(int event);
    bool isHovered() const;
    Font* font() const { return font_; }

private:
    Sound* clickSound_ = nullptr;
    Sound* hoverSound_ = nullptr;
    SimpleButtonListener* listener_;
    std::string text_;
    Color backgroundNormal_ = Color::white();
    Color backgroundPressed_ = Color(127, 127, 127, 255);
    Color backgroundHover_ = Color(200, 200, 200, 255);
    Color textNormal_ = Color(0, 0, 0, 255);
    Color textHover_ = Color::white();
    Color textPressed_ = Color::white();
    Color underline_ = Color(0, 0, 0, 0);
    bool pressed_ = false;
    bool pressedBeforeLeave_ = false;
    int buttonId_;
    Font* font_;
};
