// Every loader of a content file warns the same way about a value it replaces:
// "<file>: <element> <attribute>="<value>": <what it does instead>", once per
// file and problem, to standard error and to whoever gathers problems (the
// content checker). One row per damage, each on a small fixture of its kind.
#include "engine/EngineConfig.h"
#include "media/LabelManager.h"
#include "media/SoundManager.h"
#include "minigames/ComicPage.h"
#include "platform/ContentNumbers.h"
#include "platform/ContentResolver.h"
#include "platform/ContentWarnings.h"
#include "progress/SceneCatalogueFile.h"
#include "scene/SceneFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Each kind's fixture is written at the path its loader is given. COMIC is a folder, and load
// appends the page's file name to it.
constexpr const char* SCENE = "content/scenes/T01/Scene.xml";
constexpr const char* CATALOGUE = "content/config/scenes.xml";
constexpr const char* LABELS = "content/config/labels_en.xml";
constexpr const char* CONFIG = "content/config/config.xml";
constexpr const char* MUSIC = "content/scenes/SceneMusicDefinitions.xml";
constexpr const char* COMIC = "content/minigames/06/S01/";

// ITEM and ENTRY are undamaged attribute lists. Each row damages one attribute by replacing text,
// so the row's search text must appear in them exactly as written.
const std::string ITEM =
    "name=\"Clock\" image=\"Clock.jpg\" layer=\"1\" majorGroupID=\"0\" minorGroupID=\"0\" x=\"10\" "
    "y=\"60\" angle=\"0\" R=\"255\" G=\"255\" B=\"255\" A=\"255\" type=\"1\" infoTip=\"clock\" "
    "typeId=\"0\"";
const std::string ENTRY = "number=\"1\" name=\"Kitchen\" folder=\"A01\" mechanics=\"3\" minigame=\"0\" music=\"1\" "
                          "enabled=\"true\"";
// A minimal configuration that loads without warnings; rows damage one of its attributes at a
// time.
const std::string CONFIG_XML =
    "<Config><Application><ScreenResolution width=\"1024\" height=\"768\" bitDepth=\"32\"/>"
    "<WindowCaption name=\"Seekwise\"/></Application><Savegame folder=\"Seekwise\" filename=\"settings.sav\"/>"
    "<Language active=\"en\" labels=\"content/config/labels_en.xml\"/></Config>";

// Only the first occurrence of from is replaced. When from is absent, the result is a marker text
// instead of a fixture, and the table test rejects it, so a mistyped row fails instead of quietly
// loading an undamaged file. An empty from matches at position 0 and replaces nothing, which is
// how the undamaged fixtures are built.
std::string swapped(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    return at == std::string::npos ? "fixture does not match: " + from : text.replace(at, from.size(), to);
}

// Wraps a single item in a scene, which is why the expected warnings call it "Item 0".
std::string scene(const std::string& from, const std::string& to) {
    return "<Scene><Item " + swapped(ITEM, from, to) + "/></Scene>";
}
// Wraps a single entry in a catalogue; warnings name it by its number attribute, "Scene 1".
std::string catalogue(const std::string& from, const std::string& to) {
    return "<Game><Scene " + swapped(ENTRY, from, to) + "/></Game>";
}

// Selects both the path the fixture is written to and the loader that reads it.
enum class Kind { SCENE, CATALOGUE, LABELS, CONFIG, MUSIC, COMIC };

struct Row {
    // Passed to SCOPED_TRACE so a failure names its row.
    const char* name;
    Kind kind;
    std::string file;      // the fixture's text
    std::string expected;  // the warning after "warning: "
};

// Five times the 200-byte cap on names. The warnings quote only its first 40 bytes, followed by
// "...(1000 bytes)".
const std::string LONG(1000, 'N');

