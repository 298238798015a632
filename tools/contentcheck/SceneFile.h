#pragma once

#include "Check.h"

#include <tinyxml2.h>

#include <string>
#include <vector>

// A scene file (a scene's "Scene.xml", a comic page) read for checking: the
// <Scene> root and its <Item> rows as the game reads them.
class SceneFile {
public:
    // Reads `path`; false, with the problem reported, when it is missing, does
    // not parse or has no Scene element.
    bool load(CheckContext& context, const std::string& path);

    const std::vector<const tinyxml2::XMLElement*>& items() const { return items_; }
    // An attribute's text, empty when the item has none.
    static std::string text(const tinyxml2::XMLElement* item, const char* attribute);

private:
    tinyxml2::XMLDocument document_;
    std::vector<const tinyxml2::XMLElement*> items_;
};
