#pragma once

#include "scene/ItemAttributes.h"

#include <string>
#include <vector>

class Pack;

// An item as the generator writes every one: untinted, opaque, not turned.
ItemAttributes sceneItem(const std::string& name, const std::string& image, int layer, int x, int y);

// Writes a scene file ("Scene.xml", a comic page) with the game's own writer
// and reads it back with the game's own reader: a file the game would read
// differently stops the generator.
void writeSceneFile(Pack& pack, const std::string& path, const std::vector<ItemAttributes>& items);
