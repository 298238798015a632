#pragma once

class GlobalEventManager;

// What the options menu needs of the application beyond any screen's app():
// switching full screen, and hearing when it changed some other way.
class FullScreenControl {
public:
    virtual ~FullScreenControl() = default;
    virtual void setFullScreen(bool on) = 0;
    // The window's mode, a full screen left only while the focus is away counted as full screen.
    virtual bool isFullScreenMode() const = 0;
    // Broadcasts VIDEO_MODE_CHANGED whoever switched: the player, Alt+Return, the focus.
    virtual GlobalEventManager& videoModeEvents() = 0;
};
