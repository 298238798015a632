#pragma once

#include "scenegen/AlphaView.h"

#include <vector>

// A picture's outline cut to what it shows and fitted, aspect kept, into a
// square grid: two targets whose outlines overlap almost wholly are one shape
// to a player looking at silhouettes. The generators and the checker measure
// it the same way.
namespace OutlineMask {

constexpr int GRID = 32;

std::vector<unsigned char> of(const AlphaView& picture);
// Cells both outlines fill over the cells either fills; 0 for two empty ones.
double overlap(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b);

}  // namespace OutlineMask
