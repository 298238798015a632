#pragma once

// Input records handed to states, widgets and listeners. Positions are in
// layout pixels (origin top left) whatever the window's size.

struct KeyEvent {
    static constexpr int KEY_PRESSED = 0;
    static constexpr int KEY_RELEASED = 1;

    int key = 0;  // classic key symbol (Return 13, Escape 27, arrows 273..276)
    int type = KEY_PRESSED;
    int unicode = 0;              // the character typed, when there is one
    unsigned char character = 0;  // its Latin-1 byte, 0 above 255
    int modifiers = 0;            // KeyMap's modifier bits held with the key (Shift, Alt, Ctrl)
};

struct MouseEvent {
    static constexpr int MOUSE_BUTTON_DOWN = 0;
    static constexpr int MOUSE_BUTTON_UP = 1;
    static constexpr int MOUSE_MOVE = 2;
    static constexpr int MOUSE_WHEEL_UP = 3;
    static constexpr int MOUSE_WHEEL_DOWN = 4;

    static constexpr int BUTTON_LEFT = 1;
    static constexpr int BUTTON_RIGHT = 2;
    static constexpr int BUTTON_MIDDLE = 4;

    int dx = 0, dy = 0;
    int x = 0, y = 0;
    int forgetHover = 0;  // 1: the widget manager forgets the hovered widget on release
    int type = MOUSE_MOVE;
    int buttons = 0;
};

class InputListener {
public:
    virtual ~InputListener() = default;
    virtual void onKeyEvent(KeyEvent* event) = 0;
    virtual void onMouseEvent(MouseEvent* event) = 0;
};
