#include "support/MinigameRun.h"

#include "support/SaveFileBytes.h"

#include <map>
#include <sstream>

namespace minigame_run {

// Waiting for a dialog to open needs game time, not frames: a long step
// draws a tenth of them (each frame costs the software renderer tens of ms).
std::string closeTutorial(int settleMs) {
    return "step 100\nwait 2500\nstep 0\nclick " + std::string(TUTORIAL_OK) + "\nwait " + std::to_string(settleMs) +
           "\n";
}

std::string finishMessage(const std::string& shotPath) {
    return "step 100\nwait 2500\nstep 0\nscreenshot " + shotPath + "\nclick " + std::string(FINISHED_OK) + "\n";
}

std::string leave(int waitMs) { return "step 50\nwait " + std::to_string(waitMs) + "\n" + quitAndConfirm(); }

int messageDifference(const std::string& first, const std::string& second) {
    const Bitmap a = loadBitmap(first);
    const Bitmap b = loadBitmap(second);
    EXPECT_TRUE(a.ok() && b.ok()) << first << ", " << second;
    if (!a.ok() || !b.ok()) return 0;
    int differing = 0;
    for (int y = 28; y < 152; ++y)
        for (int x = 334; x < 830; ++x)
            if (!(a.at(x, y) == b.at(x, y))) ++differing;
    return differing;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

std::vector<SumGridPress> sumGridPath(const std::string& text) {
    std::vector<SumGridPress> presses;
    for (std::size_t at = 0; at + 1 < text.size(); at += 3) presses.push_back({text[at], text[at + 1] - '0'});
    return presses;
}

std::string sumGridPressScript(const SumGridPress& press) {
    // Centres of the calculator's keys.
    static const std::map<int, std::string> digits = {{7, "788 337"}, {8, "826 337"}, {9, "863 337"}, {4, "788 372"},
                                                      {5, "826 372"}, {6, "863 372"}, {1, "788 408"}, {2, "826 408"},
                                                      {3, "863 408"}, {0, "788 443"}};
    return std::string("click ") + (press.operation == '+' ? "863 443" : "826 443") + "\nwait 100\nclick " +
           digits.at(press.digit) + "\nwait 200\n";
}

std::string sumGridPathScript(const std::string& path) {
    std::string script;
    for (const SumGridPress& press : sumGridPath(path)) script += sumGridPressScript(press);
    return script;
}

const char* const TRIANGLE_ARROWS[4] = {"511 613", "441 685", "512 685", "582 685"};

namespace {

// Fifth-of-a-second steps for the play after the tutorial: both games wait
// for the player, and every frame drawn costs time.
std::string closeTutorialThenLongSteps() { return closeTutorial(1000) + "step 200\n"; }

// "x:y" as a click.
std::string clickAt(const std::string& colonPoint) {
    std::string point = colonPoint;
    point[point.find(':')] = ' ';
    return "click " + point + "\n";
}

// A memory matrix turn opens its tiles 1000 ms after the last one ended,
// shows them, closes them and takes clicks some 1200 ms later; each step of
// it takes a frame more.
constexpr const char* MATRIX_TURN_WAIT = "wait 6000\n";

// A note sequence key k's click area begins at x = 241 + 54 k; low on the
// key, below the black keys.
std::string keyClick(int key) { return "click " + std::to_string(268 + 54 * key) + " 740\n"; }
constexpr const char* NOTES_START = "click 253 567\n";
constexpr const char* NOTES_REPEAT = "click 770 567\n";

// A melody of n notes takes a second to start and a second a note, each of
// its five steps a note a frame more, and the turn before it ends with the
// feedback of its last key: wait for all of it, the game waits for the player.
std::string melodyWait(std::size_t notes) { return "wait " + std::to_string(3000 + 2600 * notes) + "\n"; }

constexpr const char* RHYTHM_START = "512 477";
// The rhythm pads' centres, pad 0 to 3.
const char* const RHYTHM_PADS[] = {"374 660", "439 549", "584 548", "651 660"};

}  // namespace

std::vector<std::string> matrixTiles() {
    std::vector<std::string> centres;
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row)
            centres.push_back(std::to_string(382 + 65 * column) + ":" + std::to_string(251 + 65 * row));
    return centres;
}

std::string matrixSweep(int turns) {
    std::string script = closeTutorialThenLongSteps();
    for (int turn = 0; turn < turns; ++turn) {
        script += MATRIX_TURN_WAIT;
        for (const std::string& tile : matrixTiles()) script += clickAt(tile);
    }
    return script;
}

std::string matrixAnswers(const Turns& turns) {
    // An open tile is neither points nor a mistake.
    std::string script = closeTutorialThenLongSteps();
    for (const auto& turn : turns) {
        script += MATRIX_TURN_WAIT;
        const std::vector<std::string> lit = split(turn.at("at"));
        script += clickAt(lit.front());
        for (const std::string& tile : lit) script += "wait 100\n" + clickAt(tile);
    }
    return script;
}

const std::vector<std::size_t> MELODY_LENGTHS = {2, 2, 3, 3, 4, 4, 5, 5, 6, 6};

std::string noteSweep() {
    std::string script =
        closeTutorialThenLongSteps() + NOTES_REPEAT + "wait 3000\n" + keyClick(0) + "wait 100\n" + NOTES_START;
    for (std::size_t notes : MELODY_LENGTHS) {
        script += melodyWait(notes);
        for (std::size_t i = 0; i < notes; ++i) script += keyClick(0) + "wait 100\n";
    }
    return script;
}

std::string noteAnswers(const Turns& turns) {
    std::string script = closeTutorialThenLongSteps() + "wait 1000\n" + NOTES_START;
    for (const auto& turn : turns) {
        std::vector<int> keys;
        for (const std::string& key : split(turn.at("keys"))) keys.push_back(std::stoi(key));
        script += melodyWait(keys.size());
        script += keyClick(keys.front()) + "wait 100\n" + NOTES_REPEAT + "wait 1400\n";
        for (int key : keys) script += keyClick(key) + "wait 100\n";
        script += melodyWait(keys.size());
        for (int key : keys) script += keyClick(key) + "wait 100\n";
    }
    return script;
}

const int RHYTHM_BEATS[10] = {2, 2, 3, 3, 4, 4, 5, 5, 6, 6};

std::string rhythmScript(const std::function<int(int turn, int beat)>& answer) {
    // From the start on a frame is 400 ms, for few frames: the rhythm then
    // takes 3 frames and 10 a beat from the click that started it (a step of
    // an action sequence begins a frame after the one before ends); two
    // frames more to be sure.
    std::string script = "step 50\n" + closeTutorial() + "click " + RHYTHM_START + "\nstep 400\n";
    for (int turn = 0; turn < 10; ++turn) {
        script += "wait " + std::to_string(400 * (3 + 10 * RHYTHM_BEATS[turn] + 2)) + "\n";
        bool answered = false;
        for (int beat = 0; beat < RHYTHM_BEATS[turn]; ++beat) {
            const int pad = answer(turn, beat);
            if (pad < 0) continue;
            script += "click " + std::string(RHYTHM_PADS[pad]) + "\nwait 400\n";
            answered = true;
        }
        if (!answered) script += "wait 10400\n";
    }
    return script + "step 50\n";
}

std::string rhythmAnswers(const Turns& turns) {
    std::vector<std::vector<std::string>> pads;
    for (const auto& turn : turns) pads.push_back(split(turn.at("pads")));
    return rhythmScript([&pads](int turn, int beat) {
        const auto t = static_cast<std::size_t>(turn), b = static_cast<std::size_t>(beat);
        return t < pads.size() && b < pads[t].size() ? std::stoi(pads[t][b]) : -1;
    });
}

}  // namespace minigame_run

void MinigameRunFixture::seedPlayer() const {
    SaveFileWriter seeded;
    seeded.settings().i32(1).i32(0).fixedPart("Ann", 0, 1).sceneState(0, 0).volume();
    appData.write("Seekwise/settings.sav", seeded.bytes);
}

RunResult MinigameRunFixture::play(const std::string& minigame, const std::string& script,
                                   std::vector<std::string> extra) {
    extra.insert(extra.begin(), {"--minigame", minigame});
    return run(script, std::move(extra));
}

RunResult MinigameRunFixture::run(const std::string& script, std::vector<std::string> extra) {
    // clang-format off
    std::vector<std::string> args = {"--windowed", "--seed", seed_, "--fixed-step", std::to_string(fixedStep_),
                                     "--verbose", "--script", scripts.write("script.txt", script)};
    // clang-format on
    args.insert(args.end(), extra.begin(), extra.end());
    // A safety limit, not a measure: a machine under load draws few frames a second.
    return runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 900);
}

std::string MinigameRunFixture::saved() const { return readFile(appData.path() + "/Seekwise/settings.sav"); }
