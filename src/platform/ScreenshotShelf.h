#pragma once

#include <cstdint>
#include <string>

// The folder F8 writes screenshots into: ScrShot<n>.bmp, each numbered after
// the highest one there, and no more than `keep` of them, the oldest (lowest
// number) going first. A disk with less than `minFreeBytes` free takes none.
class ScreenshotShelf {
public:
    static constexpr int KEEP = 100;
    static constexpr std::uint64_t MIN_FREE_BYTES = 300ull * 1024 * 1024;

    explicit ScreenshotShelf(std::string folder, int keep = KEEP, std::uint64_t minFreeBytes = MIN_FREE_BYTES);

    // The path the next screenshot goes to, once the oldest beyond keep - 1
    // are removed to make room. Empty, with the reason in `problem` and
    // nothing removed, when there is no room for one.
    std::string makeRoom(std::string& problem);

    // The number in a file name "ScrShot<n>.bmp" (letter case aside), or 0.
    static int numberOf(const std::string& fileName);

private:
    std::string folder_;
    int keep_;
    std::uint64_t minFreeBytes_;
};
