/*
 * Each mouse down, move and up goes straight to the listener; with a null listener the event is
 * dropped.
 */
#include "gui/MouseListeningWidget.h"

#include "gui/MouseListener.h"

void MouseListeningWidget::onMouseDown(MouseEvent* event) {
    if (listener_) listener_->onMouseDown(event);
}

void MouseListeningWidget::onMouseMove(MouseEvent* event) {
    if (listener_) listener_->onMouseMove(event);
}

void MouseListeningWidget::onMouseUp(MouseEvent* event) {
    if (listener_) listener_->onMouseUp(event);
}
