/*
 * Turns branch XML into a list of points. read resolves a content path and reads its text, then
 * calls parse; both clear the output first and end in fromDocument. fromDocument collects each
 * Coordinate under the Branch root in document order. A missing attribute is warned about and read
 * as 0, and the other values go through checkedInteger with the range rules above. Only a missing
 * file, unreadable text, a parse error or a missing Branch root return false.
 */
#include "menus/BranchFile.h"

#include "platform/ContentNumbers.h"
#include "platform/ContentResolver.h"
#include "platform/ContentWarnings.h"
#include "platform/ContentXml.h"

#include <tinyxml2.h>

namespace {

// Points around the 1024 x 768 layout; a branch drawn a little off the
// screen is the author's choice, one thousands of pixels away is a slip.
const NumberRule POINT_NUMBERS[] = {{"x", -1024, 2048, 0, true}, {"y", -768, 1536, 0, true}};

bool fromDocument(const tinyxml2::XMLDocument& document, const std::string& name, std::vector<BranchPoint>& points,
                  std::string& problem) {
    const tinyxml2::XMLElement* root = document.FirstChildElement("Branch");
    if (!root) {
        problem = "no <Branch> root element";
        return false;
    }
    for (const tinyxml2::XMLElement* c = root->FirstChildElement("Coordinate"); c;
         c = c->NextSiblingElement("Coordinate")) {
        // The label counts the Coordinates already read, so the third element is "Coordinate 2".
        const std::string element = "Coordinate " + std::to_string(points.size());
        int xy[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            const NumberRule& rule = POINT_NUMBERS[i];
            if (const char* text = c->Attribute(rule.attribute))
                xy[i] = ContentNumbers::checkedInteger(name, element, rule, text);
            else ContentWarnings::warn(name, element, rule.attribute, "", "missing; 0 is used");
        }
        points.push_back({xy[0], xy[1]});
    }
    return true;
}

std::string reason(const tinyxml2::XMLDocument& document) {
    // Falls back to a fixed text when tinyxml2 gives no error string.
    return document.ErrorStr() ? document.ErrorStr() : "cannot parse";
}

}  // namespace

bool BranchFile::parse(const std::string& xml, std::vector<BranchPoint>& points, std::string& problem,
                       const std::string& name) {
    points.clear();
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        problem = reason(document);
        return false;
    }
    return fromDocument(document, name, points, problem);
}

bool BranchFile::read(const ContentResolver& resolver, const std::string& path, std::vector<BranchPoint>& points,
                      std::string& problem) {
    points.clear();
    const auto resolved = resolver.resolve(path);
    if (!resolved) {
        problem = "branch file not found";
        return false;
    }
    std::string text;
    // readText gives an empty string on success; any other text is the problem, and parsing is
    // skipped.
    problem = ContentXml::readText(*resolved, text);
    // The content path names the file in any warnings.
    return problem.empty() && parse(text, points, problem, path);
}
