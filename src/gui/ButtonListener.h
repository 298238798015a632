#pragma once

// Kept as a base of every screen; screens take button clicks through
// SimpleButtonListener instead.
class ButtonListener {
public:
    virtual ~ButtonListener() = default;
    virtual void onButtonDown(int /*buttonId*/) {}
    virtual void onButtonUp(int /*buttonId*/) {}
};
