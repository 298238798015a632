#pragma once

#include "minigames/MinigameRandom.h"

#include <memory>
#include <vector>

// A random source that returns the given draws in order, over and over.
inline RandomSource fixedRandom(std::vector<int> draws) {
    auto next = std::make_shared<std::size_t>(0);
    return [draws, next] { return draws[(*next)++ % draws.size()]; };
}
