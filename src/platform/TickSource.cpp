/*
 * Reads the live millisecond clock from SDL's tick counter.
 */
#include "platform/TickSource.h"

#include <SDL.h>

std::uint32_t SdlTickSource::ticks() { return SDL_GetTicks(); }
