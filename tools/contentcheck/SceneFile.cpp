#include "SceneFile.h"

bool SceneFile::load(CheckContext& context, const std::string& path) {
    const std::string disk = context.find(path);
    if (disk.empty()) {
        context.problem(path, "missing");
        return false;
    }
    if (document_.LoadFile(disk.c_str()) != tinyxml2::XML_SUCCESS) {
        context.problem(path, std::string("does not parse: ") + document_.ErrorStr());
        return false;
    }
    const tinyxml2::XMLElement* scene = document_.FirstChildElement("Scene");
    if (!scene) {
        context.problem(path, "has no Scene element");
        return false;
    }
    for (const tinyxml2::XMLElement* item = scene->FirstChildElement("Item"); item; item = item->NextSiblingElement("Item"))
        items_.push_back(item);
    return true;
}

std::string SceneFile::text(const tinyxml2::XMLElement* item, const char* attribute) {
    const char* value = item->Attribute(attribute);
    return value ? value : "";
}
