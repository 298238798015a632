/*
 * Reads scene XML into items that keep both their raw attribute list and an ItemAttributes record,
 * and writes records back out. Reading from a content path also checks each item: out-of-range
 * numbers and over-long names or infoTips are replaced in both views after a warning, and nameless
 * targets become special items. Parsing from memory skips those checks. Writing emits a fixed
 * attribute order.
 */
#include "scene/SceneFile.h"

#include "platform/ContentNumbers.h"
#include "platform/ContentResolver.h"
#include "platform/ContentWarnings.h"
#include "platform/ContentXml.h"
#include "platform/XmlEscape.h"
#include "scene/ClassKeys.h"

#include <charconv>
#include <cmath>
#include <tinyxml2.h>

namespace {

// Whole values below a billion print as integers, so 12.0 becomes "12"; the bound keeps the cast
// in range. Other values use to_chars' shortest form, so 0.5 becomes "0.5".
std::string numberText(float value) {
    if (std::trunc(value) == value && std::fabs(value) < 1e9f) return std::to_string(static_cast<long long>(value));
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The parser's own message is appended only when it has one.
std::string documentProblem(const tinyxml2::XMLDocument& document) {
    const char* what = document.ErrorStr();
    return std::string("does not parse") + (what && *what ? std::string(": ") + what : "");
}

}  // namespace

// The first match wins when the item repeats an attribute.
std::string SceneFileItem::text(std::string_view attribute) const {
    for (const auto& [name, value] : attributes)
        if (name == attribute) return value;
    return "";
}

bool SceneFileItem::has(std::string_view attribute) const {
    for (const auto& entry : attributes)
        if (entry.first == attribute) return true;
    return false;
}

namespace {

// What any sensible scene keeps to: places around the 1024 x 768 layout,
// colour components, group ids and frame counts far from the ends of an int.
const NumberRule ITEM_NUMBERS[] = {
    {"x", -1024, 2048, 0, false},
    {"y", -768, 1536, 0, false},
    {"angle", -360, 360, 0, false},
    {"layer", -10000, 10000, 0, true},
    {"majorGroupID", -1, 10000, 0, true},
    {"minorGroupID", -1, 100000, 0, true},
    {"R", 0, 255, 255, true},
    {"G", 0, 255, 255, true},
    {"B", 0, 255, 255, true},
    {"A", 0, 255, 255, true},
    {"type", -1, 100, 0, true},
    {"typeId", -1, 1000, 0, true},
};

// Every copy of the attribute gets the new text, or the attribute is appended if absent. The
// record is set too, so the two views stay equal.
void replaceText(SceneFileItem& item, const std::string& attribute, const std::string& text) {
    bool found = false;
    for (auto& [name, value] : item.attributes)
        if (name == attribute) value = text, found = true;
    if (!found) item.attributes.emplace_back(attribute, text);
    item.record.set(attribute, text);
}

void checkItem(const std::string& path, std::size_t index, SceneFileItem& item) {
    const std::string element = "Item " + std::to_string(index);
    for (auto& [name, value] : item.attributes) {
        const NumberRule* rule = ContentNumbers::find(ITEM_NUMBERS, name);
        if (!rule) continue;
        double number = 0;
        // A value that parses under the rule's whole-number setting and falls within its bounds
        // stays as it is. Any other is swapped for what ContentNumbers::checked returns, in the
        // list and the record alike.
        if (ContentNumbers::parse(value, rule->whole, number) && number >= rule->min && number <= rule->max) continue;
        const std::string safe = ContentNumbers::text(ContentNumbers::checked(path, element, *rule, value));
        value = safe;
        item.record.set(name, safe);
    }
    // The cut counts bytes: a 250-byte name keeps its first 200.
    for (const char* text : {"name", "infoTip"}) {
        const std::string value = item.text(text);
        if (value.size() <= SceneFile::MAX_TEXT_BYTES) continue;
        ContentWarnings::warn(path, element, text, value,
                              "longer than " + std::to_string(SceneFile::MAX_TEXT_BYTES) + " bytes; cut there");
        replaceText(item, text, value.substr(0, SceneFile::MAX_TEXT_BYTES));
    }
    const std::int32_t key = gameClassKey(item.record.type, item.record.typeId);
    // Animation players are checked only for an infoTip; the picture and name checks below do not
    // apply to them.
    if (key == ClassKey::ANIMATION_PLAYER) {
        if (item.record.infoTip.empty())
            ContentWarnings::warn(path, element, "infoTip", "", "names no animation; nothing is played");
        return;
    }
    if (item.record.image.empty())
        ContentWarnings::warn(path, element, "image", "", "no picture; the item is neither drawn nor asked for");
    // Only collectables other than pieces and special items are targets that need a name.
    const bool target = key == ClassKey::COLLECTABLE && item.record.typeId != ItemKind::PIECE &&
                        item.record.typeId != ItemKind::SPECIAL;
    if (target && item.record.name.empty()) {
        ContentWarnings::warn(path, element, "name", "", "no name; the item is never asked for");
        // Rewriting typeId to the special kind takes the item out of the targets checked here.
        replaceText(item, "typeId", std::to_string(ItemKind::SPECIAL));
    }
}

void readItems(const tinyxml2::XMLDocument& document, SceneFileContents& contents, const std::string& path) {
    const tinyxml2::XMLElement* scene = document.FirstChildElement("Scene");
    contents.hasScene = scene != nullptr;
    if (!scene) return;
    for (const tinyxml2::XMLElement* element = scene->FirstChildElement("Item"); element;
         element = element->NextSiblingElement("Item")) {
        SceneFileItem item;
        // Unknown attributes stay in the list but not in the record. A repeated attribute is
        // listed twice, and its last value wins in the record.
        for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
            item.attributes.emplace_back(a->Name(), a->Value());
            item.record.set(a->Name(), a->Value());
        }
        // The index is taken before the push, so the first item is Item 0, matching its object id.
        if (!path.empty()) checkItem(path, contents.items.size(), item);
        contents.items.push_back(std::move(item));
    }
}

}  // namespace

