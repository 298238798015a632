#include "support/E2e.h"

#include "support/TestSupport.h"

#include <SDL.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

RunResult runSeekwise(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                      int timeoutSeconds) {
    TempDir logs;
    const std::string outPath = logs.path() + "/out.txt";
    const std::string errPath = logs.path() + "/err.txt";
    std::vector<std::string> argv = {SEEKWISE_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp;
    for (auto& a : argv) argp.push_back(a.data());
    argp.push_back(nullptr);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, SEEKWISE_BUILD_DIR);
    pid_t pid = 0;
    RunResult result;
    if (posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return result;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    for (int waited = 0;; waited += 50) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (waited >= timeoutSeconds * 1000) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            result.err = "timed out\n";
            break;
        }
        usleep(50 * 1000);
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = readFile(outPath);
    result.err += readFile(errPath);
    return result;
}

Color Bitmap::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color(0, 0, 0, 0);
    const unsigned char* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return Color(p[0], p[1], p[2], p[3]);
}

Bitmap loadBitmap(const std::string& path) {
    Bitmap bitmap;
    SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
    if (!loaded) return bitmap;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return bitmap;
    bitmap.width = rgba->w;
    bitmap.height = rgba->h;
    bitmap.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<unsigned char*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4,
                    bitmap.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4);
    SDL_FreeSurface(rgba);
    return bitmap;
}
