#include "menus/BranchFile.h"

#include "platform/ContentResolver.h"
#include "platform/ContentXml.h"

#include <tinyxml2.h>

namespace {

bool fromDocument(const tinyxml2::XMLDocument& document, std::vector<BranchPoint>& points, std::string& problem) {
    const tinyxml2::XMLElement* root = document.FirstChildElement("Branch");
    if (!root) {
        problem = "no <Branch> root element";
        return false;
    }
    for (const tinyxml2::XMLElement* c = root->FirstChildElement("Coordinate"); c; c = c->NextSiblingElement("Coordinate"))
        points.push_back({c->IntAttribute("x"), c->IntAttribute("y")});
    return true;
}

std::string reason(const tinyxml2::XMLDocument& document) {
    return document.ErrorStr() ? document.ErrorStr() : "cannot parse";
}

}  // namespace

bool BranchFile::parse(const std::string& xml, std::vector<BranchPoint>& points, std::string& problem) {
    points.clear();
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        problem = reason(document);
        return false;
    }
    return fromDocument(document, points, problem);
}

bool BranchFile::read(const std::string& path, std::vector<BranchPoint>& points, std::string& problem) {
    points.clear();
    const auto resolved = contentResolver().resolve(path);
    if (!resolved) {
        problem = "branch file not found";
        return false;
    }
    std::string text;
    problem = ContentXml::readText(*resolved, text);
    return problem.empty() && parse(text, points, problem);
}
