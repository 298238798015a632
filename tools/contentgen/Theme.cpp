#include "Theme.h"

#include <algorithm>
#include <cmath>

namespace Theme {

void setColor(cairo_t* cr, Rgb color, double alpha) { cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

cairo_surface_t* newSurface(int width, int height) {
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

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
    const double inset = 1.0;
    roundedRect(cr, inset, inset, width - 2 * inset, height - 2 * inset, std::min(CORNER, height / 3.0));
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, height);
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

void drawCenteredText(cairo_t* cr, const std::string& text, double x, double y, double w, double h, double size,
                      Rgb color, bool bold) {
    cairo_select_font_face(cr, FACE, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_text_extents_t extents;
    for (;;) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &extents);
        if (extents.width <= w || size <= 6) break;
        size -= 0.5;
    }
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    const double tx = x + (w - extents.width) / 2 - extents.x_bearing;
    const double ty = y + (h - (font.ascent - font.descent)) / 2 + (font.ascent - font.descent);
    // A soft shadow keeps light text readable on any face.
    setColor(cr, INK, 0.45);
    cairo_move_to(cr, tx + 1, ty + 1);
    cairo_show_text(cr, text.c_str());
    setColor(cr, color);
    cairo_move_to(cr, tx, ty);
    cairo_show_text(cr, text.c_str());
}

void fillBackground(cairo_t* cr, int width, int height, Rgb top, Rgb bottom) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, gradient);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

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
