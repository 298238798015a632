// Broken files never lock a player out of their game nor rewrite their
// progress: a pack whose scene file is gone, a damaged save, a catalogue with
// every entry switched off. Each is met through real files and real clicks;
// the doctor's message on screen, the exit status and the save's bytes say
// what the player got.
#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/MenuLayout.h"
#include "support/PackCopy.h"
#include "support/SaveFileBytes.h"
#include "support/SavedPlayer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* DOCTOR_OK = "532 726";
// The doctor's text box: the message's words show there.
constexpr int BOX_X = 282, BOX_Y = 584, BOX_WIDTH = 458, BOX_HEIGHT = 120;
// The play time (bytes 20 to 23) grows with every run; everything else must stay.
constexpr std::size_t PLAY_TIME_AT = 20;

std::string withoutPlayTime(std::string bytes) {
    if (bytes.size() >= PLAY_TIME_AT + 4) bytes.replace(PLAY_TIME_AT, 4, 4, '\0');
    return bytes;
}

// Ann, half-way through the first scene: three targets, the second found,
// 300 points and 45 s on its clock.
std::string annInTheFirstScene() {
    SaveFileWriter w;
    w.i32(10).raw("LSTD_BW001").u8(0).u8(1).i32(64).i32(5000);
    w.i32(1).i32(0);
    // At the first entry, as the game stores it (phase 0 reads as its scene).
    w.raw(std::string("Ann") + std::string(12, '\0')).i32(0).i32(0).u8(1).i32(0).i32(360000).u8(0).u8(0).u8(0);
    for (int i = 0; i < 12; ++i) w.i32(i * 7);
    w.i32(300).i32(1).i32(2).i32(45000).i32(300).u8(1).i32(0);
    w.i32(3).i32(4).i32(0).i32(6).i32(1).i32(9).i32(0).i32(0);
    w.i32(100);
    return w.bytes;
}

// Pixels of the doctor's text box that differ clearly between two shots.
int boxChanges(const Bitmap& a, const Bitmap& b) {
    int changed = 0;
    for (int y = BOX_Y; y < BOX_Y + BOX_HEIGHT; ++y)
        for (int x = BOX_X; x < BOX_X + BOX_WIDTH; ++x) {
            const Color p = a.at(x, y), q = b.at(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 90) ++changed;
        }
    return changed;
}

class NeverLockedOutE2e : public ::testing::Test {
protected:
    RunResult play(const std::string& script, const std::string& base = "") {
        std::vector<std::string> args = {"--windowed", "--seed",    "5",        "--fixed-step",
                                         "50",         "--verbose", "--script", scripts.write("script.txt", script)};
        if (!base.empty()) args.insert(args.begin(), {"--data", base});
        return runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 280);
    }
    std::string savePath() const { return appData.path() + "/Seekwise/settings.sav"; }
    std::string shot(const std::string& name) const { return scripts.path() + "/" + name; }
    static std::string mainMenuUp() { return "wait 4200\n"; }
    // The training menu opens with Continue chosen for a player who has started.
    std::string continueGame() const {
        return "click 102 752\nwait 2200\nclick " + layout.continueGame() + "\nwait 400\nclick " + layout.choiceOk() +
               "\nwait 600\n";
    }
    // The doctor has walked in with his message: photographed, then OK.
    std::string doctorSays(const std::string& shotName) const {
        return "wait 2500\nscreenshot " + shot(shotName) + "\nclick " + DOCTOR_OK + "\nwait 1500\n";
    }

    TempDir appData;
    TempDir scripts;
    TempDir packDir;
    MenuLayout layout = MenuLayout::ofPack();
};

// The first scene's file is gone from the pack: Continue tells the player,
// naming the scene, and returns to the main menu with the profile as it was
// (the unfinished scene too); Continue then goes on with the entry's minigame.
TEST_F(NeverLockedOutE2e, AMissingSceneFileIsToldAndPassedOverWithTheProfileUntouched) {
    const std::string base = linkedPackCopy(packDir);
    const std::string sceneFile = packFile(base, "content/scenes/A01/Scene.xml");
    ASSERT_FALSE(sceneFile.empty());
    fs::remove(sceneFile);
    const std::string seeded = annInTheFirstScene();
    appData.write("Seekwise/settings.sav", seeded);

    const RunResult told = play(mainMenuUp() + continueGame() + doctorSays("message.bmp") + "screenshot " +
                                    shot("menu.bmp") + "\nwait 100\n" + quitAndConfirm(),
                                base);
    EXPECT_EQ(told.exitCode, 0) << told.err;
    EXPECT_NE(told.err.find("error: content/scenes/A01/Scene.xml: "), std::string::npos) << told.err;
    const auto messages = gameEvents(told.out, "message");
    ASSERT_EQ(messages.size(), 1u) << told.out;
    EXPECT_EQ(messages[0].at("key"), "DIALOG_DOCTOR_SCENE_UNREADABLE");
    EXPECT_EQ(messages[0].at("scene"), "A01");
    EXPECT_TRUE(gameEvents(told.out, "scene").empty()) << "no scene was played";
    const auto screens = gameEvents(told.out, "screen");
    ASSERT_FALSE(screens.empty());
    const Bitmap message = loadBitmap(shot("message.bmp"));
    const Bitmap menu = loadBitmap(shot("menu.bmp"));
    ASSERT_TRUE(message.ok() && menu.ok());
    EXPECT_GT(boxChanges(message, menu), BOX_WIDTH * BOX_HEIGHT / 4) << "the doctor's box over the scene's place";
    EXPECT_EQ(withoutPlayTime(readFile(savePath())), withoutPlayTime(seeded)) << "the profile is untouched";
    EXPECT_FALSE(fs::exists(savePath() + ".bad"));

    // The same again, then Continue once more: the broken scene is passed over.
    appData.write("Seekwise/settings.sav", seeded);
    const RunResult onwards = play(
        mainMenuUp() + continueGame() + doctorSays("again.bmp") + continueGame() + "wait 1000\n" + quitAndConfirm(),
        base);
    EXPECT_EQ(onwards.exitCode, 0) << onwards.err;
    const auto minigames = gameEvents(onwards.out, "minigame");
    ASSERT_EQ(minigames.size(), 1u) << onwards.out;
    EXPECT_EQ(minigames[0].at("type"), "0") << "the first entry's minigame";
    EXPECT_EQ(gameEvents(onwards.out, "message").size(), 1u) << onwards.out;
    const SavedPlayer ann = readSavedPlayer(readFile(savePath()));
    ASSERT_TRUE(ann.present);
    EXPECT_EQ(ann.savedIndex, 0);
    EXPECT_EQ(ann.inProgress, 1) << "the unfinished scene waits for its file";
    EXPECT_EQ(ann.sceneScore, 300);
    ASSERT_EQ(ann.items.size(), 3u);
    EXPECT_EQ(ann.foundIds(), std::vector<int>{6});
}

