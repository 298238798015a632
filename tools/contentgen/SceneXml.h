#pragma once

#include <string>

// One <Item> row of a scene file: a picture of the scene, where it lies and
// what it is, with the attributes the game's scene loader reads.
struct SceneItem {
    std::string name;
    std::string image;       // the picture beside the scene file
    bool withImage = true;   // false: the row names no picture (an animation's row)
    int layer = 0;
    int majorGroupID = 0;
    int minorGroupID = 0;
    int x = 0, y = 0;
    int type = 0;
    std::string infoTip;
    int typeId = 0;
};

// Builds a scene file ("Scene.xml", a comic page): a "Scene" of "Item" rows in order.
class SceneXml {
public:
    SceneXml& item(const SceneItem& row);
    std::string text() const { return rows_ + "</Scene>\n"; }

private:
    std::string rows_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Scene>\n";
};
