// The generated pack against the content checker and the generator itself:
// the checker passes on the pack, names what breaks in a damaged copy, and a
// second generation writes the same bytes.
#include "platform/ContentResolver.h"
#include "support/MenuLayout.h"
#include "support/PackCopy.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

// Folder paths fixed at build time: BUILD holds the built tools and the generated pack, and SOURCE
// holds the content sources and the checker's named lists.
const std::string BUILD = SEEKWISE_BUILD_DIR;
const std::string SOURCE = SEEKWISE_SOURCE_DIR;

struct ToolRun {
    int exitCode = -1;
    std::string out;
};

// Runs a command line with both output streams captured.
ToolRun run(const std::string& command, const TempDir& scratch) {
    // The shell redirects both streams into run.log inside scratch. Because '>' truncates the
    // file, each call reads only its own output even when several runs share one scratch folder.
    const std::string log = scratch.path() + "/run.log";
    const int status = std::system((command + " >" + log + " 2>&1").c_str());
    ToolRun result;
    // std::system returns a wait status, not the exit code. WEXITSTATUS extracts the code, and a
    // command that did not exit normally reports -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readFile(log);
    return result;
}

// The named lists default to the source tree's. The damage tests pass the copy's own named folder
// instead, so a case can rewrite those lists without touching the sources.
ToolRun contentcheck(const std::string& base, const TempDir& scratch,
                     const std::string& named = SOURCE + "/tools/contentcheck/named") {
    return run(BUILD + "/tools/contentcheck --data " + base + " --named " + named, scratch);
}

// A linked copy of the built pack with the named lists beside it in "named".
std::string linkedCopy(const TempDir& dir) {
    const std::string base = linkedPackCopy(dir);
    // The named lists are copied in rather than read from the sources, because one damage case
    // rewrites named/test.txt.
    fs::copy(SOURCE + "/tools/contentcheck/named", base + "/named", fs::copy_options::recursive);
    return base;
}

// Replaces only the first occurrence and stores the result through replacePackFile, as the cases
// that replace a whole file do. An absent text fails the assertion, so the check is never run on
// an undamaged pack by mistake.
void replaceText(const std::string& file, const std::string& from, const std::string& to) {
    std::string text = readFile(file);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    text.replace(at, from.size(), to);
    replacePackFile(file, text);
}

constexpr const char* LABELS = "content/config/labels_en.xml";

// expected is searched for as a substring of the checker's combined output, so it may be just the
// start of the full message.
struct Damage {
    const char* name;
    std::function<void(const std::string& base)> apply;
    const char* expected;  // what the checker must say
};

}  // namespace

TEST(ContentPack, CheckerPassesOnTheGeneratedPack) {
    TempDir scratch;
    const ToolRun result = contentcheck(BUILD, scratch);
    EXPECT_EQ(result.exitCode, 0) << result.out;
}

