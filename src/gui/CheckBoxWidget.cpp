/*
 * A press with any button runs toggle, which plays the click sound if one is set, flips the state
 * and reports the new state with the box's id to the listener. Draw paints the off picture and,
 * while checked, the on picture over it.
 */
#include "gui/CheckBoxWidget.h"

#include "gui/CheckBoxListener.h"
#include "media/Graphics.h"
#include "media/Sound.h"
#include "media/Texture.h"

CheckBoxWidget::CheckBoxWidget(CheckBoxListener* listener, int checkBoxId, Texture* off, Texture* on, bool checked)
    : listener_(listener), checkBoxId_(checkBoxId), offImage_(off), onImage_(on), checked_(checked) {
    if (off) setBounds(0, 0, off->imageWidth(), off->imageHeight());
}

void CheckBoxWidget::onMouseDown(MouseEvent* /*event*/) { toggle(); }

void CheckBoxWidget::toggle() {
    if (clickSound_) clickSound_->playSound();
    checked_ = !checked_;
    if (listener_) listener_->onCheckBoxChanged(checkBoxId_, checked_);
}

void CheckBoxWidget::draw(Graphics* g, ScreenBase* /*screen*/) {
    if (offImage_) g->drawImage(0, 0, offImage_, Color::white());
    if (checked_ && onImage_) g->drawImage(0, 0, onImage_, Color::white());
}
