/*
 * Draws interface art on cairo contexts: buttons, panels, dialog frames, ribbons, hover glows,
 * shadows and background gradients, all coloured from the Theme constants. Most shapes follow one
 * pattern: roundedRect lays out a path, a linear or radial gradient fills it with fill_preserve,
 * and the same path is stroked as a rim, each pattern created and destroyed within the call.
 * Captions pass through Captions::translate and shrink in half-point steps until they fit.
 * drawDarkPanel, drawRibbon and drawHoverGlow restore the context state they change; the other
 * helpers leave their source, line width and font set on it.
 */
#include "Theme.h"

#include "Captions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Theme {

void setColor(cairo_t* cr, Rgb color, double alpha) { cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha); }

// The radius is clamped to half the smaller side, so w = 40, h = 10, radius 8 gives r = 5 and a
// pill. new_sub_path keeps the outline from joining any current point; the arcs run from the
// top-right corner clockwise on screen.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The caller owns the returned surface and must destroy it; ARGB32 pixels are stored
// premultiplied.
cairo_surface_t* newSurface(int width, int height) {
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

// Each state picks a face and rim: OVER lightens both, PRESSED darkens the teal face by 20 % and
// keeps the brass rim, DISABLED greys both, and any other state keeps teal and brass.
void drawButton(cairo_t* cr, int width, int height, const std::string& label, State state) {
    Rgb face = TEAL;
    Rgb rim = BRASS;
    if (state == State::OVER) {
        face = TEAL_LIGHT;
        rim = BRASS_LIGHT;
    } else if (state == State::PRESSED) {
        face = {TEAL.r * 0.8, TEAL.g * 0.8, TEAL.b * 0.8};
    } else if (state == State::DISABLED) {
        face = {0.45, 0.48, 0.50};
        rim = {0.62, 0.62, 0.60};
    }
    // The 1 px inset keeps the rim stroke, centred on the path and at most 2 px wide, inside the
    // surface.
    const double inset = 1.0;
    roundedRect(cr, inset, inset, width - 2 * inset, height - 2 * inset, std::min(CORNER, height / 3.0));
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, height);
    // The gradient top is the face 25 % brighter, clamped at 1, and the bottom 20 % darker.
    cairo_pattern_add_color_stop_rgb(gradient, 0, std::min(1.0, face.r * 1.25), std::min(1.0, face.g * 1.25),
                                     std::min(1.0, face.b * 1.25));
    cairo_pattern_add_color_stop_rgb(gradient, 1, face.r * 0.8, face.g * 0.8, face.b * 0.8);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
    setColor(cr, rim);
    cairo_set_line_width(cr, state == State::OVER ? 2.0 : 1.5);
    cairo_stroke(cr);
    if (!label.empty()) {
        // The label is half the button height but at least 9, placed in a box 4 px in from each
        // side.
        const double size = std::max(9.0, height * 0.5);
        drawCenteredText(cr, label, 4, 0, width - 8, height, size,
                         state == State::DISABLED ? Rgb{0.8, 0.8, 0.8} : TEXT_LIGHT);
    }
}

void drawPanel(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x + 1, y + 1, w - 2, h - 2, CORNER * 1.5);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(gradient, 0, PARCHMENT.r, PARCHMENT.g, PARCHMENT.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, PARCHMENT_DARK.r, PARCHMENT_DARK.g, PARCHMENT_DARK.b);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
    setColor(cr, BRASS);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawCenteredText(cairo_t* cr, const std::string& caption, double x, double y, double w, double h, double size,
                      Rgb color, bool bold) {
    const std::string text = Captions::translate(caption);
    const double designSize = size;
    cairo_select_font_face(cr, FACE, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_text_extents_t extents;
    for (;;) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &extents);
        // Shrinks by half a point until the text fits or the size reaches 6; at 6 it may still be
        // wider than w.
        if (extents.width <= w || size <= 6) break;
        size -= 0.5;
    }
    // Passes the design size, chosen size, measured width and available width on to
    // Captions::fitted.
    Captions::fitted(text, designSize, size, extents.width, w);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    // Subtracting x_bearing centres the inked glyphs rather than the pen origin.
    const double tx = x + (w - extents.width) / 2 - extents.x_bearing;
    // The baseline centres a box of height ascent minus descent in h: h = 40, ascent 15, descent 4
    // gives ty = y + 14.5 + 11 = y + 25.5.
    const double ty = y + (h - (font.ascent - font.descent)) / 2 + (font.ascent - font.descent);
    // A soft shadow keeps light text readable on any face.
    setColor(cr, INK, 0.45);
    cairo_move_to(cr, tx + 1, ty + 1);
    cairo_show_text(cr, text.c_str());
    setColor(cr, color);
    cairo_move_to(cr, tx, ty);
    cairo_show_text(cr, text.c_str());
}

