// The game speaks the desktop's language, and the language the player picks
// in the options from the next screen on: read back from the event lines,
// which carry the texts the player reads, against the pack's labels files.
#include "platform/ContentResolver.h"
#include "support/E2e.h"
#include "support/MenuLayout.h"
#include "support/SaveFileBytes.h"
#include "support/SavedPlayer.h"
#include "support/ScenePixels.h"
#include "support/ScenePlay.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

// One language's labels as the pack has them, blanks written "_" as the event lines write them.
std::map<std::string, std::string> eventLabels(const std::string& code) {
    const std::string xml = readFile(std::string(SEEKWISE_BUILD_DIR) + "/content/config/labels_" + code + ".xml");
    std::map<std::string, std::string> labels;
    const std::regex label(R"(<Label ([A-Z0-9_]+)="([^"]*)\")");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), label); it != std::sregex_iterator(); ++it) {
        std::string text = (*it)[2];
        for (char& c : text)
            if (c == ' ') c = '_';
        labels[(*it)[1]] = text;
    }
    return labels;
}

// The first value of `name=` on the first line that starts with `head`, or "".
std::string field(const std::string& out, const std::string& head, const std::string& name, std::size_t from = 0) {
    const std::size_t line = out.find(head, from);
    if (line == std::string::npos) return "";
    const std::size_t end = out.find('\n', line);
    const std::string text = out.substr(line, end - line);
    const std::size_t at = text.find(" " + name + "=");
    if (at == std::string::npos) return "";
    const std::size_t start = at + name.size() + 2;
    // A text runs to the end of the line; other values to the next blank.
    if (name == "text") return text.substr(start);
    return text.substr(start, text.find(' ', start) - start);
}

// The English item name of the scene file, as the scene's targets line writes it, to its label key.
std::string itemKey(std::string eventName) {
    for (char& c : eventName)
        if (c == '-') c = '_';
    return "ITEM_" + eventName;
}

// What the missing-letter panel may show for a name: one inner letter blanked.
bool blanksOneInnerLetter(const std::string& shown, const std::string& name) {
    if (shown.size() != name.size() || shown.size() < 3) return false;
    int blanked = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (shown[i] == name[i]) continue;
        if (shown[i] != '_' || i == 0 || i + 1 == name.size() || name[i] == '_') return false;
        ++blanked;
    }
    return blanked == 1;
}

// A save file from before the extension entry: one player, Ann, windowed.
std::string saveOfAnn() { return windowedPlayerSave("Ann", {0, 120}); }

// The extension entry's language record, or "" when the file has none.
std::string languageRecord(const std::string& save) {
    const std::size_t at = save.find("LANG");
    if (at == std::string::npos || at + 8 > save.size()) return "";
    const auto length = static_cast<std::size_t>(SaveFileReader(save.substr(at + 4, 4)).i32());
    return save.substr(at + 8, length);
}

// A picture of the pack with its alpha companion.
struct PackPicture {
    ScenePixels::Picture colour, alpha;
};
PackPicture packPicture(const std::string& picture) {
    // The pack's folders are named in the case of whichever picture was written first.
    const ContentResolver pack(SEEKWISE_BUILD_DIR);
    const std::string named = "content/" + picture;
    PackPicture p{ScenePixels::loadPicture(pack.pathFor(named)),
                  ScenePixels::loadPicture(pack.pathFor(named.substr(0, named.rfind('.')) + "_.JPG"))};
    EXPECT_TRUE(p.colour.width > 0 && p.alpha.width == p.colour.width && p.alpha.height == p.colour.height) << picture;
    return p;
}

