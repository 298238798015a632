#pragma once

struct MouseEvent;

// Mouse activity that no other widget took; screens take it through a
// window-sized MouseListeningWidget.
class MouseListener {
public:
    virtual ~MouseListener() = default;
    virtual void onMouseDown(MouseEvent* /*event*/) {}
    virtual void onMouseMove(MouseEvent* /*event*/) {}
    virtual void onMouseUp(MouseEvent* /*event*/) {}
};
