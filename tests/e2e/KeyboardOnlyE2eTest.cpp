#include "support/E2e.h"
#include "support/GameEvents.h"
#include "support/MinigameRun.h"
#include "support/SaveFileBytes.h"
#include "support/ScenePixels.h"
#include "support/ScenePlay.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// The game played with the keyboard alone: no script line here moves,
// presses or clicks the mouse.
namespace {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The rectangles of the run's "event: focus" lines, in order.
std::vector<Rect> focusLines(const std::string& out) {
    std::vector<Rect> rects;
    const std::regex line("event: focus x=(-?\\d+) y=(-?\\d+) width=(\\d+) height=(\\d+)");
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
        rects.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4])});
    return rects;
}

std::string keys(const std::string& name, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += "key " + name + "\n";
    return script;
}

// The ring's gold all down the left of a focused rectangle, in a screenshot.
bool ringLeftOf(const Bitmap& shot, const Rect& r) {
    for (int y = r.y; y < r.y + r.height; ++y) {
        const Color c = shot.at(r.x - 1, y);
        if (c.r < 220 || c.g < 180 || c.g > 240 || c.b > 90) return false;
    }
    return true;
}

// The save file: one player, Ann; with an accessibility record when given.
std::string saveFile(const std::string& access = "") {
    SaveFileWriter w;
    w.i32(10).raw("LSTD_BW001").u8(0).u8(1).i32(100).i32(0).i32(1).i32(0);
    w.raw(std::string("Ann") + std::string(12, '\0')).i32(0).i32(1).u8(0).i32(0).i32(-1).u8(0).u8(0).u8(0);
    for (int i = 0; i < 12; ++i) w.i32(0);
    w.i32(0).i32(0).i32(0).i32(300000).i32(0).u8(0).i32(0).i32(0).i32(0);
    w.i32(100);
    if (!access.empty()) w.raw("ACCS").i32(static_cast<int>(access.size())).raw(access).raw("END_").i32(0);
    return w.bytes;
}

// The quit question by keys: Escape on the main menu asks, Tab reaches Yes, Return answers.
constexpr const char* QUIT_BY_KEYS = "key Escape\nwait 1200\nkey Tab\nkey Return\nwait 1200\n";

class KeyboardOnlyE2e : public ::testing::Test {
protected:
    RunResult run(const std::vector<std::string>& extra, const std::string& script, int timeout = 180) {
        std::vector<std::string> args = {"--windowed", "--verbose", "--script", files.write("script.txt", script)};
        args.insert(args.end(), extra.begin(), extra.end());
        return runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, timeout);
    }
    void seed(const std::string& bytes) { appData.write("Seekwise/settings.sav", bytes); }
    std::string saved() const { return readFile(appData.path() + "/Seekwise/settings.sav"); }
    std::string shot(const std::string& name) const { return files.path() + "/" + name; }

    TempDir appData;
    TempDir files;
};

// From the main menu to the options and back, every choice by key: the ring
// walks the bar and the menu, Return ticks two boxes, Escape is OK and then
// the quit question, whose Yes ends the run. The choices are in the save.
TEST_F(KeyboardOnlyE2e, TheOptionsMenuFromOpeningToClosingByKeys) {
    seed(saveFile());
    const std::string script = "wait 4200\nscreenshot " + shot("menu.bmp") + "\n" + keys("Tab", 5) +
                               "wait 100\nscreenshot " + shot("bar.bmp") + "\nkey Return\nwait 1500\nscreenshot " +
                               shot("opened.bmp") + "\n" + keys("Tab", 11) + "wait 100\nscreenshot " + shot("box.bmp") +
                               "\nkey Return\nkey Up\nkey Return\nwait 100\nkey Escape\nwait 1500\n" + QUIT_BY_KEYS;
    const RunResult result = run({"--seed", "7", "--fixed-step", "20"}, script);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("event: screen name=OptionsMenu"), std::string::npos) << result.out;

    const std::vector<Rect> focus = focusLines(result.out);
    ASSERT_GE(focus.size(), 17u) << result.out;
    // The profile button first, then the bar left to right: Options is the fifth.
    EXPECT_EQ(focus[0].y, 20);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(focus[i].y, 738) << i;
    EXPECT_EQ(focus[4].x, 615) << "Options";
    // In the options the eleventh stop is the lowest box, Keyboard pointer; Up goes to the one above.
    const Rect pointerBox = focus[15], moreTimeBox = focus[16];
    EXPECT_EQ(pointerBox.width, 22);
    EXPECT_EQ(pointerBox.height, 22);
    EXPECT_EQ(moreTimeBox.x, pointerBox.x);
    EXPECT_LT(moreTimeBox.y, pointerBox.y);
    for (std::size_t i = 5; i < 15; ++i) EXPECT_LT(focus[i].y, pointerBox.y) << "reading order: the box is last";
    // The last stop: the quit question's Yes.
    EXPECT_EQ(linesWith(result.out, "event: screen name=QuitDialogScreen").size(), 1u);

    const Bitmap menu = loadBitmap(shot("menu.bmp")), bar = loadBitmap(shot("bar.bmp"));
    const Bitmap opened = loadBitmap(shot("opened.bmp")), box = loadBitmap(shot("box.bmp"));
    ASSERT_TRUE(menu.ok() && bar.ok() && opened.ok() && box.ok());
    EXPECT_FALSE(ringLeftOf(menu, focus[4])) << "no ring before a key moves it";
    EXPECT_TRUE(ringLeftOf(bar, focus[4])) << "the ring round Options";
    EXPECT_FALSE(ringLeftOf(opened, pointerBox)) << "a new screen starts without it";
    EXPECT_FALSE(ringLeftOf(opened, focus[4])) << "nor does the menu below show its own";
    EXPECT_TRUE(ringLeftOf(box, pointerBox));

    // The two boxes Return ticked, in the extension entry: large text, reduced motion, pointer, more time.
    const std::string file = saved();
    const std::size_t record = file.find("ACCS");
    ASSERT_NE(record, std::string::npos);
    SaveFileReader reader(file.substr(record + 4));
    ASSERT_EQ(reader.i32(), 4);
    EXPECT_EQ(reader.raw(4), std::string("\0\0\1\1", 4));
}