// How far a screenshot is at (x, y) from a picture, over the picture's opaque
// pixels (the painted words and marks): the mean difference per channel, 0
// for the same, 255 where too little of it lies on the screenshot. A stride
// above 1 looks at every stride-th row and column only.
double distance(const Bitmap& shot, int x, int y, const PackPicture& picture, int stride = 1) {
    const ScenePixels::Picture& colour = picture.colour;
    double sum = 0;
    int count = 0;
    for (int py = 0; py < colour.height; py += stride)
        for (int px = 0; px < colour.width; px += stride) {
            const std::size_t at = 4 * static_cast<std::size_t>(py * colour.width + px);
            if (at >= picture.alpha.rgba.size() || picture.alpha.rgba[at] < 250 || x + px < 0 || y + py < 0 ||
                x + px >= shot.width || y + py >= shot.height)
                continue;
            const Color seen = shot.at(x + px, y + py);
            sum += std::abs(seen.r - colour.rgba[at]) + std::abs(seen.g - colour.rgba[at + 1]) +
                   std::abs(seen.b - colour.rgba[at + 2]);
            ++count;
        }
    return count > 50 / (stride * stride) ? sum / (3.0 * count) : 255;
}

// The picture at (x, y) shows the language's painted words, not the English ones.
void expectPaintedIn(const std::string& code, const Bitmap& shot, int x, int y, const std::string& picture) {
    const double own = distance(shot, x, y, packPicture("lang/" + code + "/" + picture));
    const double english = distance(shot, x, y, packPicture(picture));
    EXPECT_LT(own, 12) << code << " " << picture;
    EXPECT_LT(own * 2, english) << code << " " << picture << ": " << own << " against English " << english;
}

// The same for a picture that moves (the countdown, the logo, the credits
// roll): somewhere in the screenshots, at a place from x0 to x1 and y0 to
// y1, the language's picture shows, and the English one does not there.
void expectPaintedSomewhereIn(const std::string& code, const std::vector<Bitmap>& shots, int x0, int x1, int y0, int y1,
                              const std::string& picture, double limit = 12) {
    const PackPicture own = packPicture("lang/" + code + "/" + picture), english = packPicture(picture);
    // Found by a glance at every third pixel, then measured whole.
    double nearest = 255, best = 255, englishThere = 255;
    for (const Bitmap& shot : shots)
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (const double d = distance(shot, x, y, own, 3); d < nearest) {
                    nearest = d;
                    best = distance(shot, x, y, own);
                    englishThere = distance(shot, x, y, english);
                }
    EXPECT_LT(best, limit) << code << " " << picture;
    EXPECT_LT(best * 2, englishThere) << code << " " << picture << ": " << best << " against English " << englishThere;
}

class LanguageE2e : public ::testing::TestWithParam<const char*> {
protected:
    RunResult play(const std::vector<std::string>& extra, const std::string& script, const std::string& locale) {
        std::vector<std::string> args = {
            "--seed",    "7",          "--fixed-step", "20",
            "--verbose", "--windowed", "--script",     scripts.write("script.txt", script)};
        args.insert(args.end(), extra.begin(), extra.end());
        return runSeekwise(
            args, {"APPDATA=" + appData.path(), "SDL_AUDIODRIVER=dummy", "LC_ALL=", "LC_MESSAGES=", "LANG=" + locale},
            300);
    }
    TempDir appData;
    TempDir scripts;
};

}  // namespace

