/*
 * Tests how Language picks the interface language and the helpers around it. fromDesktop reads
 * locale variables through a supplied getter. choose ranks the launch option, the player's stored
 * pick, the desktop and the configuration. labelsPath, next and nativeName serve the labels file
 * and the menu. parseLaunchOptions validates --lang, and LabelManager maps scene item names to
 * label keys. Most tests are tables of cases that print their inputs on failure.
 */
#include "engine/Language.h"
#include "engine/LaunchOptions.h"
#include "media/LabelManager.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Adapts a map to the getter that fromDesktop takes; a name not in the map reads as nullptr, i.e.
// unset. The returned c_str stays valid because the caller's map outlives the call.
std::optional<std::string> desktop(const std::map<std::string, std::string>& variables) {
    return Language::fromDesktop([&](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    });
}

}  // namespace

// Precedence is LC_ALL, then LC_MESSAGES, then LANG. Region and encoding are dropped, so
// "de_DE.UTF-8" gives "de". A language the game lacks falls to "en". "C", "POSIX" and empty values
// yield nothing.
TEST(Language, TheDesktopsLanguageComesFromTheFirstVariableSet) {
    const struct Case {
        std::map<std::string, std::string> variables;
        std::optional<std::string> language;
    } cases[] = {
        {{}, std::nullopt},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "fr_CA.UTF-8"}}, "fr"},
        {{{"LANG", "de"}}, "de"},
        {{{"LANG", "en_GB.UTF-8"}}, "en"},
        {{{"LANG", "es_ES.UTF-8"}}, "en"},      // a language the game lacks: English
        {{{"LANG", "C.UTF-8"}}, std::nullopt},  // the neutral locale says nothing
        {{{"LANG", "POSIX"}}, std::nullopt},
        {{{"LANG", ""}}, std::nullopt},
        {{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {{{"LC_ALL", "de_AT.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "en_US"}}, "de"},
        {{{"LC_ALL", ""}, {"LANG", "fr_BE.UTF-8"}}, "fr"},  // an empty variable is not set
    };
    for (const Case& c : cases) {
        std::string shown;
        // The variables print in the map's alphabetical order, so each failure names its case.
        for (const auto& [name, value] : c.variables) shown += name + "=" + value + " ";
        EXPECT_EQ(desktop(c.variables), c.language) << shown;
    }
}

// The empty string means "not given". A stored pick that is not a known code is passed over. For
// example, {"", "xx", "de", "en"} skips the launch option and "xx", then takes the desktop's "de".
// With nothing at all, the result is "en".
TEST(Language, TheLaunchOptionWinsThenThePlayersPickThenTheDesktopThenTheConfiguration) {
    const struct Case {
        const char* launch;
        const char* stored;
        std::optional<std::string> desktop;
        const char* configured;
        const char* chosen;
    } cases[] = {
        {"fr", "de", "en", "en", "fr"},   {"", "de", "fr", "en", "de"},
        {"", "", "fr", "en", "fr"},       {"", "", std::nullopt, "de", "de"},
        {"", "", std::nullopt, "", "en"}, {"", "xx", "de", "en", "de"},  // a damaged stored pick is passed over
        {"", "", "en", "fr", "en"},                                      // an English desktop speaks English
    };
    for (const Case& c : cases)
        EXPECT_EQ(Language::choose(c.launch, c.stored, c.desktop, c.configured), c.chosen)
            << c.launch << "|" << c.stored << "|" << c.desktop.value_or("-") << "|" << c.configured;
}

TEST(Language, LabelsFilesSitBesideTheConfiguredOneAndTheMenuStepsThroughAllThree) {
    // The part after the last underscore is swapped for the new code, and a name without one gets
    // "_fr" inserted before the extension.
    EXPECT_EQ(Language::labelsPath("content/config/labels_en.xml", "de"), "content/config/labels_de.xml");
    EXPECT_EQ(Language::labelsPath("labels.xml", "fr"), "labels_fr.xml");
    // The menu cycles en, de, fr and back to en; an unknown code restarts at "en".
    EXPECT_EQ(Language::next("en"), "de");
    EXPECT_EQ(Language::next("de"), "fr");
    EXPECT_EQ(Language::next("fr"), "en");
    EXPECT_EQ(Language::next("xx"), "en");
    // The literal is split because 'a' is a hex digit, and "\xE7ais" would be read as a single
    // longer escape.
    EXPECT_EQ(Language::nativeName("fr"), "Fran\xE7"
                                          "ais");
}

// Only the lowercase codes en, de and fr are accepted. An uppercase code, another code or a
// missing value fails with an error that names --lang. Omitting the option leaves the language
// empty.
TEST(Language, LangOnTheCommandLineTakesOnlyTheThreeCodes) {
    const struct Case {
        std::vector<const char*> args;
        bool ok;
        std::string language;
    } cases[] = {
        {{"seekwise", "--lang", "de"}, true, "de"},
        {{"seekwise", "--lang", "fr"}, true, "fr"},
        {{"seekwise", "--lang", "en"}, true, "en"},
        {{"seekwise", "--lang", "es"}, false, ""},
        {{"seekwise", "--lang", "DE"}, false, ""},
        {{"seekwise", "--lang"}, false, ""},
        {{"seekwise"}, true, ""},
    };
    for (const Case& c : cases) {
        LaunchOptions options;
        std::string error;
        // args.data() serves as argv; each case vector starts with the program name, as argv does.
        const bool ok = parseLaunchOptions(static_cast<int>(c.args.size()), c.args.data(), options, error);
        EXPECT_EQ(ok, c.ok) << c.args.size() << " " << error;
        if (ok) EXPECT_EQ(options.language, c.language);
        else EXPECT_NE(error.find("--lang"), std::string::npos) << error;
    }
}

// itemKey upper-cases the name, trims outer spaces, turns inner spaces and hyphens into
// underscores, and prefixes "ITEM_". For example, "nut and bolt " becomes "ITEM_NUT_AND_BOLT".
TEST(Language, ItemNamesComeFromTheLabelsUnderTheItemsKey) {
    EXPECT_EQ(LabelManager::itemKey("ALARM CLOCK"), "ITEM_ALARM_CLOCK");
    EXPECT_EQ(LabelManager::itemKey("T-SHIRT"), "ITEM_T_SHIRT");
    EXPECT_EQ(LabelManager::itemKey("nut and bolt "), "ITEM_NUT_AND_BOLT");
    EXPECT_EQ(LabelManager::itemKey(" X-RAY"), "ITEM_X_RAY");
    LabelManager labels;
    labels.setLabel("ITEM_ALARM_CLOCK", "WECKER");
    EXPECT_EQ(labels.itemName("ALARM CLOCK"), "WECKER");
    EXPECT_EQ(labels.itemName("TEAPOT"), "TEAPOT");  // no translation: the scene file's own name
}
