#pragma once

#include <string>
#include <vector>

// What a player would take for one thing by its picture or its name, so a
// scene never asks for two of them.
namespace ItemNames {

// Groups of library pictures too alike to share a scene.
const std::vector<std::vector<std::string>>& lookAlikes();
// One name is the other with words added (EGG, FRIED EGG).
bool alike(const std::string& a, const std::string& b);

}  // namespace ItemNames
