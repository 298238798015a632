/*
 * Asks SDL for the window-manager info and returns the X11 window handle, or 0 on any other
 * system.
 */
#include "platform/WindowId.h"

#include <SDL.h>
#include <SDL_syswm.h>

unsigned long nativeWindowId(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        return static_cast<unsigned long>(info.info.x11.window);
    return 0;
}
