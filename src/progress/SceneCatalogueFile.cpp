#include "progress/SceneCatalogueFile.h"

#include "platform/ContentResolver.h"
#include "platform/Log.h"

#include <climits>
#include <cstdlib>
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

bool fromDocument(tinyxml2::XMLDocument& document, const std::string& path, std::vector<SceneEntry>& entries) {
    const tinyxml2::XMLElement* root = document.FirstChildElement("Game");
    if (!root) {
        Log::error(path + ": no <Game> root element");
        return false;
    }
    for (const tinyxml2::XMLElement* scene = root->FirstChildElement("Scene"); scene;
         scene = scene->NextSiblingElement("Scene")) {
        if (entries.size() >= SceneCatalogueFile::MAX_ENTRIES) {
            Log::error(path + ": more than " + std::to_string(SceneCatalogueFile::MAX_ENTRIES) + " scenes");
            entries.clear();
            return false;
        }
        SceneEntry entry;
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

std::int32_t SceneCatalogueFile::leadingNumber(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

bool SceneCatalogueFile::parse(const std::string& xml, const std::string& path, std::vector<SceneEntry>& entries) {
    entries.clear();
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        Log::error(path + ": " + (document.ErrorStr() ? document.ErrorStr() : "cannot parse"));
        return false;
    }
    return fromDocument(document, path, entries);
}

bool SceneCatalogueFile::read(const std::string& path, std::vector<SceneEntry>& entries) {
    entries.clear();
    const auto resolved = contentResolver().resolve(path);
    if (!resolved) {
        Log::error(path + ": " + ContentResolver::missingReason(path, "scene catalogue"));
        return false;
    }
    tinyxml2::XMLDocument document;
    if (document.LoadFile(resolved->c_str()) != tinyxml2::XML_SUCCESS) {
        Log::error(path + ": " + (document.ErrorStr() ? document.ErrorStr() : "cannot parse"));
        return false;
    }
    return fromDocument(document, path, entries);
}