// Covers the whole width by height with a vertical gradient, painting over whatever was there.
void fillBackground(cairo_t* cr, int width, int height, Rgb top, Rgb bottom) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, gradient);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

// The body runs from darkened teal through NIGHT at 35 % down to INK, with corners twice CORNER.
// The inner hairline and the sheen use radii 4 and 5 smaller so their corners follow the outer
// curve at their insets.
void drawDialogPanel(cairo_t* cr, double x, double y, double w, double h) {
    const double radius = CORNER * 2;
    roundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, radius);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(body, 0, TEAL.r * 0.85, TEAL.g * 0.85, TEAL.b * 0.85);
    cairo_pattern_add_color_stop_rgb(body, 0.35, NIGHT.r, NIGHT.g, NIGHT.b);
    cairo_pattern_add_color_stop_rgb(body, 1, INK.r, INK.g, INK.b);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    // Brass frame with a lighter bevel on top.
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(rim, 0, BRASS_LIGHT.r, BRASS_LIGHT.g, BRASS_LIGHT.b);
    cairo_pattern_add_color_stop_rgb(rim, 1, BRASS.r * 0.8, BRASS.g * 0.8, BRASS.b * 0.8);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    roundedRect(cr, x + 7, y + 7, w - 14, h - 14, radius - 4);
    setColor(cr, PARCHMENT, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A faint sheen over the upper part of the glass.
    roundedRect(cr, x + 8, y + 8, w - 16, std::min(h * 0.3, 90.0), radius - 5);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, y + 8, 0, y + 8 + std::min(h * 0.3, 90.0));
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.10);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
}

// Layers go from the outermost (grow = spread) inward, each more opaque, and they overlap so
// darkness builds toward the box. With spread 8 and alpha 0.5 there are four layers growing 8, 6,
// 4 and 2 px at alphas 0.05, 0.10, 0.15 and 0.20. The area under the box itself is filled as well.
void drawSoftShadow(cairo_t* cr, double x, double y, double w, double h, double spread, double alpha) {
    // Stacked translucent rounded boxes: cheap and smooth enough for a shadow.
    const int steps = std::max(1, static_cast<int>(spread / 2));
    for (int i = 0; i < steps; ++i) {
        const double grow = spread * (1.0 - static_cast<double>(i) / steps);
        roundedRect(cr, x - grow, y - grow, w + 2 * grow, h + 2 * grow, CORNER * 2 + grow);
        cairo_set_source_rgba(cr, 0, 0, 0, alpha / steps * 1.6 * (static_cast<double>(i + 1) / steps));
        cairo_fill(cr);
    }
}

}  // namespace Theme

