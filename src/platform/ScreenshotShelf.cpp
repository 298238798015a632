/*
 * Picks the path for the next screenshot. makeRoom checks free space first and then collects the
 * numbered files already in the folder. It takes one past the highest number and deletes the
 * lowest-numbered files until the new file will not exceed keep. numberOf decides which files take
 * part.
 */
#include "platform/ScreenshotShelf.h"

#include "platform/AppDataPaths.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

}  // namespace

ScreenshotShelf::ScreenshotShelf(std::string folder, int keep, std::uint64_t minFreeBytes)
    : folder_(std::move(folder)), keep_(std::max(keep, 1)), minFreeBytes_(minFreeBytes) {}

int ScreenshotShelf::numberOf(const std::string& fileName) {
    static const std::string PREFIX = "ScrShot", SUFFIX = ".bmp";
    if (fileName.size() <= PREFIX.size() + SUFFIX.size() || !startsWithNoCase(fileName, PREFIX) ||
        !startsWithNoCase(fileName.substr(fileName.size() - SUFFIX.size()), SUFFIX))
        return 0;
    const std::string digits = fileName.substr(PREFIX.size(), fileName.size() - PREFIX.size() - SUFFIX.size());
    // At most nine digits keeps stoi within int; "ScrShot0.bmp" gives 0 and is left alone like any
    // other name.
    if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(digits);
}

std::string ScreenshotShelf::makeRoom(std::string& problem) {
    AppDataPaths::makeDirectories(folder_);
    struct statvfs disk {};
    if (statvfs(folder_.c_str(), &disk) != 0) {
        problem = "cannot reach the folder";
        return "";
    }
    // f_bavail counts the blocks available to unprivileged users, in units of f_frsize.
    const std::uint64_t freeBytes = static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
    if (freeBytes < minFreeBytes_) {
        problem = "less than " + std::to_string(minFreeBytes_ / (1024 * 1024)) + " MB free on its disk";
        return "";
    }
    // By number: ScrShot10 is newer than ScrShot9.
    std::map<int, fs::path> shots;
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an empty iteration rather than an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        if (!entry.is_regular_file(error)) continue;
        if (const int n = numberOf(entry.path().filename().string()); n > 0) shots[n] = entry.path();
    }
    // The next number comes from the highest one present before pruning, so numbers keep rising.
    // With keep 100 and shots 1 to 100, the next is 101 and ScrShot1.bmp is removed, leaving 99.
    const int next = shots.empty() ? 1 : shots.rbegin()->first + 1;
    while (static_cast<int>(shots.size()) >= keep_) {
        // A file that cannot be removed is still dropped from the map, so the loop always ends.
        fs::remove(shots.begin()->second, error);
        shots.erase(shots.begin());
    }
    return folder_ + "/ScrShot" + std::to_string(next) + ".bmp";
}
