// The content checker's measures of a scene, on small scenes written into a
// TempDir: each fixture breaks one measure and the checker must name it; the
// sound fixture must pass every one of them.
#include "support/TestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Besides the data root, this run points --src at the folder's src subfolder, where the item
// library, theme table and story table are written.
CommandOutput runCheck(const std::string& base) {
    return runContentCheck("--data " + base + " --src " + base + "/src");
}

// A picture of one colour, or of stripes `stripe` pixels apart (0: none);
// BMP bytes under whatever name the scene gives it (the loader reads the content).
void picture(const TempDir& dir, const std::string& relative, int w, int h, Uint32 colour, int stripe = 0,
             bool across = false) {
    // write creates an empty file and returns its full path, which SDL then fills with BMP bytes.
    // The .jpg name is kept even though the content is BMP.
    const std::string path = dir.write(relative, "");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, colour);
    if (stripe > 0)
        for (int at = 0; at < (across ? h : w); at += stripe) {
            SDL_Rect band = across ? SDL_Rect{0, at, w, stripe / 2} : SDL_Rect{at, 0, stripe / 2, h};
            SDL_FillRect(surface, &band, 0xFF202020);
        }
    SDL_SaveBMP(surface, path.c_str());
    SDL_FreeSurface(surface);
}

// A named item's placement in scene pixels: its top-left corner and its picture size.
struct Target {
    const char* name;
    int x, y, w, h;
};

// One scene, T01, in a library of thirty "test" things and a few others.
struct Fixture {
    // Three shapes a player tells apart: a square, a wide and a tall block.
    std::vector<Target> targets = {
        {"THING 1", 100, 200, 40, 40}, {"THING 2", 300, 200, 40, 30}, {"THING 3", 500, 200, 30, 40}};
    // The cover spans x 110 to 120 over THING 1's span of 100 to 140. Widening it to 26 px covers
    // 26 of 40 columns, the 65% one case reports; moving it to x 700 leaves every target
    // uncovered.
    Target cover = {"SCENERY", 110, 200, 10, 40};  // hides a quarter of THING 1
    // Number of library rows tagged test. The 29 case shows that one fewer than 30 is reported.
    int themeItems = 30;
    // Adds catalogue entry 2 and a T02 folder holding the same items; T02's background stripes run
    // across unless sameBackground is set.
    bool secondScene = false;
    bool sameBackground = false;
    std::vector<const char*> sizes;  // size classes of THING 1, 2, ...; empty: the table has none
    std::string surfaces;            // T01's record of where things were put; empty: none
    std::string stories;             // the story table; empty: none
    int moreScenes = 0;              // catalogue entries T03 on, without scene files
    std::string moreLayout;          // their kind of place; empty: one of its own each
    bool moreWindows = false;        // and whether they have a window
};