// The contents are reset first, so a failed parse leaves them empty.
bool SceneFile::parse(std::string_view xml, SceneFileContents& contents, std::string& problem) {
    contents = SceneFileContents();
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        problem = documentProblem(document);
        return false;
    }
    if (std::string refused = ContentXml::refusal(document); !refused.empty()) {
        problem = refused;
        return false;
    }
    // An empty path turns off checkItem, so values from memory are kept as written and no warnings
    // are given.
    readItems(document, contents, "");
    return true;
}

bool SceneFile::read(const ContentResolver& resolver, const std::string& path, SceneFileContents& contents,
                     std::string& problem) {
    contents = SceneFileContents();
    tinyxml2::XMLDocument document;
    problem = ContentXml::readProblem(resolver, path, document);
    if (!problem.empty()) return false;
    readItems(document, contents, path);
    return true;
}

// Every item gets a name, an infoTip and all twelve numeric attributes, even when they are empty
// or zero; only image is dropped when empty. Only the text fields are escaped.
std::string SceneFile::write(const std::vector<ItemAttributes>& items) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Scene>\n";
    for (const ItemAttributes& item : items) {
        out += "  <Item name=\"" + xmlEscaped(item.name) + "\"";
        if (!item.image.empty()) out += " image=\"" + xmlEscaped(item.image) + "\"";
        auto number = [&](const char* name, const std::string& text) {
            out += std::string(" ") + name + "=\"" + text + "\"";
        };
        number("layer", std::to_string(item.layer));
        number("majorGroupID", std::to_string(item.majorGroupID));
        number("minorGroupID", std::to_string(item.minorGroupID));
        number("x", numberText(item.x));
        number("y", numberText(item.y));
        number("angle", numberText(item.angle));
        number("R", std::to_string(item.R));
        number("G", std::to_string(item.G));
        number("B", std::to_string(item.B));
        number("A", std::to_string(item.A));
        number("type", std::to_string(item.type));
        out += " infoTip=\"" + xmlEscaped(item.infoTip) + "\"";
        number("typeId", std::to_string(item.typeId));
        out += "/>\n";
    }
    return out + "</Scene>\n";
}