TEST(ContentPack, CheckerNamesEachDamage) {
    const Damage cases[] = {
        {"a font page removed",
         [](const std::string& base) { fs::remove(packFile(base, "content/fonts/ItemsFont_0.png")); },
         "content/fonts/ItemsFont.fnt: page ItemsFont_0.png is missing"},
        {"a resource removed", [](const std::string& base) { fs::remove(packFile(base, "content/fonts/Message.fnt")); },
         "content/fonts/Message.fnt: missing font (FONT_MESSAGE"},
        {"a label removed",
         [](const std::string& base) { replaceText(packFile(base, LABELS), "<Label STORY_03=", "<Removed OTHER="); },
         "label STORY_03 is missing"},
        {"a label too long for its box",
         [](const std::string& base) {
             // The extra sentence pushes the dialog text onto a third line. At 17 px per line that
             // needs 51 px, one more than the 50 px box.
             replaceText(
                 packFile(base, LABELS), "DIALOG_TIME_EXPIRED=\"",
                 "DIALOG_TIME_EXPIRED=\"The clock has run down to zero and this scene is over now, so let us count up what you found. ");
         },
         "label DIALOG_TIME_EXPIRED in the message dialog (330 x 50): 3 lines need 51 px, 50 fit"},
        {"a label with a byte the font lacks",
         [](const std::string& base) {
             // \x92 is byte 146 (0x92), which the font has no glyph for. The checker names the
             // byte by its decimal value.
             replaceText(packFile(base, LABELS), "WELCOME=\"Welcome", "WELCOME=\"\x92Welcome");
         },
         "byte 146 has no glyph in content/fonts/ItemsFont.fnt"},
        {"the music table broken",
         [](const std::string& base) {
             // Only the name changes, so the table still parses and the one fault is a name that
             // matches no music resource.
             replaceText(packFile(base, "content/scenes/SceneMusicDefinitions.xml"), "MUSIC_THEME_03",
                         "MUSIC_THEME_33");
         },
         "music 3 names \"MUSIC_THEME_33\", which is no music resource"},
        {"an item name too wide for the item list",
         [](const std::string& base) {
             // A whole test scene is written under zz_test. The expected message quotes the item
             // name upper-cased.
             replacePackFile(base + "/content/scenes/zz_test/Scene.xml",
                             "<Scene><Item name=\"pocket watch\" type=\"1\"/>"
                             "<Item name=\"extraordinarily long umbrella\" type=\"1\"/></Scene>");
         },
         "content/scenes/zz_test/Scene.xml: item \"EXTRAORDINARILY LONG UMBRELLA\" is "},
        {"an animation picture missing",
         [](const std::string& base) {
             // The animation names a picture that is nowhere in the pack, and the message names
             // the folder where it was looked for.
             replacePackFile(base + "/content/gui/Test/Anim.xml",
                             "<Scene name=\"t\" loop=\"0\" length=\"100\"><Object file=\"Gone.jpg\" type=\"0\">"
                             "<KeyFrame TimeStamp=\"0\" TypeInterpolator=\"0\" Type=\"0\"/></Object></Scene>");
         },
         "content/gui/Test/Anim.xml: picture Gone.jpg is missing from content/gui/Test/"},
        {"a named picture of the wrong size",
         [](const std::string& base) {
             replacePackFile(base + "/named/test.txt", "# sizes\ncontent/fonts/NumbersSmall_0.png 10x10\n");
         },
         "must be 10x10 (named in test.txt:2)"},
        {"a named file missing",
         [](const std::string& base) { replacePackFile(base + "/named/test.txt", "content/gui/Nowhere.png\n"); },
         "content/gui/Nowhere.png: missing (named in test.txt:1)"},
        {"a font whose lines break the statistics rows",
         [](const std::string& base) {
             // Only lineHeight changes, from 17 to 18, so the fault the checker reports comes from
             // this value alone.
             replaceText(packFile(base, "content/fonts/DialogWindow.fnt"), "lineHeight=\"17\"", "lineHeight=\"18\"");
         },
         "content/fonts/DialogWindow.fnt: line height 18 does not suit the statistics rows"},
        {"an XML file that does not parse",
         [](const std::string& base) { replaceText(packFile(base, "content/config/config.xml"), "</Config>", ""); },
         "content/config/config.xml: "},
    };
    // Each case starts from a fresh linked copy in its own TempDir, so the damages never add up
    // and each expected message comes from a single fault.
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        TempDir dir;
        const std::string base = linkedCopy(dir);
        damage.apply(base);
        // The copy's own named folder is passed, so the cases that rewrite named/test.txt take
        // effect.
        const ToolRun result = contentcheck(base, dir, base + "/named");
        // 1 is the exit code for reported content faults. OnlyRunsTheNamedChecks expects 2 for a
        // usage error.
        EXPECT_EQ(result.exitCode, 1) << result.out;
        EXPECT_NE(result.out.find(damage.expected), std::string::npos) << result.out;
    }
}

