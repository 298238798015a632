/*
 * Turns the scene catalogue's XML into SceneEntry values and back. read and parse hand a Game root
 * to fromRoot, which reads each Scene element's attributes in document order, checks the numeric
 * parts through checkedPart, caps the name through checkEntry and then resets each entry's flags
 * to match its parts. For files, read also drops scenes that have no folder and reports a
 * catalogue with nothing playable. write produces the same format, with empty attributes for
 * absent parts, so reading its output gives those parts back as absent.
 */
#include "progress/SceneCatalogueFile.h"

#include "platform/ContentNumbers.h"
#include "platform/ContentResolver.h"
#include "platform/ContentWarnings.h"
#include "platform/ContentXml.h"
#include "platform/Log.h"
#include "platform/TextNumbers.h"
#include "platform/XmlEscape.h"

#include <tinyxml2.h>

#include <algorithm>

namespace {

// A missing attribute becomes empty text, which checkedPart reads as an absent part and the
// enabled test reads as enabled.
std::string attribute(const tinyxml2::XMLElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? value : "";
}

// Allowed ranges: mechanics 2 to 9, minigame 0 to 7, music 0 to 1000; checkedPart looks a rule up
// by the attribute's name.
const NumberRule ENTRY_NUMBERS[] = {
    {"mechanics", SceneCatalogueFile::FIRST_MECHANIC, SceneCatalogueFile::LAST_MECHANIC, -1, true},
    {"minigame", 0, SceneCatalogueFile::MINIGAMES - 1, -1, true},
    {"music", 0, 1000, -1, true},
};

// An absent part stays absent (-1). Text that is no number reads from its
// leading digits, as it always has, after a warning; a part the game does not
// have is left out after one, so no entry waits for what can never be played.
std::int32_t checkedPart(const std::string& path, const std::string& element, const char* name,
                         const std::string& text) {
    if (text.empty()) return -1;
    const NumberRule& rule = *ContentNumbers::find(ENTRY_NUMBERS, name);
    double strict = 0;
    const bool number = ContentNumbers::parse(text, true, strict);
    const std::int32_t value = SceneCatalogueFile::leadingNumber(text);
    // Example: mechanics "3x" fails the strict parse, reads 3 from its leading digits, is in range
    // and is kept after a warning; minigame "12" is outside 0 to 7, so the entry gets -1 after a
    // warning.
    if (value >= rule.min && value <= rule.max) {
        if (!number)
            ContentWarnings::warn(path, element, name, text,
                                  "not a whole number; " + std::to_string(value) + " is used");
        return value;
    }
    const std::string part = std::string(name) == "mechanics"  ? "search mechanic"
                             : std::string(name) == "minigame" ? "minigame"
                                                               : "music number";
    ContentWarnings::warn(path, element, name, text,
                          "no " + part + " the game has (" + ContentNumbers::text(rule.min) + " to " +
                              ContentNumbers::text(rule.max) + "); the entry goes without it");
    return -1;
}

void checkEntry(const std::string& path, SceneEntry& entry, std::size_t index) {
    const std::string element = "Scene " + std::to_string(index + 1);
    if (entry.name.size() > SceneCatalogueFile::MAX_NAME_BYTES) {
        ContentWarnings::warn(
            path, element, "name", entry.name,
            "longer than " + std::to_string(SceneCatalogueFile::MAX_NAME_BYTES) + " bytes; cut there");
        entry.name.resize(SceneCatalogueFile::MAX_NAME_BYTES);
    }
}

bool fromRoot(const tinyxml2::XMLElement* root, const std::string& path, std::vector<SceneEntry>& entries,
              std::vector<std::string>* lacking) {
    // A null root from ContentXml fails the read with entries still empty.
    if (!root) return false;
    for (const tinyxml2::XMLElement* scene = root->FirstChildElement("Scene"); scene;
         scene = scene->NextSiblingElement("Scene")) {
        // Checked before adding, so exactly MAX_ENTRIES Scene elements are accepted; one more
        // fails the whole read and clears what was read so far.
        if (entries.size() >= SceneCatalogueFile::MAX_ENTRIES) {
            Log::error(path + ": more than " + std::to_string(SceneCatalogueFile::MAX_ENTRIES) + " scenes");
            entries.clear();
            return false;
        }
        SceneEntry entry;
        // Entries are numbered from 1 here and in warnings, as in "Scene 3".
        if (lacking)
            for (const char* name : SceneCatalogueFile::ATTRIBUTES)
                if (!scene->Attribute(name))
                    lacking->push_back("entry " + std::to_string(entries.size() + 1) + " lacks its \"" + name +
                                       "\" attribute");
        const std::string element = "Scene " + std::to_string(entries.size() + 1);
        entry.number = SceneCatalogueFile::leadingNumber(attribute(scene, "number"));
        entry.name = attribute(scene, "name");
        entry.folder = attribute(scene, "folder");
        entry.mechanics = checkedPart(path, element, "mechanics", attribute(scene, "mechanics"));
        entry.minigame = checkedPart(path, element, "minigame", attribute(scene, "minigame"));
        entry.music = checkedPart(path, element, "music", attribute(scene, "music"));
        // Only the exact text "false" disables; an absent attribute or any other value enables the
        // entry.
        entry.enabled = attribute(scene, "enabled") != "false";
        checkEntry(path, entry, entries.size());
        // Flags are reset after mechanics and minigame are final, so a part dropped by checkedPart
        // already counts as done.
        entry.resetFlags();
        entries.push_back(std::move(entry));
    }
    return true;
}

}  // namespace

