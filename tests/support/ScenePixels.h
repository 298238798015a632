#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// A scene of the generated pack as the test itself reads it: the items of its
// Scene.xml in drawing order and the alpha of their pictures (the grey of the
// "_" companion), so a test can find where to click without asking the game.
class ScenePixels {
public:
    struct Item {
        int id = 0;
        std::string name;
        std::string image;
        int layer = 0, x = 0, y = 0, type = 0, typeId = 0;
        std::string infoTip;
        int width = 0, height = 0;
        std::vector<unsigned char> alpha;
        int alphaAt(int sx, int sy) const;
    };
    struct Point {
        int x = 0, y = 0;
    };
    // The distraction panel's flip: the scene drawn mirrored about the
    // screen's centre on either axis (its animated objects stay as they are,
    // and never take a click).
    struct Mirror {
        bool x, y;
        Point of(Point p) const { return {x ? 1024 - p.x : p.x, y ? 768 - p.y : p.y}; }
    };

    // A picture file as RGBA rows; empty when it does not load.
    struct Picture {
        int width = 0, height = 0;
        std::vector<unsigned char> rgba;
    };
    static Picture loadPicture(const std::string& path);

    // folder: the scene folder on disk ("<build>/content/scenes/A01"); sceneFile:
    // a scene file elsewhere whose pictures are named from that folder (the
    // daily scene's), else the folder's own Scene.xml.
    explicit ScenePixels(const std::string& folder, const std::string& sceneFile = "");
    bool ok() const { return !items_.empty(); }
    const Item* item(int id) const;
    const std::vector<Item>& items() const { return items_; }
    // Every piece that shares a multi-part item's name.
    std::vector<int> piecesLike(int id) const;
    // A pixel where the item is opaque and nothing drawn after it covers it,
    // away from the scene's panels and plates; the one nearest its middle.
    // With others: none of those is opaque around it either (found items
    // are drawn on top while they are picked up). With a mirror: where that
    // pixel shows in the mirrored scene, itself away from the panels.
    // With a grid: only pixels whose coordinates are both multiples of it
    // (where the keyboard pointer's steps from the corner land).
    std::optional<Point> clearPixel(int id, const std::vector<int>& others = {}, Mirror mirror = Mirror{false, false},
                                    int grid = 1) const;
    // A pixel inside the item's box where it is fully transparent, that none
    // of the given items reaches, and whatever takes the click there is none of them.
    std::optional<Point> transparentPixel(int id, const std::vector<int>& avoid) const;
    // The item drawn on top at a point (alpha of at least half), or null.
    const Item* topAt(int sx, int sy) const;
    // Where a click counts for a target the panel asks for: inside its
    // outline with the holes filled, or within 4 px of its paint (alpha of at
    // least half). Worked out here on its own, to check the game's.
    bool filledAt(const Item& item, int sx, int sy) const;
    bool paintWithin(const Item& item, int sx, int sy, int distance) const;
    bool reaches(const Item& item, int sx, int sy) const {
        return filledAt(item, sx, sy) || paintWithin(item, sx, sy, 4);
    }
    // Drawn above the other item (later in drawing order).
    bool isAbove(const Item& a, const Item& b) const;

private:
    static bool inPlayArea(int sx, int sy);
    std::vector<Item> items_;                                   // drawing order
    mutable std::map<int, std::vector<unsigned char>> filled_;  // by item id, made when first asked
};
