#pragma once

#include "engine/InputScript.h"
#include "platform/Letterbox.h"

#include <string>
#include <vector>

// Plays a script's commands at their time by pushing SDL events, so scripted
// input takes exactly the path of input from the desktop.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

    // Pushes every command due at application-clock time `now`. Layout
    // positions become window positions through `window`; a screenshot command
    // sets `screenshotPath` for the next drawn frame.
    void play(int now, const Letterbox& window, unsigned windowId, std::string& screenshotPath);
    bool finished() const { return next_ >= commands_.size(); }
    // The frame step the script last asked for, 0 for --fixed-step's own.
    int stepMs() const { return stepMs_; }
    // The script has moved or pressed the pointer: from then on it owns it.
    bool ownsPointer() const { return ownsPointer_; }
    // Whether a mouse event came from a script (its device id says so).
    static bool isScripted(const union SDL_Event& event);

private:
    void push(const ScriptCommand& command);
    void pushMotion(int x, int y);
    void pushButton(const ScriptCommand& command, bool down);
    void pushKey(int key, bool down, const std::string& text);

    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    int waitUntil_ = -1;
    int framesLeft_ = -1;
    int stepMs_ = 0;
    int pointerX_ = 0, pointerY_ = 0;
    unsigned short modifiers_ = 0;  // pushed events do not touch SDL's modifier state
    unsigned buttonsHeld_ = 0;      // nor its button state: a drag carries what is held
    bool ownsPointer_ = false;
    Letterbox window_;
    unsigned windowId_ = 0;
};
