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
        for (int x = 278; x < 774; ++x)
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
    std::vector<std::string> args = {"--windowed", "--seed", seed_, "--fixed-step", std::to_string(fixedStep_),
                                     "--verbose", "--script", scripts.write("script.txt", script)};
    args.insert(args.end(), extra.begin(), extra.end());
    // A safety limit, not a measure: a machine under load draws few frames a second.
    return runSeekwise(args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy"}, 900);
}

std::string MinigameRunFixture::saved() const { return readFile(appData.path() + "/Seekwise/settings.sav"); }
