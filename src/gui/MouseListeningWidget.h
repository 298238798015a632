#pragma once

#include "gui/Widget.h"

class MouseListener;

// Forwards its button and motion callbacks to a listener (not owned).
class MouseListeningWidget : public Widget {
public:
    explicit MouseListeningWidget(MouseListener* listener) : listener_(listener) {}

    void onMouseDown(MouseEvent* event) override;
    void onMouseMove(MouseEvent* event) override;
    void onMouseUp(MouseEvent* event) override;

private:
    MouseListener* listener_;
};
