#pragma once

#include <string>
#include <vector>

// Timed input for automated runs, one command per line ("#" starts a comment).
// Coordinates are layout pixels; times are application-clock milliseconds.
//
//   wait MS                    let MS milliseconds of game time pass
//   frames N                   let N frames pass
//   step MS                    with --fixed-step: each frame from now on advances
//                              the clock by MS (long waits in few frames); 0 goes
//                              back to --fixed-step's own
//   move X Y                   move the pointer
//   down X Y [left|right|middle]   press a button there
//   up X Y [left|right|middle]     release it there
//   click X Y [left|right|middle]  move, press and release
//   key NAME [TEXT]            press and release a key; TEXT is what it types
//                              (U+XXXX: that one character, a space say)
//   keydown NAME [TEXT] / keyup NAME
//   type TEXT                  type each character of TEXT
//   screenshot PATH            save the next drawn frame as a BMP
//   pointer                    the script owns the pointer from now on: the
//                              desktop's is ignored (as after its first move)
//   quit                       ask the game to quit
//
// Key names: Return, Escape, Backspace, Delete, Tab, Space, Up, Down, Left,
// Right, Home, End, F1..F12, a single character, or a key number.
struct ScriptCommand {
    enum Kind { WAIT, FRAMES, STEP, MOVE, DOWN, UP, CLICK, KEY, KEY_DOWN, KEY_UP, TYPE, SCREENSHOT, QUIT, POINTER };
    Kind kind = WAIT;
    int x = 0, y = 0;
    int button = 1;  // SDL button number: 1 left, 2 middle, 3 right
    int amount = 0;  // milliseconds or frames
    int key = 0;     // classic key symbol
    std::string text;
    int line = 0;
};

class InputScript {
public:
    // Parses script text; on a bad line returns false with "LINE: problem".
    static bool parse(const std::string& text, std::vector<ScriptCommand>& commands, std::string& error);
    static bool load(const std::string& path, std::vector<ScriptCommand>& commands, std::string& error);
};
