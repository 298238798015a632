/*
 * Draws the animated props with cairo: a candle and a beacon as strips whose frames are stacked
 * top to bottom in one surface, plus a single pendulum picture. Each frame is drawn after
 * translating down by its index times the frame height, inside save and restore so the offsets do
 * not add up. Every function returns a new surface that the caller owns.
 */
#include "LivingObjects.h"

#include <cmath>

namespace {

// A flame standing on (cx, baseY): a radial halo centred at half height fades to clear at radius
// height, then comes a teardrop whose tip is shifted sideways by sway and whose sides bulge 7
// either way.
void flame(cairo_t* cr, double cx, double baseY, double height, double sway) {
    cairo_pattern_t* halo = cairo_pattern_create_radial(cx, baseY - height * 0.5, 1, cx, baseY - height * 0.5, height);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1.0, 0.85, 0.4, 0.55);
    cairo_pattern_add_color_stop_rgba(halo, 1, 1.0, 0.7, 0.2, 0.0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, cx, baseY - height * 0.5, height, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    cairo_move_to(cr, cx + sway, baseY - height);
    cairo_curve_to(cr, cx + 7, baseY - height * 0.5, cx + 7, baseY, cx, baseY);
    cairo_curve_to(cr, cx - 7, baseY, cx - 7, baseY - height * 0.5, cx + sway, baseY - height);
    // The body shades from pale yellow at the tip to deep orange at the base.
    cairo_pattern_t* body = cairo_pattern_create_linear(0, baseY - height, 0, baseY);
    cairo_pattern_add_color_stop_rgb(body, 0, 1.0, 0.95, 0.6);
    cairo_pattern_add_color_stop_rgb(body, 0.6, 1.0, 0.7, 0.15);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.9, 0.35, 0.1);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
}

}  // namespace

cairo_surface_t* LivingObjects::candleStrip() {
    // Per-frame flame heights and sideways tip shifts; changing both from frame to frame makes the
    // flame flicker.
    const double heights[CANDLE_FRAMES] = {22, 25, 21, 27, 23, 26, 20, 24};
    const double sways[CANDLE_FRAMES] = {0, 2, -1, 3, -2, 1, -3, 1};
    cairo_surface_t* strip =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, CANDLE_WIDTH, CANDLE_HEIGHT * CANDLE_FRAMES);
    cairo_t* cr = cairo_create(strip);
    for (int f = 0; f < CANDLE_FRAMES; ++f) {
        cairo_save(cr);
        // Frame f starts at row f * CANDLE_HEIGHT; the outer save keeps this shift local to the
        // frame.
        cairo_translate(cr, 0, f * CANDLE_HEIGHT);
        const double cx = CANDLE_WIDTH / 2.0;
        // Holder.
        cairo_save(cr);
        // The holder is a circle of radius 18 squashed to 0.35, an ellipse about 36 by 13 near the
        // frame's bottom.
        cairo_translate(cr, cx, CANDLE_HEIGHT - 8);
        cairo_scale(cr, 1.0, 0.35);
        cairo_arc(cr, 0, 0, 18, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.78, 0.60, 0.25);
        cairo_fill(cr);
        // Wax.
        cairo_pattern_t* wax = cairo_pattern_create_linear(cx - 8, 0, cx + 8, 0);
        cairo_pattern_add_color_stop_rgb(wax, 0, 0.85, 0.82, 0.72);
        cairo_pattern_add_color_stop_rgb(wax, 0.4, 1.0, 0.98, 0.92);
        cairo_pattern_add_color_stop_rgb(wax, 1, 0.80, 0.76, 0.66);
        // The wax runs from y 40 to CANDLE_HEIGHT - 10 with a highlight at 0.4 of its width; the
        // wick, from 34 to 41, overlaps its top, and the flame stands on the wick at y 38.
        cairo_rectangle(cr, cx - 8, 40, 16, CANDLE_HEIGHT - 50);
        cairo_set_source(cr, wax);
        cairo_fill(cr);
        cairo_pattern_destroy(wax);
        cairo_set_source_rgb(cr, 0.2, 0.15, 0.1);
        cairo_rectangle(cr, cx - 0.8, 34, 1.6, 7);
        cairo_fill(cr);
        flame(cr, cx, 38, heights[f], sways[f]);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return strip;
}