const std::vector<Row>& rows() {
    // Built once, on first call, as a function-local static. Out-of-range numbers are expected to
    // clamp to the nearer bound, so y="-99999" against -768 to 1536 gives -768, and x="1e308"
    // gives 2048. mechanics="3x" is expected to still yield 3, while "abc" is treated as no
    // mechanic and the entry drops it. In the comic row, P3 (3, 4) and P4 (4, 3) pair with each
    // other, but no piece has (2, 1) to pair with P1.
    static const std::vector<Row> table = {
        // Numbers out of any sensible range, and non-numbers.
        {"scene x not a number", Kind::SCENE, scene("x=\"10\"", "x=\"abc\""),
         "content/scenes/T01/Scene.xml: Item 0 x=\"abc\": not a number; 0 is used"},
        {"scene x beyond a float", Kind::SCENE, scene("x=\"10\"", "x=\"1e308\""),
         "content/scenes/T01/Scene.xml: Item 0 x=\"1e308\": outside -1024 to 2048; 2048 is used"},
        {"scene y far above", Kind::SCENE, scene("y=\"60\"", "y=\"-99999\""),
         "content/scenes/T01/Scene.xml: Item 0 y=\"-99999\": outside -768 to 1536; -768 is used"},
        {"scene angle not finite", Kind::SCENE, scene("angle=\"0\"", "angle=\"nan\""),
         "content/scenes/T01/Scene.xml: Item 0 angle=\"nan\": not a number; 0 is used"},
        {"scene angle infinite", Kind::SCENE, scene("angle=\"0\"", "angle=\"inf\""),
         "content/scenes/T01/Scene.xml: Item 0 angle=\"inf\": not a number; 0 is used"},
        {"scene layer at the top of an int", Kind::SCENE, scene("layer=\"1\"", "layer=\"2147483647\""),
         "content/scenes/T01/Scene.xml: Item 0 layer=\"2147483647\": outside -10000 to 10000; 10000 is used"},
        {"scene group id at the bottom of an int", Kind::SCENE,
         scene("majorGroupID=\"0\"", "majorGroupID=\"-2147483648\""),
         "content/scenes/T01/Scene.xml: Item 0 majorGroupID=\"-2147483648\": outside -1 to 10000; -1 is used"},
        {"scene colour above 255", Kind::SCENE, scene("R=\"255\"", "R=\"300\""),
         "content/scenes/T01/Scene.xml: Item 0 R=\"300\": outside 0 to 255; 255 is used"},
        {"scene alpha below 0", Kind::SCENE, scene("A=\"255\"", "A=\"-1\""),
         "content/scenes/T01/Scene.xml: Item 0 A=\"-1\": outside 0 to 255; 0 is used"},
        {"scene kind not a whole number", Kind::SCENE, scene("typeId=\"0\"", "typeId=\"1.5\""),
         "content/scenes/T01/Scene.xml: Item 0 typeId=\"1.5\": not a whole number; 0 is used"},
        {"catalogue music beyond any table", Kind::CATALOGUE, catalogue("music=\"1\"", "music=\"99999\""),
         "content/config/scenes.xml: Scene 1 music=\"99999\": no music number the game has (0 to 1000); the "
         "entry goes without it"},
        {"catalogue mechanic not a whole number", Kind::CATALOGUE, catalogue("mechanics=\"3\"", "mechanics=\"3x\""),
         "content/config/scenes.xml: Scene 1 mechanics=\"3x\": not a whole number; 3 is used"},
        {"configuration bit depth", Kind::CONFIG, swapped(CONFIG_XML, "bitDepth=\"32\"", "bitDepth=\"7\""),
         "content/config/config.xml: ScreenResolution bitDepth=\"7\": not 16, 24 or 32; 32 is used"},
        {"configuration width not a number", Kind::CONFIG, swapped(CONFIG_XML, "width=\"1024\"", "width=\"abc\""),
         "content/config/config.xml: <ScreenResolution> has no whole number \"width\""},
        {"music number not a number", Kind::MUSIC, "<Strings><Music number=\"abc\" id=\"MUSIC_THEME_01\"/></Strings>",
         "content/scenes/SceneMusicDefinitions.xml: Music number=\"abc\": not a whole number; read as music 0"},
        // Missing attributes and elements the format requires.
        {"scene item without a picture", Kind::SCENE, scene("image=\"Clock.jpg\" ", ""),
         "content/scenes/T01/Scene.xml: Item 0 image=\"\": no picture; the item is neither drawn nor asked for"},
        {"scene target without a name", Kind::SCENE, scene("name=\"Clock\" ", ""),
         "content/scenes/T01/Scene.xml: Item 0 name=\"\": no name; the item is never asked for"},
        {"scene animation without a file", Kind::SCENE,
         scene("infoTip=\"clock\" typeId=\"0\"", "infoTip=\"\" typeId=\"51\""),
         "content/scenes/T01/Scene.xml: Item 0 infoTip=\"\": names no animation; nothing is played"},
        {"catalogue entry without a folder", Kind::CATALOGUE, catalogue("folder=\"A01\"", "folder=\"\""),
         "content/config/scenes.xml: Scene 1 folder=\"\": no scene folder; the entry goes without its scene"},
        {"label key the game asks for", Kind::LABELS, "<Strings><Label WELCOME=\"Welcome\"/></Strings>",
         "content/config/labels_en.xml: Label STORY_01=\"\": missing; the game shows \"error::not found STORY_01\""},
        {"music entry without a name", Kind::MUSIC, "<Strings><Music number=\"1\" id=\"\"/></Strings>",
         "content/scenes/SceneMusicDefinitions.xml: Music id=\"\": names no music; that number plays silence"},
        {"comic piece whose partner is missing", Kind::COMIC,
         "<Scene><Item name=\"P1\" image=\"P1.jpg\" majorGroupID=\"1\" minorGroupID=\"2\"/>"
         "<Item name=\"P3\" image=\"P3.jpg\" majorGroupID=\"3\" minorGroupID=\"4\"/>"
         "<Item name=\"P4\" image=\"P4.jpg\" majorGroupID=\"4\" minorGroupID=\"3\"/></Scene>",
         "content/minigames/06/S01/SceneNotOk.xml: Item 0 minorGroupID=\"2\": no piece has the partner groups (2, 1); "
         "this piece pairs with none"},
        // Numbers the game has no part for.
        {"catalogue mechanic the game does not have", Kind::CATALOGUE, catalogue("mechanics=\"3\"", "mechanics=\"12\""),
         "content/config/scenes.xml: Scene 1 mechanics=\"12\": no search mechanic the game has (2 to 9); the entry "
         "goes without it"},
        {"catalogue mechanic that is no number", Kind::CATALOGUE, catalogue("mechanics=\"3\"", "mechanics=\"abc\""),
         "content/config/scenes.xml: Scene 1 mechanics=\"abc\": no search mechanic the game has (2 to 9); the entry "
         "goes without it"},
        {"catalogue minigame the game does not have", Kind::CATALOGUE, catalogue("minigame=\"0\"", "minigame=\"8\""),
         "content/config/scenes.xml: Scene 1 minigame=\"8\": no minigame the game has (0 to 7); the entry goes "
         "without it"},
        // Text of absurd length where a short one belongs.
        {"scene name of a thousand bytes", Kind::SCENE, scene("name=\"Clock\"", "name=\"" + LONG + "\""),
         "content/scenes/T01/Scene.xml: Item 0 name=\"" + LONG.substr(0, 40) +
             "...(1000 bytes)\": longer than 200 bytes; cut there"},
        {"catalogue name of a thousand bytes", Kind::CATALOGUE, catalogue("name=\"Kitchen\"", "name=\"" + LONG + "\""),
         "content/config/scenes.xml: Scene 1 name=\"" + LONG.substr(0, 40) +
             "...(1000 bytes)\": longer than 200 bytes; cut there"},
        {"window caption of a thousand bytes", Kind::CONFIG,
         swapped(CONFIG_XML, "\"Seekwise\"/>", "\"" + LONG + "\"/>"),
         "content/config/config.xml: WindowCaption name=\"" + LONG.substr(0, 40) +
             "...(1000 bytes)\": longer than 200 bytes; cut there"},
    };
    return table;
}

