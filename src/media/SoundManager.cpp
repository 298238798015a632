#include "media/SoundManager.h"

#include "platform/ContentXml.h"

#include <cstdlib>
#include <tinyxml2.h>

void SoundManager::loadDefinitions(const std::string& path) {
    music_.clear();
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* strings = ContentXml::load(path, document, "Strings", "music definitions");
    const tinyxml2::XMLNode* first = strings ? strings->FirstChild() : nullptr;
    // A first child that is not an element ends the walk before it starts.
    for (const tinyxml2::XMLElement* entry = first ? first->ToElement() : nullptr; entry;
         entry = entry->NextSiblingElement()) {
        const tinyxml2::XMLAttribute* attribute = entry->FirstAttribute();
        if (!attribute) continue;
        const tinyxml2::XMLAttribute* last = attribute;
        while (last->Next()) last = last->Next();
        music_[std::atoi(attribute->Value())] = last->Value();
    }
}

std::string SoundManager::lookup(int number) const {
    const auto found = music_.find(number);
    return found == music_.end() ? "ERROR" : found->second;
}
