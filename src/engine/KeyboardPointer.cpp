/*
 * Turns arrow and Space key events into mouse events so the pointer can be driven from the
 * keyboard. The only state is whether Space is held: it makes arrow moves into drags and filters
 * out Space's key repeats.
 */
#include "engine/KeyboardPointer.h"

#include "platform/KeyMap.h"

#include <algorithm>

bool KeyboardPointer::translate(const KeyEvent& key, int x, int y, int width, int height,
                                std::vector<MouseEvent>& made) {
    const bool pressed = key.type == KeyEvent::KEY_PRESSED;
    if (key.key == KeyMap::KEY_SPACE) {
        // A held key repeats its press: the button goes down once.
        if (pressed == held_) return true;
        held_ = pressed;
        MouseEvent button;
        button.type = pressed ? MouseEvent::MOUSE_BUTTON_DOWN : MouseEvent::MOUSE_BUTTON_UP;
        button.buttons = MouseEvent::BUTTON_LEFT;
        button.x = x;
        button.y = y;
        made.push_back(button);
        return true;
    }
    int dx = 0, dy = 0;
    switch (key.key) {
    case KeyMap::KEY_LEFT: dx = -STEP; break;
    case KeyMap::KEY_RIGHT: dx = STEP; break;
    case KeyMap::KEY_UP: dy = -STEP; break;
    case KeyMap::KEY_DOWN: dy = STEP; break;
    default: return false;
    }
    // Arrow releases are claimed but make nothing; only presses, repeats included, move the
    // pointer.
    if (!pressed) return true;
    MouseEvent move;
    move.type = MouseEvent::MOUSE_MOVE;
    move.buttons = held_ ? MouseEvent::BUTTON_LEFT : 0;
    // Clamped to the layout: at x 10 a Left step of 16 lands on 0, and dx is the actual -10, not
    // -16.
    move.x = std::clamp(x + dx, 0, std::max(width - 1, 0));
    move.y = std::clamp(y + dy, 0, std::max(height - 1, 0));
    move.dx = move.x - x;
    move.dy = move.y - y;
    made.push_back(move);
    return true;
}
