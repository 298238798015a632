/*
 * Chooses the folder holding the game's content by testing candidate folders for the marker file,
 * and finds the running binary's folder through /proc/self/exe.
 */
#include "platform/ContentLocation.h"

#include "platform/ContentResolver.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// <prefix>/share/seekwise for a binary in <prefix>/bin.
std::string shareFolder(const std::string& binaryFolder) {
    const std::size_t slash = binaryFolder.rfind('/');
    // A folder without a slash, or the root itself, has no parent to strip, so the share folder is
    // reached through "..". Example: "/usr/bin" gives "/usr/share/seekwise".
    if (slash == std::string::npos || binaryFolder == "/") return binaryFolder + "/../share/seekwise";
    return binaryFolder.substr(0, slash) + "/share/seekwise";
}

}  // namespace

namespace ContentLocation {

bool hasContent(const std::string& folder) {
    struct stat info {};
    return stat((folder + "/content").c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string find(const std::string& dataFolder, const std::string& workingFolder, const std::string& binaryFolder) {
    if (!dataFolder.empty()) return dataFolder;
    for (const std::string& candidate : {workingFolder, binaryFolder, shareFolder(binaryFolder)})
        if (ContentResolver(candidate).exists(MARKER)) return candidate;
    return workingFolder;
}

std::string binaryFolder() {
    char buffer[4096];
    // readlink writes no terminator, so the string is built from the returned length; one byte is
    // held back from the buffer.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0) return ".";
    const std::string path(buffer, static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace ContentLocation
