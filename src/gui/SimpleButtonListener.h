#pragma once

// What a button tells its owner, with the button's id.
class SimpleButtonListener {
public:
    static constexpr int BTN_EVENT_DOWN = 0;
    static constexpr int BTN_EVENT_UP = 1;  // a click
    static constexpr int BTN_EVENT_ENTER = 2;
    static constexpr int BTN_EVENT_LEAVE = 3;

    virtual ~SimpleButtonListener() = default;
    virtual void onButtonEvent(int buttonId, int event) = 0;
};
