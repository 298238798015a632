#include "AnimCanvas.h"

#include "Pack.h"
#include "Theme.h"

AnimCanvas::AnimCanvas(int width, int height)
    : width_(width), height_(height), surface_(Theme::newSurface(width, height)), cr_(cairo_create(surface_)) {}

AnimCanvas::~AnimCanvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void AnimCanvas::write(Pack& pack, const std::string& folder, const std::string& file, bool transparent) {
    pack.writeJpeg(folder + file, surface_, transparent, 92);
}