std::int32_t SceneCatalogueFile::leadingNumber(const std::string& text) { return leadingInteger(text); }

bool SceneCatalogueFile::parse(const std::string& xml, const std::string& path, std::vector<SceneEntry>& entries,
                               std::vector<std::string>* lacking) {
    entries.clear();
    tinyxml2::XMLDocument document;
    // Unlike read, no folder or playability check is made on text parsed from memory.
    return fromRoot(ContentXml::parse(xml, path, document, "Game"), path, entries, lacking);
}

bool SceneCatalogueFile::read(const ContentResolver& resolver, const std::string& path,
                              std::vector<SceneEntry>& entries, std::vector<std::string>* lacking) {
    entries.clear();
    tinyxml2::XMLDocument document;
    if (!fromRoot(ContentXml::load(resolver, path, document, "Game", "scene catalogue"), path, entries, lacking))
        return false;
    // The game would look for the scene in content/scenes/ itself.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SceneEntry& entry = entries[i];
        if (!entry.hasScene() || !entry.folder.empty()) continue;
        ContentWarnings::warn(path, "Scene " + std::to_string(i + 1), "folder", "",
                              "no scene folder; the entry goes without its scene");
        // Setting mechanics to -1 removes the scene part, and resetFlags then marks it done so the
        // entry does not wait for it.
        entry.mechanics = -1;
        entry.resetFlags();
    }
    // Entries that all wait for nothing leave nothing to play; an empty <Game/> is a catalogue on purpose (tests,
    // the gallery's packs).
    const auto playable = [](const SceneEntry& entry) {
        return entry.enabled && (entry.hasScene() || entry.hasMinigame());
    };
    // Said as an error, but the game goes on: its menus tell the player there is nothing to play, and a
    // profile's place in the catalogue stays for when entries come back.
    if (!entries.empty() && std::none_of(entries.begin(), entries.end(), playable))
        ContentWarnings::refuse(path, "no enabled entry with a scene or a minigame; nothing to play");
    // True even when nothing is playable; only a failure inside fromRoot makes read return false.
    return true;
}

std::string SceneCatalogueFile::write(const std::vector<SceneEntry>& entries) {
    // Negative parts are written as empty attributes, which checkedPart reads back as -1.
    auto optional = [](std::int32_t number) { return number < 0 ? std::string() : std::to_string(number); };
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Game>\n";
    // number is written as it is, even -1, since leadingNumber reads "-1" back as -1.
    for (const SceneEntry& entry : entries)
        out += "  <Scene number=\"" + std::to_string(entry.number) + "\" name=\"" + xmlEscaped(entry.name) +
               "\" folder=\"" + xmlEscaped(entry.folder) + "\" mechanics=\"" + optional(entry.mechanics) +
               "\" minigame=\"" + optional(entry.minigame) + "\" music=\"" + optional(entry.music) + "\" enabled=\"" +
               (entry.enabled ? "true" : "false") + "\"/>\n";
    return out + "</Game>\n";
}
