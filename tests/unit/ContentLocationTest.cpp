#include "platform/ContentLocation.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const char* CONFIG = "<Config><Application/></Config>";

// A player's working folder, an installed prefix and a build tree, each
// holding a pack or not as the case says.
TEST(ContentLocationTest, ChoosesTheFirstFolderThatHoldsAPack) {
    struct Case {
        const char* name;
        const char* data;                // --data below the temporary folder; nullptr: not given
        std::vector<const char*> files;  // written below the temporary folder
        const char* binary;              // the binary's folder below the temporary folder
        const char* expected;            // below the temporary folder
    };
    // clang-format off
    const Case cases[] = {
        {"installed, started elsewhere", nullptr, {"usr/share/seekwise/content/config/config.xml"}, "usr/bin",
         "usr/share/seekwise"},
        {"installed, letter case of the pack differs", nullptr, {"usr/share/seekwise/Content/Config/Config.xml"},
         "usr/bin", "usr/share/seekwise"},
        {"build tree: next to the binary", nullptr, {"build/content/config/config.xml"}, "build", "build"},
        {"next to the binary before the share folder", nullptr,
         {"opt/bin/content/config/config.xml", "opt/share/seekwise/content/config/config.xml"}, "opt/bin",
         "opt/bin"},
        {"the working folder first", nullptr,
         {"work/content/config/config.xml", "usr/share/seekwise/content/config/config.xml"}, "usr/bin", "work"},
        {"a stray content folder in the working folder is not the game's", nullptr,
         {"work/content/notes.txt", "usr/share/seekwise/content/config/config.xml"}, "usr/bin",
         "usr/share/seekwise"},
        {"--data wins over everything", "mine",
         {"mine/content/config/config.xml", "work/content/config/config.xml"}, "usr/bin", "mine"},
        {"no pack anywhere: the working folder", nullptr, {"usr/bin/seekwise"}, "usr/bin", "work"},
    };
    // clang-format on
    for (const Case& c : cases) {
        TempDir dir;
        mkdir((dir.path() + "/work").c_str(), 0755);
        for (const char* file : c.files) dir.write(file, CONFIG);
        const std::string data = c.data ? dir.path() + "/" + c.data : "";
        EXPECT_EQ(ContentLocation::find(data, dir.path() + "/work", dir.path() + "/" + c.binary),
                  dir.path() + "/" + c.expected)
            << c.name;
    }
}

TEST(ContentLocationTest, TheBinaryFolderIsWhereThisProgramIs) {
    const std::string folder = ContentLocation::binaryFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    struct stat self {};
    EXPECT_EQ(stat((folder + "/unit_tests").c_str(), &self), 0) << folder;
}

}  // namespace
