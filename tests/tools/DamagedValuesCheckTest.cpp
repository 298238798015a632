// The content checker on copies of the generated pack with one value damaged:
// it names the file, the element, the attribute and the value as the game's
// warning does, and exits non-zero. One row per damage.
#include "support/Damage.h"
#include "support/PackCopy.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>

namespace {

// One row: kind names the test, check is the value passed to --only, file is the pack-relative
// file to damage, damage turns its text into the damaged text, and expected is the message text
// after the tool's prefix.
struct DamagedValue {
    const char* kind;
    const char* check;  // the contentcheck check that reads the file
    const char* file;
    Damage damage;
    std::string expected;  // after "contentcheck: "
};

const std::string A01 = "content/scenes/A01/Scene.xml";
// A thousand-byte name; the expected message stops after "...(10", so only the cut-off name and
// the start of the length note are matched.
const std::string LONG(1000, 'N');

// Each row damages one value in one file; the expected text is matched as a substring of the
// output, and it spells the path as the checker prints it, which can differ from the file column,
// as with the double slashes and the Logo rows' capital letter.
const DamagedValue CASES[] = {
    {"scene position not a number", "scenes", "content/scenes/A01/Scene.xml", firstItem("x", "abc"),
     A01 + ": Item 0 x=\"abc\": not a number; 0 is used"},
    {"scene position beyond a float", "scenes", "content/scenes/A01/Scene.xml", firstItem("y", "1e308"),
     A01 + ": Item 0 y=\"1e308\": outside -768 to 1536; 1536 is used"},
    {"scene angle not finite", "scenes", "content/scenes/A01/Scene.xml", firstItem("angle", "nan"),
     A01 + ": Item 0 angle=\"nan\": not a number; 0 is used"},
    {"scene layer at the end of an int", "scenes", "content/scenes/A01/Scene.xml", firstItem("layer", "-2147483648"),
     A01 + ": Item 0 layer=\"-2147483648\": outside -10000 to 10000; -10000 is used"},
    {"scene colour beyond 255", "scenes", "content/scenes/A01/Scene.xml", firstItem("G", "256"),
     A01 + ": Item 0 G=\"256\": outside 0 to 255; 255 is used"},
    {"scene item without a picture", "scenes", "content/scenes/A01/Scene.xml", replace(" image=\"", " oldimage=\""),
     A01 + ": Item 0 image=\"\": no picture; the item is neither drawn nor asked for"},
    {"scene item name of a thousand bytes", "scenes", "content/scenes/A01/Scene.xml",
     replace(" name=\"", " name=\"" + LONG), A01 + ": Item 0 name=\"" + LONG.substr(0, 40) + "...(10"},
    {"catalogue mechanic the game does not have", "scenes", "content/config/scenes.xml",
     replace("mechanics=\"3\"", "mechanics=\"12\""),
     "content/config/scenes.xml: Scene 1 mechanics=\"12\": no search mechanic the game has (2 to 9); the entry goes "
     "without it"},
    {"catalogue minigame the game does not have", "scenes", "content/config/scenes.xml",
     replace("minigame=\"0\"", "minigame=\"-5\""),
     "content/config/scenes.xml: Scene 1 minigame=\"-5\": no minigame the game has (0 to 7); the entry goes without "
     "it"},
    {"catalogue entry without a folder", "scenes", "content/config/scenes.xml",
     replace("folder=\"A01\"", "folder=\"\""),
     "content/config/scenes.xml: Scene 1 folder=\"\": no scene folder; the entry goes without its scene"},
    {"catalogue without an enabled entry", "scenes", "content/config/scenes.xml",
     replaceAll("enabled=\"true\"", "enabled=\"false\""),
     "content/config/scenes.xml: no enabled entry with a scene or a minigame; nothing to play"},
    {"catalogue with a document type", "scenes", "content/config/scenes.xml",
     replace("<Game>", "<!DOCTYPE Game [<!ENTITY e \"e\">]>\n<Game>"),
     "content/config/scenes.xml: has a document type declaration; refused"},
    {"label key the game asks for", "configuration", "content/config/labels_en.xml",
     replace("<Label WELCOME=\"Welcome\"/>", ""),
     "content/config/labels_en.xml: Label WELCOME=\"\": missing; the game shows \"error::not found WELCOME\""},
    {"configuration bit depth", "configuration", "content/config/config.xml",
     replace("bitDepth=\"32\"", "bitDepth=\"0\""),
     "content/config/config.xml: ScreenResolution bitDepth=\"0\": not 16, 24 or 32; 32 is used"},
    {"configuration with a document type", "configuration", "content/config/config.xml",
     replace("<Config>", "<!DOCTYPE Config>\n<Config>"),
     "content/config/config.xml: has a document type declaration; refused"},
    {"music number not a number", "configuration", "content/scenes/SceneMusicDefinitions.xml",
     replace("number=\"1\"", "number=\"one\""),
     // The game names the file so.
     "content//scenes//SceneMusicDefinitions.xml: Music number=\"one\": not a whole number; read as music 0"},
    {"font measure not a number", "resources", "content/fonts/Message.fnt", firstItem("base", "abc"),
     "content/fonts/Message.fnt: common base=\"abc\": not a whole number; 0 is used"},
    {"kerning amount not finite", "resources", "content/fonts/Message.fnt", firstItem("amount", "nan"),
     "content/fonts/Message.fnt: kerning 0 amount=\"nan\": not a whole number; 0 is used"},
    {"glyph at the end of an int", "resources", "content/fonts/Message.fnt", firstItem("xadvance", "2147483647"),
     "content/fonts/Message.fnt: char 32 xadvance=\"2147483647\": outside -8192 to 8192; 8192 is used"},
    {"animation colour beyond 255", "animations", "content/GUI/Menus/main/Logo/Scene.xml", firstItem("Alpha", "300"),
     "content/GUI/Menus/Main/Logo/Scene.xml: KeyFrame 0 Alpha=\"300\": outside 0 to 255; 255 is used"},
    {"animation angle not finite", "animations", "content/GUI/Menus/main/Logo/Scene.xml", firstItem("Angle", "nan"),
     "content/GUI/Menus/Main/Logo/Scene.xml: KeyFrame 0 Angle=\"nan\": not a number; read as 0"},
    {"animation place beyond a float", "animations", "content/GUI/Menus/main/Logo/Scene.xml", firstItem("x", "1e308"),
     "content/GUI/Menus/Main/Logo/Scene.xml: KeyFrame 0 x=\"1e308\": outside -10000 to 10000; 10000 is used"},
    {"branch point not a number", "animations", "content/GUI/Menus/main/Red.xml", firstItem("x", "abc"),
     "content/GUI/Menus/Main/Red.xml: <Coordinate> \"x\" is not a number: abc"},
    {"comic piece without partner", "comic pages", "content/minigames/06/S01/SceneNotOk.xml",
     replace("majorGroupID=\"2\" minorGroupID=\"1\"", "majorGroupID=\"2\" minorGroupID=\"99\""),
     "content/minigames/06/S01/SceneNotOk.xml: piece \"P01b\" (2, 99): no partner piece (99, 2)"},
};

// A status of -1 is left when the pipe could not be opened or the tool did not exit normally.
struct Verdict {
    int status = -1;
    std::string output;
};

// Runs the built contentcheck on one check against the pack at base; 2>&1 merges its error output
// into the pipe, so a message on either stream lands in the output.
Verdict contentcheck(const std::string& base, const std::string& check) {
    const std::string command =
        std::string(SEEKWISE_BUILD_DIR) + "/tools/contentcheck --only '" + check + "' --data '" + base + "' 2>&1";
    Verdict verdict;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return verdict;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) verdict.output += buffer.data();
    const int status = pclose(pipe);
    // pclose gives a wait status; only a normal exit yields an exit code, so a tool killed by a
    // signal counts as -1.
    verdict.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return verdict;
}

