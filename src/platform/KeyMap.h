#pragma once

#include <SDL.h>

// The game speaks the classic key symbols (Return 13, Escape 27, arrows 273 to
// 276, F1 282 ...); SDL2 key codes are mapped to them here. 0 for keys the game
// has no symbol for.
namespace KeyMap {

constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_TAB = 9;
constexpr int KEY_RETURN = 13;
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_SPACE = 32;
constexpr int KEY_DELETE = 127;
constexpr int KEY_UP = 273;
constexpr int KEY_DOWN = 274;
constexpr int KEY_RIGHT = 275;
constexpr int KEY_LEFT = 276;
constexpr int KEY_INSERT = 277;
constexpr int KEY_HOME = 278;
constexpr int KEY_END = 279;
constexpr int KEY_PAGEUP = 280;
constexpr int KEY_PAGEDOWN = 281;
constexpr int KEY_F1 = 282;
constexpr int KEY_F4 = 285;
constexpr int KEY_F8 = 289;
constexpr int KEY_F12 = 293;
constexpr int KEY_RSHIFT = 303;
constexpr int KEY_LSHIFT = 304;
constexpr int KEY_RCTRL = 305;
constexpr int KEY_LCTRL = 306;
constexpr int KEY_RALT = 307;
constexpr int KEY_LALT = 308;

// Modifier bits as the game tests them (either Alt: 0x300).
constexpr int MOD_LALT = 0x100;
constexpr int MOD_RALT = 0x200;
constexpr int MOD_ALT = MOD_LALT | MOD_RALT;
constexpr int MOD_SHIFT = 0x3;  // either Shift

int toLegacyKey(SDL_Keycode code);
SDL_Keycode fromLegacyKey(int key);
int toLegacyModifiers(Uint16 mod);

// Key names as scripts write them ("Return", "F8", "a"); 0 when unknown.
int keyFromName(const char* name);

}  // namespace KeyMap
