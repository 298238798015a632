// The content checker run on small scene folders written into a TempDir:
// scenes that cannot offer twenty distinct targets, or put an item under the
// interface, are reported by name.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <ostream>
#include <string>

namespace {

// A JPEG that holds only its frame header: enough for the checker, which reads sizes.
std::string jpegHeader(int width, int height) {
    std::string bytes = "\xFF\xD8\xFF\xC0";
    bytes += std::string("\x00\x11\x08", 3);
    // The height goes in as two bytes, high byte first, then the width the same way; for 1024 x
    // 768 that gives 3 and 0 for the height, then 4 and 0 for the width. Sizes above 65535 lose
    // their upper bits.
    bytes += static_cast<char>(height >> 8);
    bytes += static_cast<char>(height & 0xFF);
    bytes += static_cast<char>(width >> 8);
    bytes += static_cast<char>(width & 0xFF);
    bytes += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return bytes + "\xFF\xD9";
}

// The checker gets the temporary folder as its data root, so every relative path that writeScene
// uses is resolved under it.
CommandOutput runCheck(const std::string& base) { return runContentCheck("--data " + base); }

// One parameter row: the counts together decide how many distinct eligible targets the scene
// offers and how many items it holds in all.
struct SceneCase {
    const char* label;
    int distinct;          // eligible items with their own names
    int repeats;           // further eligible items repeating the first names
    int specials;          // typeId 69
    int pieces;            // typeId 13 pieces of one multi-part item
    int lastX;             // x of the last eligible item (40 px wide)
    const char* expected;  // text the checker must print; empty: none of the scene's faults
    int scenery = 0;       // further plain items showing the background picture
};

// Lets gtest print a case by its label in failure messages instead of dumping the struct's bytes.
void PrintTo(const SceneCase& scene, std::ostream* out) { *out << scene.label; }

class SceneContentCheck : public ::testing::TestWithParam<SceneCase> {};

// Writes a one-scene catalogue, a font listing every character the item names use, the background
// and the scene file. Item rows come in this order: the eligible items (distinct and repeated),
// then specials, then multi-part pieces, then scenery.
void writeScene(const TempDir& dir, const SceneCase& scene) {
    dir.write("content/config/scenes.xml",
              "<Game><Scene number=\"1\" name=\"Test\" folder=\"T01\" mechanics=\"3\" minigame=\"0\" music=\"1\" "
              "enabled=\"true\"/></Game>");
    std::string font = "<font><chars>";
    // Each character's code becomes a glyph id, so every capital, digit and space in a name has an
    // entry of width 9.
    for (int code : std::string(" ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
        font += "<char id=\"" + std::to_string(code) + "\" xadvance=\"9\"/>";
    dir.write("content/fonts/ItemsFont.fnt", font + "</chars></font>");
    dir.write("content/scenes/T01/scene.jpg", jpegHeader(1024, 768));
    std::string xml =
        "<Scene>\n<Item name=\"\" image=\"scene.jpg\" layer=\"0\" x=\"0\" y=\"0\" type=\"0\" A=\"255\"/>\n";
    // Each item gets three pictures: its scene image, a second copy whose name ends in an
    // underscore with an upper-case extension, and a larger picture in A02's Images folder. Its
    // infoTip repeats the file name.
    auto item = [&](const std::string& name, const std::string& file, int typeId, int x) {
        xml += "<Item name=\"" + name + "\" image=\"" + file + ".jpg\" layer=\"1\" x=\"" + std::to_string(x) +
               "\" y=\"100\" type=\"1\" typeId=\"" + std::to_string(typeId) + "\" A=\"255\" infoTip=\"" + file +
               "\"/>\n";
        dir.write("content/scenes/T01/" + file + ".jpg", jpegHeader(40, 40));
        dir.write("content/scenes/T01/" + file + "_.JPG", jpegHeader(40, 40));
        dir.write("content/scenes/A02/Images/" + file + ".jpg", jpegHeader(120, 140));
    };
    const int eligible = scene.distinct + scene.repeats;
    for (int i = 0; i < eligible; ++i) {
        // Names cycle through the distinct letters. With distinct 19 and repeats 5, items 19 to 23
        // are named THING A to THING E again, so only 19 names stay distinct. With 20 distinct the
        // last item is THING T.
        const std::string name = "THING " + std::string(1, static_cast<char>('A' + i % scene.distinct));
        // Only the last eligible item takes lastX; the others step 20 px apart from x 10. With 20
        // items the nineteenth sits at 370 and the last at 600 or 800.
        item(name, "ITEM" + std::to_string(i), 0, i + 1 == eligible ? scene.lastX : 10 + i * 20);
    }
    for (int i = 0; i < scene.specials; ++i)
        item("SPECIAL " + std::to_string(i), "SPECIAL" + std::to_string(i), 69, 300);
    for (int i = 0; i < scene.pieces; ++i) item("TORN MAP", "PIECE" + std::to_string(i), 13, 400);
    // Scenery rows have no picture file and no position; they only raise the item count. The
    // background row, 20 eligible items and 479 scenery rows make 500 items, and 480 scenery rows
    // make 501.
    for (int i = 0; i < scene.scenery; ++i) xml += "<Item name=\"\" image=\"scene.jpg\" layer=\"0\" type=\"0\"/>\n";
    dir.write("content/scenes/T01/Scene.xml", xml + "</Scene>\n");
}

TEST_P(SceneContentCheck, ReportsTheSceneFault) {
    const SceneCase& scene = GetParam();
    TempDir dir;
    writeScene(dir, scene);
    const CommandOutput outcome = runCheck(dir.path());
    ASSERT_NE(outcome.status, -1) << "contentcheck did not run";
    const std::string sceneFile = "content/scenes/T01/Scene.xml: ";
    // An empty expected text means the output must contain no line about this scene file at all.
    // Otherwise the exit status must be 1, and the message must follow the file path directly.
    if (*scene.expected) {
        EXPECT_EQ(outcome.status, 1) << outcome.output;
        EXPECT_NE(outcome.output.find(sceneFile + scene.expected), std::string::npos) << outcome.output;
    } else {
        EXPECT_EQ(outcome.output.find(sceneFile), std::string::npos) << outcome.output;
    }
}

// Each row changes one thing in the passing scene of twenty distinct items at x 600. The reported
// count is of distinct eligible names, so repeats, specials and pieces leave it at the distinct
// number.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneContentCheck,
    ::testing::Values(SceneCase{"twenty distinct items pass", 20, 0, 0, 0, 600, ""},
                      SceneCase{"nineteen items are too few", 19, 0, 0, 0, 600, "offers 19 eligible items"},
                      SceneCase{"repeated names count once", 19, 5, 0, 0, 600, "offers 19 eligible items"},
                      SceneCase{"specials are never targets", 18, 0, 4, 0, 600, "offers 18 eligible items"},
                      SceneCase{"multi-part pieces are never single targets", 19, 0, 0, 3, 600,
                                "offers 19 eligible items"},
                      SceneCase{"an item reaching under the right-hand panel", 20, 0, 0, 0, 800,
                                "item 20 \"THING T\" at (800, 100) size 40 x 40 lies under the interface"},
                      SceneCase{"five hundred items are the most", 20, 0, 0, 0, 600, "", 479},
                      SceneCase{"five hundred and one items are too many", 20, 0, 0, 0, 600,
                                "has 501 items, more than the 500", 480}),
    [](const ::testing::TestParamInfo<SceneCase>& info) {
        std::string name;
        // Turns the label into a test name, replacing every character that is not a letter or
        // digit with an underscore, because gtest allows only those in parameter names. The
        // unsigned cast keeps isalnum defined for bytes above 127.
        for (const char* c = info.param.label; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

}  // namespace
