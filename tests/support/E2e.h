#pragma once

#include "media/Color.h"

#include <string>
#include <vector>

// Runs the real seekwise binary and captures what it printed.
struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Which binary runs, in which working folder: the build's own binary in the
// build folder unless a test says otherwise (an installed copy, say).
struct Program {
    std::string binary = SEEKWISE_BINARY;
    std::string folder = SEEKWISE_BUILD_DIR;
};

// Runs the game from the build folder with the given arguments and extra
// environment ("NAME=value"), waiting at most timeoutSeconds.
RunResult runSeekwise(const std::vector<std::string>& args, const std::vector<std::string>& environment = {},
                      int timeoutSeconds = 120);
RunResult runProgram(const Program& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& environment = {}, int timeoutSeconds = 120);

// Closing the game itself asks first: script lines that close the window and
// answer Yes on the generated pack's quit question.
inline std::string quitAndConfirm() { return "quit\nwait 900\nclick 399 444\nwait 900\n"; }

// The same, started in the background: drive it with real input (xdotool)
// while it runs, then wait for it.
class RunningSeekwise {
public:
    RunningSeekwise(const std::vector<std::string>& args, const std::vector<std::string>& environment = {},
                    const Program& program = {});
    ~RunningSeekwise();
    RunningSeekwise(const RunningSeekwise&) = delete;
    RunningSeekwise& operator=(const RunningSeekwise&) = delete;

    bool started() const { return pid_ > 0; }
    int pid() const { return pid_; }
    // What it has printed to standard output so far.
    std::string outputSoFar() const;
    RunResult wait(int timeoutSeconds = 120);

private:
    int pid_ = -1;
    std::string logs_;
    std::string startError_;
};

// Runs a shell command, returning its exit status.
int runCommand(const std::string& command);

// Real input from the desktop, for the tests that need the window manager.
bool xdotoolInstalled();
// The X window the game names with --verbose; empty if it never appears.
std::string windowOf(RunningSeekwise& game);
// Minimises the window and, a moment later, activates it again, each after
// the window has had time to settle; false when xdotool refuses either.
bool minimiseThenActivate(const std::string& window);

// A BMP written by the game, as top-down RGBA.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    bool ok() const { return width > 0 && height > 0; }
    Color at(int x, int y) const;
};

Bitmap loadBitmap(const std::string& path);
