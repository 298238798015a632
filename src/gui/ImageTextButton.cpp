/*
 * Keeps a current picture and text colour that follow the mouse. Enter, or a left release inside,
 * shows hover; leave, or a left release outside, shows normal; a left press shows pressed. Each
 * handler then passes the event on to SimpleTextButton. Draw greys the picture and halves the text
 * alpha while the button is disabled.
 */
#include "gui/ImageTextButton.h"

#include "engine/InputEvents.h"
#include "media/Font.h"
#include "media/Graphics.h"

ImageTextButton::ImageTextButton(SimpleButtonListener* listener, Font* font, const std::string& text, int buttonId,
                                 Texture* normal, Texture* hover, Texture* pressed)
    : SimpleTextButton(listener, font, text, buttonId), currentImage_(normal), normalImage_(normal), hoverImage_(hover),
      pressedImage_(pressed) {
    // All three state colours are white, so the text stays white unless setTextColours is called
    // again later.
    setTextColours(Color::white(), Color::white(), Color::white());
    currentTextColour_ = normalTextColour();
}

void ImageTextButton::showNormal() {
    currentImage_ = normalImage_;
    currentTextColour_ = normalTextColour();
}

void ImageTextButton::showHover() {
    currentImage_ = hoverImage_;
    currentTextColour_ = hoverTextColour();
}

void ImageTextButton::onMouseDown(MouseEvent* event) {
    if (event && event->buttons == MouseEvent::BUTTON_LEFT) {
        currentImage_ = pressedImage_;
        currentTextColour_ = pressedTextColour();
    }
    SimpleTextButton::onMouseDown(event);
}

void ImageTextButton::onMouseUp(MouseEvent* event) {
    if (event && event->buttons == MouseEvent::BUTTON_LEFT) {
        const WidgetRect& r = getRect();
        // Half-open test against the button's rect: with x 100 and width 50, x 149 is inside and x
        // 150 is not.
        const bool inside = event->x >= r.x && event->x < r.x + r.width && event->y >= r.y && event->y < r.y + r.height;
        if (inside) showHover();
        else showNormal();
    }
    SimpleTextButton::onMouseUp(event);
}

void ImageTextButton::onMouseEnter() {
    showHover();
    SimpleTextButton::onMouseEnter();
}

void ImageTextButton::onMouseLeave() {
    showNormal();
    SimpleTextButton::onMouseLeave();
}

void ImageTextButton::draw(Graphics* g, ScreenBase* /*screen*/) {
    // Greyed when it cannot be pressed, like every other button.
    const bool enabled = isEnabled();
    if (currentImage_) g->drawImage(0, 0, currentImage_, enabled ? Color::white() : Color(128, 128, 128, 255));
    Color textColour = currentTextColour_;
    // Alpha 255 becomes 127.
    if (!enabled) textColour.a = static_cast<unsigned char>(textColour.a / 2);
    if (font()) font()->drawText(g, textX_, textY_, text(), textColour);
}
