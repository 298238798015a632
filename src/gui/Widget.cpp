/*
 * Keeps a widget's rectangle and state, telling its manager and its own handlers of each change.
 */
#include "gui/Widget.h"

#include "gui/WidgetManager.h"

Widget::~Widget() {
    if (manager_) manager_->remove(this);
}

bool Widget::hitTest(int x, int y) {
    // Right and bottom edges are outside: x 10 and width 20 cover 10 to 29.
    return x >= rect_.x && x < rect_.x + rect_.width && y >= rect_.y && y < rect_.y + rect_.height;
}

void Widget::setRect(const WidgetRect& rect) {
    // The old rectangle is copied first so the handler sees both.
    const WidgetRect before = rect_;
    rect_ = rect;
    onRectChanged(&before, &rect_);
}

void Widget::setPosition(int x, int y) {
    const WidgetRect before = rect_;
    rect_.x = x;
    rect_.y = y;
    onPositionChanged(&before, &rect_);
}

void Widget::setBounds(int x, int y, int width, int height) {
    const WidgetRect before = rect_;
    rect_.x = x;
    rect_.y = y;
    rect_.width = width;
    rect_.height = height;
    onBoundsChanged(&before, &rect_);
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Hover is refreshed before the subclass hooks run.
    if (manager_) manager_->refreshHover(this, false);
    if (enabled) onEnabled();
    else onDisabled();
}

void Widget::bringToFront() {
    if (manager_) manager_->bringToFront(this);
}
