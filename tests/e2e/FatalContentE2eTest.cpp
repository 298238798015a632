// A file the game cannot go on without, broken in a copy of the generated
// pack: one error line naming it, the settings saved as they were, status 1.
#include "support/E2e.h"
#include "support/PackCopy.h"
#include "support/SaveFileBytes.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr const char* CATALOGUE = "content/config/scenes.xml";
// The settings before the profiles (24 bytes), the profile count and current
// one (8) and one profile's fixed part (83).
constexpr std::size_t SETTINGS_AND_PROFILE = 24 + 8 + 83;

int errorLines(const std::string& err) {
    int count = 0;
    for (std::size_t at = err.find("error: "); at != std::string::npos; at = err.find("error: ", at + 1)) ++count;
    return count;
}

// Lines of the game's own; the sound library prints "error: " inside lines of its own.
int lineStartingErrors(const std::string& err) {
    int count = err.rfind("error: ", 0) == 0 ? 1 : 0;
    for (std::size_t at = err.find("\nerror: "); at != std::string::npos; at = err.find("\nerror: ", at + 1)) ++count;
    return count;
}

}  // namespace

TEST(FatalContentE2e, ABrokenCatalogueEndsTheGameWithStatusOneAndKeepsTheSave) {
    const struct {
        const char* name;
        std::function<void(const std::string& file)> breakIt;
        const char* expected;
    } cases[] = {
        {"cut short", [](const std::string& file) { replacePackFile(file, readFile(file).substr(0, 200)); },
         "error: content/config/scenes.xml: "},
        {"another root",
         [](const std::string& file) { replacePackFile(file, "<Scenes><Scene folder=\"A01\"/></Scenes>"); },
         "error: content/config/scenes.xml: no <Game> root element"},
        {"empty", [](const std::string& file) { replacePackFile(file, ""); }, "error: content/config/scenes.xml: "},
        {"gone", [](const std::string& file) { fs::remove(file); },
         "error: content/config/scenes.xml: scene catalogue not found"},
        {"a document type",
         [](const std::string& file) {
             std::string text = readFile(file);
             replacePackFile(file, text.replace(text.find("<Game>"), 6, "<!DOCTYPE Game>\n<Game>"));
         },
         "error: content/config/scenes.xml: has a document type declaration; refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string base = linkedPackCopy(dir);
        const std::string catalogue = packFile(base, CATALOGUE);
        ASSERT_FALSE(catalogue.empty());
        c.breakIt(catalogue);
        // A player's own settings, play time, and a profile with a place in the catalogue.
        TempDir appData;
        SaveFileWriter seeded;
        seeded.i32(10).raw("LSTD_BW001").u8(0).u8(0).i32(33).i32(123456);
        seeded.i32(1).i32(0).fixedPart("Ann", 3, 2).sceneState(2, 0);
        seeded.i32(77);
        const std::string save = appData.write("Seekwise/settings.sav", seeded.bytes);

        const RunResult run = runSeekwise({"--data", base, "--windowed", "--frames", "50", "--fixed-step", "20"},
                                          {"APPDATA=" + appData.path()});
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
        EXPECT_EQ(errorLines(run.err), 1) << run.err;
        // Settings, play time, the profile and its place as they were; the
        // scene state is written back in its own canonical form.
        const std::string kept = readFile(save);
        ASSERT_EQ(kept.size(), seeded.bytes.size());
        EXPECT_EQ(kept.substr(0, SETTINGS_AND_PROFILE), seeded.bytes.substr(0, SETTINGS_AND_PROFILE));
        EXPECT_EQ(kept.substr(kept.size() - 4), seeded.bytes.substr(seeded.bytes.size() - 4)) << "sound volume";
        EXPECT_FALSE(fs::exists(save + ".bad"));
    }
}

TEST(FatalContentE2e, WithoutASaveTheSettingsAreStillWrittenBeforeTheExit) {
    TempDir dir;
    const std::string base = linkedPackCopy(dir);
    replacePackFile(packFile(base, CATALOGUE), "<Game><Scene folder=\"A01\">");
    TempDir appData;
    const RunResult run = runSeekwise({"--data", base, "--windowed", "--frames", "50", "--fixed-step", "20"},
                                      {"APPDATA=" + appData.path()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(readFile(appData.path() + "/Seekwise/settings.sav").size(), 36u) << run.err;
}

TEST(FatalContentE2e, TheGalleryNeedsNoCatalogue) {
    TempDir dir;
    const std::string base = linkedPackCopy(dir);
    fs::remove(packFile(base, CATALOGUE));
    TempDir appData;
    const RunResult run =
        runSeekwise({"--data", base, "--gallery", "--windowed", "--frames", "5", "--fixed-step", "20"},
                    {"APPDATA=" + appData.path()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("scenes.xml"), std::string::npos) << run.err;
}

TEST(FatalContentE2e, ASceneWithNothingToFindIsNotPlayedAndKeepsTheSave) {
    TempDir dir;
    const std::string base = linkedPackCopy(dir);
    const std::string scene = packFile(base, "content/scenes/A01/Scene.xml");
    ASSERT_FALSE(scene.empty());
    // Every target becomes scenery, every piece of a multi-part item an ordinary item of it.
    std::string text = readFile(scene);
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{" type=\"1\"", " type=\"0\""}, {"typeId=\"13\"", "typeId=\"0\""}}) {
        ASSERT_NE(text.find(from), std::string::npos) << from;
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from))
            text.replace(at, from.size(), to);
    }
    replacePackFile(scene, text);
    TempDir appData;
    SaveFileWriter seeded;
    seeded.i32(10).raw("LSTD_BW001").u8(0).u8(0).i32(33).i32(123456);
    seeded.i32(1).i32(0).fixedPart("Ann", 3, 2).sceneState(2, 0);
    seeded.i32(77);
    const std::string save = appData.write("Seekwise/settings.sav", seeded.bytes);

    const RunResult run =
        runSeekwise({"--data", base, "--scene", "A01", "--windowed", "--frames", "50", "--fixed-step", "20"},
                    {"APPDATA=" + appData.path()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("error: content/scenes/A01/Scene.xml: no item to find; nothing to play"), std::string::npos)
        << run.err;
    EXPECT_EQ(lineStartingErrors(run.err), 1) << run.err;
    const std::string kept = readFile(save);
    ASSERT_EQ(kept.size(), seeded.bytes.size());
    // Settings, the profile and its place as they were; only the play time grew.
    constexpr std::size_t PLAY_TIME = 20;
    EXPECT_EQ(kept.substr(0, PLAY_TIME), seeded.bytes.substr(0, PLAY_TIME));
    EXPECT_EQ(kept.substr(PLAY_TIME + 4, SETTINGS_AND_PROFILE - PLAY_TIME - 4),
              seeded.bytes.substr(PLAY_TIME + 4, SETTINGS_AND_PROFILE - PLAY_TIME - 4));
    EXPECT_EQ(kept.substr(kept.size() - 4), seeded.bytes.substr(seeded.bytes.size() - 4)) << "sound volume";
    EXPECT_FALSE(fs::exists(save + ".bad"));
}
