#pragma once

#include "media/WidgetRect.h"

class Graphics;

// The cursor of a text input, placed over the character it stands before.
// This one shows nothing; subclasses draw and animate it.
class TextInputCursor {
public:
    virtual ~TextInputCursor() = default;
    // Moving the cursor restarts its animation.
    virtual void setRect(const WidgetRect& rect) {
        rect_ = rect;
        restart();
    }
    virtual void restart() {}
    virtual void draw(Graphics* /*g*/) {}
    virtual void update(int /*ms*/) {}

    const WidgetRect& rect() const { return rect_; }

protected:
    WidgetRect rect_;
};
