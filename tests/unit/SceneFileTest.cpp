// The scene-file reader and writer shared by the game, the content generator
// and the content checker: conversions, document order, round trips.
#include "platform/ContentResolver.h"
#include "platform/TextNumbers.h"
#include "scene/ClassKeys.h"
#include "scene/SceneFile.h"
#include "support/TestSupport.h"

#include <cfloat>
#include <gtest/gtest.h>

namespace {

// Each text is read twice, once as an int and once as a float, from its leading number; the cases
// pin exactly where reading stops.
TEST(TextNumbers, IntegersAndDecimalsReadTheirLeadingNumberOnly) {
    struct Case {
        std::string text;
        int integer;
        float decimal;
    };
    // Reading stops at the first character that cannot continue the number. For example, 12.9
    // gives 12 as an integer, 2e keeps 2 because no exponent digits follow, 0x10 stops after the
    // 0, and inf and nan give 0. For 1e99 the integer stops at the e and gives 1, while the
    // decimal clamps to FLT_MAX. Eleven nines clamp to the int limits.
    const std::vector<Case> cases = {
        {"12", 12, 12.0f},
        {"12.9", 12, 12.9f},
        {"-0.5", 0, -0.5f},
        {"  7px", 7, 7.0f},
        {"+3", 3, 3.0f},
        {"abc", 0, 0.0f},
        {"", 0, 0.0f},
        {".5", 0, 0.5f},
        {"1e3", 1, 1000.0f},
        {"2e", 2, 2.0f},
        {"4E-1x", 4, 0.4f},
        {"0x10", 0, 0.0f},
        {"inf", 0, 0.0f},
        {"nan", 0, 0.0f},
        {"-", 0, 0.0f},
        {"1e99", 1, FLT_MAX},
        {"-1e99", -1, -FLT_MAX},
        {"99999999999", 2147483647, 99999999999.0f},
        {"-99999999999", -2147483647 - 1, -99999999999.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(leadingInteger(c.text), c.integer) << c.text;
        EXPECT_FLOAT_EQ(leadingDecimal(c.text), c.decimal) << c.text;
    }
}

// Floats become ints by dropping the fraction, so -12.9 gives -12 rather than -13, and both float
// extremes clamp to the int limits instead of overflowing.
TEST(TextNumbers, CoordinatesTruncateTowardZeroAndClamp) {
    const std::vector<std::pair<float, int>> cases = {
        {12.9f, 12}, {-0.5f, 0}, {-12.9f, -12}, {0.0f, 0}, {FLT_MAX, 2147483647}, {-FLT_MAX, -2147483647 - 1}};
    for (const auto& [value, whole] : cases) EXPECT_EQ(truncatedToInt(value), whole) << value;
}

TEST(ItemAttributes, EveryAttributeLandsInItsFieldAndOthersAreRefused) {
    // set matches each known attribute name and converts its text with the number rules tested
    // above. So x 12.9 stays a float, and A 300 is kept as given rather than clamped to a byte.
    ItemAttributes item;
    const std::vector<std::pair<std::string, std::string>> attributes = {{"name", "ALARM CLOCK"},
                                                                         {"image", "clock.jpg"},
                                                                         {"layer", "3"},
                                                                         {"majorGroupID", "4"},
                                                                         {"minorGroupID", "120"},
                                                                         {"x", "12.9"},
                                                                         {"y", "-0.5"},
                                                                         {"angle", "45.5"},
                                                                         {"R", "1"},
                                                                         {"G", "2"},
                                                                         {"B", "3"},
                                                                         {"A", "300"},
                                                                         {"type", "1"},
                                                                         {"infoTip", "CLOCK"},
                                                                         {"typeId", "13"}};
    for (const auto& [name, value] : attributes) EXPECT_TRUE(item.set(name, value)) << name;
    ItemAttributes expected;
    expected.name = "ALARM CLOCK";
    expected.image = "clock.jpg";
    expected.layer = 3;
    expected.majorGroupID = 4;
    expected.minorGroupID = 120;
    expected.x = 12.9f;
    expected.y = -0.5f;
    expected.angle = 45.5f;
    expected.R = 1;
    expected.G = 2;
    expected.B = 3;
    expected.A = 300;
    expected.type = 1;
    expected.infoTip = "CLOCK";
    expected.typeId = 13;
    EXPECT_EQ(item, expected);
    // Names must match exactly and with case, so Name and LAYER are refused, and so is imgPath.
    // Each refused call must leave every field as it was.
    for (const char* other : {"imgPath", "Name", "LAYER", "id", "scale"}) EXPECT_FALSE(item.set(other, "7")) << other;
    EXPECT_EQ(item, expected);
}

TEST(ClassKeys, GameScenesChooseTheClassByKindFirst) {
    struct Case {
        int type, typeId, key;
    };
    // Cases where the kind (type) wins over typeId: type 1 with typeId 69 still gives COLLECTABLE,
    // and a negative type gives PLAIN. Types 50 and 51 return their own number as the key,
    // whatever the typeId.
    const std::vector<Case> cases = {{0, 13, ClassKey::COLLECTABLE},
                                     {1, 50, ClassKey::ANIMATED},
                                     {0, 51, ClassKey::ANIMATION_PLAYER},
                                     {1, 69, ClassKey::COLLECTABLE},
                                     {0, 0, ClassKey::SCENERY},
                                     {-1, 7, ClassKey::PLAIN},
                                     {50, 0, 50},
                                     {51, 3, 51}};
    for (const Case& c : cases) EXPECT_EQ(gameClassKey(c.type, c.typeId), c.key) << c.type << "/" << c.typeId;
}

// Parses text that is expected to succeed, adding the parser's reason to the failure message, and
// returns the contents by value.
SceneFileContents parsed(const std::string& xml) {
    SceneFileContents contents;
    std::string problem;
    EXPECT_TRUE(SceneFile::parse(xml, contents, problem)) << problem;
    return contents;
}

TEST(SceneFile, ReadsItemsOfTheFirstSceneInDocumentOrderKeepingAttributeOrder) {
    // Only Item elements directly under the first Scene count. The Note, the Item inside Group,
    // the loose text and the second Scene's item are all skipped, leaving three items; the last
    // has no attributes at all.
    const SceneFileContents contents =
        parsed("<?xml version=\"1.0\"?><Scene><Item name=\"A\" image=\"a.jpg\" imgPath=\"other/\" x=\"5\"/><Note/>"
               "<Group><Item name=\"nested\"/></Group><Item typeId=\"13\" name=\"B\" type=\"0\"/>text<Item/></Scene>"
               "<Scene><Item name=\"second scene\"/></Scene>");
    EXPECT_TRUE(contents.hasScene);
    ASSERT_EQ(contents.items.size(), 3u);
    const SceneFileItem& first = contents.items[0];
    const std::vector<std::pair<std::string, std::string>> order = {
        {"name", "A"}, {"image", "a.jpg"}, {"imgPath", "other/"}, {"x", "5"}};
    // attributes keeps every pair as written, in document order, including imgPath, which the
    // record has no field for. text and has read from this list, and an absent name gives empty
    // text.
    EXPECT_EQ(first.attributes, order);
    EXPECT_EQ(first.record.image, "a.jpg");
    EXPECT_FLOAT_EQ(first.record.x, 5.0f);
    EXPECT_EQ(first.text("imgPath"), "other/");
    EXPECT_TRUE(first.has("x"));
    EXPECT_FALSE(first.has("y"));
    EXPECT_EQ(first.text("y"), "");
    EXPECT_EQ(contents.items[1].record.name, "B");
    EXPECT_EQ(contents.items[1].record.typeId, 13);
    // The reader keeps the order as written here, typeId first, rather than the order the writer
    // uses.
    EXPECT_EQ(contents.items[1].attributes.front().first, "typeId");
    EXPECT_EQ(contents.items[2].record, ItemAttributes{});
}

TEST(SceneFile, WithoutASceneRootTheSceneIsEmptyButReadable) {
    // The root must be exactly Scene. A different or lower-case root still parses but reports no
    // scene and no items, while a Scene without Item children reports a scene with none.
    const std::vector<std::pair<std::string, bool>> cases = {{"<Scenes><Item name=\"A\"/></Scenes>", false},
                                                             {"<scene><Item name=\"A\"/></scene>", false},
                                                             {"<Scene/>", true},
                                                             {"<Scene><Object/></Scene>", true}};
    for (const auto& [xml, hasScene] : cases) {
        const SceneFileContents contents = parsed(xml);
        EXPECT_EQ(contents.hasScene, hasScene) << xml;
        EXPECT_TRUE(contents.items.empty()) << xml;
    }
}

TEST(SceneFile, ABrokenDocumentIsRefusedWithItsReason) {
    for (const char* xml : {"<Scene><Item name=\"A\"></Scene>", "", "<Scene><Item name=\"A/></Scene>"}) {
        SceneFileContents contents;
        // The contents start with two stale items, so the test shows that a failed parse empties
        // them.
        contents.items.resize(2);
        std::string problem;
        EXPECT_FALSE(SceneFile::parse(xml, contents, problem)) << xml;
        // rfind from position 0 only matches at the start, so this checks that the reason begins
        // with the phrase.
        EXPECT_EQ(problem.rfind("does not parse", 0), 0u) << problem;
        EXPECT_TRUE(contents.items.empty());
    }
}

// Builds an item with all four colour channels at 255 and every other field at its default.
ItemAttributes row(const std::string& name, const std::string& image, float x, float y) {
    ItemAttributes item;
    item.name = name;
    item.image = image;
    item.x = x;
    item.y = y;
    item.R = item.G = item.B = item.A = 255;
    return item;
}

TEST(SceneFile, WritesOneLinePerItemInTheOrderTheGameReads) {
    ItemAttributes clock = row("ALARM CLOCK", "clock.jpg", 12, 48);
    clock.layer = 1;
    clock.type = 1;
    clock.infoTip = "ALARM_CLOCK";
    ItemAttributes pendulum = row("PENDULUM", "", 500, 60);
    pendulum.layer = 2;
    pendulum.type = 51;
    pendulum.typeId = 51;
    pendulum.infoTip = "content/scenes/A01/Pendulum.xml";
    // Attributes come out in one fixed order whether or not they were set, and whole numbers carry
    // no fraction. An empty image is left out entirely, as the pendulum line shows.
    EXPECT_EQ(
        SceneFile::write({clock, pendulum}),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Scene>\n"
        "  <Item name=\"ALARM CLOCK\" image=\"clock.jpg\" layer=\"1\" majorGroupID=\"0\" minorGroupID=\"0\" "
        "x=\"12\" y=\"48\" angle=\"0\" R=\"255\" G=\"255\" B=\"255\" A=\"255\" type=\"1\" infoTip=\"ALARM_CLOCK\" "
        "typeId=\"0\"/>\n"
        "  <Item name=\"PENDULUM\" layer=\"2\" majorGroupID=\"0\" minorGroupID=\"0\" x=\"500\" y=\"60\" "
        "angle=\"0\" R=\"255\" G=\"255\" B=\"255\" A=\"255\" type=\"51\" "
        "infoTip=\"content/scenes/A01/Pendulum.xml\" typeId=\"51\"/>\n"
        "</Scene>\n");
}

TEST(SceneFile, WhatItWritesReadsBackAsTheSameRecords) {
    // The records probe escaping of an ampersand, quotes and angle brackets, bytes above 127, a
    // large float, a negative float with a fraction, a negative group and colour, and a tab. Each
    // record must read back equal to what was written.
    std::vector<ItemAttributes> items = {row("", "scene.jpg", 0, 0),
                                         row("FISH & \"CHIPS\" <2>", "f&c.jpg", 12.25f, -0.5f),
                                         row("\xC9T\xC9", "e.jpg", 1e7f, 3.1f), row("BIG", "b.jpg", -123456.75f, 0.1f)};
    items[1].angle = 12.5f;
    items[1].typeId = 69;
    items[2].majorGroupID = -4;
    items[3].R = -1;
    items[3].infoTip = "a\tb";
    const std::string text = SceneFile::write(items);
    const SceneFileContents back = parsed(text);
    ASSERT_EQ(back.items.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(back.items[i].record, items[i]) << i << "\n" << text;
}

// Each test gets a fresh folder, and the resolver is built over it as the content root.
class SceneFileOnDisk : public ::testing::Test {
protected:
    TempDir dir;
    ContentResolver content{dir.path()};
};

TEST_F(SceneFileOnDisk, ReadsThroughTheResolverAndNamesAMissingFile) {
    // The folder and extension here differ in case from the lookup below, which also has a doubled
    // slash, yet the lookup finds this file. The cache is cleared only after the file exists.
    dir.write("content/Scenes/A01/scene.XML", "<Scene><Item name=\"A\"/><Item name=\"B\"/></Scene>");
    content.clearCache();
    SceneFileContents contents;
    std::string problem;
    ASSERT_TRUE(SceneFile::read(content, "content//scenes/a01/Scene.xml", contents, problem)) << problem;
    ASSERT_EQ(contents.items.size(), 2u);
    EXPECT_EQ(contents.items[1].record.name, "B");
    // A failed read sets the problem to the bare word missing and empties the items left by the
    // first read.
    EXPECT_FALSE(SceneFile::read(content, "content/scenes/A02/Scene.xml", contents, problem));
    EXPECT_EQ(problem, "missing");
    EXPECT_TRUE(contents.items.empty());
}

}  // namespace
