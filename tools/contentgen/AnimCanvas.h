#pragma once

#include "Theme.h"

#include <cairo.h>
#include <string>

class Pack;

// A transparent cairo picture of an animation, written beside its animation
// file: a JPEG with its alpha companion, or a plain JPEG when opaque.
class AnimCanvas {
public:
    AnimCanvas(int width, int height);
    ~AnimCanvas();
    AnimCanvas(const AnimCanvas&) = delete;
    AnimCanvas& operator=(const AnimCanvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // folder ends with "/"; file is the name the animation refers to.
    void write(Pack& pack, const std::string& folder, const std::string& file, bool transparent = true);

    // A soft oval glow filling a picture of (width, height).
    static void writeGlow(Pack& pack, const std::string& folder, const std::string& file, int width, int height,
                          Theme::Rgb color, double alpha);

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};
