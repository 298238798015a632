/*
 * Makes scene items in one fixed form and writes a scene file only after the game's own writer and
 * reader agree on it. writeSceneFile serialises the items with SceneFile::write, parses that text
 * back, and throws with the path if parsing fails, if the item count differs or if any item
 * compares unequal. Only then does it hand the text to the pack.
 */
#include "SceneXml.h"

#include "Pack.h"
#include "scene/SceneFile.h"

#include <stdexcept>

ItemAttributes sceneItem(const std::string& name, const std::string& image, int layer, int x, int y) {
    ItemAttributes item;
    item.name = name;
    item.image = image;
    item.layer = layer;
    item.x = static_cast<float>(x);
    item.y = static_cast<float>(y);
    item.R = item.G = item.B = item.A = 255;
    return item;
}

void writeSceneFile(Pack& pack, const std::string& path, const std::vector<ItemAttributes>& items) {
    const std::string text = SceneFile::write(items);
    SceneFileContents back;
    std::string problem;
    if (!SceneFile::parse(text, back, problem))
        throw std::runtime_error(path + ": written file does not parse: " + problem);
    if (back.items.size() != items.size())
        throw std::runtime_error(path + ": " + std::to_string(items.size()) + " items written, " +
                                 std::to_string(back.items.size()) + " read back");
    // Items are compared in order, so a reader that reorders items is caught as well as one that
    // changes a field; the first mismatch is reported by index and name.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!(back.items[i].record == items[i]))
            throw std::runtime_error(path + ": item " + std::to_string(i) + " \"" + items[i].name +
                                     "\" reads back differently");
    pack.writeText(path, text);
}
