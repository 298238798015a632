/*
 * Tests the screenshot shelf. It picks the next numbered ScrShot file name in a folder and deletes
 * the oldest numbered files, so that once the new file is written the count is at the limit. Each
 * case fills a temporary folder, calls makeRoom and compares the returned path with the files
 * left. Further tests cover the free-space guard and the creation of a missing folder.
 */
#include "platform/ScreenshotShelf.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sorted, so the comparison doesn't depend on the order of directory iteration.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// F8 numbers each screenshot after the newest and keeps the last few, oldest
// out first, whatever else lies in the folder.
TEST(ScreenshotShelf, NumbersAfterTheNewestAndKeepsOnlyTheLastOnes) {
    // Trace of "over the limit already": keep 2 with four files means three must go, so that with
    // ScrShot5 written two remain.
    const struct {
        const char* name;
        std::vector<std::string> before;
        int keep;
        std::string next;
        std::vector<std::string> after;  // before the new one is written
        // clang-format off
    } cases[] = {
        {"an empty folder", {}, 3, "ScrShot1.bmp", {}},
        {"room left", {"ScrShot1.bmp"}, 3, "ScrShot2.bmp", {"ScrShot1.bmp"}},
        {"full: the oldest goes", {"ScrShot1.bmp", "ScrShot2.bmp", "ScrShot3.bmp"}, 3, "ScrShot4.bmp",
         {"ScrShot2.bmp", "ScrShot3.bmp"}},
        {"numbers, not letters, say which is newer", {"ScrShot9.bmp", "ScrShot10.bmp"}, 2, "ScrShot11.bmp",
         {"ScrShot10.bmp"}},
        {"a gap is not filled", {"ScrShot2.bmp", "ScrShot7.bmp"}, 5, "ScrShot8.bmp", {"ScrShot2.bmp", "ScrShot7.bmp"}},
        {"over the limit already", {"ScrShot1.bmp", "ScrShot2.bmp", "ScrShot3.bmp", "ScrShot4.bmp"}, 2, "ScrShot5.bmp",
         {"ScrShot4.bmp"}},
        {"other files stay", {"notes.txt", "ScrShot.bmp", "ScrShotX.bmp", "ScrShot1.bmp", "ScrShot2.bmp"}, 2,
         "ScrShot3.bmp", {"ScrShot.bmp", "ScrShot2.bmp", "ScrShotX.bmp", "notes.txt"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        for (const std::string& file : c.before) dir.write("shots/" + file, "x");
        const std::string folder = dir.path() + "/shots";
        std::string problem;
        // The third argument is the free space required, and 0 lets any amount of free space do.
        EXPECT_EQ(ScreenshotShelf(folder, c.keep, 0).makeRoom(problem), folder + "/" + c.next);
        EXPECT_EQ(problem, "");
        std::vector<std::string> expected = c.after;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(filesIn(folder), expected);
    }
}

TEST(ScreenshotShelf, ANearlyFullDiskTakesNoneAndLosesNone) {
    TempDir dir;
    for (int n = 1; n <= 3; ++n) dir.write("shots/ScrShot" + std::to_string(n) + ".bmp", "x");
    std::string problem;
    // More free space than any disk has.
    EXPECT_EQ(ScreenshotShelf(dir.path() + "/shots", 3, UINT64_MAX).makeRoom(problem), "");
    // On refusal the returned path is empty, the problem mentions free megabytes, and all three
    // files stay.
    EXPECT_NE(problem.find("MB free"), std::string::npos) << problem;
    EXPECT_EQ(filesIn(dir.path() + "/shots"),
              (std::vector<std::string>{"ScrShot1.bmp", "ScrShot2.bmp", "ScrShot3.bmp"}));
    EXPECT_EQ(ScreenshotShelf::KEEP, 100);
    EXPECT_GE(ScreenshotShelf::MIN_FREE_BYTES, 200ull * 1024 * 1024);
}

TEST(ScreenshotShelf, ItsFolderIsMadeWhenMissing) {
    TempDir dir;
    std::string problem;
    // Both missing folder levels are created, and numbering starts at 1.
    EXPECT_EQ(ScreenshotShelf(dir.path() + "/a/b", 100, 0).makeRoom(problem), dir.path() + "/a/b/ScrShot1.bmp");
    EXPECT_TRUE(fs::is_directory(dir.path() + "/a/b"));
}

}  // namespace
