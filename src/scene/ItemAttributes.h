#pragma once

#include <cstdint>
#include <string>

// Everything one <Item> of a scene file says about an object. Scenes, comic
// pages, the content generator and the content checker all read items into
// this one record.
struct ItemAttributes {
    std::string name;
    // File name relative to the object's image path.
    std::string image;
    // Lower layers are drawn first.
    std::int32_t layer = 0;
    // A sprite strip's frame count; a comic piece's group.
    std::int32_t majorGroupID = 0;
    // A sprite strip's frame period in milliseconds; a comic piece's partner group.
    std::int32_t minorGroupID = 0;
    float x = 0;
    float y = 0;
    // Kept for the file's sake; nothing turns an object.
    float angle = 0;
    std::int32_t R = 0, G = 0, B = 0, A = 0;
    // Class code.
    std::int32_t type = 0;
    // A keyframed object's animation file; otherwise free text (a cutting's key).
    std::string infoTip;
    // Item kind for the game rules.
    std::int32_t typeId = 0;

    // Stores one attribute by its name in the file; false when the name is no
    // field of the record (imgPath, or one the game does not read).
    bool set(const std::string& attribute, const std::string& value);

    bool operator==(const ItemAttributes&) const = default;
};
