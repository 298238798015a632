#pragma once

#include <cstddef>
#include <string>

class ContentResolver;

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

// The one way a content XML file is read: found through the content resolver,
// parsed, and its root element checked. A loader gets the root or, after one
// line "error: <path>: <what>", null, and falls back as it chooses; for a file
// the game cannot go on without, it then asks the application to exit with
// an error.
class ContentXml {
public:
    // Far above any file of the pack (the largest is under 100 KB); a larger
    // one is refused before it is read whole.
    static constexpr std::size_t MAX_FILE_BYTES = 4 * 1024 * 1024;

    // root names the element the file must begin with (null: any element);
    // kind names the file in "<path>: <kind> not found".
    static const tinyxml2::XMLElement* load(const ContentResolver& resolver, const std::string& path,
                                            tinyxml2::XMLDocument& document, const char* root, const char* kind);
    // The same for text already in memory; path only names it.
    static const tinyxml2::XMLElement* parse(const std::string& text, const std::string& path,
                                             tinyxml2::XMLDocument& document, const char* root);

    // Why a document that parsed is still refused (a document type
    // declaration: tinyxml2 never expands its entities, and no content file
    // needs one); empty when it is not.
    static std::string refusal(const tinyxml2::XMLDocument& document);

    // Reads the text of a file found on disk, at most MAX_FILE_BYTES: empty
    // when read, else the problem in words.
    static std::string readText(const std::string& diskPath, std::string& text);

    // What load would report, without reporting it: empty when the file is
    // read and has its root (for tools that gather problems).
    static std::string problem(const ContentResolver& resolver, const std::string& path,
                               tinyxml2::XMLDocument& document, const char* root, const char* kind);

    // The same in the words the content tools print: empty, "missing" or
    // "does not parse: <what>". Any root element is accepted.
    static std::string readProblem(const ContentResolver& resolver, const std::string& path,
                                   tinyxml2::XMLDocument& document);
};
