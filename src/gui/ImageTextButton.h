/*
 * Declares a SimpleTextButton that switches between three state pictures and their text colours.
 * The text is drawn at the offset from setTextOffset, which is zero until that is called.
 */
#pragma once

#include "gui/SimpleTextButton.h"

class Texture;

// A button with a picture per state (normal, hover, pressed) and text at an offset.
class ImageTextButton : public SimpleTextButton {
public:
    ImageTextButton(SimpleButtonListener* listener, Font* font, const std::string& text, int buttonId, Texture* normal,
                    Texture* hover, Texture* pressed);

    void setTextOffset(int x, int y) {
        textX_ = x;
        textY_ = y;
    }
    void onMouseDown(MouseEvent* event) override;
    void onMouseUp(MouseEvent* event) override;
    void onMouseEnter() override;
    void onMouseLeave() override;
    void draw(Graphics* g, ScreenBase* screen) override;

    Texture* currentImage() const { return currentImage_; }

private:
    void showNormal();
    void showHover();

    // Text position relative to the button's origin, where the picture is drawn.
    int textX_ = 0, textY_ = 0;
    // Points at one of the three state pictures, as chosen by the mouse handlers.
    Texture* currentImage_;
    Texture* normalImage_;
    Texture* hoverImage_;
    Texture* pressedImage_;
    Color currentTextColour_;
};
