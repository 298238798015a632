/*
 * Keeps the key-to-text table in a std::map, filled from a Strings XML document by loadLabels or
 * parseLabels, both of which clear it first and hand the root element to read. Item names go
 * through itemKey to find an override, falling back to the name given.
 */
#include "media/LabelManager.h"

#include "media/LabelKeys.h"
#include "platform/ContentResolver.h"
#include "platform/ContentWarnings.h"
#include "platform/ContentXml.h"
#include "platform/Log.h"

#include <tinyxml2.h>

#include <cctype>

bool LabelManager::loadLabels(const ContentResolver& resolver, const std::string& path) {
    // Cleared before loading, so a file that fails leaves an empty table, never the previous one.
    labels_.clear();
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* strings = ContentXml::load(resolver, path, document, "Strings", "labels file");
    if (!strings || !read(*strings, path)) return false;
    for (const char* key : labelKeys())
        if (!hasLabel(key))
            ContentWarnings::warn(path, "Label", key, "", "missing; the game shows \"" + getLabel(key) + "\"");
    return true;
}

bool LabelManager::parseLabels(const std::string& xml, const std::string& name) {
    labels_.clear();
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* strings = ContentXml::parse(xml, name, document, "Strings");
    return strings && read(*strings, name);
}

bool LabelManager::read(const tinyxml2::XMLElement& root, const std::string& name) {
    const tinyxml2::XMLElement* strings = &root;
    // A first child that is not an element ends the walk before it starts.
    const tinyxml2::XMLNode* first = strings->FirstChild();
    if (!first || !first->ToElement()) return true;
    int bare = 0, bareLine = 0, tooLong = 0;
    std::string longKey;
    for (const tinyxml2::XMLElement* label = first->ToElement(); label; label = label->NextSiblingElement()) {
        // Only the first attribute counts, whatever the element's tag: its name is the key and its
        // value the text, so an element with WELCOME="Hi" sets WELCOME; later attributes are
        // ignored.
        const tinyxml2::XMLAttribute* attribute = label->FirstAttribute();
        if (!attribute) {
            // Counted rather than logged one by one, keeping the first one's line, so a single
            // note covers them all.
            if (bare++ == 0) bareLine = label->GetLineNum();
            continue;
        }
        if (std::string(attribute->Value()).size() > MAX_LABEL_BYTES) {
            if (tooLong++ == 0) longKey = attribute->Name();
            continue;
        }
        // A key already present may still be replaced once the table is full, since that does not
        // grow it; a new key ends the whole walk.
        if (labels_.size() >= MAX_LABELS && !hasLabel(attribute->Name())) {
            Log::error(name + ": more than " + std::to_string(MAX_LABELS) + " labels; the rest are ignored");
            break;
        }
        // A repeated key overwrites, so the last one in the file wins.
        setLabel(attribute->Name(), attribute->Value());
    }
    if (bare > 0)
        ContentWarnings::note(name, std::to_string(bare) + " label element(s) without attributes, first on line " +
                                        std::to_string(bareLine) + "; skipped");
    if (tooLong > 0)
        ContentWarnings::note(name, std::to_string(tooLong) + " label(s) longer than " +
                                        std::to_string(MAX_LABEL_BYTES) + " bytes, first \"" + longKey + "\"; skipped");
    return true;
}

std::string LabelManager::getLabel(const std::string& key) const {
    auto found = labels_.find(key);
    if (found == labels_.end()) return "error::not found " + key;
    return found->second;
}

void LabelManager::setLabel(const std::string& key, const std::string& text) { labels_[key] = text; }

std::string LabelManager::itemKey(const std::string& name) {
    std::string key = "ITEM_";
    const std::size_t head = key.size();
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Any other byte, including every non-ASCII one, becomes one separator, never at the start
        // or after another, so "  Alarm--clock 2" gives ITEM_ALARM_CLOCK_2.
        if (byte < 128 && std::isalnum(byte)) key += static_cast<char>(std::toupper(byte));
        else if (key.size() > head && key.back() != '_') key += '_';
    }
    while (key.size() > head && key.back() == '_') key.pop_back();
    // A name without ASCII letters or digits leaves just "ITEM_".
    return key;
}

std::string LabelManager::itemName(const std::string& name) const {
    const auto found = labels_.find(itemKey(name));
    return found != labels_.end() ? found->second : name;
}
