/*
 * Renders a newspaper cutting around an item's picture into a new ARGB surface of WIDTH by HEIGHT,
 * and the caller gets ownership of it. The layers go on in order: torn paper, a translated
 * headline shrunk to fit, the item as a halftone of ink dots, bars of small print and a faint
 * stain. One generator, seeded from "cutting-" plus the seed, supplies every random choice in a
 * fixed order. Adding or moving a draw therefore changes everything drawn after it. The picture
 * passed in is only read, through a scaled copy that is destroyed here.
 */
#include "NewspaperCutting.h"

#include "Captions.h"
#include "ItemLibrary.h"
#include "Pack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

const char* const HEADLINES[] = {"MISSING!", "LOST!", "REWARD", "WANTED", "FOUND?", "STOLEN!", "SEEN HERE"};

// Traces the rectangle clockwise in 6-pixel steps: top, right, bottom, then left. Each point is
// pushed inward by a random 0 to 3.5 pixels, so every edge looks ragged.
void tornOutline(cairo_t* cr, double w, double h, std::mt19937& random) {
    std::uniform_real_distribution<double> jag(0.0, 3.5);
    const double y0 = jag(random), x0 = jag(random);
    cairo_move_to(cr, x0, y0);
    for (double x = 6; x < w; x += 6) cairo_line_to(cr, x, jag(random));
    for (double y = 6; y < h; y += 6) cairo_line_to(cr, w - jag(random), y);
    for (double x = w - 6; x > 0; x -= 6) cairo_line_to(cr, x, h - jag(random));
    for (double y = h - 6; y > 0; y -= 6) cairo_line_to(cr, jag(random), y);
    cairo_close_path(cr);
}

}  // namespace

