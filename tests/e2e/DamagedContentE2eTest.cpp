// The real game on copies of the generated pack with one file damaged the way
// a content author or a careless copy damages it: no crash, no hang, the
// fallback, one line on standard error naming the file (and, for a value the
// game replaces, the element, the attribute and the value), and the player's
// save as it was.
#include "support/Damage.h"
#include "support/E2e.h"
#include "support/SaveFileBytes.h"
#include "support/TestSupport.h"

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the real game once per entry of a table of damaged pack files and checks how it copes. Each
// case hard-links the built pack into a temporary folder, swaps in a damaged copy of one file,
// seeds a known save and starts the game in one of three ways: a scene played at once, the
// gallery's widgets page driven by a script, or a plain ten-frame run. The test passes when the
// game exits with 0 and standard error holds the case's message. It also needs nothing written
// beside the data folder and a save that differs only in its four play-time bytes. A damage that
// cannot find what it changes yields a "fixture does not match" text, which fails the case before
// the game runs.
std::string littleEndian32(std::uint32_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
            static_cast<char>((v >> 24) & 0xFF)};
}

// The "data" chunk claims two gigabytes.
std::string hugeDataChunk(std::string wav) {
    // The search starts at 12 to pass the RIFF tag, its size and the WAVE tag. The four bytes
    // after the first "data" tag found are the chunk size, replaced with 0x7FFFFFF0, which is the
    // 2147483632 the expected message names.
    const std::size_t at = wav.find("data", 12);
    if (at == std::string::npos) return "fixture does not match: no data chunk";
    return wav.replace(at + 4, 4, littleEndian32(0x7FFFFFF0u));
}

// The frame header claims 65000 x 65000 pixels.
std::string hugeJpeg(std::string jpeg) {
    // Looks for a baseline (0xC0) or progressive (0xC2) frame marker after the two-byte start
    // marker; i + 9 < size keeps index i + 8 in range. Height sits at i + 5 and i + 6, width at i
    // + 7 and i + 8, both big-endian, and 0xFD 0xE8 is 65000.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            jpeg[i + 5] = jpeg[i + 7] = static_cast<char>(0xFD);
            jpeg[i + 6] = jpeg[i + 8] = static_cast<char>(0xE8);
            return jpeg;
        }
    }
    // Returned in place of the bytes, so the check on the damaged text fails the case instead of
    // running the game on an undamaged picture.
    return "fixture does not match: no frame header";
}

// Odd sizes round down; an empty file stays empty.
std::string firstHalf(std::string bytes) { return bytes.substr(0, bytes.size() / 2); }

// The settings before the profiles (24 bytes), the profile count and current
// one (8) and one profile's fixed part (83).
constexpr std::size_t SETTINGS_AND_PROFILE = 24 + 8 + 83;
// Where the play time lies among the settings: a run that gets going adds to it.
constexpr std::size_t PLAY_TIME = 20;

// One row of the table. When both scene and gallery are set, the scene wins, because the run is
// built by testing scene first.
struct DamagedFile {
    const char* kind;
    const char* file;  // on disk, below the pack
    Damage damage;
    bool gallery;                 // loaded by the gallery's widgets page, not at start
    const char* message;          // expected on standard error
    const char* scene = nullptr;  // played straight away: the file is read when it starts
};

