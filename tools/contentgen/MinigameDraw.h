#pragma once

#include "ArtKit.h"
#include "Pack.h"
#include "Theme.h"

#include <cairo.h>
#include <functional>
#include <string>

// Drawing pieces of the minigames' pictures: the board backdrop with its score
// and counter plaques, wells, arrows and key faces.
namespace MinigameDraw {

// The kit's general pieces under the names the minigame art uses.
using ArtKit::Canvas;
using ArtKit::ellipsePath;
using ArtKit::fillLinear;
using ArtKit::glow;
using ArtKit::starPath;

// A picture: its size, whether it has transparent parts, and how to paint it.
struct Picture {
    int width;
    int height;
    bool alpha;
    std::function<void(cairo_t*)> paint;
};

// Paints and writes one picture (JPEG, with the alpha companion when it has transparency).
void write(Pack& pack, const std::string& path, const Picture& picture);

// The calm night backdrop of a minigame board: gradient, soft lights, a
// vignette, and the plaques behind the score (top left) and turn counter (top centre).
void boardBackdrop(cairo_t* cr, unsigned seed, bool counter = true);
// A dark rounded well with a brass rim (window, tray, display).
void well(cairo_t* cr, double x, double y, double w, double h, double radius);
// A brass plaque (score, counter).
void plaque(cairo_t* cr, double x, double y, double w, double h);
// Strokes (and clears) the current path.
void strokeWith(cairo_t* cr, Theme::Rgb color, double width, double alpha = 1.0);
// An arrow pointing right, centred in (x, y, w, h); rotate the context for other directions.
void arrowRight(cairo_t* cr, double cx, double cy, double size);
// A blank round key face for the drawn digits (normal, over, pressed, or brass-tinted operator keys).
void keyFace(cairo_t* cr, int size, Theme::State state, bool brass);

}  // namespace MinigameDraw
