/*
 * Renders the minigame pictures to files and provides the drawing pieces they are built from.
 * write passes each path to Captions::inEveryLanguage, which calls writeOne for each path it
 * produces. writeOne sizes a canvas from the Picture, gives opaque pictures a NIGHT field, runs
 * the picture's paint callback and saves a JPEG. plaque, well, boardBackdrop and keyFace build
 * their own paths and then fill and stroke them, which leaves cairo's current path empty.
 * arrowRight only builds a closed path, and the caller fills or strokes it.
 */
#include "MinigameDraw.h"

#include "Captions.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace MinigameDraw {

using namespace Theme;

// Declared ahead because write, defined first, calls it from its lambda.
static void writeOne(Pack& pack, const std::string& path, const Picture& picture);

void write(Pack& pack, const std::string& path, const Picture& picture) {
    Captions::inEveryLanguage(pack, path, [&](const std::string& to) { writeOne(pack, to, picture); });
}

static void writeOne(Pack& pack, const std::string& path, const Picture& picture) {
    Canvas canvas(picture.width, picture.height);
    // Opaque pictures start from a NIGHT field, so anything the paint callback leaves untouched
    // comes out as the night colour.
    if (!picture.alpha) {
        setColor(canvas.cr(), NIGHT);
        cairo_paint(canvas.cr());
    }
    // The save/restore pair confines any transform or source the paint callback sets to that
    // callback.
    cairo_save(canvas.cr());
    picture.paint(canvas.cr());
    cairo_restore(canvas.cr());
    canvas.writeJpeg(pack, path, picture.alpha);
}

void strokeWith(cairo_t* cr, Rgb color, double width, double alpha) {
    setColor(cr, color, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void plaque(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h, CORNER);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, INK.r, INK.g, INK.b, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, NIGHT.r * 0.7, NIGHT.g * 0.7, NIGHT.b * 0.7, 0.85);
    cairo_set_source(cr, p);
    // fill_preserve keeps the rounded outline, so the brass rim strokes the same shape that was
    // just filled.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, BRASS, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Inner rim inset by 4 pixels on each side, with its corner radius reduced by 3 to stay
    // concentric.
    roundedRect(cr, x + 4, y + 4, w - 8, h - 8, CORNER - 3);
    setColor(cr, BRASS, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void well(cairo_t* cr, double x, double y, double w, double h, double radius) {
    roundedRect(cr, x, y, w, h, radius);
    fillLinear(cr, 0, y, 0, y + h, {INK.r * 0.7, INK.g * 0.7, INK.b * 0.7},
               {NIGHT.r * 0.9, NIGHT.g * 0.9, NIGHT.b * 0.9});
    strokeWith(cr, BRASS, 3);
    // The inner radius is never below 2: radius 4 gives 2, and radius 10 gives 6.
    roundedRect(cr, x + 5, y + 5, w - 10, h - 10, std::max(2.0, radius - 4));
    strokeWith(cr, BRASS_LIGHT, 1, 0.25);
}

void boardBackdrop(cairo_t* cr, unsigned seed, bool counter) {
    fillBackground(cr, 1024, 768, {NIGHT.r * 0.8, NIGHT.g * 0.8, NIGHT.b * 0.9},
                   {TEAL.r * 0.55, TEAL.g * 0.6, TEAL.b * 0.6});
    // A std::mt19937 with a fixed seed always yields the same sequence, so a given seed always
    // draws the same backdrop.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> u(0, 1);
    // Soft bokeh lights and a sprinkle of stars.
    for (int i = 0; i < 18; ++i) {
        // Declarators initialise left to right, so the draws come in the order alpha, r, y, x.
        // Reordering them changes every later light and star.
        const double alpha = 0.05 + u(random) * 0.07, r = 40 + u(random) * 110, y = u(random) * 768,
                     x = u(random) * 1024;
        // Indices divisible by 3 (0, 3, …, 15) give 6 brass glows, and the other 12 are teal.
        glow(cr, x, y, r, i % 3 ? TEAL_LIGHT : BRASS_LIGHT, alpha);
    }
    for (int i = 0; i < 90; ++i) {
        setColor(cr, TEXT_LIGHT, 0.15 + u(random) * 0.45);
        // Stars are placed only in the top 520 pixels.
        const double r = 0.6 + u(random) * 1.3, y = u(random) * 520, x = u(random) * 1024;
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // A gentle vignette keeps the eye in the middle.
    cairo_pattern_t* v = cairo_pattern_create_radial(512, 384, 250, 512, 384, 700);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.45);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    plaque(cr, 40, 18, 120, 64);
    // The second plaque, near the top centre, appears only when counter is true.
    if (counter) plaque(cr, 452, 30, 112, 46);
}

// Builds the path without filling it. With size 40, s=20: the tip is at cx+20, the head's back
// edge at cx−1, the head reaches ±17, and the shaft runs to cx−20 with half-height 7.6.
void arrowRight(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_move_to(cr, cx + s, cy);
    cairo_line_to(cr, cx - s * 0.05, cy - s * 0.85);
    cairo_line_to(cr, cx - s * 0.05, cy - s * 0.38);
    cairo_line_to(cr, cx - s, cy - s * 0.38);
    cairo_line_to(cr, cx - s, cy + s * 0.38);
    cairo_line_to(cr, cx - s * 0.05, cy + s * 0.38);
    cairo_line_to(cr, cx - s * 0.05, cy + s * 0.85);
    cairo_close_path(cr);
}

void keyFace(cairo_t* cr, int size, State state, bool brass) {
    Rgb face = brass ? Rgb{0.62, 0.45, 0.18} : TEAL;
    // Hover swaps to the brighter colour of the same family. Pressed then darkens whichever face
    // applies to 65%.
    if (state == State::OVER) face = brass ? BRASS : TEAL_LIGHT;
    if (state == State::PRESSED) face = {face.r * 0.65, face.g * 0.65, face.b * 0.65};
    roundedRect(cr, 1, 1, size - 2, size - 2, 7);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, size);
    // The top gradient stop is the face brightened by 1.3, with each channel capped at 1. When
    // pressed it is dimmed by 0.9 instead, so the key looks sunk.
    const double lift = state == State::PRESSED ? 0.9 : 1.3;
    cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, face.r * lift), std::min(1.0, face.g * lift),
                                     std::min(1.0, face.b * lift));
    cairo_pattern_add_color_stop_rgb(p, 1, face.r * 0.75, face.g * 0.75, face.b * 0.75);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, state == State::OVER ? BRASS_LIGHT : BRASS);
    cairo_set_line_width(cr, state == State::OVER ? 2 : 1.5);
    cairo_stroke(cr);
    // A little gloss on the upper half, none when pressed in.
    if (state != State::PRESSED) {
        roundedRect(cr, 4, 3, size - 8, size * 0.38, 5);
        setColor(cr, TEXT_LIGHT, 0.16);
        cairo_fill(cr);
    }
}

}  // namespace MinigameDraw
