/*
 * Replays a script's command list by pushing made-up SDL input events into the event queue, one
 * play call per frame pass. play walks the commands from next_ and pauses on WAIT, FRAMES and
 * SCREENSHOT, so its progress carries over between passes. Every other input command is turned
 * into events by the push helpers in the same pass. pointerX_, pointerY_, buttonsHeld_ and
 * modifiers_ persist between pushes, so motion deltas, held buttons and modifier bits stay
 * consistent from one event to the next.
 */
#include "engine/ScriptPlayer.h"

#include "platform/KeyMap.h"
#include "platform/Utf8.h"

#include <SDL.h>

namespace {

// The device id of the script's mouse events, told apart from the desktop's.
constexpr Uint32 SCRIPT_MOUSE_ID = 0x5C417;

// Gives the SDL modifier bit for a legacy modifier key and 0 for any other key, so pushKey leaves
// modifiers_ unchanged for ordinary keys.
Uint16 modifierOf(int key) {
    switch (key) {
    case KeyMap::KEY_LALT: return KMOD_LALT;
    case KeyMap::KEY_RALT: return KMOD_RALT;
    case KeyMap::KEY_LSHIFT: return KMOD_LSHIFT;
    case KeyMap::KEY_RSHIFT: return KMOD_RSHIFT;
    case KeyMap::KEY_LCTRL: return KMOD_LCTRL;
    case KeyMap::KEY_RCTRL: return KMOD_RCTRL;
    default: return 0;
    }
}

}  // namespace

// Only mouse events are checked against the script's device id; any other event type counts as
// scripted.
bool ScriptPlayer::isScripted(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return event.motion.which == SCRIPT_MOUSE_ID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.which == SCRIPT_MOUSE_ID;
    case SDL_MOUSEWHEEL: return event.wheel.which == SCRIPT_MOUSE_ID;
    default: return true;
    }
}

// The letterbox and window id are stored first because the push helpers convert layout points and
// address their events with them.
void ScriptPlayer::play(int now, const Letterbox& window, unsigned windowId, std::string& screenshotPath) {
    window_ = window;
    windowId_ = windowId;
    while (next_ < commands_.size()) {
        const ScriptCommand& command = commands_[next_];
        if (command.kind == ScriptCommand::WAIT) {
            // -1 means no wait is running. With now 1000 and amount 250, play returns on each pass
            // until now reaches 1250, then resets and moves on in that same pass.
            if (waitUntil_ < 0) waitUntil_ = now + command.amount;
            if (now < waitUntil_) return;
            waitUntil_ = -1;
        } else if (command.kind == ScriptCommand::FRAMES) {
            // -1 means idle. With amount 2, the first two passes count down to 0 and return, and
            // the third pass resets and continues.
            if (framesLeft_ < 0) framesLeft_ = command.amount;
            if (framesLeft_ > 0) {
                --framesLeft_;
                return;
            }
            framesLeft_ = -1;
        } else if (command.kind == ScriptCommand::STEP) {
            // Only records the value; no event is pushed.
            stepMs_ = command.amount;
        } else if (command.kind == ScriptCommand::POINTER) {
            ownsPointer_ = true;
        } else if (command.kind == ScriptCommand::SCREENSHOT) {
            // The picture is of this frame: what follows waits for the next one.
            screenshotPath = command.text;
            // next_ is advanced here because the return skips the increment at the end of the
            // loop.
            ++next_;
            return;
        } else {
            // Input commands are pushed at once, so several can land in the same pass.
            push(command);
        }
        ++next_;
    }
}

void ScriptPlayer::push(const ScriptCommand& command) {
    switch (command.kind) {
    case ScriptCommand::MOVE: pushMotion(command.x, command.y); break;
    case ScriptCommand::DOWN: pushButton(command, true); break;
    case ScriptCommand::UP: pushButton(command, false); break;
    case ScriptCommand::CLICK:
        // The pointer is moved first, so the press and release follow a motion to the same spot.
        pushMotion(command.x, command.y);
        pushButton(command, true);
        pushButton(command, false);
        break;
    case ScriptCommand::KEY:
        pushKey(command.key, true, command.text);
        // The release has no text, so only one text event is sent.
        pushKey(command.key, false, "");
        break;
    case ScriptCommand::KEY_DOWN: pushKey(command.key, true, command.text); break;
    case ScriptCommand::KEY_UP: pushKey(command.key, false, ""); break;
    case ScriptCommand::TYPE:
        for (int code : Utf8::codePoints(command.text)) {
            // Characters below 127 become their own key code, with capitals lowered ('A' 65
            // becomes 97). Other characters get key 0 but still send their text.
            const int key = code < 127 ? (code >= 'A' && code <= 'Z' ? code + 32 : code) : 0;
            pushKey(key, true, Utf8::encode(code));
            pushKey(key, false, "");
        }
        break;
    case ScriptCommand::QUIT: {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        break;
    }
    // These are handled in play and have nothing to push.
    case ScriptCommand::WAIT:
    case ScriptCommand::FRAMES:
    case ScriptCommand::STEP:
    case ScriptCommand::POINTER:
    case ScriptCommand::SCREENSHOT: break;
    }
}

void ScriptPlayer::pushMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = windowId_;
    event.motion.which = SCRIPT_MOUSE_ID;
    // The held-button mask from earlier pushButton calls, so drags report their buttons.
    event.motion.state = buttonsHeld_;
    ownsPointer_ = true;
    int wx = 0, wy = 0, px = 0, py = 0;
    window_.layoutToWindow(x, y, wx, wy);
    // xrel and yrel are the window-pixel distance from the last scripted pointer spot, converted
    // the same way as the new spot.
    window_.layoutToWindow(pointerX_, pointerY_, px, py);
    event.motion.x = wx;
    event.motion.y = wy;
    event.motion.xrel = wx - px;
    event.motion.yrel = wy - py;
    pointerX_ = x;
    pointerY_ = y;
    SDL_PushEvent(&event);
}

void ScriptPlayer::pushButton(const ScriptCommand& command, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = windowId_;
    event.button.which = SCRIPT_MOUSE_ID;
    event.button.button = static_cast<Uint8>(command.button);
    if (down) buttonsHeld_ |= SDL_BUTTON(command.button);
    else buttonsHeld_ &= ~SDL_BUTTON(command.button);
    ownsPointer_ = true;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    window_.layoutToWindow(command.x, command.y, event.button.x, event.button.y);
    SDL_PushEvent(&event);
}

void ScriptPlayer::pushKey(int key, bool down, const std::string& text) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = windowId_;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = KeyMap::fromLegacyKey(key);
    const Uint16 modifier = modifierOf(key);
    if (down) modifiers_ |= modifier;
    // The bit is set before a press and cleared after a release, so both events of a modifier key
    // report that modifier.
    event.key.keysym.mod = modifiers_;
    if (!down) modifiers_ &= static_cast<Uint16>(~modifier);
    SDL_PushEvent(&event);
    // The text event is queued after its key-down. SDL_strlcpy cuts text that is too long to fit
    // the event's buffer.
    if (down && !text.empty()) {
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        typed.text.windowID = windowId_;
        SDL_strlcpy(typed.text.text, text.c_str(), sizeof(typed.text.text));
        SDL_PushEvent(&typed);
    }
}
