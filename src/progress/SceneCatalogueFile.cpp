#include "progress/SceneCatalogueFile.h"

#include "platform/ContentXml.h"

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

bool fromRoot(const tinyxml2::XMLElement* root, std::vector<SceneEntry>& entries) {
    if (!root) return false;
    for (const tinyxml2::XMLElement* scene = root->FirstChildElement("Scene"); scene;
         scene = scene->NextSiblingElement("Scene")) {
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
    return fromRoot(ContentXml::parse(xml, path, document, "Game"), entries);
}

bool SceneCatalogueFile::read(const std::string& path, std::vector<SceneEntry>& entries) {
    entries.clear();
    tinyxml2::XMLDocument document;
    return fromRoot(ContentXml::load(path, document, "Game", "scene catalogue"), entries);
}
