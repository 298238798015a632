/*
 * Checks how the scene catalogue file becomes SceneEntry values and back. parse reads a <Game>
 * document of <Scene> elements into the caller's vector, leadingNumber reads the numeric
 * attributes, write renders entries as text, and read loads a file through a ContentResolver. The
 * scene and game builders wrap attribute text in tags, so each case states only the attributes it
 * varies. The on-disk fixture writes into a temporary directory and clears the resolver's cache
 * before each read, so the resolver sees the file just written.
 */
#include "platform/ContentResolver.h"
#include "progress/SceneCatalogueFile.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Pastes the attribute text in as given, so any escaping must already be in the argument.
std::string scene(const std::string& attributes) { return "<Scene " + attributes + "/>"; }

std::string game(const std::string& scenes) { return "<Game>" + scenes + "</Game>"; }

// Every attribute is filled and enabled is the exact lower-case true, so later tests use it as a
// known-good entry.
const std::string FULL = R"(number="4" name="Attic" folder="A04" mechanics="3" minigame="7" music="2" enabled="true")";

TEST(SceneCatalogueFile, ReadsEveryAttributeOfAnEntry) {
    std::vector<SceneEntry> entries;
    ASSERT_TRUE(SceneCatalogueFile::parse(game(scene(FULL)), "scenes.xml", entries));
    ASSERT_EQ(entries.size(), 1u);
    const SceneEntry& e = entries[0];
    EXPECT_EQ(e.number, 4);
    EXPECT_EQ(e.name, "Attic");
    EXPECT_EQ(e.folder, "A04");
    EXPECT_EQ(e.mechanics, 3);
    EXPECT_EQ(e.minigame, 7);
    EXPECT_EQ(e.music, 2);
    EXPECT_TRUE(e.enabled);
    EXPECT_FALSE(e.sceneDone);
    EXPECT_FALSE(e.minigameDone);
    EXPECT_FALSE(e.entryDone);
}

// One row per attribute set: the expected numbers, where -1 means the part is absent, then the
// expected enabled and done flags.
struct AttributeCase {
    std::string attributes;
    int mechanics, minigame, music;
    bool enabled, sceneDone, minigameDone;
};

// An empty or missing mechanics or minigame reads as -1 with its done flag set, while an empty
// music is -1 with no flag of its own. Only the exact text false disables an entry, so False,
// FALSE, 0, yes and empty all leave it on.
TEST(SceneCatalogueFile, EmptyPartsAreAbsentAndDoneAndOnlyLowerCaseFalseDisables) {
    const std::vector<AttributeCase> cases = {
        {R"(mechanics="" minigame="5" music="1" enabled="true")", -1, 5, 1, true, true, false},
        {R"(mechanics="2" minigame="" music="" enabled="yes")", 2, -1, -1, true, false, true},
        {R"(mechanics="" minigame="" music="3" enabled="false")", -1, -1, 3, false, true, true},
        {R"(mechanics="9" minigame="0" music="0" enabled="False")", 9, 0, 0, true, false, false},
        {R"(mechanics="9" minigame="0" music="0" enabled="0")", 9, 0, 0, true, false, false},
        {R"(mechanics="9" minigame="0" music="0" enabled="FALSE")", 9, 0, 0, true, false, false},
        {R"(mechanics="9" minigame="0" music="0" enabled="")", 9, 0, 0, true, false, false},
        // A missing attribute reads as empty text.
        {R"(music="4")", -1, -1, 4, true, true, true},
    };
    for (const AttributeCase& c : cases) {
        std::vector<SceneEntry> entries;
        ASSERT_TRUE(SceneCatalogueFile::parse(game(scene(c.attributes)), "scenes.xml", entries)) << c.attributes;
        ASSERT_EQ(entries.size(), 1u);
        const SceneEntry& e = entries[0];
        EXPECT_EQ(e.mechanics, c.mechanics) << c.attributes;
        EXPECT_EQ(e.minigame, c.minigame) << c.attributes;
        EXPECT_EQ(e.music, c.music) << c.attributes;
        EXPECT_EQ(e.enabled, c.enabled) << c.attributes;
        EXPECT_EQ(e.sceneDone, c.sceneDone) << c.attributes;
        EXPECT_EQ(e.minigameDone, c.minigameDone) << c.attributes;
    }
}

