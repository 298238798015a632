/*
 * Loads a scene document through the check context and keeps its <Item> elements in document
 * order; the item pointers point into `document_`, so they stay valid only while this SceneFile
 * lives.
 */
#include "SceneFile.h"

bool SceneFile::load(CheckContext& context, const std::string& path) {
    if (!context.loadXml(path, document_)) return false;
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
