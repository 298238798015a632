#pragma once

struct SDL_Window;

// The window's id on the X server (0 elsewhere), so desktop tools can find it.
// Apart because the X headers' names clash with the game's own.
unsigned long nativeWindowId(SDL_Window* window);