cairo_surface_t* NewspaperCutting::render(cairo_surface_t* picture, const std::string& seed) {
    std::mt19937 random = Pack::random("cutting-" + seed);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
    cairo_t* cr = cairo_create(surface);
    const double inkR = 0.24, inkG = 0.17, inkB = 0.10;
    // Paper.
    tornOutline(cr, WIDTH, HEIGHT, random);
    // The paper is light inside radius 20 and darkens out to radius 90, which ages its edges.
    cairo_pattern_t* paper = cairo_pattern_create_radial(WIDTH / 2.0, HEIGHT / 2.0, 20, WIDTH / 2.0, HEIGHT / 2.0, 90);
    cairo_pattern_add_color_stop_rgb(paper, 0, 0.93, 0.86, 0.70);
    cairo_pattern_add_color_stop_rgb(paper, 1, 0.80, 0.68, 0.48);
    cairo_set_source(cr, paper);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(paper);
    cairo_set_source_rgba(cr, 0.45, 0.32, 0.18, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Headline.
    const std::size_t count = sizeof(HEADLINES) / sizeof(HEADLINES[0]);
    // The headline is drawn uniformly from all seven entries and then translated.
    const std::string words =
        Captions::translate(HEADLINES[std::uniform_int_distribution<std::size_t>(0, count - 1)(random)]);
    const char* headline = words.c_str();
    cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double size = 19;
    cairo_text_extents_t extents;
    // The loop shrinks the headline by 0.5 from size 19 until it fits within WIDTH-14, leaving
    // 7-pixel margins. It stops regardless once the size falls below 8, so the smallest size it
    // can reach is 7.5.
    for (;;) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, headline, &extents);
        if (extents.width <= WIDTH - 14 || size < 8) break;
        size -= 0.5;
    }
    Captions::fitted(words, 19, size, extents.width, WIDTH - 14);
    cairo_set_source_rgb(cr, inkR, inkG, inkB);
    // Subtracting the bearings centres the ink itself horizontally and puts the top of the letters
    // at y=8, above the rule at y=30.
    cairo_move_to(cr, (WIDTH - extents.width) / 2 - extents.x_bearing, 8 - extents.y_bearing);
    cairo_show_text(cr, headline);
    cairo_rectangle(cr, 7, 30, WIDTH - 14, 1.2);
    cairo_fill(cr);
    // The item in halftone: ink dots whose size follows the darkness of the picture.
    const double box = 76;
    cairo_surface_t* fitted = ItemLibrary::transformed(picture, box, 0);
    const int fw = cairo_image_surface_get_width(fitted), fh = cairo_image_surface_get_height(fitted);
    const int stride = cairo_image_surface_get_stride(fitted);
    // The surface is flushed so any drawing still pending lands in memory before its pixels are
    // read directly.
    cairo_surface_flush(fitted);
    const unsigned char* data = cairo_image_surface_get_data(fitted);
    const double left = (WIDTH - fw) / 2.0, top = 34 + (box - fh) / 2.0;
    const double step = 2.2;
    // Dots sit on a 2.2-pixel grid, and every other row is shifted by half a step so the pattern
    // is staggered.
    for (double y = 0; y < fh; y += step) {
        const int row = static_cast<int>(y);
        const double shift = static_cast<int>(y / step) % 2 ? step / 2 : 0;
        for (double x = shift; x < fw; x += step) {
            // A CAIRO_FORMAT_ARGB32 pixel, read as a native 32-bit word, holds alpha in the top
            // byte, then red, green and blue. Nearly transparent pixels are skipped.
            const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + row * stride)[static_cast<int>(x)];
            const double a = ((p >> 24) & 0xFF) / 255.0;
            if (a < 0.1) continue;
            // Premultiplied: un-multiply to read the colour's lightness.
            const double r = ((p >> 16) & 0xFF) / 255.0 / a, g = ((p >> 8) & 0xFF) / 255.0 / a,
                         b = (p & 0xFF) / 255.0 / a;
            const double light = std::min(1.0, 0.3 * r + 0.59 * g + 0.11 * b);
            const double dark = 0.12 + 0.88 * (1.0 - light);
            // Darkness runs from 0.12 to 1, so even white leaves a small dot. The square root
            // makes the dot's area, not its radius, follow darkness. For example, opaque black
            // gives a radius of 2.2 × 0.62 + 0.2 ≈ 1.56, and opaque white gives about 0.67.
            cairo_arc(cr, left + x, top + y, step * 0.62 * std::sqrt(dark) * a + 0.2, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    cairo_surface_destroy(fitted);
    // Small print below.
    cairo_set_source_rgba(cr, inkR, inkG, inkB, 0.55);
    std::uniform_real_distribution<double> length(0.55, 1.0);
    // Print bars 1.6 pixels tall run every 4 pixels from y=115. Each is a random 55 to 100 percent
    // of the line width, except the last, which is half width like a paragraph's end.
    for (double y = 115; y < HEIGHT - 6; y += 4) {
        cairo_rectangle(cr, 8, y, (WIDTH - 16) * (y + 4 >= HEIGHT - 6 ? 0.5 : length(random)), 1.6);
    }
    cairo_fill(cr);
    // Age: a soft stain.
    std::uniform_real_distribution<double> where(10, WIDTH - 10);
    const double stainY = where(random), stainX = where(random);
    // The stain fades from a random point toward the centre over radius 70. It is filled inside a
    // freshly drawn torn outline, so it stays on the paper.
    cairo_pattern_t* stain = cairo_pattern_create_radial(stainX, stainY, 2, WIDTH / 2.0, HEIGHT / 2.0, 70);
    cairo_pattern_add_color_stop_rgba(stain, 0, 0.5, 0.35, 0.15, 0.15);
    cairo_pattern_add_color_stop_rgba(stain, 1, 0.5, 0.35, 0.15, 0.0);
    tornOutline(cr, WIDTH, HEIGHT, random);
    cairo_set_source(cr, stain);
    cairo_fill(cr);
    cairo_pattern_destroy(stain);
    cairo_destroy(cr);
    return surface;
}
