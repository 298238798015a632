#pragma once

#include <string>

class PickUpTarget;

// One row of a goal panel: the name it shows, where it sits in the panel and
// the item it asks for.
struct ListEntry {
    std::string name;
    int x = 0;
    int y = 0;
    int textWidth = 0;
    int textHeight = 0;
    PickUpTarget* item = nullptr;
};
