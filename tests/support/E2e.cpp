/*
 * Runs the game binary as a child process for end-to-end tests. The child's stdin comes from
 * /dev/null, and its stdout and stderr go to files in a fresh temporary folder. wait polls the
 * child with a timeout, then reads both files back into a RunResult. The destructor kills a child
 * that is still running and deletes the log files and their folder, so output must be read before
 * the object goes. Helpers also load BMP screenshots into RGBA bitmaps, and drive the game's X
 * window through xdotool.
 */
#include "support/E2e.h"

#include "support/TestSupport.h"

#include <SDL.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

RunningSeekwise::RunningSeekwise(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                                 const Program& program) {
    // mkdtemp fills in the XXXXXX in place. On failure logs_ stays empty, no child is started, and
    // errno supplies the start error.
    char pattern[] = "/tmp/seekwise-run-XXXXXX";
    if (char* made = mkdtemp(pattern)) logs_ = made;
    const std::string outPath = logs_ + "/out.txt";
    const std::string errPath = logs_ + "/err.txt";
    std::vector<std::string> argv = {program.binary};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp;
    // argp points into the strings of argv, which live until the constructor returns, after
    // posix_spawn has copied them.
    for (auto& a : argv) argp.push_back(a.data());
    argp.push_back(nullptr);

    std::vector<std::string> env;
    // A variable the test sets replaces the inherited one: getenv finds the first.
    const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    // Inherited entries whose names the test sets are dropped; the test's own entries are appended
    // afterwards.
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (std::none_of(environment.begin(), environment.end(),
                         [&](const std::string& set) { return nameOf(set) == nameOf(entry); }))
            env.push_back(entry);
    }
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child runs from program.folder, so the paths it uses are relative to that folder.
    posix_spawn_file_actions_addchdir_np(&actions, program.folder.c_str());
    pid_t pid = 0;
    // posix_spawn returns its error number rather than setting errno.
    const int failed = logs_.empty() ? errno : posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    if (failed == 0) pid_ = pid;
    else startError_ = "could not start " + program.binary + ": " + std::strerror(failed) + "\n";
    posix_spawn_file_actions_destroy(&actions);
}

RunningSeekwise::~RunningSeekwise() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (!logs_.empty()) {
        std::remove((logs_ + "/out.txt").c_str());
        std::remove((logs_ + "/err.txt").c_str());
        rmdir(logs_.c_str());
    }
}

// Can be read while the child runs, and then may hold only part of a line.
std::string RunningSeekwise::outputSoFar() const { return readFile(logs_ + "/out.txt"); }

RunResult RunningSeekwise::wait(int timeoutSeconds) {
    RunResult result;
    if (pid_ <= 0) {
        result.err = startError_;
        return result;
    }
    int status = 0;
    // Polls every 50 ms. A 3-second timeout gives up once waited reaches 3000, that is after 61
    // polls.
    for (int waited = 0;; waited += 50) {
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) break;
        if (waited >= timeoutSeconds * 1000) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            result.err = "timed out\n";
            break;
        }
        usleep(50 * 1000);
    }
    // Cleared so that the destructor neither kills nor waits for the child again.
    pid_ = -1;
    // Uses the shell's convention for a child killed by a signal: a killed child, including one
    // that timed out, reports 128 + 9 = 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = readFile(logs_ + "/out.txt");
    result.err += readFile(logs_ + "/err.txt");
    return result;
}

RunResult runSeekwise(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                      int timeoutSeconds) {
    // Uses a default-constructed Program.
    return runProgram({}, args, environment, timeoutSeconds);
}

RunResult runProgram(const Program& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& environment, int timeoutSeconds) {
    RunningSeekwise run(args, environment, program);
    return run.wait(timeoutSeconds);
}

int runCommand(const std::string& command) {
    const int status = std::system(command.c_str());
    // -1 whenever the shell did not exit normally, including when system itself fails.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Color Bitmap::at(int x, int y) const {
    // Reads outside the picture return transparent black instead of failing.
    if (x < 0 || y < 0 || x >= width || y >= height) return Color(0, 0, 0, 0);
    const unsigned char* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return Color(p[0], p[1], p[2], p[3]);
}

Bitmap loadBitmap(const std::string& path) {
    Bitmap bitmap;
    SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
    if (!loaded) return bitmap;
    // On a little-endian machine this format stores each pixel's bytes in the order R, G, B, A,
    // which is the order at reads them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return bitmap;
    bitmap.width = rgba->w;
    bitmap.height = rgba->h;
    bitmap.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    // Copies row by row, because a surface's pitch may be longer than width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<unsigned char*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4,
                    bitmap.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4);
    SDL_FreeSurface(rgba);
    return bitmap;
}

bool xdotoolInstalled() { return runCommand("command -v xdotool >/dev/null") == 0; }

std::string windowOf(RunningSeekwise& game) {
    // Checks up to 100 times, 100 ms apart, and returns an empty string if the line never appears.
    for (int tries = 0; tries < 100; ++tries) {
        const std::string out = game.outputSoFar();
        const std::size_t at = out.find("Window id: ");
        // Takes the 11 characters after "Window id: " to the end of that line, or to the end of
        // the output if no newline has arrived yet.
        if (at != std::string::npos) return out.substr(at + 11, out.find('\n', at) - at - 11);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "";
}

bool minimiseThenActivate(const std::string& window) {
    // Gives the window time to appear before minimising it; a failed minimise returns false
    // without any activation.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    if (runCommand("xdotool windowminimize " + window) != 0) return false;
    // On a busy desktop the window manager may still be iconifying the window
    // and refuse the activation: ask again, as a player clicks the task bar twice.
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(attempt == 0 ? 700 : 400));
        if (runCommand("xdotool windowactivate " + window + " 2>/dev/null") == 0) return true;
    }
    return false;
}