// A scene from its tutorial to its end with the keyboard pointer: the
// arrows step the pointer onto every item and Space picks it up; H gives a
// hint, Tab and Return the hint of a listed row, Escape pauses and resumes.
TEST_F(KeyboardOnlyE2e, ASceneFoundToTheEndWithTheKeyboardPointer) {
    constexpr int STEP = 16;
    seed(saveFile(std::string("\0\0\1\0", 4)));
    const std::vector<std::string> game = {"--seed", "11", "--fixed-step", "20", "--scene", "A01"};
    // In short frames: at long ones the question's buttons are not there yet when Tab comes.
    const std::string quitByKeys = "step 0\nquit\nwait 900\nkey Tab\nkey Return\nwait 900\n";
    const RunResult first = run(game, "step 100\nwait 1200\n" + quitByKeys);
    const std::vector<scene_play::Target> wanted = scene_play::targetsOf(first.out);
    ASSERT_EQ(wanted.size(), 18u) << first.out;
    const ScenePixels pixels(std::string(SEEKWISE_BUILD_DIR) + "/content/scenes/A01");
    ASSERT_TRUE(pixels.ok());

    // Where Space takes each item: a clear pixel the pointer's steps from the corner reach.
    std::map<int, ScenePixels::Point> spots;
    for (const scene_play::Target& target : wanted) {
        const auto point = pixels.clearPixel(target.id, scene_play::idsOf(wanted), {false, false}, STEP);
        ASSERT_TRUE(point) << "no pixel on the grid for " << target.id;
        spots[target.id] = *point;
    }
    // The tutorial's OK by Return (the first shows the ring), then the pointer into the corner.
    // Keys take no frame of their own: a whole walk of the pointer and its Space land in one.
    std::string script =
        "pointer\nstep 100\nwait 2500\nkey Return\nkey Return\nwait 1500\n" + keys("Left", 64) + keys("Up", 48);
    int x = 0, y = 0;
    // The list shows six names, the lowest ids left: of those the nearest next, as a player would.
    std::vector<scene_play::Target> left = wanted, found;
    std::sort(left.begin(), left.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    const auto findNearest = [&] {
        std::size_t best = 0;
        for (std::size_t i = 1; i < std::min<std::size_t>(6, left.size()); ++i) {
            const ScenePixels::Point a = spots[left[i].id], b = spots[left[best].id];
            if (std::abs(a.x - x) + std::abs(a.y - y) < std::abs(b.x - x) + std::abs(b.y - y)) best = i;
        }
        const ScenePixels::Point to = spots[left[best].id];
        script += keys(to.x > x ? "Right" : "Left", std::abs(to.x - x) / STEP);
        script += keys(to.y > y ? "Down" : "Up", std::abs(to.y - y) / STEP);
        // A find's effect needs a few frames before the next click counts.
        // The pick-up, then the row's delay and the list closing up: only
        // then is the next name up and its item to be found.
        script += "key Space\nstep 250\nwait 3500\nstep 100\n";
        x = to.x;
        y = to.y;
        found.push_back(left[best]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
    };
    // The hint's minute in long frames, then short ones for the button's last steps.
    const std::string recharge = "step 5000\nwait 60000\nstep 0\nwait 1000\nstep 100\n";
    while (found.size() < wanted.size() / 2) findNearest();
    const int secondRow = left[1].id;
    script += "screenshot " + shot("pointer.bmp") + "\n" + recharge + "key h\nwait 1500\n" + recharge +
              "key Tab\nkey Tab\nwait 100\nscreenshot " + shot("row.bmp") + "\nkey Return\nwait 1500\n" +
              "key Escape\nwait 1500\nscreenshot " + shot("paused.bmp") + "\nkey Escape\nwait 1500\n";
    while (!left.empty()) findNearest();
    script += "wait 3000\n" + quitByKeys;
    const RunResult result = run(game, script, 240);
    ASSERT_EQ(result.exitCode, 0) << result.err;

    const std::vector<std::string> hits = linesWith(result.out, "event: hit ");
    ASSERT_EQ(hits.size(), wanted.size()) << result.out;
    for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(valueOf(hits[i], "id"), found[i].id) << hits[i];
    EXPECT_TRUE(linesWith(result.out, "event: miss ").empty()) << "every Space landed on its item";
    const std::vector<std::string> ends = linesWith(result.out, "event: scene-end ");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NE(ends[0].find("result=finished"), std::string::npos) << ends[0];
    // H, then the second listed row: the item the list shows second after the first half was found.
    const std::vector<std::string> hints = linesWith(result.out, "event: hint ");
    ASSERT_EQ(hints.size(), 2u) << result.out;
    EXPECT_EQ(valueOf(hints[1], "id"), secondRow) << hints[1];
    EXPECT_EQ(linesWith(result.out, "event: screen name=PauseMenu").size(), 1u);

    const std::vector<Rect> focus = focusLines(result.out);
    ASSERT_GE(focus.size(), 2u);
    // Before the quit question's Yes: the second row.
    const Rect row = focus[focus.size() - 2];
    EXPECT_GT(row.x, 850) << "a row of the list on the right";
    const Bitmap rowShot = loadBitmap(shot("row.bmp"));
    ASSERT_TRUE(rowShot.ok());
    EXPECT_TRUE(ringLeftOf(rowShot, row)) << "the ring round the row Tab reached";
}

class KeyboardBrainGameE2e : public MinigameRunFixture {
protected:
    KeyboardBrainGameE2e() : MinigameRunFixture("7", 20) {}
    void SetUp() override { seedPlayer(); }
};

// Note sequence from its tutorial to the main menu by keys: Return closes
// the dialogs, Tab and Return press Start, the number keys play the keys.
// A first run by keys learns the melodies; the second plays them all back.
TEST_F(KeyboardBrainGameE2e, NoteSequencePlayedWithTheNumberKeys) {
    using minigame_run::MELODY_LENGTHS;
    const auto melodyWait = [](std::size_t notes) { return "wait " + std::to_string(3000 + 2600 * notes) + "\n"; };
    const std::string opening = "step 100\nwait 2500\nstep 0\nkey Return\nkey Return\nwait 1000\nstep 200\n"
                                "wait 1000\nkey Tab\nkey Tab\nkey Return\n";
    const std::string closing = "step 50\nstep 100\nwait 2500\nstep 0\nkey Return\nkey Return\nstep 50\nwait 2000\n" +
                                std::string(QUIT_BY_KEYS);
    std::string blind = opening;
    for (std::size_t notes : MELODY_LENGTHS) blind += melodyWait(notes) + keys("1", static_cast<int>(notes));
    const RunResult sweep = play("0", blind + closing);
    ASSERT_EQ(sweep.exitCode, 0) << sweep.err;
    const minigame_run::Turns turns = gameEvents(sweep.out, "turn");
    ASSERT_EQ(turns.size(), 10u) << sweep.out;
    EXPECT_NE(sweep.out.find("event: minigame-end"), std::string::npos);

    std::string answers = opening;
    for (const auto& turn : turns) {
        const std::vector<std::string> melody = minigame_run::split(turn.at("keys"));
        answers += melodyWait(melody.size());
        for (const std::string& key : melody) answers += "key " + std::to_string(std::stoi(key) + 1) + "\nwait 100\n";
    }
    const RunResult best = play("0", answers + closing);
    ASSERT_EQ(best.exitCode, 0) << best.err;
    EXPECT_EQ(gameEvents(best.out, "turn"), turns);
    EXPECT_EQ(gameEventScore(best), 400) << "every note of every melody";
    EXPECT_NE(best.out.find("event: screen name=MainMenu"), std::string::npos) << "the finished message closed by key";
    EXPECT_EQ(linesWith(best.out, "event: screen name=QuitDialogScreen").size(), 1u);
}

}  // namespace
