#pragma once

#include <cairo.h>
#include <string>

// A newspaper clipping showing one item: sepia paper, a headline, the item
// printed in halftone and a column of small print, with torn edges.
class NewspaperCutting {
public:
    static constexpr int WIDTH = 120;
    static constexpr int HEIGHT = 140;
    // A new WIDTH x HEIGHT surface; `seed` picks the headline and the tears.
    static cairo_surface_t* render(cairo_surface_t* picture, const std::string& seed);
};