// Each language's labels file is checked on its own terms: every key of the
// configured file translated, every item a scene asks for named, every text
// in its box and every character in its font, each fault named with the file
// of its language and the key.
TEST(ContentPack, CheckerNamesEachLanguagesFaults) {
    constexpr const char* GERMAN = "content/config/labels_de.xml";
    constexpr const char* FRENCH = "content/config/labels_fr.xml";
    // Shared by one case below. That case's lambda captures by reference to reach it, while GERMAN
    // and FRENCH are constexpr and can be used without a capture.
    const auto teapotScene = [](const std::string& base) {
        replacePackFile(base + "/content/scenes/zz_test/Scene.xml",
                        "<Scene><Item name=\"TEAPOT\" type=\"1\"/></Scene>");
    };
    const Damage cases[] = {
        {"a key missing from a language",
         [](const std::string& base) { replaceText(packFile(base, GERMAN), "<Label STORY_03=", "<Removed OTHER="); },
         "content/config/labels_de.xml: language de: label STORY_03 is missing"},
        {"a sentence left as the configured file has it",
         [](const std::string& base) {
             // The French text is kept as the value of a new attribute X, so the file still parses
             // and MESSAGE_QUIT now carries the English sentence.
             replaceText(packFile(base, FRENCH), "MESSAGE_QUIT=\"",
                         "MESSAGE_QUIT=\"Do you really want to leave Seekwise?\" X=\"");
         },
         "content/config/labels_fr.xml: language fr: label MESSAGE_QUIT is not translated (the same text"},
        {"an item a scene asks for without a name in a language",
         [&](const std::string& base) {
             // The scene must ask for TEAPOT before a missing ITEM_TEAPOT label counts as a fault.
             teapotScene(base);
             replaceText(packFile(base, FRENCH), "<Label ITEM_TEAPOT=", "<Removed OTHER=");
         },
         "content/config/labels_fr.xml: language fr: item \"TEAPOT\" is not translated (no ITEM_TEAPOT)"},
        {"an item name too short to miss a letter",
         [](const std::string& base) {
             // "EI" has two letters, so nothing lies between its first and last.
             replaceText(packFile(base, GERMAN), "ITEM_EGG=\"H\xDCHNEREI", "ITEM_EGG=\"EI");
         },
         "content/config/labels_de.xml: language de: label ITEM_EGG \"EI\" has no letter between its first and last"},
        {"a language's labels file missing", [](const std::string& base) { fs::remove(packFile(base, FRENCH)); },
         "content/config/labels_fr.xml: language fr: labels file is missing"},
        {"a character a font lacks",
         [](const std::string& base) { replaceText(packFile(base, GERMAN), "WELCOME=\"", "WELCOME=\"\x92"); },
         "content/config/labels_de.xml: label WELCOME in the main menu's welcome line (164 wide): byte 146 has no glyph "
         "in content/fonts/ItemsFont.fnt"},
        {"an item name with a character the item font lacks",
         [](const std::string& base) { replaceText(packFile(base, GERMAN), "ITEM_TEAPOT=\"", "ITEM_TEAPOT=\"\x92"); },
         "content/config/labels_de.xml: label ITEM_TEAPOT in the item list \"\x92TEEKANNE\": byte 146 has no glyph in "
         "the item font"},
        {"a text too long for its box",
         [](const std::string& base) {
             // The extra German sentences overflow the same 330 x 50 message dialog. Only the
             // start of the message is matched, so the line count is left open.
             replaceText(
                 packFile(base, GERMAN), "DIALOG_TIME_EXPIRED=\"",
                 "DIALOG_TIME_EXPIRED=\"Die Uhr ist abgelaufen und diese Szene ist vorbei, also schauen wir jetzt "
                 "zusammen nach, was Sie alles gefunden haben. ");
         },
         "content/config/labels_de.xml: label DIALOG_TIME_EXPIRED in the message dialog (330 x 50): "},
        {"an item name too wide for the item list",
         [](const std::string& base) {
             // A prefix widens the French teapot name past the item list and leaves the rest of
             // the label as it was.
             replaceText(packFile(base, FRENCH), "ITEM_TEAPOT=\"", "ITEM_TEAPOT=\"GRANDE PORCELAINE ");
         },
         "content/config/labels_fr.xml: label ITEM_TEAPOT in the item list \"GRANDE PORCELAINE TH"},
    };
    // The same fresh-copy routine as CheckerNamesEachDamage, one language fault per copy.
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        TempDir dir;
        const std::string base = linkedCopy(dir);
        damage.apply(base);
        const ToolRun result = contentcheck(base, dir, base + "/named");
        EXPECT_EQ(result.exitCode, 1) << result.out;
        EXPECT_NE(result.out.find(damage.expected), std::string::npos) << result.out;
    }
}

namespace {

// Every file of a pack by its path; folder letter case may differ between
// runs and the game ignores it.
std::map<std::string, std::string> packListing(const std::string& base) {
    // Keys are paths relative to base, lower-cased; values keep the real path for reading. Two
    // files that differ only in letter case would share one key.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(base + "/content")) {
        if (!entry.is_regular_file()) continue;
        std::string key = fs::relative(entry.path(), base).generic_string();
        // tolower receives each byte as unsigned char, so bytes above 127 never reach it as
        // negative values.
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        files[key] = entry.path().string();
    }
    return files;
}

