#pragma once

#include <map>
#include <set>
#include <string>

// The themes of every catalogue scene and every library item, as the content
// generator writes them into the pack for the game's daily scene (the item
// table and the scene table are sources, not part of the pack).
struct SceneKinds {
    static constexpr const char* PATH = "content/scenes/Kinds.txt";

    std::map<std::string, std::set<std::string>> scenes;  // folder -> themes
    std::map<std::string, std::set<std::string>> items;   // item name -> themes

    // Whether the item belongs to the scene's kind of place.
    bool belongs(const std::string& item, const std::string& folder) const;

    // One line a scene ("@A01|kitchen food") or an item ("ALARM CLOCK|home office").
    std::string text() const;
    // Lines it cannot read are left out.
    static SceneKinds parse(const std::string& text);
};
