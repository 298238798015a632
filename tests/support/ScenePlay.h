#pragma once

#include "support/ScenePixels.h"

#include <string>
#include <vector>

// Playing a scene of the generated pack to its end with scripted clicks: the
// targets come from the game's "event: scene" line, where to click from the
// scene file, and in what order from the rules of the mechanic's panel.
namespace scene_play {

struct Target {
    int id = 0;
    std::string name;
};

// The doctor's OK button (the tutorial that opens over a scene).
constexpr int DOCTOR_OK_X = 532;
constexpr int DOCTOR_OK_Y = 726;

// The targets of the run's "event: scene" line, in panel order.
std::vector<Target> targetsOf(const std::string& out);
std::vector<int> idsOf(const std::vector<Target>& targets);
// Multi-part items of the scene: the distinct names of its pieces.
int multiPartGroups(const ScenePixels& pixels);
// Rounds of targets: each one's items can all be found when the round
// starts, and the next round may start once they have left the panel.
// groups: the multi-part items, which sit before the single items among the
// root goal's children (the silhouette columns split those children).
std::vector<std::vector<int>> findRounds(int mechanic, const std::vector<int>& targets, int groups);
// Script lines clicking each round's items where they show, then waiting for
// them to leave; empty when an item has no pixel to click. With a mirror:
// where the items show in the flipped scene.
std::string roundsScript(const std::vector<std::vector<int>>& rounds, const std::vector<int>& targets,
                         const ScenePixels& pixels, ScenePixels::Mirror mirror = ScenePixels::Mirror{false, false});
// Past the scene's fade and the tutorial, up to the moment play starts
// (after the memory panel's countdown and first showing).
std::string startScript(int mechanic);

}  // namespace scene_play
