// The engine configuration, the labels it names and the scene music table:
// each parses, names files that exist and holds what the code asks for.
#include "Check.h"
#include "ContentProbe.h"
#include "engine/EngineConfig.h"
#include "media/LabelKeys.h"
#include "media/LabelManager.h"
#include "media/ResourceTables.h"
#include "media/SoundManager.h"
#include "progress/SceneCatalogueFile.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace {

// All three are content paths, resolved through CheckContext::find like any other.
constexpr const char* CONFIG = "content/config/config.xml";
constexpr const char* MUSIC_TABLE = "content//scenes//SceneMusicDefinitions.xml";
constexpr const char* CATALOGUE = SceneCatalogueFile::PATH;

// Unlike CheckContext::loadXml, this resolves the path itself and loads the file directly with
// tinyxml2. It reports either "missing" or the parser's error text against the content path.
bool parse(CheckContext& context, const std::string& path, tinyxml2::XMLDocument& document) {
    const std::string disk = context.find(path);
    if (disk.empty()) {
        context.problem(path, "missing");
        return false;
    }
    if (document.LoadFile(disk.c_str()) != tinyxml2::XML_SUCCESS) {
        context.problem(path, document.ErrorStr() ? document.ErrorStr() : "does not parse");
        return false;
    }
    return true;
}

// The raw XML is checked for <Config> and <Application> first. Only then is it loaded through the
// game's EngineConfig, so the remaining tests see the values as the game reads them.
void checkConfig(CheckContext& context) {
    tinyxml2::XMLDocument document;
    if (!parse(context, CONFIG, document)) return;
    const tinyxml2::XMLElement* root = document.FirstChildElement("Config");
    if (!root || !root->FirstChildElement("Application")) {
        context.problem(CONFIG, "needs <Config> with an <Application> element");
        return;
    }
    EngineConfig config;
    config.load(context.resolver(), CONFIG);
    // The window size is fixed: any size other than 1024 x 768 is reported together with the size
    // found.
    if (config.width() != 1024 || config.height() != 768)
        context.problem(CONFIG, "window must be 1024 x 768, is " + std::to_string(config.width()) + " x " +
                                    std::to_string(config.height()));
    if (config.windowCaption().empty()) context.problem(CONFIG, "no window caption");
    if (config.saveFolder().empty() || config.saveFileName().empty())
        context.problem(CONFIG, "no save folder or file name");
    if (config.labelsFile().empty()) context.problem(CONFIG, "names no labels file");
    else if (context.find(config.labelsFile()).empty())
        context.problem(config.labelsFile(), "labels file named by " + std::string(CONFIG) + " is missing");
    // A logo of any type other than ANIMATION is reported against the config. Only an ANIMATION
    // logo has its file looked up, so the two reports exclude each other.
    for (const LogoScreenEntry& logo : config.logoScreens()) {
        const std::string path = logo.folder + logo.filename;
        if (logo.type != "ANIMATION")
            context.problem(CONFIG, "logo " + path + " has type \"" + logo.type + "\": only ANIMATION plays");
        else if (context.find(path).empty())
            context.problem(path, "logo animation named by " + std::string(CONFIG) + " is missing");
    }
    if (config.cursors().empty()) context.problem(CONFIG, "names no mouse cursor");
    // Each cursor's picture path is the cursor folder plus its image file. A picture that exists
    // must also pass ContentProbe::picture, including its alpha companion.
    for (const CursorEntry& cursor : config.cursors()) {
        const std::string path = config.cursorFolder() + cursor.imageFile;
        const std::string disk = context.find(path);
        if (disk.empty()) {
            context.problem(path, "cursor named by " + std::string(CONFIG) + " is missing");
            continue;
        }
        const std::string problem = ContentProbe::picture(disk);
        if (!problem.empty()) context.problem(path, problem);
    }
}

// Returns silently when the config is missing or names no labels file, since checkConfig reports
// both cases. Otherwise the labels file must have a <Strings> root, and the game's LabelManager
// must find every key from labelKeys.
void checkLabels(CheckContext& context) {
    EngineConfig config;
    if (context.find(CONFIG).empty() || !config.load(context.resolver(), CONFIG) || config.labelsFile().empty()) return;
    const std::string path = config.labelsFile();
    tinyxml2::XMLDocument document;
    if (!parse(context, path, document)) return;
    if (!document.FirstChildElement("Strings")) {
        context.problem(path, "no <Strings> element");
        return;
    }
    LabelManager labels;
    labels.loadLabels(context.resolver(), path);
    for (const char* key : labelKeys())
        if (!labels.hasLabel(key)) context.problem(path, std::string("label ") + key + " is missing");
}

void checkMusic(CheckContext& context) {
    tinyxml2::XMLDocument document;
    if (!parse(context, MUSIC_TABLE, document)) return;
    const tinyxml2::XMLElement* strings = document.FirstChildElement("Strings");
    if (!strings) {
        context.problem(MUSIC_TABLE, "no <Strings> element");
        return;
    }
    std::set<std::string> music;
    // The names an entry may use: the ids of every MUSIC row in the resource table.
    for (const ResourceRow& row : resourceRows())
        if (row.kind == ResourceKind::MUSIC) music.insert(row.id);
    std::map<int, std::string> table;
    // The walk starts from the first child node. If that node is not an element, ToElement gives
    // null and no entry is read, which ends in the empty-table report below.
    const tinyxml2::XMLNode* first = strings->FirstChild();
    for (auto* entry = first ? first->ToElement() : nullptr; entry; entry = entry->NextSiblingElement()) {
        // An entry's first attribute is the music number and its last is the resource name,
        // whatever the attributes are called: <E n="4" id="theme"/> maps 4 to "theme". A number
        // that atoi cannot read becomes 0.
        const tinyxml2::XMLAttribute* number = entry->FirstAttribute();
        if (!number) {
            context.problem(MUSIC_TABLE, "an entry has no attributes");
            continue;
        }
        const tinyxml2::XMLAttribute* last = number;
        while (last->Next()) last = last->Next();
        table[std::atoi(number->Value())] = last->Value();
        if (!music.count(last->Value()))
            context.problem(MUSIC_TABLE, std::string("music ") + number->Value() + " names \"" + last->Value() +
                                             "\", which is no music resource");
    }
    if (table.empty()) context.problem(MUSIC_TABLE, "maps no music number (the first child must be an entry)");
    // The game's own reader warns about numbers it cannot read.
    SoundManager().loadDefinitions(context.resolver(), MUSIC_TABLE);

    // Every music number the scene catalogue uses needs an entry.
    // The scene checks report a catalogue that is missing or does not parse.
    std::vector<SceneEntry> entries;
    // Without a readable catalogue there is nothing to compare against. Scene entries with a
    // negative music number use no music and need no entry.
    if (context.find(CATALOGUE).empty() || !SceneCatalogueFile::read(context.resolver(), CATALOGUE, entries)) return;
    for (const SceneEntry& entry : entries)
        if (entry.music >= 0 && !table.count(entry.music))
            context.problem(MUSIC_TABLE, "has no entry for music " + std::to_string(entry.music) + " of scene " +
                                             entry.folder + " in " + CATALOGUE);
}

// The three parts run in turn, each reporting its own problems, and none stops the ones after it.
const RegisterCheck registration("configuration", 5, [](CheckContext& context) {
    checkConfig(context);
    checkLabels(context);
    checkMusic(context);
});

}  // namespace
