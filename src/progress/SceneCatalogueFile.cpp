#include "progress/SceneCatalogueFile.h"

#include "platform/ContentResolver.h"
#include "platform/Log.h"
#include "platform/TextNumbers.h"
#include "platform/XmlEscape.h"

#include <tinyxml2.h>

namespace {

std::string attribute(const tinyxml2::XMLElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? value : "";
}

// Empty text means the part is absent.
std::int32_t optionalNumber(const std::string& text) {
    return text.empty() ? -1 : SceneCatalogueFile::leadingNumber(text);
}

bool fromDocument(tinyxml2::XMLDocument& document, const std::string& path, std::vector<SceneEntry>& entries,
                  std::vector<std::string>* lacking) {
    const tinyxml2::XMLElement* root = document.FirstChildElement("Game");
    if (!root) {
        Log::error(path + ": no <Game> root element");
        return false;
    }
    for (const tinyxml2::XMLElement* scene = root->FirstChildElement("Scene"); scene;
         scene = scene->NextSiblingElement("Scene")) {
        SceneEntry entry;
        if (lacking)
            for (const char* name : SceneCatalogueFile::ATTRIBUTES)
                if (!scene->Attribute(name))
                    lacking->push_back("entry " + std::to_string(entries.size() + 1) + " lacks its \"" + name +
                                       "\" attribute");
        entry.number = SceneCatalogueFile::leadingNumber(attribute(scene, "number"));
        entry.name = attribute(scene, "name");
        entry.folder = attribute(scene, "folder");
        entry.mechanics = optionalNumber(attribute(scene, "mechanics"));
        entry.minigame = optionalNumber(attribute(scene, "minigame"));
        entry.music = optionalNumber(attribute(scene, "music"));
        entry.enabled = attribute(scene, "enabled") != "false";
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
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        Log::error(path + ": " + (document.ErrorStr() ? document.ErrorStr() : "cannot parse"));
        return false;
    }
    return fromDocument(document, path, entries, lacking);
}

bool SceneCatalogueFile::read(const std::string& path, std::vector<SceneEntry>& entries,
                              std::vector<std::string>* lacking) {
    entries.clear();
    const auto resolved = contentResolver().resolve(path);
    if (!resolved) {
        Log::error(path + ": scene catalogue not found");
        return false;
    }
    tinyxml2::XMLDocument document;
    if (document.LoadFile(resolved->c_str()) != tinyxml2::XML_SUCCESS) {
        Log::error(path + ": " + (document.ErrorStr() ? document.ErrorStr() : "cannot parse"));
        return false;
    }
    return fromDocument(document, path, entries, lacking);
}

std::string SceneCatalogueFile::write(const std::vector<SceneEntry>& entries) {
    auto optional = [](std::int32_t number) { return number < 0 ? std::string() : std::to_string(number); };
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Game>\n";
    for (const SceneEntry& entry : entries)
        out += "  <Scene number=\"" + std::to_string(entry.number) + "\" name=\"" + xmlEscaped(entry.name) +
               "\" folder=\"" + xmlEscaped(entry.folder) + "\" mechanics=\"" + optional(entry.mechanics) +
               "\" minigame=\"" + optional(entry.minigame) + "\" music=\"" + optional(entry.music) +
               "\" enabled=\"" + (entry.enabled ? "true" : "false") + "\"/>\n";
    return out + "</Game>\n";
}