class DamagedValues : public ::testing::TestWithParam<DamagedValue> {};

TEST_P(DamagedValues, TheCheckerNamesFileElementAndValue) {
    const DamagedValue& c = GetParam();
    TempDir dir;
    // The damage goes into a copy of the pack in the temporary folder, never into the generated
    // pack itself.
    const std::string base = linkedPackCopy(dir);
    const std::string file = packFile(base, c.file);
    ASSERT_FALSE(file.empty()) << c.file;
    const std::string damaged = c.damage(readFile(file));
    // This marker in the damaged text is taken to mean the row's damage did not fit the file, so
    // the row fails here instead of as a checker miss.
    ASSERT_EQ(damaged.find("fixture does not match"), std::string::npos) << damaged;
    replacePackFile(file, damaged);
    const Verdict verdict = contentcheck(base, c.check);
    // The exit status must be exactly 1, not just non-zero.
    EXPECT_EQ(verdict.status, 1) << verdict.output;
    EXPECT_NE(verdict.output.find("contentcheck: " + c.expected), std::string::npos) << verdict.output;
}

std::string caseName(const ::testing::TestParamInfo<DamagedValue>& info) {
    std::string name;
    // Each character that is not a letter or digit becomes an underscore, so "scene colour beyond
    // 255" gives "scene_colour_beyond_255"; the cast to unsigned char keeps isalnum defined for
    // bytes above 127.
    for (const char* p = info.param.kind; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// One test per row of CASES, named by caseName.
INSTANTIATE_TEST_SUITE_P(EveryClass, DamagedValues, ::testing::ValuesIn(CASES), caseName);

}  // namespace