// Writes the catalogue, the theme table and the item library, plus the optional stories and
// surfaces. Then, for T01 and, if asked, for T02, it writes a striped background, one picture per
// target, the cover and the scene file.
void write(const TempDir& dir, const Fixture& f) {
    std::string catalogue =
        "<Game><Scene number=\"1\" name=\"T\" folder=\"T01\" mechanics=\"3\" minigame=\"0\" music=\"1\" enabled=\"true\"/>";
    if (f.secondScene)
        catalogue +=
            "<Scene number=\"2\" name=\"U\" folder=\"T02\" mechanics=\"3\" minigame=\"0\" music=\"1\" enabled=\"true\"/>";
    // Theme rows for both T01 and T02 are always written, even when the catalogue lists only T01.
    std::string themes = "T01|room|1 1 1|1 1 1|0 0|shelves/table|test\nT02|room|1 1 1|1 1 1|0 0|shelves/table|test\n";
    for (int i = 0; i < f.moreScenes; ++i) {
        // Folder names are padded to two digits: i 0 gives T03, and i 7 gives T10.
        const std::string folder = (i + 3 < 10 ? "T0" : "T") + std::to_string(i + 3);
        catalogue += std::string("<Scene number=\"") + std::to_string(i + 3) + "\" name=\"V\" folder=\"" + folder +
                     "\" mechanics=\"3\" minigame=\"0\" music=\"1\" enabled=\"true\"/>";
        // Each extra scene gets its own kind of place, such as kindT03, unless moreLayout names
        // one kind that all of them share.
        const std::string layout = f.moreLayout.empty() ? std::string("kind") + folder : f.moreLayout;
        themes += std::string(folder) + "|" + layout + "|1 1 1|1 1 1|0 0|" +
                  (f.moreWindows ? "shelves,window" : "shelves") + "/table|test\n";
    }
    dir.write("content/config/scenes.xml", catalogue + "</Game>");
    std::string items = "# test library\n";
    for (int i = 1; i <= f.themeItems; ++i) {
        items += "1F600|THING " + std::to_string(i) + "|test";
        // With sizes set, each library row also gains a size class and the surfaces table floor.
        // Rows past the list get medium, so with three classes THING 4 to 30 are all medium.
        if (!f.sizes.empty())
            items += std::string("|") +
                     (i <= static_cast<int>(f.sizes.size()) ? f.sizes[static_cast<std::size_t>(i - 1)] : "medium") +
                     "|table floor";
        items += "\n";
    }
    // Two off-theme strangers and TRACTOR, with its huge class and floor surface, are always
    // present for the off-theme and surface cases.
    items += "1F601|STRANGER 1|other\n1F601|STRANGER 2|other\n1F69C|TRACTOR|other|huge|floor\n";
    dir.write("src/scenes/items.txt", items);
    dir.write("src/scenes/themes.txt", themes);
    if (!f.stories.empty()) dir.write("src/scenes/stories.txt", f.stories);
    if (!f.surfaces.empty()) dir.write("content/scenes/T01/Surfaces.txt", f.surfaces);
    for (const char* folder : {"T01", "T02"}) {
        if (std::string(folder) == "T02" && !f.secondScene) continue;
        const std::string base = std::string("content/scenes/") + folder + "/";
        // Only T02 is striped across. With sameBackground it gets T01's upright stripes, which the
        // checker must then report as one arrangement.
        const bool across = std::string(folder) == "T02" && !f.sameBackground;
        picture(dir, base + "scene.jpg", 1024, 768, 0xFFC0A080, 64, across);
        std::string xml = "<Scene>\n<Item name=\"\" image=\"scene.jpg\" layer=\"0\" x=\"0\" y=\"0\" type=\"0\"/>\n";
        int n = 0;
        for (const Target& t : f.targets) {
            const std::string file = "t" + std::to_string(++n) + ".jpg";
            picture(dir, base + file, t.w, t.h, 0xFF3060C0);
            xml += std::string("<Item name=\"") + t.name + "\" image=\"" + file + "\" layer=\"1\" x=\"" +
                   std::to_string(t.x) + "\" y=\"" + std::to_string(t.y) + "\" type=\"1\" typeId=\"0\"/>\n";
        }
        picture(dir, base + "cover.jpg", f.cover.w, f.cover.h, 0xFF40A040);
        // The cover is type 0, so it is no target, yet it lies over part of THING 1.
        xml += "<Item name=\"SCENERY\" image=\"cover.jpg\" layer=\"1\" x=\"" + std::to_string(f.cover.x) + "\" y=\"" +
               std::to_string(f.cover.y) + "\" type=\"0\"/>\n";
        dir.write(base + "Scene.xml", xml + "</Scene>\n");
    }
}

struct MeasureCase {
    const char* label;
    // Edits the default fixture; the case keeps only what it changes.
    std::function<void(Fixture&)> change;
    const char* expected;  // what the checker must print; empty: none of the measures fails
};

void PrintTo(const MeasureCase& c, std::ostream* out) { *out << c.label; }

class SceneMeasureCheck : public ::testing::TestWithParam<MeasureCase> {};

// clang-format off
const char* const MEASURES[] = {"px on its long side", "covered, more than half", "fewer than a third", "fewer than three in four",
                                "under the scene's interface", "library items, fewer than", "has the arrangement of",
                                "follow the size classes", "alike outlines", "names a player would confuse",
                                "which its kind does not allow", "story page", "kind of place", "have a window"};
// clang-format on