// Leading spaces and a sign are taken, reading stops at the first non-digit, no digits gives 0,
// and values beyond int are clamped, so 99999999999 gives 2147483647 and its negative gives the
// int minimum.
TEST(SceneCatalogueFile, NumbersAreReadFromTheirLeadingDigits) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"12", 12},
        {"12abc", 12},
        {"abc", 0},
        {"-3", -3},
        {" 7", 7},
        {"+8", 8},
        {"", 0},
        {"3.9", 3},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(SceneCatalogueFile::leadingNumber(text), value) << text;
    std::vector<SceneEntry> entries;
    // The same rules hold inside parse: x1 has no leading digits and gives 0, 2b reads as 2 and "
    // 6" as 6.
    ASSERT_TRUE(SceneCatalogueFile::parse(game(scene(R"(number="x1" mechanics="2b" minigame=" 6" music="z")")),
                                          "scenes.xml", entries));
    EXPECT_EQ(entries[0].number, 0);
    EXPECT_EQ(entries[0].mechanics, 2);
    EXPECT_EQ(entries[0].minigame, 6);
    // Not empty, so present, though it reads as 0.
    EXPECT_EQ(entries[0].music, 0);
}

// Order follows the document, not the numbers 9, 1, 5. Note is skipped, and the Scene nested in
// Other is not taken, so only Scene children directly under Game count.
TEST(SceneCatalogueFile, KeepsDocumentOrderAndIgnoresOtherElements) {
    std::vector<SceneEntry> entries;
    const std::string xml = game(scene(R"(number="9" folder="C01")") + "<Note/>" + scene(R"(number="1" folder="A01")") +
                                 "<Other><Scene folder=\"nested\"/></Other>" + scene(R"(number="5" folder="B02")"));
    ASSERT_TRUE(SceneCatalogueFile::parse(xml, "scenes.xml", entries));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].folder, "C01");
    EXPECT_EQ(entries[1].folder, "A01");
    EXPECT_EQ(entries[2].folder, "B02");
}

TEST(SceneCatalogueFile, AGameWithoutScenesIsAnEmptyCatalogue) {
    // Prefilled to show that parse replaces the vector's contents rather than appending; a Game
    // with no children is still a success.
    std::vector<SceneEntry> entries = {SceneEntry{}};
    EXPECT_TRUE(SceneCatalogueFile::parse("<Game/>", "scenes.xml", entries));
    EXPECT_TRUE(entries.empty());
}

TEST(SceneCatalogueFile, WritesWhatItReadsWithAbsentPartsEmpty) {
    std::vector<SceneEntry> entries;
    ASSERT_TRUE(SceneCatalogueFile::parse(
        game(scene(FULL) +
             scene(R"(number="5" name="Fish &amp; &quot;Chips&quot;" folder="B01" mechanics="" )"
                   R"(minigame="6" music="" enabled="false")") +
             scene(R"(number="6" name="" folder="B02" mechanics="8" minigame="" music="1" enabled="True")")),
        "scenes.xml", entries));
    const std::string text = SceneCatalogueFile::write(entries);
    // The writer puts an XML declaration first and each entry on its own line, indented two
    // spaces, with attributes in a fixed order. It escapes & and quotes again, writes -1 parts as
    // empty values, and spells enabled in lower case, so True comes back as true.
    EXPECT_EQ(
        text,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Game>\n"
        "  <Scene number=\"4\" name=\"Attic\" folder=\"A04\" mechanics=\"3\" minigame=\"7\" music=\"2\" enabled=\"true\"/>\n"
        "  <Scene number=\"5\" name=\"Fish &amp; &quot;Chips&quot;\" folder=\"B01\" mechanics=\"\" minigame=\"6\" "
        "music=\"\" enabled=\"false\"/>\n"
        "  <Scene number=\"6\" name=\"\" folder=\"B02\" mechanics=\"8\" minigame=\"\" music=\"1\" enabled=\"true\"/>\n"
        "</Game>\n");
    std::vector<SceneEntry> back;
    ASSERT_TRUE(SceneCatalogueFile::parse(text, "scenes.xml", back));
    ASSERT_EQ(back.size(), entries.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].name, entries[i].name);
        EXPECT_EQ(back[i].mechanics, entries[i].mechanics);
        EXPECT_EQ(back[i].minigame, entries[i].minigame);
        EXPECT_EQ(back[i].music, entries[i].music);
        EXPECT_EQ(back[i].enabled, entries[i].enabled);
        EXPECT_EQ(back[i].sceneDone, entries[i].sceneDone);
    }
}

