#pragma once

#include "scene/GoalPlan.h"

#include <vector>

class SceneObject;

// Which items of a scene can be asked for, and a seeded draw among them.
class TargetChooser {
public:
    // A collectable item with a picture that is neither a piece of a
    // multi-part item nor a special one, with an id the goal ids can hold.
    static bool eligible(const SceneObject& object);
    // Draws objects of the list at random (the C library's rand) until
    // `wanted` distinct eligible ids are found, or as many as there are.
    static std::vector<int> draw(const std::vector<SceneObject*>& objects, int wanted);
    // The pieces of the multi-part items.
    static std::vector<MultiPartPiece> pieces(const std::vector<SceneObject*>& objects);
};
