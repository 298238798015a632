#pragma once

#include "engine/InputEvents.h"

#include <vector>

// The pointer on the keyboard, for a player without a mouse: the arrows move
// it a step and Space is the left button. The moves and presses it makes go
// the way the mouse's do.
class KeyboardPointer {
public:
    static constexpr int STEP = 16;

    // The mouse events `key` makes with the pointer at (x, y) in a layout of
    // width x height, into `made`; false for a key it leaves to the screens.
    bool translate(const KeyEvent& key, int x, int y, int width, int height, std::vector<MouseEvent>& made);
    // Space is down: its release still belongs to the pointer.
    bool holding() const { return held_; }

private:
    bool held_ = false;
};
