#pragma once

#include "ArtKit.h"
#include "Theme.h"

#include <cairo.h>
#include <functional>
#include <string>

// Drawing motifs the animation pictures share: the magnifier of the game's
// emblem, stars and sparkles, outlined display type, and writing a picture
// beside its animation file.
namespace AnimArt {

// Writes a picture an animation refers to (`folder` ends with "/"): with its
// alpha companion, colour bled under invisible pixels, or a plain JPEG when opaque.
void write(Pack& pack, ArtKit::Canvas& canvas, const std::string& folder, const std::string& file,
           bool transparent = true);
// Writes a picture with painted words once per language (Captions): `paint`
// draws on a fresh canvas of (width, height) each time, its words through
// outlinedText or centredText so that they are translated.
void writeCaptioned(Pack& pack, const std::string& folder, const std::string& file, int width, int height,
                    const std::function<void(cairo_t*)>& paint, bool transparent = true);
// A soft oval glow filling a picture of (width, height).
void writeGlow(Pack& pack, const std::string& folder, const std::string& file, int width, int height, Theme::Rgb color,
               double alpha);

// A brass magnifying glass: lens centred at (cx, cy) of radius r, handle
// pointing down-right at `handleDegrees` from the x axis.
void magnifier(cairo_t* cr, double cx, double cy, double r, double handleDegrees = 45);
// A filled star of `points` points.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, Theme::Rgb fill,
          double angleDegrees = -90);
// A four-pointed twinkle with a soft halo, white at its heart.
void sparkle(cairo_t* cr, double cx, double cy, double r, Theme::Rgb tint);

// Display type: text with a dark outline and a vertical brass or plain fill.
struct Type {
    const char* face = Theme::FACE_SERIF;
    bool bold = true;
    double size = 48;
};
double textWidth(cairo_t* cr, const Type& type, const std::string& text);
// Draws `text` with its left edge at x and its baseline at y.
void outlinedText(cairo_t* cr, const Type& type, const std::string& text, double x, double baseline, Theme::Rgb top,
                  Theme::Rgb bottom, double outline);
// The caption in the language being painted, centred on x, its baseline at y.
void centredText(cairo_t* cr, const Type& type, const std::string& caption, double x, double baseline, Theme::Rgb top,
                 Theme::Rgb bottom, double outline);
// The widest the caption is in any language, for a picture the same size in each.
double widestText(const Pack& pack, cairo_t* cr, const Type& type, const std::string& caption);
// Ascent and descent of the type in pixels.
double ascent(cairo_t* cr, const Type& type);
double descent(cairo_t* cr, const Type& type);

}  // namespace AnimArt