// A save file that cannot be read: the doctor says so, naming where it was
// kept, before the first-run name entry; the next start says nothing more.
TEST_F(NeverLockedOutE2e, ADamagedSaveIsToldOnceAndKeptAside) {
    std::string damaged = annInTheFirstScene();
    damaged.resize(damaged.size() - 9);
    appData.write("Seekwise/settings.sav", damaged);
    const RunResult first =
        play(mainMenuUp() + "wait 2500\nscreenshot " + shot("told.bmp") + "\nclick " + DOCTOR_OK +
             "\nwait 1500\nscreenshot " + shot("entry.bmp") + "\ntype Mia\nkey Return\nwait 1500\n" + quitAndConfirm());
    EXPECT_EQ(first.exitCode, 0) << first.err;
    const auto messages = gameEvents(first.out, "message");
    ASSERT_EQ(messages.size(), 1u) << first.out;
    EXPECT_EQ(messages[0].at("key"), "DIALOG_DOCTOR_SAVE_SET_ASIDE");
    EXPECT_EQ(messages[0].at("detail"), "settings.sav.bad");
    EXPECT_EQ(readFile(savePath() + ".bad"), damaged) << "the damaged file is kept byte for byte";
    const Bitmap told = loadBitmap(shot("told.bmp"));
    const Bitmap entry = loadBitmap(shot("entry.bmp"));
    ASSERT_TRUE(told.ok() && entry.ok());
    EXPECT_GT(boxChanges(told, entry), BOX_WIDTH * BOX_HEIGHT / 4) << "the doctor's box, gone once answered";
    // The name entry came after the message, and the game went on afresh.
    const SavedPlayer mia = readSavedPlayer(readFile(savePath()));
    ASSERT_TRUE(mia.present) << first.out;
    EXPECT_EQ(mia.name, "Mia");

    const RunResult second = play(mainMenuUp() + "wait 1500\n" + quitAndConfirm());
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_TRUE(gameEvents(second.out, "message").empty()) << second.out;
    EXPECT_EQ(readFile(savePath() + ".bad"), damaged);
    EXPECT_FALSE(fs::exists(savePath() + ".bad2"));
}

// Every entry of the catalogue switched off: Continue says there is nothing
// to play, and the profile's position (and all the rest) stays as it was.
TEST_F(NeverLockedOutE2e, ACatalogueWithNothingEnabledSaysSoAndMovesNothing) {
    const std::string base = linkedPackCopy(packDir);
    const std::string catalogue = packFile(base, "content/config/scenes.xml");
    ASSERT_FALSE(catalogue.empty());
    std::string entries = readFile(catalogue);
    for (std::size_t at = entries.find("enabled=\"true\""); at != std::string::npos;
         at = entries.find("enabled=\"true\"", at))
        entries.replace(at, 14, "enabled=\"false\"");
    replacePackFile(catalogue, entries);
    const std::string seeded = annInTheFirstScene();
    appData.write("Seekwise/settings.sav", seeded);

    const RunResult run = play(mainMenuUp() + continueGame() + doctorSays("nothing.bmp") + "screenshot " +
                                   shot("after.bmp") + "\nwait 100\n" + quitAndConfirm(),
                               base);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto messages = gameEvents(run.out, "message");
    ASSERT_EQ(messages.size(), 1u) << run.out;
    EXPECT_EQ(messages[0].at("key"), "DIALOG_DOCTOR_NOTHING_TO_PLAY");
    EXPECT_TRUE(gameEvents(run.out, "scene").empty());
    EXPECT_TRUE(gameEvents(run.out, "minigame").empty());
    const Bitmap nothing = loadBitmap(shot("nothing.bmp"));
    const Bitmap after = loadBitmap(shot("after.bmp"));
    ASSERT_TRUE(nothing.ok() && after.ok());
    EXPECT_GT(boxChanges(nothing, after), BOX_WIDTH * BOX_HEIGHT / 4) << "the doctor's box over the main menu";
    EXPECT_EQ(withoutPlayTime(readFile(savePath())), withoutPlayTime(seeded)) << "nothing moved";
}

}  // namespace
