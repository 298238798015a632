// Start-up decodes its pictures while the window and sound open: on a pack
// with a broken global picture, a broken font page, a main-menu picture gone
// and a broken alpha mask in the menu's tree, each is still named once, in the order start-up
// asks for them, and the menu still comes.
#include "support/E2e.h"
#include "support/PackCopy.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace

TEST(StartupPicturesE2e, BrokenStartUpPicturesAreNamedOnceInTheOrderTheyAreUsed) {
    TempDir dir;
    const std::string base = linkedPackCopy(dir);
    replacePackFile(packFile(base, "content/GUI/BtnOkOver.jpg"), "not a picture");
    replacePackFile(packFile(base, "content/fonts/Message_0.png"), "not a page");
    std::filesystem::remove(packFile(base, "content/gui/menus/main/Exit.jpg"));
    replacePackFile(packFile(base, "content/GUI/Menus/Main/Tree/Leaves2_.JPG"), std::string("\xff\xd8\xff", 3));
    TempDir appData;
    const RunResult run =
        runSeekwise({"--data", base, "--windowed", "--seed", "7", "--fixed-step", "200", "--frames", "40", "--verbose"},
                    {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 120);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.out.find("event: screen name=MainMenu"), std::string::npos) << run.err;
    const std::string lines[] = {"error: content/GUI/BtnOkOver.jpg: ", "error: content/fonts/Message_0.png: ",
                                 "error: content/gui/menus/main/Exit.jpg: picture not found",
                                 "error: content/GUI/Menus/Main/Tree/Leaves2_.JPG: "};
    std::size_t previous = 0;
    for (const std::string& line : lines) {
        EXPECT_EQ(countOf(run.err, line), 1u) << line << "\n" << run.err;
        const std::size_t at = run.err.find(line);
        if (at == std::string::npos) continue;
        EXPECT_GE(at, previous) << line << " comes after the one before\n" << run.err;
        previous = at;
    }
}