// A missing-letter scene on its own: the list names the scene's own targets in
// the desktop's language with one letter blanked, the tutorial and the quit
// question are that language's.
TEST_P(LanguageE2e, TheDesktopsLanguageSpeaksInTheGoalPanelAndTheDialogs) {
    const std::string code = GetParam();
    const auto labels = eventLabels(code);
    ASSERT_TRUE(labels.count("ITEM_TEAPOT")) << code;
    const std::string script = "wait 3000\nclick 531 725\nwait 1500\n" + quitAndConfirm();
    const RunResult run =
        play({"--scene", "A01", "--mechanic", "4"}, script, code + (code == "de" ? "_DE.UTF-8" : "_FR.UTF-8"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("event: language code=" + code + "\n"), std::string::npos) << run.out;

    // Every target: the same items as in English, named from the labels.
    const std::string targets = field(run.out, "event: scene ", "targets");
    ASSERT_FALSE(targets.empty()) << run.out;
    int rows = 0;
    const std::regex target("(\\d+):([A-Z0-9_-]+)");
    for (auto it = std::sregex_iterator(targets.begin(), targets.end(), target); it != std::sregex_iterator();
         ++it, ++rows) {
        const std::string key = itemKey((*it)[2]);
        ASSERT_TRUE(labels.count(key)) << key;
        const std::string shown = field(run.out, "event: list-name id=" + std::string((*it)[1]) + " ", "text");
        EXPECT_TRUE(blanksOneInnerLetter(shown, labels.at(key))) << key << ": " << shown << " for " << labels.at(key);
    }
    EXPECT_GE(rows, 10);

    EXPECT_EQ(field(run.out, "event: dialog-text id=100 ", "text"), labels.at("TUTORIAL_MISSING_LETTER")) << run.out;
    EXPECT_EQ(field(run.out, "event: dialog-text id=-1 ", "text"), labels.at("MESSAGE_QUIT")) << run.out;
}

// The words painted into pictures (the main menu's bar, the options' title
// and captions, the logo's engine line, the credits roll and the scenes'
// countdown) are the language's: the screenshots match its pictures, not the
// English ones.
TEST_P(LanguageE2e, PaintedCaptionsAreInTheLanguage) {
    const std::string code = GetParam();
    appData.write("Seekwise/settings.sav", saveOfAnn());
    const MenuLayout layout = MenuLayout::ofPack();
    const std::string shots = scripts.path();
    const std::string credits = MenuLayout::at(layout.x + 105 + 93, layout.optionsY + 306 + 20);
    const std::string optionsOk = MenuLayout::at(layout.x + 87 + 93, layout.optionsY + 353 + 20);
    // The logo's engine line stands still from 1.65 s to 2.25 s; the credits'
    // second block is whole on the screen from about 8 s to 16 s of the roll.
    const std::string script = "wait 1700\nscreenshot " + shots + "/logo1.bmp\nwait 200\nscreenshot " + shots +
                               "/logo2.bmp\nwait 200\nscreenshot " + shots + "/logo3.bmp\nwait 2100\n" +
                               "move 100 300\nwait 200\nscreenshot " + shots + "/main.bmp\nclick 717 752\nwait 1500\n" +
                               "move 100 300\nwait 200\nscreenshot " + shots + "/options.bmp\nclick " + credits +
                               "\nstep 100\nwait 11000\nstep 0\nscreenshot " + shots +
                               "/credits.bmp\nstep 500\nwait 40000\nstep 0\nclick " + optionsOk + "\nwait 1200\n" +
                               quitAndConfirm();
    const RunResult run = play({"--lang", code}, script, "C");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Bitmap main = loadBitmap(shots + "/main.bmp"), options = loadBitmap(shots + "/options.bmp");
    ASSERT_TRUE(main.ok() && options.ok());
    expectPaintedIn(code, main, 410, 738, "GUI/Menus/Main/Statistics.jpg");
    expectPaintedIn(code, main, 205, 738, "GUI/Menus/Main/Quick.jpg");
    expectPaintedIn(code, options, layout.x + 36, layout.optionsY + 114, "GUI/Menus/Options/MusicLabel.jpg");
    expectPaintedIn(code, options, layout.x + 36, layout.optionsY + 52, "GUI/Menus/Options/SoundLabel.jpg");

    std::vector<Bitmap> logo;
    for (const char* name : {"/logo1.bmp", "/logo2.bmp", "/logo3.bmp"}) logo.push_back(loadBitmap(shots + name));
    const int engineLeft = 512 - packPicture("legals/larkspur/Engine.jpg").colour.width / 2;
    expectPaintedSomewhereIn(code, logo, engineLeft - 2, engineLeft + 1, 440, 444, "legals/larkspur/Engine.jpg");
    const Bitmap roll = loadBitmap(shots + "/credits.bmp");
    ASSERT_TRUE(roll.ok());
    // The roll stands between pixels most frames (72 px a second), so it shows a little blurred.
    expectPaintedSomewhereIn(code, {roll}, 61, 62, 0, 767, "GUI/Credits/Roll2.jpg", 24);

    // The memory mechanic's countdown, "Ready?" first, once the tutorial is closed.
    std::string countdown = "step 100\nwait 2600\nclick " +
                            MenuLayout::at(scene_play::DOCTOR_OK_X, scene_play::DOCTOR_OK_Y) + "\nstep 20\n";
    for (int shot = 0; shot < 12; ++shot)
        countdown += "wait 150\nscreenshot " + shots + "/ready" + std::to_string(shot) + ".bmp\n";
    const RunResult scene =
        play({"--lang", code, "--scene", "A01", "--mechanic", "5"}, countdown + "wait 3000\n" + quitAndConfirm(), "C");
    ASSERT_EQ(scene.exitCode, 0) << scene.err;
    std::vector<Bitmap> ready;
    for (int shot = 0; shot < 12; ++shot) ready.push_back(loadBitmap(shots + "/ready" + std::to_string(shot) + ".bmp"));
    const ScenePixels::Picture word = packPicture("GUI/InGame/Anims/Ready/Ready.jpg").colour;
    const int left = 444 - word.width / 2, top = 370 - word.height / 2;
    expectPaintedSomewhereIn(code, ready, left - 2, left + 1, top - 2, top + 1, "GUI/InGame/Anims/Ready/Ready.jpg");
}

INSTANTIATE_TEST_SUITE_P(GermanAndFrench, LanguageE2e, ::testing::Values("de", "fr"));

// A save file from before languages: the desktop's German speaks on the main
// menu; the options switch to French, the main menu and the quit question
// speak French once the options close, the pick is in the save file with the
// player kept, and it outranks the desktop at the next start.
TEST_F(LanguageE2e, PickingALanguageInTheOptionsSpeaksFromTheNextScreenAndIsSaved) {
    appData.write("Seekwise/settings.sav", saveOfAnn());
    const MenuLayout layout = MenuLayout::ofPack();
    const std::string languageButton = MenuLayout::at(layout.x + 134 + 64, layout.optionsY + 426 + 13);
    const std::string ok = MenuLayout::at(layout.x + 87 + 93, layout.optionsY + 353 + 20);
    const std::string script =
        "wait 4200\nmove 260 200\nwait 300\nmove 700 600\nwait 300\nclick 717 752\nwait 1500\nclick " + languageButton +
        "\nwait 300\nclick " + ok + "\nwait 1500\nmove 260 200\nwait 300\nscreenshot " + scripts.path() +
        "/switched.bmp\n" + quitAndConfirm();
    const RunResult run = play({}, script, "de_DE.UTF-8");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto german = eventLabels("de"), french = eventLabels("fr");

    const std::size_t picked = run.out.find("event: language-pick code=fr");
    ASSERT_NE(picked, std::string::npos) << run.out;
    const std::size_t switched = run.out.find("event: language code=fr", picked);
    ASSERT_NE(switched, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("event: language code=de"), run.out.find("event: language code="));
    // Before the pick German, after the options French; the same figure both times.
    EXPECT_EQ(field(run.out, "event: branch-tip branch=0 ", "text"), german.at("STATISTICS_LABEL_MEMORY") + ":_120");
    EXPECT_EQ(field(run.out, "event: branch-tip branch=0 ", "text", switched),
              french.at("STATISTICS_LABEL_MEMORY") + ":_120");
    EXPECT_EQ(field(run.out, "event: dialog-text id=-1 ", "text", switched), french.at("MESSAGE_QUIT"));

    // The main menu stayed open under the options: its painted bar is French now.
    const Bitmap switchedShot = loadBitmap(scripts.path() + "/switched.bmp");
    ASSERT_TRUE(switchedShot.ok());
    expectPaintedIn("fr", switchedShot, 410, 738, "GUI/Menus/Main/Statistics.jpg");

    const std::string save = readFile(appData.path() + "/Seekwise/settings.sav");
    EXPECT_EQ(languageRecord(save), "fr");
    EXPECT_EQ(readSavedPlayer(save).name, "Ann");

    const RunResult again = play({"--frames", "20"}, "", "de_DE.UTF-8");
    EXPECT_NE(again.out.find("event: language code=fr\n"), std::string::npos) << again.out;
    // --lang outranks the stored pick for a run, and is not stored.
    const RunResult forced = play({"--frames", "20", "--lang", "de"}, "", "fr_FR.UTF-8");
    EXPECT_NE(forced.out.find("event: language code=de\n"), std::string::npos) << forced.out;
    EXPECT_EQ(languageRecord(readFile(appData.path() + "/Seekwise/settings.sav")), "fr");
}
