#pragma once

#include "Pack.h"
#include "Theme.h"

#include <cairo.h>
#include <functional>
#include <string>

// Drawing pieces shared by the minigames' pictures: a self-freeing canvas,
// the board backdrop with its score and counter plaques, glows and shapes.
namespace MinigameDraw {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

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
// Fills the current path, keeping it, with a linear gradient from (x0, y0) to (x1, y1).
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Theme::Rgb from, Theme::Rgb to);
// Strokes (and clears) the current path.
void strokeWith(cairo_t* cr, Theme::Rgb color, double width, double alpha = 1.0);
// A soft radial glow of a colour centred at (cx, cy).
void glow(cairo_t* cr, double cx, double cy, double radius, Theme::Rgb color, double alpha);
// A five-pointed star.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, double rotation = -M_PI / 2);
// An arrow pointing right, centred in (x, y, w, h); rotate the context for other directions.
void arrowRight(cairo_t* cr, double cx, double cy, double size);
// Text in a box, centred, in the theme's face.
void text(cairo_t* cr, const std::string& text, double x, double y, double w, double h, double size,
          Theme::Rgb color, bool bold = true);
// A blank round key face for the drawn digits (normal, over, pressed, or brass-tinted operator keys).
void keyFace(cairo_t* cr, int size, Theme::State state, bool brass);

}  // namespace MinigameDraw
