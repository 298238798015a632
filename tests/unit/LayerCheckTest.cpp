// The layer check on a copy of src/ with one include planted: each include
// against the layers is named with its file and line; allowed ones pass.
#include "support/E2e.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// status stays -1 unless runCommand sets it.
struct Check {
    int status = -1;
    std::string err;
};

Check checkLayers(const std::string& src, const TempDir& scratch) {
    const std::string err = scratch.path() + "/check.err";
    Check result;
    // The command's exit status becomes the result. Violations are expected as 1, and an
    // unreadable table as 2.
    result.status = runCommand(std::string(SEEKWISE_SOURCE_DIR) + "/tools/check-layers.sh '" + src +
                               "' >/dev/null 2>'" + err + "'");
    result.err = readFile(err);
    return result;
}

struct Planted {
    const char* name;
    const char* file;      // below src/; created when it does not exist
    const char* includes;  // put in front of its first line
    const char* expected;  // nullptr: the check passes
};

}  // namespace

TEST(LayerCheck, NamesEveryIncludeAgainstTheLayers) {
    const Planted cases[] = {
        {"nothing planted", "engine/GameApp.cpp", "", nullptr},
        {"engine reaches up into gui", "engine/GameApp.cpp", "#include \"gui/Widget.h\"\n",
         "src/engine/GameApp.cpp:1: engine may not include gui/Widget.h"},
        {"the lowest folder reaches the top", "platform/Log.cpp", "\n#  include \"game/MyGameApp.h\"\n",
         "src/platform/Log.cpp:2: platform may not include game/MyGameApp.h"},
        {"progress reaches a screen", "progress/ProgressFlow.h", "#include \"menus/MainMenu.h\"\n",
         "src/progress/ProgressFlow.h:1: progress may not include menus/MainMenu.h"},
        {"menus includes play", "menus/MainMenu.cpp", "#include \"play/GameScene.h\"\n",
         "menus may not include play/GameScene.h"},
        {"the gallery includes menus", "gallery/GalleryScreen.cpp", "#include \"menus/PauseMenu.h\"\n",
         "src/gallery/GalleryScreen.cpp:1: gallery may not include menus/PauseMenu.h"},
        {"play includes minigames", "play/GameScene.cpp", "#include \"minigames/MgSumGrid.h\"\n",
         "src/play/GameScene.cpp:1: play may not include minigames/MgSumGrid.h"},
        {"minigames includes menus", "minigames/MgSumGrid.cpp", "#include \"menus/PauseMenu.h\"\n",
         "minigames may not include menus/PauseMenu.h"},
        {"an angle-bracket include reaches up", "engine/GameApp.cpp", "#include <gui/Widget.h>\n",
         "src/engine/GameApp.cpp:1: engine may not include gui/Widget.h"},
        {"an angle-bracket include of a sibling", "play/GameScene.cpp", "  #  include  <menus/PauseMenu.h>\n",
         "src/play/GameScene.cpp:1: play may not include menus/PauseMenu.h"},
        {"a system header in angle brackets", "engine/GameApp.cpp", "#include <vector>\n#include <SDL2/SDL.h>\n",
         nullptr},
        {"an angle-bracket include below", "play/GameScene.cpp", "#include <progress/Profile.h>\n", nullptr},
        {"a relative path climbs up", "scene/Scene.cpp", "#include \"../progress/Profile.h\"\n",
         "src/scene/Scene.cpp:1: scene may not include progress/Profile.h"},
        {"main.cpp past the game", "main.cpp", "#include \"gallery/GalleryScreen.h\"\n",
         "src/main.cpp:1: includes gallery/GalleryScreen.h"},
        {"a folder the table lacks", "extras/Thing.cpp", "#include \"engine/GameApp.h\"\n",
         "src/extras/Thing.cpp: folder extras/ is not in src/layers.txt"},
        {"the game includes every screen folder", "game/ScreenBuilder.cpp",
         "#include \"play/GameScene.h\"\n#include \"minigames/MgSumGrid.h\"\n#include \"menus/PauseMenu.h\"\n"
         "#include \"gallery/GalleryScreen.h\"\n",
         nullptr},
        {"a screen folder includes everything below", "play/GameScene.cpp",
         "#include \"progress/Profile.h\"\n#include \"scene/Scene.h\"\n#include \"platform/Log.h\"\n", nullptr},
        {"a header beside the file", "gallery/GalleryScreen.cpp", "#include \"GalleryTile.h\"\n", nullptr},
    };
    // SCOPED_TRACE puts the case name on every failure inside this iteration.
    for (const Planted& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own copy, so planted includes never carry over into the next case.
        TempDir copy;
        const std::string src = copy.path() + "/src";
        fs::copy(std::string(SEEKWISE_SOURCE_DIR) + "/src", src, fs::copy_options::recursive);
        const std::string file = src + "/" + c.file;
        // The includes go in front of the existing text, pushing the file's own lines down by the
        // number of planted lines.
        copy.write("src/" + std::string(c.file), c.includes + readFile(file));
        const Check result = checkLayers(src, copy);
        // A case with no expected message must pass the check with status 0, and stderr is shown
        // if it does not.
        if (!c.expected) {
            EXPECT_EQ(result.status, 0) << result.err;
            continue;
        }
        // A violation must give status 1 and contain the expected text somewhere in stderr; other
        // lines may surround it.
        EXPECT_EQ(result.status, 1) << result.err;
        EXPECT_NE(result.err.find(c.expected), std::string::npos) << result.err;
    }
}

// A table that cannot be parsed stops the check with status 2, apart from the 1 used for include
// violations. A layer may only stand on layers listed above it. The copy holds nothing but
// layers.txt, so the failure comes from the table alone.
TEST(LayerCheck, ATableThatDoesNotReadStopsTheCheck) {
    const struct {
        const char* name;
        const char* table;
        const char* expected;
    } cases[] = {
        {"a line without its colon", "platform\n", "cannot read \"platform\""},
        {"a layer on one listed later", "media: platform\nplatform:\n",
         "media stands on platform, which is not listed above it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir copy;
        copy.write("src/layers.txt", c.table);
        const Check result = checkLayers(copy.path() + "/src", copy);
        EXPECT_EQ(result.status, 2) << result.err;
        EXPECT_NE(result.err.find(c.expected), std::string::npos) << result.err;
    }
}