// The check runs in both directions: every file of base must exist in other with the same bytes,
// and other may hold no file that base lacks.
void expectSamePack(const std::string& base, const std::string& other, const std::string& otherName) {
    const auto built = packListing(base);
    const auto again = packListing(other);
    // An empty listing would make every comparison below pass without checking anything.
    ASSERT_FALSE(built.empty());
    for (const auto& [path, file] : built) {
        auto found = again.find(path);
        ASSERT_NE(found, again.end()) << path << " is not in " << otherName;
        // Compares the files byte for byte.
        EXPECT_TRUE(readFile(file) == readFile(found->second)) << path << " differs in " << otherName;
    }
    for (const auto& [path, file] : again) EXPECT_TRUE(built.count(path)) << path << " only in " << otherName;
}

}  // namespace

TEST(ContentPack, GenerationIsDeterministic) {
    TempDir dir;
    // The second generation writes into a temporary folder, from the same sources as the built
    // pack, and is then compared with the built pack.
    const ToolRun generated =
        run(BUILD + "/tools/contentgen --quiet --src " + SOURCE + "/content-src --out " + dir.path(), dir);
    ASSERT_EQ(generated.exitCode, 0) << generated.out;
    expectSamePack(BUILD, dir.path(), "the second generation");
}

// The generator built by another compiler (SEEKWISE_REFERENCE_PACK names that
// build's folder; the sanitized pass sets it to the gcc build) must write the
// same bytes: the order of a call's arguments, for one, is the compiler's choice.
TEST(ContentPack, SameWhicheverCompilerBuiltTheGenerator) {
    const char* reference = std::getenv("SEEKWISE_REFERENCE_PACK");
    // Without the variable, or with it empty, the test is skipped instead of failed.
    if (!reference || !*reference) GTEST_SKIP() << "SEEKWISE_REFERENCE_PACK not set";
    ASSERT_TRUE(fs::is_directory(std::string(reference) + "/content")) << reference << " holds no generated pack";
    expectSamePack(BUILD, reference, std::string("the pack of ") + reference);
}

// A pack of one monospaced font (every glyph 10 px, "AV" kerned by -2) and a
// labels file: the checker must wrap and measure exactly as the game does.
TEST(ContentPack, CheckerMeasuresAndWrapsAsTheGame) {
    // A font with fixed metrics: advance 10 for every glyph, line height 17, and one kerning pair,
    // A (65) before V (86), at -2. Every width below can be counted by hand.
    std::string font = "<?xml version=\"1.0\"?>\n<font><info/><common lineHeight=\"17\"/>"
                       "<pages><page id=\"0\" file=\"Fixed_0.png\"/></pages><chars>";
    for (int c = 32; c < 127; ++c)
        font += "<char id=\"" + std::to_string(c) +
                "\" x=\"0\" y=\"0\" width=\"8\" height=\"12\" xoffset=\"0\" "
                "yoffset=\"2\" xadvance=\"10\" page=\"0\"/>";
    font += "</chars><kernings><kerning first=\"65\" second=\"86\" amount=\"-2\"/></kernings></font>";
    // 16 a's, a space and 16 b's make 33 glyphs, and 33 * 10 = 330 px.
    const std::string fill33 = "aaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbb";  // 330 px: exactly the message box
    struct Case {
        const char* name;
        const char* key;
        std::string text;
        const char* problem;  // nullptr: the label fits
    } cases[] = {
        {"two full lines fit the 50 px box", "DIALOG_TIME_EXPIRED", fill33 + " " + fill33, nullptr},
        {"one pixel more pushes a word to a third line", "DIALOG_TIME_EXPIRED", fill33 + " " + fill33 + "b",
         "3 lines need 51 px, 50 fit"},
        {"kerning makes it fit exactly", "WELCOME", "AVAVAVxxxxxxxxxx", nullptr},
        {"one kerning pair less is too wide", "WELCOME", "AVAVAxxxxxxxxxxx", "is 166 px wide, 164 fit"},
    };
    // Each case writes its own minimal pack: a config naming the English labels, one label, and
    // the two fonts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("content/config/config.xml",
                  "<Config><Application/><Language active=\"en\" labels=\"content/config/labels_en.xml\"/></Config>");
        dir.write("content/config/labels_en.xml",
                  std::string("<Strings><Label ") + c.key + "=\"" + c.text + "\"/></Strings>");
        dir.write("content/fonts/DialogWindow.fnt", font);
        dir.write("content/fonts/ItemsFont.fnt", font);
        const ToolRun result = contentcheck(dir.path(), dir);
        // Any mention of the label counts as a report, so a fitting case must not name its key
        // anywhere.
        const bool reported = result.out.find(std::string("label ") + c.key) != std::string::npos;
        if (c.problem) {
            EXPECT_NE(result.out.find(c.problem), std::string::npos) << result.out;
        } else {
            EXPECT_FALSE(reported) << result.out;
        }
    }
}

