#pragma once

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

// The minigames draw every random choice from one source, std::rand unless a
// test hands in a fixed sequence, so a seed replays a whole game.
using RandomSource = std::function<int()>;

inline RandomSource standardRandom() {
    return [] { return std::rand(); };
}

// The classic random shuffle driven by the source: each element swaps with one
// at or before it.
template <typename T>
void shuffleWithRandom(std::vector<T>& list, const RandomSource& random) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        const std::size_t j = static_cast<std::size_t>(random()) % (i + 1);
        if (i != j) std::swap(list[i], list[j]);
    }
}