// Warnings are remembered across loads so that each is shown once. SetUp and TearDown clear that
// memory, so one test's warnings never hide another's.
class ContentWarningsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ContentWarnings::forgetShown();
        // The listener stores exactly the strings the rows compare against: the file, ": ", and
        // then the message.
        ContentWarnings::setListener(
            [this](const std::string& file, const std::string& what) { heard_.push_back(file + ": " + what); });
    }
    void TearDown() override {
        // The listener captures this, so it is removed before the fixture is destroyed; otherwise
        // a later warning would call into a dead object.
        ContentWarnings::setListener(nullptr);
        ContentWarnings::forgetShown();
    }

    // Writes the fixture where its kind lives and reads it with the game's loader.
    void load(Kind kind, const std::string& text) {
        switch (kind) {
        case Kind::SCENE: {
            write(SCENE, text);
            SceneFileContents contents;
            std::string problem;
            // A damaged value is replaced and warned about, not refused, so scene and comic reads
            // must still succeed. The other loaders' results are not checked here.
            EXPECT_TRUE(SceneFile::read(content_, SCENE, contents, problem)) << problem;
            break;
        }
        case Kind::CATALOGUE: {
            write(CATALOGUE, text);
            std::vector<SceneEntry> entries;
            SceneCatalogueFile::read(content_, CATALOGUE, entries);
            break;
        }
        case Kind::LABELS:
            write(LABELS, text);
            LabelManager().loadLabels(content_, LABELS);
            break;
        case Kind::CONFIG:
            write(CONFIG, text);
            EngineConfig().load(content_, CONFIG);
            break;
        case Kind::MUSIC:
            write(MUSIC, text);
            SoundManager().loadDefinitions(content_, MUSIC);
            break;
        case Kind::COMIC: {
            // The comic reader takes the folder and the file name separately, so the fixture goes
            // to their join.
            write(std::string(COMIC) + "SceneNotOk.xml", text);
            ComicPage page;
            std::string problem;
            EXPECT_TRUE(ComicPage::read(content_, COMIC, "SceneNotOk.xml", page, problem)) << problem;
            break;
        }
        }
    }

    // The resolver keeps folder listings: a file written after a lookup must be seen.
    void write(const std::string& path, const std::string& text) {
        dir_.write(path, text);
        content_.clearCache();
    }

    TempDir dir_;
    // content_'s initializer reads dir_.path(). Members are built in declaration order, so dir_
    // must stay declared above content_.
    ContentResolver content_{dir_.path()};
    std::vector<std::string> heard_;
};

}  // namespace