cairo_surface_t* LivingObjects::beaconStrip() {
    // Glow levels rise from 0.15 to full and fall back across the frames, driving both the halo's
    // alpha and the lamp's colour.
    const double levels[BEACON_FRAMES] = {0.15, 0.5, 1.0, 0.8, 0.45, 0.2};
    cairo_surface_t* strip =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, BEACON_WIDTH, BEACON_HEIGHT * BEACON_FRAMES);
    cairo_t* cr = cairo_create(strip);
    for (int f = 0; f < BEACON_FRAMES; ++f) {
        cairo_save(cr);
        cairo_translate(cr, 0, f * BEACON_HEIGHT);
        const double cx = BEACON_WIDTH / 2.0, level = levels[f];
        cairo_rectangle(cr, cx - 14, BEACON_HEIGHT - 16, 28, 14);
        cairo_set_source_rgb(cr, 0.3, 0.32, 0.36);
        cairo_fill(cr);
        // The halo is painted with a radial pattern; past radius 22 the fully transparent last
        // stop pads outward, so only the disc around (cx, 30) shows.
        cairo_pattern_t* halo = cairo_pattern_create_radial(cx, 30, 2, cx, 30, 22);
        cairo_pattern_add_color_stop_rgba(halo, 0, 1.0, 0.3, 0.2, 0.8 * level);
        cairo_pattern_add_color_stop_rgba(halo, 1, 1.0, 0.2, 0.1, 0.0);
        cairo_set_source(cr, halo);
        cairo_paint(cr);
        cairo_pattern_destroy(halo);
        // The lamp is the upper half of a radius 12 circle centred on the base block's top edge.
        cairo_arc(cr, cx, BEACON_HEIGHT - 16, 12, M_PI, 2 * M_PI);
        // The lamp colour scales with the level: at 1.0 it is (1.0, 0.42, 0.3), at 0.15 about
        // (0.58, 0.17, 0.13).
        cairo_set_source_rgb(cr, 0.5 + 0.5 * level, 0.12 + 0.3 * level, 0.1 + 0.2 * level);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return strip;
}

cairo_surface_t* LivingObjects::pendulum() {
    const int bob = 18;
    // The surface is twice the length plus bob tall, with the pivot at its vertical centre, so the
    // rod and bob fill the lower half and the upper half stays clear. The width is the bob's 36 px
    // diameter plus 2 px on each side.
    const int size = 2 * (PENDULUM_LENGTH + bob);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2 * bob + 4, size);
    cairo_t* cr = cairo_create(surface);
    const double cx = bob + 2, pivot = size / 2.0;
    cairo_rectangle(cr, cx - 2, pivot, 4, PENDULUM_LENGTH);
    cairo_set_source_rgb(cr, 0.55, 0.42, 0.2);
    cairo_fill(cr);
    // The bob's highlight centre sits 5 up and 5 left of the bob's centre.
    cairo_pattern_t* brass =
        cairo_pattern_create_radial(cx - 5, pivot + PENDULUM_LENGTH - 5, 2, cx, pivot + PENDULUM_LENGTH, bob);
    cairo_pattern_add_color_stop_rgb(brass, 0, 1.0, 0.92, 0.6);
    cairo_pattern_add_color_stop_rgb(brass, 1, 0.7, 0.5, 0.15);
    cairo_arc(cr, cx, pivot + PENDULUM_LENGTH, bob, 0, 2 * M_PI);
    cairo_set_source(cr, brass);
    cairo_fill(cr);
    cairo_pattern_destroy(brass);
    cairo_destroy(cr);
    return surface;
}