// --only runs the named checks and nothing else: a pack without XML passes
// the XML check, fails the configuration check, and a name no check has is a
// usage error that lists the names.
TEST(ContentPack, OnlyRunsTheNamedChecks) {
    // status is the expected exit code: 0 when the checks pass, 1 when a fault is found, 2 for a
    // usage error.
    const struct {
        const char* only;
        int status;
        const char* expected;
    } cases[] = {
        {"--only 'xml files'", 0, "1 checks passed"},
        {"--only configuration", 1, "content/config/config.xml: "},
        {"--only 'xml files' --only configuration", 1, "content/config/config.xml: "},
        {"--only nonsense", 2, "no check is called \"nonsense\""},
        {"--only nonsense", 2, "\n  comic pages\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.only);
        TempDir dir;
        // The pack holds only a text file, so the XML check has nothing to reject, but the
        // configuration check finds no config.xml.
        dir.write("content/readme.txt", "nothing here");
        // c.only is pasted into the shell line as it stands, so its quotes keep 'xml files' a
        // single argument.
        const ToolRun result = run(BUILD + "/tools/contentcheck --data " + dir.path() + " " + c.only, dir);
        EXPECT_EQ(result.exitCode, c.status) << result.out;
        EXPECT_NE(result.out.find(c.expected), std::string::npos) << result.out;
    }
}

// A slip in a row of the item table stops the generator with the file, the
// line and what is wrong with it, before anything is painted.
TEST(ContentPack, GeneratorNamesTheLineOfABadItemRow) {
    // The teapot's row as items.txt holds it: picture, NAME, themes, size and surfaces, separated
    // by bars.
    const std::string row = "1FAD6|TEAPOT|kitchen bakery|medium|table floor box";
    const struct {
        const char* label;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"an unknown size class", "1FAD6|TEAPOT|kitchen bakery|giant|table floor box",
         "size \"giant\" is none of tiny small medium large huge"},
        {"an unknown surface", "1FAD6|TEAPOT|kitchen bakery|medium|table ceiling",
         "surface \"ceiling\" is none of floor table"},
        {"no surface", "1FAD6|TEAPOT|kitchen bakery|medium|", "no surface to rest on"},
        {"the old three fields", "1FAD6|TEAPOT|kitchen bakery", "expected picture|NAME|themes|size|surfaces"},
    };
    const std::string table = readFile(SOURCE + "/content-src/scenes/items.txt");
    const std::size_t at = table.find(row);
    ASSERT_NE(at, std::string::npos) << "the teapot's row changed";
    const long line = 1 + std::count(table.begin(), table.begin() + static_cast<long>(at), '\n');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        // The whole source tree is copied, so only items.txt differs and the real sources stay
        // untouched.
        fs::copy(SOURCE + "/content-src", dir.path() + "/src", fs::copy_options::recursive);
        std::string broken = table;
        broken.replace(at, row.size(), c.replacement);
        dir.write("src/scenes/items.txt", broken);
        // The run is narrowed with --only scenes-cuttings0 and writes into its own out folder.
        const ToolRun generated = run(BUILD + "/tools/contentgen --quiet --src " + dir.path() + "/src --out " +
                                          dir.path() + "/out --only scenes-cuttings0",
                                      dir);
        EXPECT_EQ(generated.exitCode, 1) << generated.out;
        // The message must give file, line and reason together, in exactly this form.
        EXPECT_NE(generated.out.find("scenes/items.txt:" + std::to_string(line) + ": " + c.expected), std::string::npos)
            << generated.out;
    }
}

