// The hidden-object scene's interface: the item panel on the right edge with
// its hint medallion, list rows and silhouette slots, the score and clock
// plates, the menu and help tabs, the hint marker strip and the focus pieces.
#include "ArtKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace ArtKit;

namespace {

// Bit flags for tabPath's corners mask. Each is a distinct power of two, so any set of corners
// combines with | into one int and is tested with &.
enum Corner { TOP_LEFT = 1, TOP_RIGHT = 2, BOTTOM_RIGHT = 4, BOTTOM_LEFT = 8 };

// A rectangle with only the given corners rounded: tabs that grow out of a screen edge.
void tabPath(cairo_t* cr, double x, double y, double w, double h, double r, int corners) {
    // radius() returns r for corners whose bit is set and 0 otherwise. A zero-radius arc collapses
    // to the corner point, so unset corners come out square. For example, TOP_LEFT | BOTTOM_LEFT
    // with r = 16 rounds only the left side.
    auto radius = [&](int corner) { return (corners & corner) ? r : 0.0; };
    // Starting a new sub-path keeps the first arc from being joined by a line to a current point
    // left by earlier path calls.
    cairo_new_sub_path(cr);
    // The arcs run clockwise from the top-right corner. cairo_arc links each arc to the previous
    // one with a straight line, and those lines form the four sides.
    cairo_arc(cr, x + w - radius(TOP_RIGHT), y + radius(TOP_RIGHT), radius(TOP_RIGHT), -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius(BOTTOM_RIGHT), y + h - radius(BOTTOM_RIGHT), radius(BOTTOM_RIGHT), 0, M_PI / 2);
    cairo_arc(cr, x + radius(BOTTOM_LEFT), y + h - radius(BOTTOM_LEFT), radius(BOTTOM_LEFT), M_PI / 2, M_PI);
    cairo_arc(cr, x + radius(TOP_LEFT), y + radius(TOP_LEFT), radius(TOP_LEFT), M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// A tab button: teal face, brass rim, gloss; hovered, lighter with the brass glow.
void drawTab(cairo_t* cr, double x, double y, double w, double h, int corners, bool over) {
    const Theme::Rgb face = over ? Theme::TEAL_LIGHT : Theme::TEAL;
    // The outer face has radius 8. fillGradient keeps the path because it fills with
    // cairo_fill_preserve, so the rim stroke below outlines the same tab.
    tabPath(cr, x, y, w, h, 8, corners);
    fillGradient(cr, y, y + h, lighter(face, 1.25), lighter(face, 0.72));
    Theme::setColor(cr, over ? Theme::BRASS_LIGHT : Theme::BRASS);
    cairo_set_line_width(cr, over ? 2.2 : 1.6);
    cairo_stroke(cr);
    // The gloss covers the upper half of the tab, inset 2 pixels with radius 6. The save/restore
    // stops its translucent white source and path from staying set after this step.
    cairo_save(cr);
    tabPath(cr, x + 2, y + 2, w - 4, h / 2 - 1, 6, corners);
    Theme::setColor(cr, {1, 1, 1}, over ? 0.22 : 0.14);
    cairo_fill(cr);
    cairo_restore(cr);
    // The glow is drawn last so it lies over the rim and gloss.
    if (over) Theme::drawHoverGlow(cr, x + 1, y + 1, w - 2, h - 2, 7);
}

// A dark plate hanging from (or rising out of) a screen edge, behind white numbers.
void drawPlate(cairo_t* cr, double w, double h, int corners) {
    // Only TOP_LEFT is tested. For a plate rising from the bottom edge (top corners rounded) the
    // shape starts at 1.5 and its bottom, at h + 4, falls off the picture. Otherwise it starts at
    // -4 and its flat top falls off. With h = 40 the score plate spans -4 to 38.5.
    tabPath(cr, 1.5, corners & TOP_LEFT ? 1.5 : -4, w - 3, h + 2.5, 13, corners);
    fillGradient(cr, 0, h, lighter(Theme::NIGHT, 1.2), Theme::INK, 0.95);
    // strokeRim strokes the path that fillGradient preserved, so the rim follows the visible edges
    // of the plate.
    strokeRim(cr, 0, h, false, 2.2);
}

// A dark recessed box for the numbers. The fill keeps the path so the faint brass line outlines
// the same rectangle.
void drawInset(cairo_t* cr, double x, double y, double w, double h) {
    Theme::roundedRect(cr, x, y, w, h, 5);
    Theme::setColor(cr, {0.02, 0.04, 0.07}, 0.85);
    cairo_fill_preserve(cr);
    Theme::setColor(cr, Theme::BRASS, 0.55);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void paintScorePlate(cairo_t* cr, int w, int h) {
    drawPlate(cr, w, h, BOTTOM_LEFT | BOTTOM_RIGHT);
    // The inset spans x 28 to 112 and y 9 to 33, which encloses the score digits' box (30, 12, 79,
    // 18): 30 + 79 = 109 and 12 + 18 = 30.
    drawInset(cr, 28, 9, 84, 24);
    // This is a five-pointed star with outer radius 9 and inner radius 4. The brass gradient runs
    // from 11 to 29, which is 20 ± 9, so it covers exactly the star's height.
    starPath(cr, 16, 20, 9, 4, 5);
    Theme::setBrassSource(cr, 11, 29, true);
    cairo_fill(cr);
    starPath(cr, 124, 20, 4, 2, 4);
    Theme::setColor(cr, Theme::BRASS, 0.8);
    cairo_fill(cr);
}

void paintTimerPlate(cairo_t* cr, int w, int h) {
    drawPlate(cr, w, h, TOP_LEFT | TOP_RIGHT);
    // The inset spans x 34 to 98 and y 12 to 36, so the clock digits starting at (38, 16) fall
    // inside it.
    drawInset(cr, 34, 12, 64, 24);
    // Clock face.
    const double cx = 19, cy = 24;
    cairo_arc(cr, cx, cy, 9.5, 0, 2 * M_PI);
    Theme::setBrassSource(cr, cy - 10, cy + 10, true);
    cairo_fill(cr);
    // The parchment face, radius 7, leaves a 2.5-pixel brass ring from the 9.5-radius disc.
    cairo_arc(cr, cx, cy, 7, 0, 2 * M_PI);
    Theme::setColor(cr, Theme::PARCHMENT);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Theme::setColor(cr, Theme::INK);
    cairo_set_line_width(cr, 1.6);
    // Both hands share one path and one stroke with round caps. One points straight up 5 pixels;
    // the other points right and slightly down, to (3.5, 1.5).
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - 5);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 3.5, cy + 1.5);
    cairo_stroke(cr);
    starPath(cr, 117, 24, 4, 2, 4);
    Theme::setColor(cr, Theme::BRASS, 0.8);
    cairo_fill(cr);
}

// The panel behind the goal panels: flush with the right edge, rounded on the left;
// a socket for the hint medallion, a dial for the count of items left, a well for the rows.
void paintItemPanel(cairo_t* cr, int w, int h) {
    // The shape starts at x = 2 and is w + 10 wide, so it ends 12 pixels past the right edge. Its
    // right corners and rim are cut off, and the panel looks flush with the screen edge. With w =
    // 140 it spans 2 to 152.
    tabPath(cr, 2, 1.5, w + 10, h - 3, 16, TOP_LEFT | BOTTOM_LEFT);
    fillGradient(cr, 0, h, lighter(Theme::NIGHT, 1.22), Theme::INK);
    strokeRim(cr, 0, h, false, 3);
    // An inner brass hairline, inset 6 pixels. It also runs off the right edge (8 + 140 = 148).
    tabPath(cr, 8, 7, w, h - 14, 11, TOP_LEFT | BOTTOM_LEFT);
    Theme::setColor(cr, Theme::BRASS, 0.4);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Count dial (the number is drawn at screen (902, 260), 32 wide).
    cairo_arc(cr, 34, 45, 20, 0, 2 * M_PI);
    // The panel sits at screen (884, 228), so the dial centre lands at (918, 273). That is the
    // middle of the count's 32-pixel box, which spans 902 to 934. The brass gradient spans 25 to
    // 65, which is 45 ± 20.
    Theme::setBrassSource(cr, 25, 65);
    cairo_fill(cr);
    cairo_arc(cr, 34, 45, 16.5, 0, 2 * M_PI);
    Theme::setColor(cr, {0.03, 0.05, 0.08});
    cairo_fill(cr);
    // Socket under the hint medallion at (73, 10), 65 x 66.
    cairo_arc(cr, 105.5, 43, 35, 0, 2 * M_PI);
    // The medallion at (73, 10), 65 by 66, has its centre at (105.5, 43). The radial pattern fades
    // from 0.7 black at radius 20 to clear at radius 35, leaving a soft shadow ring around the
    // button.
    cairo_pattern_t* socket = cairo_pattern_create_radial(105.5, 43, 20, 105.5, 43, 35);
    cairo_pattern_add_color_stop_rgba(socket, 0, 0, 0, 0, 0.7);
    cairo_pattern_add_color_stop_rgba(socket, 1, 0, 0, 0, 0.0);
    cairo_set_source(cr, socket);
    cairo_fill(cr);
    cairo_pattern_destroy(socket);
    // Well behind the rows and slots (screen (888, 305), 145 x 170).
    tabPath(cr, 3, 73, w, 176, 6, TOP_LEFT | BOTTOM_LEFT);
    // In screen terms the well starts near (887, 301) and is 176 tall. It encloses the 145 by 170
    // area of rows and slots that starts at (888, 305).
    Theme::setColor(cr, {0.02, 0.04, 0.07}, 0.75);
    cairo_fill_preserve(cr);
    Theme::setColor(cr, Theme::BRASS, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void paintHintButton(cairo_t* cr, int w, int h, bool over) {
    // For 65 by 66 the centre is (32.5, 33) and the brass disc radius is 31.
    const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 1.5;
    // On hover, a translucent light ring 1.5 pixels wider is filled under the brass disc.
    if (over) {
        cairo_arc(cr, cx, cy, r + 1.5, 0, 2 * M_PI);
        Theme::setColor(cr, Theme::BRASS_LIGHT, 0.45);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    Theme::setBrassSource(cr, cy - r, cy + r, over);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r - 4.5, 0, 2 * M_PI);
    const Theme::Rgb face = over ? Theme::TEAL_LIGHT : Theme::TEAL;
    // The teal disc is inset 4.5 pixels inside the brass one. Its gradient focus is offset up and
    // left by (6, 8) to act as a highlight. The inner stop brightens each channel and caps it at
    // 1.0, while the outer stop darkens.
    cairo_pattern_t* disc = cairo_pattern_create_radial(cx - 6, cy - 8, 2, cx, cy, r - 4.5);
    cairo_pattern_add_color_stop_rgb(disc, 0, std::min(1.0, face.r * 1.6), std::min(1.0, face.g * 1.4),
                                     std::min(1.0, face.b * 1.3));
    cairo_pattern_add_color_stop_rgb(disc, 1, face.r * 0.45, face.g * 0.5, face.b * 0.55);
    cairo_set_source(cr, disc);
    // The path is kept so the dark line outlines the teal disc.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(disc);
    Theme::setColor(cr, Theme::INK, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    drawMagnifier(cr, cx - 4, cy - 4, 10.5, over ? Theme::Rgb{1.0, 0.92, 0.62} : Theme::BRASS_LIGHT, Theme::TEAL_LIGHT);
    // A four-pointed sparkle at the upper right, larger and brighter when hovered.
    starPath(cr, cx + 12, cy - 13, over ? 7 : 5.5, over ? 2 : 1.6, 4);
    Theme::setColor(cr, {1.0, 0.97, 0.85}, over ? 1.0 : 0.85);
    cairo_fill(cr);
    if (over) Theme::drawHoverGlow(cr, cx - r + 4, cy - r + 4, 2 * r - 8, 2 * r - 8, r - 4);
}

// Drawn over the medallion while it recharges. The game subtracts this picture's alpha from
// a copy of itself shifted up and left as the charge grows, ending one pixel to the left; so
// along each row the veil fades out towards its right end, or a dark rim would stay behind.
void paintHintClosed(cairo_t* cr, int w, int h) {
    // The pixels are written straight into the image memory. The flush before reading the data and
    // the mark_dirty at the end keep cairo's view of the surface in step with these writes.
    cairo_surface_t* surface = cairo_get_target(cr);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // For 65 by 66 the veil radius is 30, so on the middle row the veil spans x 2.5 to 62.5.
    const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 2.5;
    const double ramp = 14, strength = 0.8;
    const Theme::Rgb veil{0.04, 0.06, 0.09};
    for (int y = 0; y < h; ++y) {
        const double dy = y + 0.5 - cy;
        // Rows lying wholly outside the disc are skipped.
        if (std::abs(dy) >= r) continue;
        // half is half the width of the disc's chord on this row, measured at the pixel centre.
        const double half = std::sqrt(r * r - dy * dy);
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            // A one-pixel coverage ramp at the disc's left edge. It is 0 for pixels wholly left of
            // the edge and 1 from the first pixel wholly inside, which antialiases the edge.
            const double left = std::clamp(x + 1 - (cx - half), 0.0, 1.0);
            // This factor fades linearly over 14 pixels toward the right edge, measured from the
            // pixel centre. A centre 7 pixels inside the edge gives 0.5, and so alpha 0.4.
            const double right = std::clamp((cx + half - x - 0.5) / ramp, 0.0, 1.0);
            const double a = strength * left * right;
            const auto channel = [a](double c) { return static_cast<std::uint32_t>(std::lround(c * a * 255)); };
            // Every pixel of a covered row is written, including those outside the disc, which get
            // zero. Each colour channel is stored multiplied by a, with a itself in the top byte.
            row[x] = (channel(1) << 24) | (channel(veil.r) << 16) | (channel(veil.g) << 8) | channel(veil.b);
        }
    }
    cairo_surface_mark_dirty(surface);
}

void paintRow(cairo_t* cr, int w, int h, bool over) {
    Theme::roundedRect(cr, 1, 1.5, w - 2, h - 3, 5);
    const Theme::Rgb top = over ? Theme::TEAL_LIGHT : Theme::Rgb{0.15, 0.30, 0.38};
    // The gradient's bottom colour is a darker teal when hovered and a darker night colour
    // otherwise. The fill keeps the path for the border stroke.
    fillGradient(cr, 0, h, top, lighter(over ? Theme::TEAL : Theme::NIGHT, 0.8), 0.95);
    Theme::setColor(cr, over ? Theme::BRASS_LIGHT : Theme::BRASS, over ? 1.0 : 0.55);
    cairo_set_line_width(cr, over ? 1.6 : 1);
    cairo_stroke(cr);
    if (over) Theme::drawHoverGlow(cr, 1.5, 2, w - 3, h - 4, 5);
}

void paintSlot(cairo_t* cr, int w, int h, bool over) {
    Theme::roundedRect(cr, 1.5, 1.5, w - 3, h - 3, 7);
    // With PAD extend, cairo's default for gradients, pixels beyond 0.6h take the outer stop. For
    // 62 by 82 that radius is 49.2, while the corners lie about 51.4 out, so the corners stay INK.
    cairo_pattern_t* fill = cairo_pattern_create_radial(w / 2.0, h / 2.0, 4, w / 2.0, h / 2.0, h * 0.6);
    const Theme::Rgb centre = over ? Theme::TEAL_LIGHT : Theme::TEAL;
    cairo_pattern_add_color_stop_rgb(fill, 0, centre.r * 0.8, centre.g * 0.8, centre.b * 0.8);
    cairo_pattern_add_color_stop_rgb(fill, 1, Theme::INK.r, Theme::INK.g, Theme::INK.b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    // strokeRim strokes the rounded rectangle left by cairo_fill_preserve.
    strokeRim(cr, 0, h, over, over ? 2.2 : 1.5);
    if (over) Theme::drawHoverGlow(cr, 2, 2, w - 4, h - 4, 6);
}

void paintNumberStrip(cairo_t* cr, int w, int h) {
    // There are ten equal cells for the digits 0 to 9, left to right. At width 240 each cell is 24
    // wide and digit d starts at x = 24d.
    const double cell = w / 10.0;
    for (int d = 0; d < 10; ++d) {
        TextStyle style;
        // 0.8h is 25.6 for h = 32. drawText shrinks the size if a digit is wider than its cell.
        style.size = h * 0.8;
        style.color = Theme::PARCHMENT;
        style.outline = 1.4;
        style.shadow = 0;
        drawText(cr, std::to_string(d), d * cell, 0, cell, h, style);
    }
}

void paintFocusMarker(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    // The glow fills the whole picture: radius 32 for 64 wide. It fades from near-white to clear
    // brass at the edge.
    cairo_arc(cr, cx, cy, w / 2.0, 0, 2 * M_PI);
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, w / 2.0);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.9, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 0.35, Theme::BRASS_LIGHT.r, Theme::BRASS_LIGHT.g, Theme::BRASS_LIGHT.b,
                                      0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, Theme::BRASS.r, Theme::BRASS.g, Theme::BRASS.b, 0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // Each tuple gives a ring's radius, stroke width and a factor on the outline's alpha, so the
    // outlines get 0.5 and 0.45.
    for (const auto& [r, width, alpha] : {std::tuple{25.0, 3.0, 1.0}, std::tuple{16.0, 2.0, 0.9}}) {
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        strokeOutlined(cr, width, {1.0, 0.93, 0.7}, 2, 0.5 * alpha);
    }
    cairo_arc(cr, cx, cy, 5, 0, 2 * M_PI);
    Theme::setColor(cr, {1, 1, 1});
    cairo_fill(cr);
}

void paintCrosshair(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    // A circle of radius 20 plus four ticks at right angles, each running from 8 to 29 so it
    // crosses the circle. Everything is one path, stroked once.
    auto shape = [&]() {
        cairo_arc(cr, cx, cy, 20, 0, 2 * M_PI);
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 2;
            cairo_move_to(cr, cx + std::cos(a) * 8, cy + std::sin(a) * 8);
            cairo_line_to(cr, cx + std::cos(a) * 29, cy + std::sin(a) * 29);
        }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    shape();
    // The outline stroke is 4.5 wide. With round caps the tick ends reach 29 + 2.25 = 31.25 from
    // the centre, inside the 32-pixel half-size.
    strokeOutlined(cr, 2, {1.0, 0.96, 0.85}, 2.5, 0.85);
    cairo_arc(cr, cx, cy, 2.5, 0, 2 * M_PI);
    Theme::setColor(cr, Theme::BAD);
    cairo_fill(cr);
}

void paintPanelGauge(cairo_t* cr, int w, int h) {
    // The column is inset 6 pixels on each side.
    Theme::roundedRect(cr, 6, 0.5, w - 12, h - 1, 6);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(fill, 0, Theme::BRASS_LIGHT.r, Theme::BRASS_LIGHT.g, Theme::BRASS_LIGHT.b, 0.75);
    cairo_pattern_add_color_stop_rgba(fill, 0.5, Theme::TEAL_LIGHT.r, Theme::TEAL_LIGHT.g, Theme::TEAL_LIGHT.b, 0.6);
    cairo_pattern_add_color_stop_rgba(fill, 1, Theme::TEAL.r, Theme::TEAL.g, Theme::TEAL.b, 0.65);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    Theme::setColor(cr, Theme::BRASS_LIGHT, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Theme::setColor(cr, Theme::INK, 0.35);
    for (int i = 1; i < 10; ++i) {
        // The nine lines split the column into ten bands. Each y is rounded, then moved half a
        // pixel, so the 1-pixel line covers one pixel row. For h = 168, i = 1 gives round(16.8) +
        // 0.5 = 17.5.
        const double y = std::round(h * i / 10.0) + 0.5;
        cairo_move_to(cr, 12, y);
        cairo_line_to(cr, w - 12, y);
    }
    cairo_stroke(cr);
    // A highlight down the left of the column.
    cairo_rectangle(cr, 10, 2, 8, h - 4);
    Theme::setColor(cr, {1, 1, 1}, 0.18);
    cairo_fill(cr);
}

// The hint marker: 51 frames of 128 x 128, cut column by column (8 rows per column).
void paintCrossStrip(cairo_t* cr, int, int) {
    // The picture size arguments are ignored; the layout is fixed here. Frame n lies at column n /
    // 8 and row n % 8, so 51 frames need 7 columns. Frame 50 sits at column 6, row 2.
    constexpr int frames = 51, rows = 8, size = 128;
    for (int n = 0; n < frames; ++n) {
        const double t = n / double(frames - 1);
        // t runs from 0 at the first frame to 1 at the last. The cubic ease-out moves quickly at
        // first and then slows.
        const double ease = 1 - std::pow(1 - t, 3);
        cairo_save(cr);
        cairo_rectangle(cr, (n / rows) * size, (n % rows) * size, size, size);
        // The clip keeps each frame's strokes and glow out of neighbouring cells.
        cairo_clip(cr);
        cairo_translate(cr, (n / rows) * size + size / 2.0, (n % rows) * size + size / 2.0);
        // fadeIn is full from t = 1/6, which is frame 9 (t = 0.18).
        const double fadeIn = std::min(1.0, t * 6);
        // A ring closing in on the spot.
        const double ring = 60 - 44 * ease;
        // A dark band round the light ring: it stands out from a busy scene by lightness, whatever its colours.
        cairo_arc(cr, 0, 0, ring, 0, 2 * M_PI);
        // The ring shrinks from radius 60 to 16. It is stroked three times in this order: a dark
        // 7-wide band, a faint 9-wide glow, then a bright 2.5-wide core. The arc is added again
        // because cairo_stroke clears the path.
        Theme::setColor(cr, Theme::INK, 0.75 * fadeIn);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        cairo_arc(cr, 0, 0, ring, 0, 2 * M_PI);
        Theme::setColor(cr, Theme::BRASS_LIGHT, 0.25 * fadeIn);
        cairo_set_line_width(cr, 9);
        cairo_stroke_preserve(cr);
        Theme::setColor(cr, {1.0, 0.94, 0.72}, 0.95 * fadeIn);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // Four chevrons swirling inward.
        cairo_rotate(cr, M_PI / 2 * ease + M_PI / 4);
        const double reach = 58 - 40 * ease;
        for (int i = 0; i < 4; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, i * M_PI / 2);
            cairo_move_to(cr, reach + 10, -8);
            cairo_line_to(cr, reach, 0);
            cairo_line_to(cr, reach + 10, 8);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            // The outline and the bright stroke are drawn into one group and painted with a single
            // alpha. They therefore fade together, rather than the dark outline showing through
            // the translucent stroke.
            cairo_push_group(cr);
            strokeOutlined(cr, 3.5, Theme::BRASS_LIGHT, 2.5, 0.5);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, fadeIn);
            // Restoring undoes this chevron's extra 90-degree turn before the next one.
            cairo_restore(cr);
        }
        // A flash where the item is, growing over the last third.
        const double flash = std::max(0.0, (t - 0.6) / 0.4);
        // flash stays 0 until t = 0.6, which is frame 30, then rises to 1 at the last frame. At
        // frame 40, t = 0.8 gives 0.5.
        if (flash > 0) {
            // Resetting the matrix drops the chevron rotation. The cell translation is then
            // redone. The clip is unaffected, because a clip does not depend on the matrix.
            cairo_identity_matrix(cr);
            cairo_translate(cr, (n / rows) * size + size / 2.0, (n % rows) * size + size / 2.0);
            cairo_arc(cr, 0, 0, 30 * flash + 4, 0, 2 * M_PI);
            cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 30 * flash + 4);
            cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.95 * flash);
            cairo_pattern_add_color_stop_rgba(glow, 1, Theme::BRASS_LIGHT.r, Theme::BRASS_LIGHT.g, Theme::BRASS_LIGHT.b,
                                              0);
            cairo_set_source(cr, glow);
            cairo_fill(cr);
            cairo_pattern_destroy(glow);
            // The star grows from outer radius 10 to 36 and turns 0.6 radians from pointing
            // straight up.
            starPath(cr, 0, 0, 10 + 26 * flash, 3 + 2 * flash, 4, -M_PI / 2 + flash * 0.6);
            Theme::setColor(cr, {1, 1, 1}, flash);
            cairo_fill(cr);
        }
        // This restore undoes the clip and the transforms, so the next frame starts clean.
        cairo_restore(cr);
    }
}

void paintInGameArt(Pack& pack) {
    std::map<std::string, Picture> p;
    // Each key is a resource path and each value holds the width, the height, the flag that
    // writeOnePicture passes on as the alpha companion request, and the painter. paintGroups
    // throws if any INGAME texture row has no entry here, or if any entry here is named by no row.
    const std::string dir = "content/gui/InGame/";
    // Placed at (1024 - width, 228): the hint medallion sits at (957, 238), the goal panels at (888, 305).
    p[dir + "ItemListBg.jpg"] = {140, 284, true, paintItemPanel};
    p[dir + "HintButtonNormal.jpg"] = {65, 66, true,
                                       [](cairo_t* cr, int w, int h) { paintHintButton(cr, w, h, false); }};
    p[dir + "HintButtonOver.jpg"] = {65, 66, true, [](cairo_t* cr, int w, int h) { paintHintButton(cr, w, h, true); }};
    p[dir + "HintButtonClosed.jpg"] = {65, 66, true, paintHintClosed};
    // The menu tab at (938, 469) runs off the right edge: its label sits in the 86 pixels on screen.
    // Its top rows stay clear: the list's sixth row ends at 473, four rows into the button.
    for (bool over : {false, true}) {
        // The loop makes the normal and hover variant of each of these four pictures. For the row,
        // the hover variant is stored under "ItemBgClosed".
        p[dir + (over ? "MenuButtonOver.jpg" : "MenuButtonNormal.jpg")] = {
            153, 28, true, [over](cairo_t* cr, int w, int h) {
                // For h = 28 the tab spans y 6.5 to 26.5, and the three bars sit at 12, 16.5 and
                // 21. The tab is w + 8 wide, so its right end falls off the picture. The label box
                // spans 26 to 82, inside the 86 pixels visible on screen.
                const double top = 6.5, tall = h - 8;
                drawTab(cr, 1.5, top, w + 8, tall, TOP_LEFT | BOTTOM_LEFT, over);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                Theme::setColor(cr, Theme::PARCHMENT);
                cairo_set_line_width(cr, 2);
                for (int i = 0; i < 3; ++i) {
                    cairo_move_to(cr, 12, top + tall / 2 - 4.5 + i * 4.5);
                    cairo_line_to(cr, 22, top + tall / 2 - 4.5 + i * 4.5);
                }
                cairo_stroke(cr);
                TextStyle style;
                style.size = 13;
                drawText(cr, "Menu", 26, top, 56, tall, style);
            }};
        p[dir + (over ? "BtnHelpOver.jpg" : "BtnHelpNormal.jpg")] = {50, 31, true, [over](cairo_t* cr, int w, int h) {
                                                                         // The tab starts at y = -10, so its top edge is off
                                                                         // the picture. Its rounded bottom ends at h - 1.5,
                                                                         // which is 29.5.
                                                                         drawTab(cr, 1.5, -10, w - 3, h + 8.5,
                                                                                 BOTTOM_LEFT | BOTTOM_RIGHT, over);
                                                                         TextStyle style;
                                                                         style.size = 20;
                                                                         style.serif = true;
                                                                         drawText(cr, "?", 0, 0, w, h - 2, style);
                                                                     }};
        p[dir + (over ? "ItemBgClosed.jpg" : "ItemBg.jpg")] = {
            130, 28, true, [over](cairo_t* cr, int w, int h) { paintRow(cr, w, h, over); }};
        p[dir + (over ? "ItemSilBgOver.jpg" : "ItemSilBg.jpg")] = {
            62, 82, true, [over](cairo_t* cr, int w, int h) { paintSlot(cr, w, h, over); }};
    }
    // Score at (444, 0), numbers in (30, 12, 79, 18); clock at (444, 728), numbers from (38, 16).
    p[dir + "BgScore.jpg"] = {136, 40, true, paintScorePlate};
    p[dir + "TimerBackdrop.jpg"] = {136, 40, true, paintTimerPlate};
    // The strip holds ten 24-pixel cells, one per digit.
    p[dir + "NumberStrip.jpg"] = {240, 32, true, paintNumberStrip};
    p[dir + "FocusCenter.jpg"] = {64, 64, true, paintFocusMarker};
    // This registers normal and hover push buttons under the two paths. The label passes through
    // drawText, and so through translation.
    addButtonPair(p, dir + "Next.jpg", dir + "NextOver.jpg", 138, 28, "Next \u203A");
    // 7 columns by 8 rows of 128-pixel cells give 896 by 1024, with room for 56 frames, of which
    // 51 are drawn.
    p[dir + "CrossStrip.jpg"] = {7 * 128, 8 * 128, true, paintCrossStrip};
    // The focus countdown column, drawn at (884, 298) over the panel.
    p[dir + "PanelSlider.jpg"] = {136, 168, true, paintPanelGauge};
    // Drawn centred on the pointer (at pointer - 32).
    p["content/minigames/01/Crosshair.jpg"] = {64, 64, true, paintCrosshair};
    paintGroups(pack, {ResourceGroupId::INGAME}, p);
}

// This object sits at namespace scope, so it is constructed during static initialisation, before
// main runs.
RegisterGenerator registration("art-ingame", 50, paintInGameArt);

}  // namespace
