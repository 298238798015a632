/*
 * Turns a content path into a checked XML root. problem resolves the path, reads at most
 * MAX_FILE_BYTES, parses, and then checks first for a refused declaration and then for the root;
 * the first failure is the answer. load and parse pass that answer to reported, which prints a
 * refusal and returns null, or otherwise returns the root. readProblem rewords the same answer for
 * tools and prints nothing.
 */
#include "platform/ContentXml.h"

#include "platform/ContentResolver.h"
#include "platform/ContentWarnings.h"
#include "platform/FileBytes.h"

#include <tinyxml2.h>

#include <vector>

namespace {

std::string parseError(const tinyxml2::XMLDocument& document) {
    const char* text = document.ErrorStr();
    // tinyxml2 may leave the error text null or empty, so a fixed wording stands in.
    return text && *text ? text : "cannot parse";
}

std::string rootProblem(const tinyxml2::XMLDocument& document, const char* root) {
    // The declaration check comes before the root check, so a file with both problems is reported
    // for its declaration.
    if (std::string refused = ContentXml::refusal(document); !refused.empty()) return refused;
    // A null root makes FirstChildElement accept the first element of any name.
    if (document.FirstChildElement(root)) return "";
    return root ? std::string("no <") + root + "> root element" : "no root element";
}

const tinyxml2::XMLElement* reported(const std::string& path, const std::string& problem,
                                     const tinyxml2::XMLDocument& document, const char* root) {
    if (!problem.empty()) {
        // Every failing call prints its own error line, because refuse does not skip repeats.
        ContentWarnings::refuse(path, problem);
        return nullptr;
    }
    return document.FirstChildElement(root);
}

}  // namespace

std::string ContentXml::refusal(const tinyxml2::XMLDocument& document) {
    // A declaration belongs before the root, but tinyxml2 keeps one anywhere.
    std::vector<const tinyxml2::XMLNode*> pending{document.FirstChild()};
    while (!pending.empty()) {
        const tinyxml2::XMLNode* node = pending.back();
        pending.pop_back();
        if (!node) continue;
        // The sibling is pushed before the child, so children are visited before later siblings: a
        // depth-first walk in document order that needs no recursion.
        pending.push_back(node->NextSibling());
        pending.push_back(node->FirstChild());
        const tinyxml2::XMLUnknown* unknown = node->ToUnknown();
        if (!unknown || !unknown->Value()) continue;
        const std::string text = unknown->Value();
        // The match is a case-sensitive prefix test on the node's value.
        if (text.rfind("DOCTYPE", 0) == 0 || text.rfind("ENTITY", 0) == 0)
            return "has a document type declaration; refused (content files declare no entities)";
    }
    return "";
}

std::string ContentXml::readText(const std::string& diskPath, std::string& text) {
    // The text is cleared first, so it is empty whenever a problem is returned.
    text.clear();
    std::vector<unsigned char> bytes;
    std::string problem;
    if (!FileBytes::read(diskPath, MAX_FILE_BYTES, bytes, problem)) return problem;
    text.assign(bytes.begin(), bytes.end());
    return "";
}

std::string ContentXml::problem(const ContentResolver& resolver, const std::string& path,
                                tinyxml2::XMLDocument& document, const char* root, const char* kind) {
    const auto resolved = resolver.resolve(path);
    // With kind "sprite", a path the resolver cannot find reads "sprite not found".
    if (!resolved) return std::string(kind) + " not found";
    std::string text;
    if (std::string unread = readText(*resolved, text); !unread.empty()) return unread;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return parseError(document);
    return rootProblem(document, root);
}

std::string ContentXml::readProblem(const ContentResolver& resolver, const std::string& path,
                                    tinyxml2::XMLDocument& document) {
    static constexpr const char* KIND = "file";
    const std::string what = problem(resolver, path, document, nullptr, KIND);
    if (what.empty()) return what;
    // Only the not-found text becomes "missing"; a read failure such as "file cannot be opened"
    // comes back as "does not parse: file cannot be opened".
    return what == std::string(KIND) + " not found" ? "missing" : "does not parse: " + what;
}

const tinyxml2::XMLElement* ContentXml::load(const ContentResolver& resolver, const std::string& path,
                                             tinyxml2::XMLDocument& document, const char* root, const char* kind) {
    return reported(path, problem(resolver, path, document, root, kind), document, root);
}

const tinyxml2::XMLElement* ContentXml::parse(const std::string& text, const std::string& path,
                                              tinyxml2::XMLDocument& document, const char* root) {
    std::string problem;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) problem = parseError(document);
    else problem = rootProblem(document, root);
    return reported(path, problem, document, root);
}
