#pragma once

#include "scene/ItemAttributes.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ContentResolver;

// One <Item> as the file has it: its attributes in document order (the
// loader applies them in that order, imgPath included) and the record they make.
struct SceneFileItem {
    std::vector<std::pair<std::string, std::string>> attributes;
    ItemAttributes record;

    // An attribute's text; empty when the item lacks it.
    std::string text(std::string_view attribute) const;
    bool has(std::string_view attribute) const;
};

struct SceneFileContents {
    // False when the document has no <Scene> root: the scene is then empty.
    bool hasScene = false;
    // The <Item> children of the first <Scene>, in document order; an item's
    // index here is its object id.
    std::vector<SceneFileItem> items;
};

// Reads and writes scene files ("Scene.xml", comic pages): a <Scene> root
// whose <Item> children describe the objects.
class SceneFile {
public:
    static constexpr const char* FILE_NAME = "Scene.xml";
    // Goal ids are item ids plus 1000 and plus 2000, with 1999 and 3000 up
    // taken: more items than this would make two goals share an id.
    static constexpr int MAX_ITEMS = 500;
    // An item's name is a short word in the goal panel; its infoTip a key or a path.
    static constexpr std::size_t MAX_TEXT_BYTES = 200;

    // Reads a content path through the content resolver. False when the file
    // is missing, does not parse or is refused; `problem` then says why
    // (without the path). A value beyond what any sensible scene holds is
    // replaced by a safe one after a warning naming item, attribute and value.
    static bool read(const ContentResolver& resolver, const std::string& path, SceneFileContents& contents,
                     std::string& problem);
    // The same for a document in memory.
    static bool parse(std::string_view xml, SceneFileContents& contents, std::string& problem);

    // The document for these records: one line per item, every attribute the
    // game reads (an empty image is left out), whole numbers without a fraction.
    static std::string write(const std::vector<ItemAttributes>& items);
};
