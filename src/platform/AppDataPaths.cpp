/*
 * Picks a per-user data folder from environment variables, and creates or checks folders with
 * mkdir and stat.
 */
#include "platform/AppDataPaths.h"

#include <cstdlib>
#include <sys/stat.h>

namespace AppDataPaths {

std::string root() {
    if (const char* appData = std::getenv("APPDATA"); appData && *appData) return appData;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share";
    // When every variable is unset or empty, the working folder is used.
    return ".";
}

bool makeDirectories(const std::string& path) {
    // Each prefix ending at a slash is made in turn: "a/b/c" makes "a", then "a/b". Starting at 1
    // skips a leading slash.
    for (std::size_t i = 1; i < path.size(); ++i)
        if (path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
    mkdir(path.c_str(), 0755);
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool fileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

}  // namespace AppDataPaths
