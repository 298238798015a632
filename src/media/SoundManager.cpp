/*
 * Keeps a map from scene music numbers to music identifiers, filled from a definitions XML and
 * read by lookup. Both loaders clear the map, then hand the "Strings" element to read, which walks
 * its child elements in order. In each element the first attribute gives the number and the last
 * gives the identifier; with a single attribute, one attribute serves as both. A later element
 * with the same number replaces the earlier identifier.
 */
#include "media/SoundManager.h"

#include "platform/ContentNumbers.h"
#include "platform/ContentResolver.h"
#include "platform/ContentWarnings.h"
#include "platform/ContentXml.h"
#include "platform/Log.h"

#include <cstdlib>
#include <tinyxml2.h>

void SoundManager::loadDefinitions(const ContentResolver& resolver, const std::string& path) {
    // Cleared before loading, so a file that cannot be read leaves no entries from an earlier
    // load.
    music_.clear();
    tinyxml2::XMLDocument document;
    if (const tinyxml2::XMLElement* strings =
            ContentXml::load(resolver, path, document, "Strings", "music definitions"))
        read(*strings, path);
}

void SoundManager::parseDefinitions(const std::string& xml, const std::string& name) {
    music_.clear();
    tinyxml2::XMLDocument document;
    if (const tinyxml2::XMLElement* strings = ContentXml::parse(xml, name, document, "Strings")) read(*strings, name);
}

void SoundManager::read(const tinyxml2::XMLElement& root, const std::string& name) {
    const tinyxml2::XMLElement* strings = &root;
    const tinyxml2::XMLNode* first = strings ? strings->FirstChild() : nullptr;
    // A first child that is not an element ends the walk before it starts.
    for (const tinyxml2::XMLElement* entry = first ? first->ToElement() : nullptr; entry;
         entry = entry->NextSiblingElement()) {
        const tinyxml2::XMLAttribute* attribute = entry->FirstAttribute();
        if (!attribute) continue;
        const tinyxml2::XMLAttribute* last = attribute;
        while (last->Next()) last = last->Next();
        // atoi stops at the first non-digit and gives 0 when there is no leading number, so "12a"
        // is stored under 12. The strict parse only decides whether to warn.
        const int number = std::atoi(attribute->Value());
        if (double strict = 0; !ContentNumbers::parse(attribute->Value(), true, strict))
            ContentWarnings::warn(name, entry->Name(), attribute->Name(), attribute->Value(),
                                  "not a whole number; read as music " + std::to_string(number));
        if (!*last->Value())
            ContentWarnings::warn(name, entry->Name(), last->Name(), "", "names no music; that number plays silence");
        // Once the map is full, a number already in it can still be replaced; only the first new
        // number past MAX_ENTRIES ends the whole walk.
        if (music_.size() >= MAX_ENTRIES && !music_.count(number)) {
            Log::error(name + ": more than " + std::to_string(MAX_ENTRIES) + " music numbers; the rest are ignored");
            return;
        }
        music_[number] = last->Value();
    }
}

std::string SoundManager::lookup(int number) const {
    const auto found = music_.find(number);
    return found == music_.end() ? NO_MUSIC : found->second;
}
