#pragma once

#include "Theme.h"

#include <cairo.h>
#include <string>

// Drawing motifs the animation pictures share: the magnifier of the game's
// emblem, stars and sparkles, glows and outlined display type.
namespace AnimArt {

// A brass magnifying glass: lens centred at (cx, cy) of radius r, handle
// pointing down-right at `handleDegrees` from the x axis.
void magnifier(cairo_t* cr, double cx, double cy, double r, double handleDegrees = 45);
// A filled star of `points` points.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, Theme::Rgb fill,
          double angleDegrees = -90);
// A four-pointed twinkle with a soft halo, white at its heart.
void sparkle(cairo_t* cr, double cx, double cy, double r, Theme::Rgb tint);
// A radial glow fading to nothing at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Theme::Rgb color, double alpha);

// Display type: text with a dark outline and a vertical brass or plain fill.
struct Type {
    const char* face = Theme::FACE_SERIF;
    bool bold = true;
    double size = 48;
};
double textWidth(cairo_t* cr, const Type& type, const std::string& text);
// Draws `text` with its left edge at x and its baseline at y.
void outlinedText(cairo_t* cr, const Type& type, const std::string& text, double x, double baseline,
                  Theme::Rgb top, Theme::Rgb bottom, double outline);
// Ascent and descent of the type in pixels.
double ascent(cairo_t* cr, const Type& type);
double descent(cairo_t* cr, const Type& type);

}  // namespace AnimArt
