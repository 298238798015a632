#include "scene/SceneFile.h"

#include "platform/ContentXml.h"
#include "platform/XmlEscape.h"

#include <charconv>
#include <cmath>
#include <tinyxml2.h>

namespace {

std::string numberText(float value) {
    if (std::trunc(value) == value && std::fabs(value) < 1e9f) return std::to_string(static_cast<long long>(value));
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string documentProblem(const tinyxml2::XMLDocument& document) {
    const char* what = document.ErrorStr();
    return std::string("does not parse") + (what && *what ? std::string(": ") + what : "");
}

}  // namespace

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

void readItems(const tinyxml2::XMLDocument& document, SceneFileContents& contents) {
    const tinyxml2::XMLElement* scene = document.FirstChildElement("Scene");
    contents.hasScene = scene != nullptr;
    if (!scene) return;
    for (const tinyxml2::XMLElement* element = scene->FirstChildElement("Item"); element;
         element = element->NextSiblingElement("Item")) {
        SceneFileItem item;
        for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
            item.attributes.emplace_back(a->Name(), a->Value());
            item.record.set(a->Name(), a->Value());
        }
        contents.items.push_back(std::move(item));
    }
}

}  // namespace

bool SceneFile::parse(std::string_view xml, SceneFileContents& contents, std::string& problem) {
    contents = SceneFileContents();
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        problem = documentProblem(document);
        return false;
    }
    readItems(document, contents);
    return true;
}

bool SceneFile::read(const std::string& path, SceneFileContents& contents, std::string& problem) {
    contents = SceneFileContents();
    tinyxml2::XMLDocument document;
    problem = ContentXml::readProblem(path, document);
    if (!problem.empty()) return false;
    readItems(document, contents);
    return true;
}

std::string SceneFile::write(const std::vector<ItemAttributes>& items) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Scene>\n";
    for (const ItemAttributes& item : items) {
        out += "  <Item name=\"" + xmlEscaped(item.name) + "\"";
        if (!item.image.empty()) out += " image=\"" + xmlEscaped(item.image) + "\"";
        auto number = [&](const char* name, const std::string& text) { out += std::string(" ") + name + "=\"" + text + "\""; };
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