// Messages are found as substrings of standard error, so a row can give just the start of a line,
// as the 65000 x 65000 row does.
const DamagedFile CASES[] = {
    {"font with zero line height", "content/fonts/Message.fnt", replace("lineHeight=\"24\"", "lineHeight=\"0\""), false,
     "error: content/fonts/Message.fnt: line height 0 is not above zero"},
    {"font with zero page size", "content/fonts/DialogWindow.fnt", replace("scaleW=\"256\"", "scaleW=\"0\""), false,
     "error: content/fonts/DialogWindow.fnt: page size scaleW=0 is not above zero"},
    {"font measure that is no number", "content/fonts/Message.fnt", firstItem("base", "abc"), false,
     "warning: content/fonts/Message.fnt: common base=\"abc\": not a whole number; 0 is used"},
    {"animation colour beyond a byte", "content/GUI/Menus/main/Logo/Scene.xml", firstItem("Alpha", "300"), true,
     "warning: content/GUI/Menus/Main/Logo/Scene.xml: KeyFrame 0 Alpha=\"300\": outside 0 to 255; 255 is used"},
    {"sound whose chunk does not fit the file", "content/sfx/button_click.wav", hugeDataChunk, false,
     "error: content/sfx/button_click.wav: chunk \"data\" size 2147483632 does not fit the file"},
    {"animation of length zero", "content/GUI/Menus/main/Logo/Scene.xml", replace("length=\"6000\"", "length=\"0\""),
     true, "warning: content/GUI/Menus/Main/Logo/Scene.xml: length 0 is not above zero"},
    {"animation of negative length", "content/GUI/Menus/main/Logo/Scene.xml",
     replace("length=\"6000\"", "length=\"-40\""), true,
     "warning: content/GUI/Menus/Main/Logo/Scene.xml: length -40 is not above zero"},
    {"animation with timestamps out of order", "content/GUI/Menus/main/Logo/Scene.xml",
     replace("TimeStamp=\"750\"", "TimeStamp=\"5000\""), true,
     "warning: content/GUI/Menus/Main/Logo/Scene.xml: <KeyFrame> TimeStamp 1500 comes after 5000"},
    {"animation object of unknown type", "content/GUI/Menus/main/Logo/Scene.xml",
     replace("file=\"Halo.jpg\" type=\"0\"", "file=\"Halo.jpg\" type=\"7\""), true,
     "warning: content/GUI/Menus/Main/Logo/Scene.xml: <Object> of unknown type 7 is not drawn"},
    {"animation naming a missing picture", "content/GUI/Menus/main/Logo/Scene.xml",
     replace("file=\"Halo.jpg\"", "file=\"NoSuchHalo.jpg\""), true,
     "error: content/GUI/Menus/Main/Logo/Scene.xml: content/GUI/Menus/Main/Logo/NoSuchHalo.jpg: picture not found"},
    {"animation picture path climbing out of the pack", "content/GUI/Menus/main/Logo/Scene.xml",
     replace("file=\"Halo.jpg\"", "file=\"../../../../../config/config.xml\""), true,
     "error: content/GUI/Menus/Main/Logo/Scene.xml: content/GUI/Menus/Main/Logo/../../../../../config/config.xml: "
     "\"content/GUI/Menus/Main/Logo/../../../../../config/config.xml\" leaves the content folder"},
    {"label without attributes", "content/config/labels_en.xml",
     replace("<Label WELCOME=\"Welcome\"/>", "<Label WELCOME=\"Welcome\"/><Label/>"), false,
     "warning: content/config/labels_en.xml: 1 label element(s) without attributes, first on line 3; skipped"},
    {"screen size that cannot be opened", "content/config/config.xml",
     replace("width=\"1024\" height=\"768\"", "width=\"100000\" height=\"100000\""), false,
     "warning: content/config/config.xml: screen size 100000x100000 is not usable; 1024x768 is used"},
    {"missing cursor picture", "content/config/config.xml", replace("\"Pointer.png\"", "\"NoPointer.png\""), false,
     "error: content/config/config.xml: cursor content/gui/cursors/NoPointer.png: picture not found"},
    {"picture whose header claims 65000 x 65000", "content/GUI/BtnOkNormal.jpg", hugeJpeg, false,
     "error: content/GUI/BtnOkNormal.jpg: picture claims 65000 x 65000 pixels; each side must be 1 to"},
    {"JPEG cut in half", "content/GUI/BtnOkOver.jpg", firstHalf, false,
     "error: content/GUI/BtnOkOver.jpg: JPEG is cut short"},
    {"save folder climbing out of the data folder", "content/config/config.xml",
     replace("folder=\"Seekwise\"", "folder=\"../Escaped\""), false,
     "warning: content/config/config.xml: save folder \"../Escaped\" leaves the data folder; using "
     "\"Seekwise/settings.sav\""},
    {"save file name with a folder in it", "content/config/config.xml",
     replace("filename=\"settings.sav\"", "filename=\"../../settings.sav\""), false,
     "warning: content/config/config.xml: save file name \"../../settings.sav\" is not a plain file name"},
    {"scene position that is no number", "content/scenes/A01/Scene.xml", firstItem("x", "abc"), false,
     "warning: content/scenes/A01/Scene.xml: Item 0 x=\"abc\": not a number; 0 is used", "A01"},
    {"scene group id at the end of an int", "content/scenes/A01/Scene.xml", firstItem("minorGroupID", "2147483647"),
     false,
     "warning: content/scenes/A01/Scene.xml: Item 0 minorGroupID=\"2147483647\": outside -1 to 100000; 100000 is "
     "used",
     "A01"},
    {"scene item without a picture", "content/scenes/A01/Scene.xml", replace(" image=\"", " oldimage=\""), false,
     "warning: content/scenes/A01/Scene.xml: Item 0 image=\"\": no picture; the item is neither drawn nor asked for",
     "A01"},
    {"catalogue mechanic the game does not have", "content/config/scenes.xml",
     replace("mechanics=\"3\"", "mechanics=\"12\""), false,
     "warning: content/config/scenes.xml: Scene 1 mechanics=\"12\": no search mechanic the game has (2 to 9); the "
     "entry goes without it"},
    {"label key the game asks for", "content/config/labels_en.xml", replace("<Label WELCOME=\"Welcome\"/>", ""), false,
     "warning: content/config/labels_en.xml: Label WELCOME=\"\": missing; the game shows \"error::not found "
     "WELCOME\""},
    {"labels with a document type", "content/config/labels_en.xml",
     replace("<Strings>", "<!DOCTYPE Strings [<!ENTITY w \"Welcome\">]>\n<Strings>"), false,
     "error: content/config/labels_en.xml: has a document type declaration; refused"},
    {"configuration bit depth", "content/config/config.xml", replace("bitDepth=\"32\"", "bitDepth=\"-1\""), false,
     "warning: content/config/config.xml: ScreenResolution bitDepth=\"-1\": not 16, 24 or 32; 32 is used"},
};

