/*
 * Translates between SDL2 key codes and the game's key numbers. Printable ASCII passes through
 * unchanged, and every other key is looked up in one shared table that also supplies the names
 * scripts use. Modifier state is folded into the game's bit layout, and unknown keys map to 0 or
 * SDLK_UNKNOWN.
 */
#include "platform/KeyMap.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace KeyMap {

namespace {

struct KeyPair {
    SDL_Keycode sdl;
    int legacy;
    const char* name;
};

// Both keypad Enter and Return map to KEY_RETURN; a reverse lookup takes the first matching row,
// so 13 goes back to SDLK_RETURN.
constexpr KeyPair SPECIAL_KEYS[] = {
    {SDLK_BACKSPACE, KEY_BACKSPACE, "Backspace"},
    {SDLK_TAB, KEY_TAB, "Tab"},
    {SDLK_RETURN, KEY_RETURN, "Return"},
    {SDLK_KP_ENTER, KEY_RETURN, "Enter"},
    {SDLK_ESCAPE, KEY_ESCAPE, "Escape"},
    {SDLK_SPACE, KEY_SPACE, "Space"},
    {SDLK_DELETE, KEY_DELETE, "Delete"},
    {SDLK_UP, KEY_UP, "Up"},
    {SDLK_DOWN, KEY_DOWN, "Down"},
    {SDLK_RIGHT, KEY_RIGHT, "Right"},
    {SDLK_LEFT, KEY_LEFT, "Left"},
    {SDLK_INSERT, KEY_INSERT, "Insert"},
    {SDLK_HOME, KEY_HOME, "Home"},
    {SDLK_END, KEY_END, "End"},
    {SDLK_PAGEUP, KEY_PAGEUP, "PageUp"},
    {SDLK_PAGEDOWN, KEY_PAGEDOWN, "PageDown"},
    {SDLK_F1, KEY_F1, "F1"},
    {SDLK_F2, KEY_F1 + 1, "F2"},
    {SDLK_F3, KEY_F1 + 2, "F3"},
    {SDLK_F4, KEY_F4, "F4"},
    {SDLK_F5, KEY_F1 + 4, "F5"},
    {SDLK_F6, KEY_F1 + 5, "F6"},
    {SDLK_F7, KEY_F1 + 6, "F7"},
    {SDLK_F8, KEY_F8, "F8"},
    {SDLK_F9, KEY_F1 + 8, "F9"},
    {SDLK_F10, KEY_F1 + 9, "F10"},
    {SDLK_F11, KEY_F1 + 10, "F11"},
    {SDLK_F12, KEY_F12, "F12"},
    {SDLK_RSHIFT, KEY_RSHIFT, "RShift"},
    {SDLK_LSHIFT, KEY_LSHIFT, "LShift"},
    {SDLK_RCTRL, KEY_RCTRL, "RCtrl"},
    {SDLK_LCTRL, KEY_LCTRL, "LCtrl"},
    {SDLK_RALT, KEY_RALT, "RAlt"},
    {SDLK_LALT, KEY_LALT, "LAlt"},
};

}  // namespace

int toLegacyKey(SDL_Keycode code) {
    // Printable ASCII keeps its value in both schemes.
    if (code >= 32 && code < 127) return static_cast<int>(code);
    for (const KeyPair& pair : SPECIAL_KEYS)
        if (pair.sdl == code) return pair.legacy;
    return 0;
}

SDL_Keycode fromLegacyKey(int key) {
    if (key >= 32 && key < 127) return static_cast<SDL_Keycode>(key);
    for (const KeyPair& pair : SPECIAL_KEYS)
        if (pair.legacy == key) return pair.sdl;
    return SDLK_UNKNOWN;
}

int toLegacyModifiers(Uint16 mod) {
    int result = 0;
    if (mod & KMOD_LALT) result |= MOD_LALT;
    if (mod & KMOD_RALT) result |= MOD_RALT;
    // The Shift and Ctrl bits are written as bare values: left Shift 0x1 and right Shift 0x2
    // (together MOD_SHIFT), left Ctrl 0x40 and right Ctrl 0x80.
    if (mod & KMOD_LSHIFT) result |= 0x1;
    if (mod & KMOD_RSHIFT) result |= 0x2;
    if (mod & KMOD_LCTRL) result |= 0x40;
    if (mod & KMOD_RCTRL) result |= 0x80;
    return result;
}

int keyFromName(const char* name) {
    if (!name || !*name) return 0;
    for (const KeyPair& pair : SPECIAL_KEYS)
        if (strcasecmp(pair.name, name) == 0) return pair.legacy;
    // A single character is taken as itself, lower-cased: "A" gives 97 and "7" gives 55, not 7.
    // Only longer digit strings reach the number below, so "300" gives 300.
    if (std::strlen(name) == 1) return std::tolower(static_cast<unsigned char>(name[0]));
    char* end = nullptr;
    long value = std::strtol(name, &end, 10);
    // The whole name must be digits and fall within 1 to 511, so "12x" and "00" give 0.
    if (*end == '\0' && value > 0 && value < 512) return static_cast<int>(value);
    return 0;
}

}  // namespace KeyMap
