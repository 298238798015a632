/*
 * A text button that turns left mouse presses into listener events carrying its id. Down marks it
 * pressed and plays the click sound, and up sends the click. Leave and enter save and restore a
 * press, so dragging out and back in keeps it pressed. draw picks colours from the hover, pressed
 * and enabled states and centres the text.
 */
#include "gui/SimpleTextButton.h"

#include "engine/InputEvents.h"
#include "gui/SimpleButtonListener.h"
#include "gui/WidgetManager.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "media/Sound.h"

SimpleTextButton::SimpleTextButton(SimpleButtonListener* listener, Font* font, std::string text, int buttonId)
    : listener_(listener), text_(std::move(text)), buttonId_(buttonId), font_(font) {}

void SimpleTextButton::setSounds(Sound* click, Sound* hover) {
    clickSound_ = click;
    hoverSound_ = hover;
}

void SimpleTextButton::setBackgroundColours(Color normal, Color pressed, Color hover) {
    backgroundNormal_ = normal;
    backgroundPressed_ = pressed;
    backgroundHover_ = hover;
}

void SimpleTextButton::setTextColours(Color normal, Color hover, Color pressed) {
    textNormal_ = normal;
    textHover_ = hover;
    textPressed_ = pressed;
}

void SimpleTextButton::send(int event) {
    if (listener_) listener_->onButtonEvent(buttonId_, event);
}

bool SimpleTextButton::isHovered() const {
    // A button attached to no manager never counts as hovered.
    WidgetManager* manager = getManager();
    return manager && manager->isUnderMouse(const_cast<SimpleTextButton*>(this));
}

void SimpleTextButton::onMouseDown(MouseEvent* event) {
    // Only a press with exactly the left button counts; null events and other buttons are ignored.
    if (!event || event->buttons != MouseEvent::BUTTON_LEFT) return;
    if (clickSound_) clickSound_->playSound();
    pressed_ = true;
    send(SimpleButtonListener::BTN_EVENT_DOWN);
}

void SimpleTextButton::onMouseUp(MouseEvent* event) {
    if (!event || event->buttons != MouseEvent::BUTTON_LEFT) return;
    // The listener may delete the button's owner: touch nothing after it.
    pressed_ = false;
    pressedBeforeLeave_ = false;
    send(SimpleButtonListener::BTN_EVENT_UP);
}

void SimpleTextButton::onMouseLeave() {
    // The press is saved here so onMouseEnter can restore it if the pointer comes back before
    // release.
    pressedBeforeLeave_ = pressed_;
    pressed_ = false;
    send(SimpleButtonListener::BTN_EVENT_LEAVE);
}

void SimpleTextButton::onMouseEnter() {
    if (hoverSound_) hoverSound_->playSound();
    pressed_ = pressedBeforeLeave_;
    send(SimpleButtonListener::BTN_EVENT_ENTER);
}

void SimpleTextButton::draw(Graphics* g, ScreenBase* /*screen*/) {
    if (!font_) return;
    Color background = backgroundNormal_, text = textNormal_;
    if (isHovered()) {
        background = backgroundHover_;
        text = textHover_;
    }
    // Checked after hover, so the pressed colours win over the hover colours.
    if (pressed_) {
        background = backgroundPressed_;
        text = textPressed_;
    }
    // A player must see at once that the button cannot be pressed.
    if (!isEnabled())
        text = Color(static_cast<unsigned char>((text.r + 128) / 2), static_cast<unsigned char>((text.g + 128) / 2),
                     static_cast<unsigned char>((text.b + 128) / 2), static_cast<unsigned char>(text.a / 2));
    const WidgetRect& r = getRect();
    g->fillRect(0, 0, r.width, r.height, background);
    // Centred, then raised 4 px. For example, a 200-wide button with 80-wide text starts the text
    // at x 60.
    font_->drawText(g, (r.width - font_->getTextWidth(text_)) / 2, (r.height - font_->getLineHeight()) / 2 - 4, text_,
                    text);
    // The underline is drawn only when its colour has some alpha and the button is enabled and
    // hovered or pressed. It is a 2 px bar starting 4 px above the bottom edge.
    if (underline_.a > 0 && (isHovered() || pressed_) && isEnabled())
        g->fillRect(0, r.height - 4, r.width, 2, underline_);
}