TEST_F(ContentWarningsFixture, EveryDamagedValueIsNamedOnceWithItsFileElementAndValue) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        // Catches the marker text swapped returns when a row's search text is missing.
        ASSERT_EQ(row.file.find("fixture does not match"), std::string::npos) << row.file;
        heard_.clear();
        // Cleared per row, so each row's warning can appear afresh regardless of earlier rows that
        // loaded into the same path.
        ContentWarnings::forgetShown();
        load(row.kind, row.file);
        // Loading the same file twice and finding the expected line exactly once shows that the
        // repeat is silenced. Other warnings in heard_ are tolerated.
        load(row.kind, row.file);
        EXPECT_EQ(std::count(heard_.begin(), heard_.end(), row.expected), 1) << "heard:\n"
                                                                             << ::testing::PrintToString(heard_);
    }
}

TEST_F(ContentWarningsFixture, TheUndamagedFixturesRaiseNoWarning) {
    // An empty swap leaves each fixture intact. The comic pieces P1 (1, 2) and P2 (2, 1) are each
    // other's partners, so no warning is due.
    load(Kind::SCENE, scene("", ""));
    load(Kind::CATALOGUE, catalogue("", ""));
    load(Kind::CONFIG, CONFIG_XML);
    load(Kind::MUSIC, "<Strings><Music number=\"1\" id=\"MUSIC_THEME_01\"/></Strings>");
    load(Kind::COMIC, "<Scene><Item name=\"P1\" image=\"P1.jpg\" majorGroupID=\"1\" minorGroupID=\"2\"/>"
                      "<Item name=\"P2\" image=\"P2.jpg\" majorGroupID=\"2\" minorGroupID=\"1\"/></Scene>");
    EXPECT_TRUE(heard_.empty()) << ::testing::PrintToString(heard_);
}

TEST_F(ContentWarningsFixture, ReplacedValuesAreTheSafeOnesTheWarningsName) {
    // The second item carries x="1e308", R="abc" and no name. The first item is undamaged and only
    // shifts the damaged one to index 1.
    write(SCENE, "<Scene><Item " + ITEM + "/><Item " +
                     swapped(swapped(swapped(ITEM, "x=\"10\"", "x=\"1e308\""), "R=\"255\"", "R=\"abc\""),
                             "name=\"Clock\" ", "") +
                     "/></Scene>");
    SceneFileContents contents;
    std::string problem;
    ASSERT_TRUE(SceneFile::read(content_, SCENE, contents, problem)) << problem;
    ASSERT_EQ(contents.items.size(), 2u);
    // The clamped value must appear both in the parsed record and in the attribute text.
    EXPECT_FLOAT_EQ(contents.items[1].record.x, 2048.0f);
    EXPECT_EQ(contents.items[1].text("x"), "2048") << "the game builds objects from the text";
    EXPECT_EQ(contents.items[1].record.R, 255);
    // The nameless item's kind becomes 69 in the record and the text alike.
    EXPECT_EQ(contents.items[1].record.typeId, 69) << "a target without a name is never asked for";
    EXPECT_EQ(contents.items[1].text("typeId"), "69");

    // The first entry has an unknown mechanic and a non-numeric minigame; the second has an empty
    // folder.
    write(CATALOGUE,
          "<Game><Scene " +
              swapped(swapped(ENTRY, "mechanics=\"3\"", "mechanics=\"12\""), "minigame=\"0\"", "minigame=\"x\"") +
              "/><Scene " + swapped(ENTRY, "folder=\"A01\"", "folder=\"\"") + "/></Game>");
    std::vector<SceneEntry> entries;
    ASSERT_TRUE(SceneCatalogueFile::read(content_, CATALOGUE, entries));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(entries[0].hasScene()) << "mechanic 12 is left out";
    EXPECT_TRUE(entries[0].hasMinigame()) << "\"x\" reads 0, as it always did";
    EXPECT_FALSE(entries[1].hasScene()) << "no folder, no scene";
    EXPECT_TRUE(entries[1].sceneDone) << "so the entry never waits for it";
}