class DamagedContent : public ::testing::TestWithParam<DamagedFile> {};

// The test body run once per row, with the row read through GetParam.
TEST_P(DamagedContent, TheGameGoesOnAndNamesTheFile) {
    const DamagedFile& c = GetParam();
    TempDir root;
    const std::string data = root.path() + "/pack";
    const std::string appData = root.path() + "/home/data";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(appData);
    // Hard links: the pack costs nothing to copy; the damaged file is replaced, not edited.
    ASSERT_EQ(runCommand("cp -al '" + std::string(SEEKWISE_BUILD_DIR) + "/content' '" + data + "/content'"), 0);
    // c.file is relative to the pack root, so it also gives the path the damaged copy is written
    // to.
    const std::string target = data + "/" + c.file;
    const std::string damaged = c.damage(readFile(target));
    ASSERT_EQ(damaged.find("fixture does not match"), std::string::npos) << c.kind << ": " << damaged;
    // The copy is hard-linked to the build's pack, so writing through the link would damage the
    // build's own file as well. Removing the link first leaves the build untouched.
    std::filesystem::remove(target);
    root.write(std::string("pack/") + c.file, damaged);

    // A player's own settings, play time, and a profile with a place in the catalogue.
    SaveFileWriter seeded;
    // The settings take 24 bytes: 4 + 10 + 1 + 1 + 4 = 20 bytes, then the play time 123456 at
    // offset 20, which is why PLAY_TIME is 20.
    seeded.i32(10).raw("LSTD_BW001").u8(0).u8(0).i32(33).i32(123456);
    // A profile count of 1 and current profile 0 (8 bytes), then one profile's 83-byte fixed part
    // and its scene state.
    seeded.i32(1).i32(0).fixedPart("Ann", 3, 2).sceneState(2, 0);
    // A trailing value that is compared as the file's last four bytes below.
    seeded.i32(77);
    const std::string save = root.write("home/data/Seekwise/settings.sav", seeded.bytes);

    std::vector<std::string> args = {"--data", data, "--windowed", "--fixed-step", "20"};
    if (c.scene) {
        // The scene named by the row starts at once, so its damaged file is read within the ten
        // frames.
        args.insert(args.end(), {"--scene", c.scene, "--frames", "10"});
    } else if (c.gallery) {
        // The widgets page loads the animations.
        const std::string script = root.write("open-widgets.txt", "wait 100\nkey 6\nwait 400\nquit\n");
        args.insert(args.end(), {"--gallery", "--script", script});
    } else {
        args.insert(args.end(), {"--frames", "10"});
    }
    // The save folder sits in appData through APPDATA, beside the pack under the same root.
    const RunResult run = runSeekwise(args, {"APPDATA=" + appData}, 60);
    EXPECT_EQ(run.exitCode, 0) << c.kind << "\n" << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.kind << "\n" << run.err;
    // Whatever the configuration said, nothing is written beside the data folder.
    std::vector<std::string> beside;
    // Only the data folder may exist under home. A save folder such as "../Escaped" that the game
    // followed would add a sibling here.
    for (const auto& entry : std::filesystem::directory_iterator(root.path() + "/home"))
        beside.push_back(entry.path().filename().string());
    EXPECT_EQ(beside, std::vector<std::string>{"data"}) << c.kind;
    // Settings, the profile and its place as they were; only the play time grew.
    const std::string kept = readFile(save);
    // An equal size means no profile or record was added or dropped. It is asserted so the byte
    // comparisons below cannot run past the end.
    ASSERT_EQ(kept.size(), seeded.bytes.size()) << c.kind << "\n" << run.err;
    EXPECT_EQ(kept.substr(0, PLAY_TIME), seeded.bytes.substr(0, PLAY_TIME)) << c.kind;
    // Everything from just after the play time to the end of the fixed profile part, 115 - 24 = 91
    // bytes, must match. The play time itself may grow because a run that gets going adds to it.
    EXPECT_EQ(kept.substr(PLAY_TIME + 4, SETTINGS_AND_PROFILE - PLAY_TIME - 4),
              seeded.bytes.substr(PLAY_TIME + 4, SETTINGS_AND_PROFILE - PLAY_TIME - 4))
        << c.kind;
    // The last four bytes, the seeded 77, show the tail of the file survived.
    EXPECT_EQ(kept.substr(kept.size() - 4), seeded.bytes.substr(seeded.bytes.size() - 4)) << c.kind;
    // A ".bad" file beside the save would mean the game had rejected the save it read.
    EXPECT_FALSE(std::filesystem::exists(save + ".bad")) << c.kind;
    // A value the game replaces is named once.
    if (std::string(c.message).find("=\"") != std::string::npos) {
        const std::size_t first = run.err.find(c.message);
        EXPECT_EQ(run.err.find(c.message, first + 1), std::string::npos) << c.kind << "\n" << run.err;
    }
}

// Test names may hold only letters, digits and underscores, so each other character of kind
// becomes '_'; "JPEG cut in half" gives JPEG_cut_in_half.
std::string caseName(const ::testing::TestParamInfo<DamagedFile>& info) {
    std::string name;
    for (const char* p = info.param.kind; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// Makes one test per row of CASES, named by caseName.
INSTANTIATE_TEST_SUITE_P(EveryKind, DamagedContent, ::testing::ValuesIn(CASES), caseName);

}  // namespace