TEST(SceneCatalogueFile, NamesEveryAttributeAnEntryLacks) {
    std::vector<SceneEntry> entries;
    std::vector<std::string> lacking;
    // The fourth argument collects one message per missing attribute, in attribute order. Here
    // number, folder and an empty music are present, so four are named, and the entry is still
    // kept.
    ASSERT_TRUE(SceneCatalogueFile::parse(game(scene(FULL) + scene(R"(number="2" folder="A02" music="")")),
                                          "scenes.xml", entries, &lacking));
    // The entry is called 2, which is both its number attribute and its one-based place in this
    // document.
    const std::vector<std::string> expected = {
        "entry 2 lacks its \"name\" attribute", "entry 2 lacks its \"mechanics\" attribute",
        "entry 2 lacks its \"minigame\" attribute", "entry 2 lacks its \"enabled\" attribute"};
    EXPECT_EQ(lacking, expected);
    EXPECT_EQ(entries.size(), 2u);
}

// dir is declared before content, so the directory exists before the resolver is rooted at its
// path.
class SceneCatalogueFileOnDisk : public ::testing::Test {
protected:
    TempDir dir;
    ContentResolver content{dir.path()};
};

TEST_F(SceneCatalogueFileOnDisk, ReadsThroughTheResolverWhateverTheLetterCase) {
    // The file is written with capitals and looked up through PATH, so this passes only if the
    // resolver ignores letter case.
    dir.write("Content/Config/Scenes.xml", game(scene(FULL) + scene(R"(folder="A02" mechanics="2")")));
    content.clearCache();
    std::vector<SceneEntry> entries;
    ASSERT_TRUE(SceneCatalogueFile::read(content, SceneCatalogueFile::PATH, entries));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].folder, "A02");
}

TEST_F(SceneCatalogueFileOnDisk, BrokenFilesGiveOneErrorLineNamingTheFileAndNoEntries) {
    // Cases run in order. The first writes nothing, so the file is missing, and this only works
    // before any file exists. The second leaves a Scene unclosed, and the third has the wrong
    // root.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "not found"},
        {"<Game><Scene folder=\"A01\"></Game>", "content/config/scenes.xml: "},
        {"<Catalogue>" + scene(FULL) + "</Catalogue>", "no <Game> root"},
    };
    for (const auto& [xml, message] : cases) {
        if (!xml.empty()) dir.write("content/config/scenes.xml", xml);
        content.clearCache();
        std::vector<SceneEntry> entries = {SceneEntry{}};
        testing::internal::CaptureStderr();
        EXPECT_FALSE(SceneCatalogueFile::read(content, SceneCatalogueFile::PATH, entries)) << xml;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(entries.empty());
        // rfind at position 0 checks that the text starts with the error prefix and the lower-case
        // path, and the newline count keeps it to one line.
        EXPECT_EQ(err.rfind("error: content/config/scenes.xml: ", 0), 0u) << err;
        EXPECT_NE(err.find(message), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

}  // namespace