// Every picture painted per language stands beside its English one with the
// same size (the game swaps them in place), and the words the player reads
// on the dialog buttons and the options are that language's, not English.
TEST(ContentPack, CaptionedPicturesArePaintedInEveryLanguage) {
    const std::string english = BUILD + "/content/";
    // The pack's folders are named in the case of whichever picture was written first.
    const ContentResolver pack(BUILD);
    // For each language, every picture in its folder must have an English picture of the same
    // size, and each listed captioned picture must differ from the English one.
    for (const char* code : {"de", "fr"}) {
        const std::string folder = english + "lang/" + code + "/";
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        int pictures = 0;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            // The path below the language folder, such as GUI/InGame/Next.jpg, is looked up again
            // under content/.
            const std::string relative = entry.path().string().substr(folder.size());
            const auto found = pack.resolve("content/" + relative);
            ASSERT_TRUE(found.has_value()) << code << ": " << relative << " has no English picture";
            const std::string original = *found;
            const JpegSize own = jpegSize(readFile(entry.path().string()));
            const JpegSize was = jpegSize(readFile(original));
            // A positive width is required as well, so two sizes both read as 0 do not pass as
            // equal.
            EXPECT_TRUE(own.width == was.width && own.height == was.height && own.width > 0)
                << code << ": " << relative;
            ++pictures;
        }
        // At least 100 pictures per language, so an almost empty language folder cannot pass.
        EXPECT_GE(pictures, 100) << code;
        for (const char* captioned :
             {"GUI/BtnCancelNormal.jpg", "GUI/Menus/Options/SoundLabel.jpg", "GUI/Menus/Main/Statistics.jpg",
              "GUI/InGame/Next.jpg", "Minigames/04/NoMatchButtonNormal.jpg", "GUI/Menus/Main/Logo/Title.jpg"}) {
            // pathFor gives the path under which this content name is read, and the assertion
            // requires the language's own picture to be there.
            const std::string own = pack.pathFor("content/lang/" + std::string(code) + "/" + captioned);
            ASSERT_TRUE(fs::exists(own)) << own;
            // Equal bytes would mean the language still shows the English caption.
            EXPECT_NE(readFile(own), readFile(pack.pathFor(std::string("content/") + captioned)))
                << own << " still shows the English words";
        }
    }
}

// The generator refuses a caption without its translation and one too long
// for its picture, naming the language, the caption and the picture.
TEST(ContentPack, GeneratorNamesACaptionUntranslatedOrTooLong) {
    struct Case {
        const char* label;
        const char* from;
        const char* to;
        const char* expected;
    };
    // The cases drop the German text from one caption, remove the Yes caption entirely, and
    // lengthen the French Cancel caption beyond its box.
    const Case cases[] = {
        {"no German", R"(<Caption en="Cancel" de="Abbrechen" fr="Annuler"/>)", R"(<Caption en="Cancel" fr="Annuler"/>)",
         "de: caption \"Cancel\" of content/GUI/BtnCancelNormal.jpg has no translation"},
        {"not at all", R"(<Caption en="Yes" de="Ja" fr="Oui"/>)", "",
         "de: caption \"Yes\" of content/GUI/BtnYesNormal.jpg has no translation"},
        {"too long", R"(fr="Annuler")", R"(fr="Annuler cette belle fenêtre")",
         "fr: caption \"Annuler cette belle fenêtre\" does not fit its box in content/GUI/BtnCancelNormal.jpg"},
    };
    // Read once. Each case edits its own copy of the text, so the cases never combine.
    const std::string captions = readFile(SOURCE + "/content-src/labels/captions.xml");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        fs::copy(SOURCE + "/content-src", dir.path() + "/src", fs::copy_options::recursive);
        std::string broken = captions;
        const std::size_t at = broken.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        // Only the first occurrence of from is replaced.
        broken.replace(at, std::string(c.from).size(), c.to);
        dir.write("src/labels/captions.xml", broken);
        // --only art-global narrows the generation to the part that reports these captions, and
        // the output goes to the case's own out folder.
        const ToolRun generated = run(BUILD + "/tools/contentgen --quiet --src " + dir.path() + "/src --out " +
                                          dir.path() + "/out --only art-global",
                                      dir);
        EXPECT_EQ(generated.exitCode, 1) << generated.out;
        EXPECT_NE(generated.out.find(c.expected), std::string::npos) << generated.out;
    }
}