TEST_F(ContentWarningsFixture, FilesThatLeaveNothingToPlayAreRefused) {
    // The catalogue's only entry is disabled, so nothing is playable.
    write(CATALOGUE, catalogue("enabled=\"true\"", "enabled=\"false\""));
    std::vector<SceneEntry> entries;
    // Told, but kept: the menus say there is nothing to play and no profile's place moves.
    EXPECT_TRUE(SceneCatalogueFile::read(content_, CATALOGUE, entries));
    EXPECT_FALSE(entries.empty());
    // Exactly one warning is expected, and it is about the file as a whole rather than one
    // element.
    EXPECT_EQ(heard_, std::vector<std::string>{
                          "content/config/scenes.xml: no enabled entry with a scene or a minigame; nothing to play"});

    ComicPage page;
    std::string problem;
    // A lone item with no group ids gives a page with no pairs, which the read still accepts.
    write(std::string(COMIC) + "SceneNotOk.xml", "<Scene><Item name=\"Desk\" image=\"Desk.jpg\"/></Scene>");
    ASSERT_TRUE(ComicPage::read(content_, COMIC, "SceneNotOk.xml", page, problem)) << problem;
    EXPECT_EQ(page.pairCount(), 0);
}

TEST_F(ContentWarningsFixture, DocumentTypeDeclarationsAreRefusedByEveryLoader) {
    // One head is a prolog with an internal subset declaring an entity; the other is a bare
    // declaration. Every loader below must refuse both.
    const std::string doctype = "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY big \"NNNNNNNN\">]>";
    const std::string inside = "<!DOCTYPE Scene>";
    for (const std::string& head : {doctype, inside}) {
        SCOPED_TRACE(head);
        write(SCENE, head + scene("", ""));
        SceneFileContents contents;
        std::string problem;
        EXPECT_FALSE(SceneFile::read(content_, SCENE, contents, problem));
        // A refused scene leaves its output empty.
        EXPECT_TRUE(contents.items.empty());

        write(CATALOGUE, head + catalogue("", ""));
        std::vector<SceneEntry> entries;
        EXPECT_FALSE(SceneCatalogueFile::read(content_, CATALOGUE, entries));

        write(LABELS, head + "<Strings><Label WELCOME=\"&big;\"/></Strings>");
        LabelManager labels;
        EXPECT_FALSE(labels.loadLabels(content_, LABELS));
        // The entity reference is never expanded into a stored label.
        EXPECT_FALSE(labels.hasLabel("WELCOME"));

        write(CONFIG, head + CONFIG_XML);
        EXPECT_FALSE(EngineConfig().load(content_, CONFIG));
    }
    // The scene is read once more on its own to check the wording of the refusal.
    write(SCENE, inside + scene("", ""));
    SceneFileContents contents;
    std::string problem;
    SceneFile::read(content_, SCENE, contents, problem);
    EXPECT_EQ(problem, "does not parse: has a document type declaration; refused (content files declare no entities)");
}

// parse reports whether the whole text is a finite number; with whole set, it must also be an
// integer. Blanks around the text and a leading plus are accepted. Fractions or exponents under
// whole, trailing letters, hex, nan, inf, 1e999, an empty text and a lone sign are refused.
TEST(ContentNumbers, ReadStrictlyAndKeepToTheirRange) {
    const struct {
        const char* text;
        bool whole;
        bool reads;
        double value;
    } cases[] = {
        {"12", true, true, 12},     {" -3 ", true, true, -3}, {"+8", true, true, 8},    {"12.5", false, true, 12.5},
        {"1e3", false, true, 1000}, {"12.5", true, false, 0}, {"1e3", true, false, 0},  {"abc", true, false, 0},
        {"12px", false, false, 0},  {"nan", false, false, 0}, {"inf", false, false, 0}, {"0x10", false, false, 0},
        {"1e999", false, false, 0}, {"", true, false, 0},     {"-", true, false, 0},    {"1e", false, false, 0},
    };
    for (const auto& c : cases) {
        double value = 0;
        EXPECT_EQ(ContentNumbers::parse(c.text, c.whole, value), c.reads) << c.text;
        // The value is compared only when the text reads; otherwise its content is not part of the
        // contract.
        if (c.reads) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}
