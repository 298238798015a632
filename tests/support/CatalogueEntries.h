#pragma once

#include "progress/SceneEntry.h"

#include <string>

// A catalogue entry as the file would give it; -1 for an absent part.
inline SceneEntry catalogueEntry(const std::string& folder, int mechanics, int minigame, bool enabled = true) {
    SceneEntry e;
    e.folder = folder;
    e.mechanics = mechanics;
    e.minigame = minigame;
    e.enabled = enabled;
    e.resetFlags();
    return e;
}