TEST_P(SceneMeasureCheck, NamesTheBrokenMeasure) {
    const MeasureCase& c = GetParam();
    TempDir dir;
    Fixture fixture;
    c.change(fixture);
    // The change is applied before anything is written, so each case starts from the sound
    // fixture.
    write(dir, fixture);
    const CommandOutput outcome = runCheck(dir.path());
    ASSERT_NE(outcome.status, -1) << "contentcheck did not run";
    // A failing case must exit 1 and print its text. A passing case only has to print none of the
    // measure phrases, because even the sound fixture prints the short-catalogue line and so may
    // still exit with a failure.
    if (*c.expected) {
        EXPECT_EQ(outcome.status, 1) << outcome.output;
        EXPECT_NE(outcome.output.find(c.expected), std::string::npos) << outcome.output;
    } else {
        for (const char* measure : MEASURES)
            EXPECT_EQ(outcome.output.find(measure), std::string::npos) << outcome.output;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Measures, SceneMeasureCheck,
    ::testing::Values(
        MeasureCase{"a sound scene passes", [](Fixture&) {}, ""},
        MeasureCase{"two scenes with their own backgrounds pass", [](Fixture& f) { f.secondScene = true; }, ""},
        MeasureCase{"a target too long", [](Fixture& f) { f.targets[1].w = 80; },
                    "target 2 \"THING 2\" is 80 px on its long side, outside 32 to 72"},
        MeasureCase{"a target too small", [](Fixture& f) { f.targets[2] = {"THING 3", 500, 200, 24, 20}; },
                    "target 3 \"THING 3\" is 24 px on its long side"},
        MeasureCase{"a target mostly covered", [](Fixture& f) { f.cover.w = 26; }, "target 1 \"THING 1\" is 65% covered, more than half"},
        MeasureCase{"no target partly covered", [](Fixture& f) { f.cover.x = 700; }, "0 of 3 targets are 10% to 40% covered, fewer than a third"},
        MeasureCase{"a target under the clock", [](Fixture& f) { f.targets[1] = {"THING 2", 460, 720, 40, 40}; }, "target 2 \"THING 2\" lies under the scene's interface"},
        MeasureCase{"a target under the goal panel", [](Fixture& f) { f.targets[2].x = 820; }, "target 3 \"THING 3\" lies under the scene's interface"},
        MeasureCase{"targets off the theme", [](Fixture& f) { f.targets[1].name = "STRANGER 1"; },
                    "2 of 3 targets belong to the scene's theme, fewer than three in four"},
        MeasureCase{"a theme with too few things", [](Fixture& f) { f.themeItems = 29; }, "its theme has 29 library items, fewer than 30"},
        MeasureCase{"two scenes on one arrangement", [](Fixture& f) { f.secondScene = f.sameBackground = true; },
                    "content/scenes/T02/scene.jpg: has the arrangement of content/scenes/T01/scene.jpg"},
        MeasureCase{"a short catalogue", [](Fixture&) {}, "content/config/scenes.xml: has 1 entries, the position table needs 60"},
        MeasureCase{"sizes in the order of their classes pass",
                    [](Fixture& f) {
                        // The drawn long sides become 40, 50 and 60 px for tiny, medium and huge,
                        // so their ranks agree with the classes.
                        f.sizes = {"tiny", "medium", "huge"};
                        f.targets[1].w = 50;
                        f.targets[2].h = 60;
                    },
                    ""},
        MeasureCase{"a size order reversed",
                    [](Fixture& f) {
                        // Same drawn sizes with the classes reversed: the ranks run exactly
                        // opposite, which gives the correlation of -1.00 in the message.
                        f.sizes = {"huge", "medium", "tiny"};
                        f.targets[1].w = 50;
                        f.targets[2].h = 60;
                    },
                    "drawn sizes follow the size classes by a rank correlation of -1.00, less than 0.6"},
        MeasureCase{"things where their kind may be pass", [](Fixture& f) { f.surfaces = "TRACTOR|floor\nTHING 1|table\n"; }, ""},
        MeasureCase{"a vehicle on a line", [](Fixture& f) { f.surfaces = "THING 1|table\nTRACTOR|line\n"; },
                    "content/scenes/T01/Scene.xml: item \"TRACTOR\" is put on line, which its kind does not allow"},
        MeasureCase{"two alike silhouettes", [](Fixture& f) { f.targets[2].w = 40; },
                    "targets \"THING 1\" and \"THING 3\" have alike outlines (100% overlap)"},
        MeasureCase{"two alike names", [](Fixture& f) { f.targets[0].name = "EGG"; f.targets[2].name = "FRIED EGG"; },
                    "targets \"EGG\" and \"FRIED EGG\" have names a player would confuse"},
        MeasureCase{"a story over its scene passes", [](Fixture& f) { f.stories = "STORY_01|test\nSTORY_02|*\n"; }, ""},
        MeasureCase{"a story over the wrong scene", [](Fixture& f) { f.stories = "STORY_01|bakery\nSTORY_02|*\n"; },
                    "the story page STORY_01 speaks of bakery but opens over scene T01, which is none of them"},
        MeasureCase{"a story without a row", [](Fixture& f) { f.stories = "STORY_01|test\n"; }, "the story page STORY_02 has no row"},
        MeasureCase{"one kind of place for seven scenes", [](Fixture& f) { f.moreScenes = 6; f.moreLayout = "room"; },
                    "the kind of place \"room\" paints 7 scenes, more than 6"},
        MeasureCase{"a window in nine scenes", [](Fixture& f) { f.moreScenes = 9; f.moreWindows = true; },
                    "9 scenes have a window, more than 8"},
        MeasureCase{"sixty scenes and none outdoors", [](Fixture& f) { f.moreScenes = 59; },
                    "the scenes are 60 kinds of place, 0 of them outdoors; they need 12 and 4"}),
    [](const ::testing::TestParamInfo<MeasureCase>& info) {
        std::string name;
        // Builds the test name from the label, replacing every character that is not a letter or
        // digit with an underscore, as gtest requires.
        for (const char* c = info.param.label; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });
// clang-format on

}  // namespace
