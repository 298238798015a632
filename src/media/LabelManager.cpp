#include "media/LabelManager.h"

#include "platform/ContentXml.h"

#include <tinyxml2.h>

bool LabelManager::loadLabels(const std::string& path) {
    labels_.clear();
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* strings = ContentXml::load(path, document, "Strings", "labels file");
    if (!strings) return false;
    // A first child that is not an element ends the walk before it starts.
    const tinyxml2::XMLNode* first = strings->FirstChild();
    if (!first || !first->ToElement()) return true;
    for (const tinyxml2::XMLElement* label = first->ToElement(); label; label = label->NextSiblingElement()) {
        const tinyxml2::XMLAttribute* attribute = label->FirstAttribute();
        if (attribute) setLabel(attribute->Name(), attribute->Value());
    }
    return true;
}

std::string LabelManager::getLabel(const std::string& key) const {
    auto found = labels_.find(key);
    if (found == labels_.end()) return "error::not found " + key;
    return found->second;
}

void LabelManager::setLabel(const std::string& key, const std::string& text) { labels_[key] = text; }