namespace Theme {

// Leaves a vertical brass gradient as the source for the caller's next fill or stroke; bright
// moves both ends lighter around the BRASS stop at 45 %. cairo_set_source keeps its own reference,
// so the pattern can be released here while the context still uses it.
void setBrassSource(cairo_t* cr, double top, double bottom, bool bright) {
    const Rgb high = bright ? Rgb{1.0, 0.93, 0.70} : BRASS_LIGHT;
    const Rgb low = bright ? BRASS : Rgb{BRASS.r * 0.62, BRASS.g * 0.55, BRASS.b * 0.45};
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(gradient, 0, high.r, high.g, high.b);
    cairo_pattern_add_color_stop_rgb(gradient, 0.45, BRASS.r, BRASS.g, BRASS.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, low.r, low.g, low.b);
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
}

void drawDarkPanel(cairo_t* cr, double x, double y, double w, double h, double radius) {
    cairo_save(cr);
    // Soft drop shadow inside the picture so the panel lifts off any scene.
    for (int i = 4; i >= 1; --i) {
        roundedRect(cr, x + 1 + i * 0.5, y + 2 + i * 0.5, w - 2, h - 2, radius + i);
        setColor(cr, INK, 0.07);
        cairo_fill(cr);
    }
    // The body is 5 px smaller than the box and 2 px in from the top-left, leaving room for the
    // shadow at the bottom-right.
    const double bx = x + 2, by = y + 2, bw = w - 5, bh = h - 5;
    roundedRect(cr, bx, by, bw, bh, radius);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, by, 0, by + bh);
    cairo_pattern_add_color_stop_rgb(body, 0, NIGHT.r * 1.25, NIGHT.g * 1.2, NIGHT.b * 1.15);
    cairo_pattern_add_color_stop_rgb(body, 0.55, NIGHT.r, NIGHT.g, NIGHT.b);
    cairo_pattern_add_color_stop_rgb(body, 1, INK.r, INK.g, INK.b);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    // A faint light from above.
    cairo_save(cr);
    // Clips to the body so the glow, motes and vignette stay inside; the restore after the
    // vignette lifts the clip before the rim is stroked.
    cairo_clip_preserve(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(bx + bw / 2, by, 0, bx + bw / 2, by, std::max(bw, bh) * 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 0, TEAL_LIGHT.r, TEAL_LIGHT.g, TEAL_LIGHT.b, 0.28);
    cairo_pattern_add_color_stop_rgba(glow, 1, TEAL_LIGHT.r, TEAL_LIGHT.g, TEAL_LIGHT.b, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // Faint motes of light and darker edges give the surface depth; a fixed
    // sequence keeps the picture the same on every run.
    std::uint32_t seed = static_cast<std::uint32_t>(w * 7919 + h * 104729);
    auto next = [&seed]() {
        // Linear congruential step; the top 24 bits divided by 2^24 give a value in [0, 1).
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    // One mote per 2500 square pixels: a 395 by 295 body gives 46.
    const int motes = static_cast<int>(bw * bh / 2500);
    for (int i = 0; i < motes; ++i) {
        const double mx = bx + next() * bw, my = by + next() * bh, r = 4 + next() * 18;
        cairo_pattern_t* mote = cairo_pattern_create_radial(mx, my, 0, mx, my, r);
        cairo_pattern_add_color_stop_rgba(mote, 0, TEAL_LIGHT.r, TEAL_LIGHT.g, TEAL_LIGHT.b, 0.05 + next() * 0.05);
        cairo_pattern_add_color_stop_rgba(mote, 1, TEAL_LIGHT.r, TEAL_LIGHT.g, TEAL_LIGHT.b, 0.0);
        cairo_set_source(cr, mote);
        cairo_arc(cr, mx, my, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(mote);
    }
    // Darkens from 30 % of the shorter side out to 55 % of the diagonal, reaching 35 % black at
    // the corners.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(bx + bw / 2, by + bh / 2, std::min(bw, bh) * 0.3,
                                                            bx + bw / 2, by + bh / 2, std::hypot(bw, bh) * 0.55);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.35);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
    cairo_restore(cr);
    roundedRect(cr, bx, by, bw, bh, radius);
    setBrassSource(cr, by, by + bh);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const double inset = 7;
    // The inner border's radius shrinks by half the inset but stays at least 2.
    roundedRect(cr, bx + inset, by + inset, bw - 2 * inset, bh - 2 * inset, std::max(2.0, radius - inset / 2));
    setColor(cr, BRASS, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Diamond studs with a 3.5 px half-size on the corners of the inner border.
    const double studs[4][2] = {{bx + inset, by + inset},
                                {bx + bw - inset, by + inset},
                                {bx + inset, by + bh - inset},
                                {bx + bw - inset, by + bh - inset}};
    for (const auto& s : studs) {
        cairo_move_to(cr, s[0], s[1] - 3.5);
        cairo_line_to(cr, s[0] + 3.5, s[1]);
        cairo_line_to(cr, s[0], s[1] + 3.5);
        cairo_line_to(cr, s[0] - 3.5, s[1]);
        cairo_close_path(cr);
        setColor(cr, BRASS_LIGHT);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Tails are drawn first so the band covers their inner ends: each tail reaches 1.6 tail widths in
// from its edge while the band is inset by one tail width. tail is the smaller of 10 % of the
// width and 70 % of the height.
void drawRibbon(cairo_t* cr, double x, double y, double w, double h, const std::string& caption) {
    const std::string text = Captions::translate(caption);
    cairo_save(cr);
    const double tail = std::min(w * 0.1, h * 0.7);
    const double fold = h * 0.22;
    // The band fills the top, leaving the fold height below for the tails to drop into.
    const double bandTop = y + 1, bandBottom = y + h - fold - 1;
    // Tails behind the band: darker, notched, dropped by the fold.
    for (int side = 0; side < 2; ++side) {
        const double outer = side == 0 ? x + 1 : x + w - 1;
        const double inner = side == 0 ? x + tail * 1.6 : x + w - tail * 1.6;
        const double notch = side == 0 ? x + tail * 0.55 : x + w - tail * 0.55;
        cairo_move_to(cr, inner, bandTop + fold);
        cairo_line_to(cr, outer, bandTop + fold);
        // The notch point, halfway down the tail, cuts 0.55 tail widths in from the outer edge.
        cairo_line_to(cr, notch, (bandTop + fold + y + h - 1) / 2);
        cairo_line_to(cr, outer, y + h - 1);
        cairo_line_to(cr, inner, y + h - 1);
        cairo_close_path(cr);
        setColor(cr, {BRASS.r * 0.55, BRASS.g * 0.45, BRASS.b * 0.35});
        cairo_fill_preserve(cr);
        setColor(cr, INK, 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    roundedRect(cr, x + tail, bandTop, w - 2 * tail, bandBottom - bandTop, 3);
    setBrassSource(cr, bandTop, bandBottom, true);
    cairo_fill_preserve(cr);
    setColor(cr, {BRASS.r * 0.5, BRASS.g * 0.4, BRASS.b * 0.3});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Stitching along the band.
    const double dash[] = {3, 2};
    // Dashes of 3 on and 2 off, cleared after stroking so later strokes are solid.
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 0.8);
    setColor(cr, INK, 0.35);
    cairo_move_to(cr, x + tail + 4, bandTop + 3.5);
    cairo_line_to(cr, x + w - tail - 4, bandTop + 3.5);
    cairo_move_to(cr, x + tail + 4, bandBottom - 3.5);
    cairo_line_to(cr, x + w - tail - 4, bandBottom - 3.5);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Ink lettering with a light emboss below.
    cairo_select_font_face(cr, FACE_SERIF, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    // Lettering starts at 62 % of the band height and shrinks to no less than 7, within the band
    // width minus a 16 px margin.
    const double designSize = (bandBottom - bandTop) * 0.62;
    double size = designSize;
    cairo_text_extents_t extents;
    for (;;) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &extents);
        if (extents.width <= w - 2 * tail - 16 || size <= 7) break;
        size -= 0.5;
    }
    Captions::fitted(text, designSize, size, extents.width, w - 2 * tail - 16);
    const double tx = x + (w - extents.width) / 2 - extents.x_bearing;
    // Vertical centring uses the ink extents (height and y_bearing), so the glyphs themselves sit
    // mid-band whatever the font's ascent.
    const double ty = (bandTop + bandBottom) / 2 - extents.height / 2 - extents.y_bearing;
    // A pale copy 1 px below the ink lettering gives the embossed look.
    setColor(cr, {1.0, 0.95, 0.78}, 0.55);
    cairo_move_to(cr, tx, ty + 1);
    cairo_show_text(cr, text.c_str());
    setColor(cr, INK);
    cairo_move_to(cr, tx, ty);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

// Clipping to the rounded rectangle hides the outer half of each 2 px ring and keeps the sheen
// inside. Rings step 1 px inward at alphas 0.34, 0.26, 0.18 and 0.10, then a radial sheen rises
// from the bottom centre out to 70 % of the larger side. Nothing is filled opaquely, so the
// content beneath shows through.
void drawHoverGlow(cairo_t* cr, double x, double y, double w, double h, double radius) {
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, radius);
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i) {
        roundedRect(cr, x + i, y + i, w - 2 * i, h - 2 * i, std::max(1.0, radius - i));
        setColor(cr, BRASS_LIGHT, 0.34 - i * 0.08);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_pattern_t* sheen = cairo_pattern_create_radial(x + w / 2, y + h, 0, x + w / 2, y + h, std::max(w, h) * 0.7);
    cairo_pattern_add_color_stop_rgba(sheen, 0, BRASS_LIGHT.r, BRASS_LIGHT.g, BRASS_LIGHT.b, 0.30);
    cairo_pattern_add_color_stop_rgba(sheen, 1, BRASS_LIGHT.r, BRASS_LIGHT.g, BRASS_LIGHT.b, 0.0);
    cairo_set_source(cr, sheen);
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
}

}  // namespace Theme
