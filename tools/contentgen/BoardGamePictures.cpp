/*
 * Paints the pictures of two board-style minigames with cairo and files each one under its content
 * path in a PictureMap, as a width, a height, a flag and a painting callback. Folder 07 gets a
 * night-island sum grid, a calculator panel, key faces, a pirate and two rubble heaps. Folder 08
 * gets a darkening frame, pressed and unpressed pad plates, a 22-frame pulsing-triangle strip and
 * eight arrow buttons. Every random scatter comes from a std::mt19937 with a fixed seed, so each
 * run paints the same pixels. The helpers in the anonymous namespace only draw;
 * addBoardGamePictures is the entry point that binds them to paths.
 */
#include "MinigamePictures.h"

#include <cmath>
#include <random>

using namespace MinigameDraw;
using namespace Theme;

namespace {

// The sum grid: an island in a night sea, the 5 x 5 grid of dark stone slabs on it.
void island(cairo_t* cr) {
    fillBackground(cr, 1024, 768, {0.05, 0.16, 0.26}, {0.08, 0.30, 0.40});
    // A fixed seed keeps the waves and stars in the same places on every run. Waves and stars take
    // turns drawing from this one generator, so adding a draw to the wave loop moves every star.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> u(0, 1);
    setColor(cr, TEXT_LIGHT, 0.10);
    cairo_set_line_width(cr, 2);
    // Sixty small wave arcs, each 24 px wide, lie between y 120 and 760. They build one path that
    // is stroked once after the loop, so they all share one colour and width.
    for (int i = 0; i < 60; ++i) {
        const double x = u(random) * 1024, y = 120 + u(random) * 640;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 8, y - 5, x + 16, y - 5, x + 24, y);
    }
    cairo_stroke(cr);
    // Stars appear only in the top 110 px of sky, with radius 0.7 to 1.7 and alpha 0.2 to 0.7.
    // Each is filled on its own because its alpha differs.
    for (int i = 0; i < 60; ++i) {
        setColor(cr, TEXT_LIGHT, 0.2 + u(random) * 0.5);
        const double r = 0.7 + u(random), y = u(random) * 110, x = u(random) * 1024;
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // The moon is a soft glow first, then the disc on top of it at the same centre (900, 70).
    glow(cr, 900, 70, 60, BRASS_LIGHT, 0.5);
    cairo_arc(cr, 900, 70, 26, 0, 2 * M_PI);
    setColor(cr, {0.98, 0.93, 0.78});
    cairo_fill(cr);
    // Sand.
    ellipsePath(cr, 512, 384, 300, 235);
    // The inner circle sits 24 px above the ellipse centre, so the light part of the sand leans
    // toward the top. The outer radius of 300 equals the ellipse's wide half-axis, so the edge
    // colour is reached at the left and right shore.
    cairo_pattern_t* p = cairo_pattern_create_radial(512, 360, 40, 512, 384, 300);  // sunlit middle
    cairo_pattern_add_color_stop_rgb(p, 0, 0.93, 0.82, 0.58);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.74, 0.60, 0.38);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A palm on the shore.
    setColor(cr, {0.45, 0.30, 0.16});
    cairo_set_line_width(cr, 10);
    cairo_move_to(cr, 262, 520);
    cairo_curve_to(cr, 255, 440, 240, 380, 250, 300);
    cairo_stroke(cr);
    setColor(cr, {0.20, 0.52, 0.28});
    // Five fronds fan out 0.65 rad apart around straight up: leaf 2 points at -π/2, and leaves 0
    // and 4 at -π/2 ∓ 1.3. Each frond goes out along the outer curve to a tip 95 px away, dropped
    // 40 px so it droops, then back along the inner curve to the crown at (250, 300).
    for (int leaf = 0; leaf < 5; ++leaf) {
        const double a = -M_PI / 2 + (leaf - 2) * 0.65;
        cairo_move_to(cr, 250, 300);
        cairo_curve_to(cr, 250 + 50 * std::cos(a - 0.3), 300 + 50 * std::sin(a - 0.3), 250 + 80 * std::cos(a),
                       300 + 80 * std::sin(a) + 20, 250 + 95 * std::cos(a), 300 + 95 * std::sin(a) + 40);
        cairo_curve_to(cr, 250 + 60 * std::cos(a), 300 + 60 * std::sin(a) + 20, 250 + 40 * std::cos(a + 0.3),
                       300 + 40 * std::sin(a + 0.3), 250, 300);
        cairo_fill(cr);
    }
    // The plaque uses the same 40, 18, 120 x 64 box as the folder-08 frame.
    plaque(cr, 40, 18, 120, 64);
    // The slabs.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const double x = 350 + 65 * c, y = 219 + 65 * r;
            roundedRect(cr, x + 1, y + 1, 62, 62, 7);
            // Each slab gets its own light-to-dark gradient over its 64 px pitch, and
            // fill_preserve keeps the outline path for the stroke below.
            cairo_pattern_t* s = cairo_pattern_create_linear(x, y, x, y + 64);
            cairo_pattern_add_color_stop_rgb(s, 0, 0.22, 0.24, 0.28);
            cairo_pattern_add_color_stop_rgb(s, 1, 0.12, 0.13, 0.16);
            cairo_set_source(cr, s);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(s);
            // Only the top-right slab (r 0, c 4) gets the thicker brass outline, which marks the
            // cell the X below sits in.
            setColor(cr, r == 0 && c == 4 ? BRASS_LIGHT : Rgb{0.45, 0.40, 0.32});
            cairo_set_line_width(cr, r == 0 && c == 4 ? 3 : 1.5);
            cairo_stroke(cr);
        }
    // The goal: a red X in the corner of the top-right slab; the start: a small anchor mark.
    setColor(cr, BAD);
    cairo_set_line_width(cr, 3);
    // The X lies inside slab (0, 4), whose left edge is 350 + 4 × 65 = 610. Both strokes run from
    // 46 to 58 px into the slab, placing the X in its lower-right corner.
    cairo_move_to(cr, 610 + 46, 219 + 46);
    cairo_line_to(cr, 610 + 58, 219 + 58);
    cairo_move_to(cr, 610 + 58, 219 + 46);
    cairo_line_to(cr, 610 + 46, 219 + 58);
    cairo_stroke(cr);
}

// Paints the 84 x 118 pirate centred on cx = 42, back to front. Each part's fill covers what was
// drawn before it, so the order of the sections below is the stacking order.
void pirate(cairo_t* cr) {
    const double cx = 42;
    // Shadow, legs and boots.
    ellipsePath(cr, cx, 113, 26, 5);
    setColor(cr, INK, 0.35);
    cairo_fill(cr);
    setColor(cr, {0.25, 0.22, 0.35});
    cairo_rectangle(cr, cx - 13, 84, 10, 22);
    cairo_rectangle(cr, cx + 3, 84, 10, 22);
    cairo_fill(cr);
    setColor(cr, {0.15, 0.10, 0.08});
    roundedRect(cr, cx - 17, 102, 15, 10, 4);
    roundedRect(cr, cx + 2, 102, 15, 10, 4);
    cairo_fill(cr);
    // Striped shirt.
    roundedRect(cr, cx - 18, 50, 36, 38, 9);
    setColor(cr, {0.95, 0.93, 0.88});
    cairo_fill_preserve(cr);
    // The stripes are clipped to the shirt outline kept by fill_preserve. Save and restore limit
    // the clip to the stripes, so later parts are not cut to the shirt's shape.
    cairo_save(cr);
    cairo_clip(cr);
    setColor(cr, {0.75, 0.18, 0.20});
    for (int s = 0; s < 5; ++s) cairo_rectangle(cr, cx - 20, 53 + s * 8, 40, 4);
    cairo_fill(cr);
    cairo_restore(cr);
    // Sash and arms.
    setColor(cr, {0.20, 0.35, 0.70});
    cairo_rectangle(cr, cx - 18, 78, 36, 6);
    cairo_fill(cr);
    setColor(cr, {0.93, 0.74, 0.58});
    cairo_set_line_width(cr, 7);
    // Round caps set here stay in effect for every later stroke in this picture, including the hat
    // brim.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - 18, 56);
    // The left arm hangs down to (cx - 28, 78), and the right one is raised to (cx + 30, 44).
    cairo_line_to(cr, cx - 28, 78);
    cairo_move_to(cr, cx + 18, 56);
    cairo_line_to(cr, cx + 30, 44);
    cairo_stroke(cr);
    // Head, beard, eye patch.
    cairo_arc(cr, cx, 36, 15, 0, 2 * M_PI);
    setColor(cr, {0.96, 0.78, 0.62});
    cairo_fill(cr);
    // The beard is the lower arc from 0.1π to 0.9π around a centre 6 px below the head's. It is
    // filled as a chord segment that covers the chin.
    cairo_arc(cr, cx, 42, 12, 0.1 * M_PI, 0.9 * M_PI);
    setColor(cr, {0.40, 0.22, 0.10});
    cairo_fill(cr);
    setColor(cr, INK);
    cairo_arc(cr, cx + 5, 33, 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
    // The patch sits over the eye at cx - 6, and its strap is stroked across the brow from (cx -
    // 14, 27) to (cx + 14, 31).
    cairo_arc(cr, cx - 6, 33, 4.5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, cx - 14, 27);
    cairo_line_to(cr, cx + 14, 31);
    cairo_stroke(cr);
    setColor(cr, {0.6, 0.25, 0.2});
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, cx + 1, 41, 5, 0.2 * M_PI, 0.8 * M_PI);
    cairo_stroke(cr);
    // Tricorn hat with a skull badge.
    setColor(cr, {0.12, 0.10, 0.12});
    // The hat's crown is the area between a high arching curve and a flatter curve back along the
    // brim. The brass line then retraces that flatter curve as the brim edge.
    cairo_move_to(cr, cx - 30, 24);
    cairo_curve_to(cr, cx - 20, 2, cx + 20, 2, cx + 30, 24);
    cairo_curve_to(cr, cx + 10, 17, cx - 10, 17, cx - 30, 24);
    cairo_fill(cr);
    setColor(cr, BRASS);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, cx - 30, 24);
    cairo_curve_to(cr, cx - 10, 17, cx + 10, 17, cx + 30, 24);
    cairo_stroke(cr);
    setColor(cr, TEXT_LIGHT);
    cairo_arc(cr, cx, 13, 3.5, 0, 2 * M_PI);
    cairo_fill(cr);
}

// Paints a heap of five rocks into 64 x 64. The seed fixes the jitter, so Rubble1 and Rubble2
// differ while each stays the same between runs.
void rubble(cairo_t* cr, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> u(0, 1);
    // Each row holds a rock's centre x, centre y and radius. Later rows are drawn over earlier
    // ones.
    const double rocks[5][3] = {{20, 42, 16}, {44, 44, 15}, {32, 26, 14}, {14, 24, 9}, {50, 24, 9}};
    for (const auto& rock : rocks) {
        // Centres are jittered by up to ±2 px. Each rock takes 2 draws here and 7 in its outline,
        // 45 draws for the whole heap.
        const double rx = rock[0] + u(random) * 4 - 2, ry = rock[1] + u(random) * 4 - 2, rr = rock[2];
        cairo_new_path(cr);
        // Seven vertices at equal angles, each 0.8 to 1.05 of the radius out and squashed to 0.85
        // vertically, make an irregular, flattened stone. For example, rr 16 puts the vertices
        // 12.8 to 16.8 px from the centre.
        for (int k = 0; k < 7; ++k) {
            const double a = k * 2 * M_PI / 7;
            const double d = rr * (0.8 + u(random) * 0.25);
            if (k == 0) cairo_move_to(cr, rx + d * std::cos(a), ry + d * std::sin(a) * 0.85);
            else cairo_line_to(cr, rx + d * std::cos(a), ry + d * std::sin(a) * 0.85);
        }
        cairo_close_path(cr);
        // The gradient runs light to dark from the rock's top-left to its bottom-right, as if lit
        // from the upper left.
        cairo_pattern_t* p = cairo_pattern_create_linear(rx - rr, ry - rr, rx + rr, ry + rr);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.66, 0.62, 0.56);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.30, 0.28, 0.26);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        setColor(cr, INK, 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// One frame of the pulsing triangle, pointing right, centred in 64 x 64.
void triangleFrame(cairo_t* cr, double y0, int frame) {
    // One full sine period spans 22 frames, so frame 22 would equal frame 0 and the strip loops
    // without a jump. In step with it, the size swings from 18 to 26 and the glow alpha from 0.10
    // to 0.40.
    const double phase = std::sin(2 * M_PI * frame / 22.0);
    const double size = 22 + 4 * phase;
    const double cx = 32, cy = y0 + 32;
    glow(cr, cx, cy, 30, BRASS_LIGHT, 0.25 + 0.15 * phase);
    // The tip is at cx + size, the back edge at cx - 0.7 size, and the half-height is 0.9 size. At
    // the largest size, 26, that spans x 13.8 to 58 and y ±23.4 about the centre, inside the 64 px
    // cell.
    cairo_move_to(cr, cx + size, cy);
    cairo_line_to(cr, cx - size * 0.7, cy - size * 0.9);
    cairo_line_to(cr, cx - size * 0.7, cy + size * 0.9);
    cairo_close_path(cr);
    // The gradient spans the triangle's height at this frame's size, so the colour band scales
    // with the pulse.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - size, 0, cy + size);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.93, 0.62);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.92, 0.58, 0.18);
    cairo_set_source(cr, p);
    // The round join softens the three corners of the ink outline that is stroked after the fill.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, INK);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// Builds a 64 x 64 arrow pointing at `angle`, in radians with cairo's y axis pointing down, so
// -π/2 is up. `over` adds a glow and brass colours for the hovered look.
Picture arrowButton(double angle, bool over) {
    return {64, 64, true, [angle, over](cairo_t* cr) {
                if (over) glow(cr, 32, 32, 32, BRASS_LIGHT, 0.5);
                // The arrow is drawn pointing right about the origin. Moving the origin to the
                // centre and rotating turns it to any direction.
                cairo_translate(cr, 32, 32);
                cairo_rotate(cr, angle);
                // A shadow is drawn first: the same arrow offset by (1, 1) in translucent ink. The
                // offset is in the rotated frame, so the shadow turns with the arrow.
                arrowRight(cr, 1, 1, 40);
                setColor(cr, INK, 0.6);
                cairo_fill(cr);
                arrowRight(cr, 0, 0, 40);
                setColor(cr, over ? BRASS_LIGHT : TEXT_LIGHT);
                cairo_fill_preserve(cr);
                setColor(cr, over ? BRASS : TEAL);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }};
}

// Builds the 64 x 64 pad plate. When pressed, the gradient's ends swap and 80% brass replaces
// teal, so the light colour sits at the bottom and the plate looks sunk in.
Picture padPlate(bool pressed) {
    return {64, 64, true, [pressed](cairo_t* cr) {
                roundedRect(cr, 2, 2, 60, 60, 12);
                cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 64);
                const Rgb top = pressed ? Rgb{BRASS.r * 0.8, BRASS.g * 0.8, BRASS.b * 0.8} : TEAL;
                // Unpressed, teal is at offset 0 (top) and night at 1. Pressed, night is at 0 and
                // dimmed brass at 1.
                cairo_pattern_add_color_stop_rgb(p, pressed ? 1 : 0, top.r, top.g, top.b);
                cairo_pattern_add_color_stop_rgb(p, pressed ? 0 : 1, NIGHT.r, NIGHT.g, NIGHT.b);
                cairo_set_source(cr, p);
                cairo_fill_preserve(cr);
                cairo_pattern_destroy(p);
                setColor(cr, pressed ? BRASS_LIGHT : BRASS);
                cairo_set_line_width(cr, pressed ? 3 : 2);
                cairo_stroke(cr);
            }};
}

}  // namespace

// Adds every picture of both minigames to `m`, keyed by content path, with the first two numbers
// giving each picture's pixel size.
void addBoardGamePictures(PictureMap& m) {
    m["content/Minigames/07/Bg.jpg"] = {1024, 768, false, island};
    m["content/Minigames/07/CalcBg.jpg"] = {132, 196, true, [](cairo_t* cr) {
                                                roundedRect(cr, 1, 1, 130, 194, 14);
                                                fillLinear(cr, 0, 0, 0, 196, {0.36, 0.24, 0.14}, {0.20, 0.12, 0.07});
                                                strokeWith(cr, BRASS, 3);
                                                // The display the current sum is written on.
                                                roundedRect(cr, 10, 8, 112, 32, 6);
                                                setColor(cr, {0.03, 0.10, 0.06});
                                                cairo_fill_preserve(cr);
                                                setColor(cr, BRASS_LIGHT, 0.6);
                                                cairo_set_line_width(cr, 1.5);
                                                cairo_stroke(cr);
                                            }};
    // The add and sub keys share the same plain key face.
    m["content/Minigames/07/AddBgNormal.jpg"] = {32, 32, true,
                                                 [](cairo_t* cr) { keyFace(cr, 32, State::NORMAL, true); }};
    m["content/Minigames/07/SubBgNormal.jpg"] = {32, 32, true,
                                                 [](cairo_t* cr) { keyFace(cr, 32, State::NORMAL, true); }};
    m["content/Minigames/07/Pirate.jpg"] = {84, 118, true, pirate};
    m["content/Minigames/07/Rubble1.jpg"] = {64, 64, true, [](cairo_t* cr) { rubble(cr, 1); }};
    m["content/Minigames/07/Rubble2.jpg"] = {64, 64, true, [](cairo_t* cr) {
                                                 // Translating by the 64 px width and scaling x by -1
                                                 // mirrors the heap left to right within the same
                                                 // picture, on top of its different seed.
                                                 cairo_translate(cr, 64, 0);
                                                 cairo_scale(cr, -1, 1);
                                                 rubble(cr, 2);
                                             }};

    // Triangle orientation: a frame laid over a scene picture, darkening the
    // middle so the figure stands out, and a tray under the arrow pads.
    m["content/Minigames/08/BG.jpg"] = {1024, 768, true, [](cairo_t* cr) {
                                            // The radial pattern covers the whole 1024 x 768
                                            // frame: ink at 0.55 alpha inside radius 60 around
                                            // (490, 300), fading to clear at radius 420. Cairo
                                            // pads a gradient past its last stop, so everything
                                            // farther out stays clear.
                                            cairo_pattern_t* p =
                                                cairo_pattern_create_radial(490, 300, 60, 490, 300, 420);
                                            cairo_pattern_add_color_stop_rgba(p, 0, INK.r, INK.g, INK.b, 0.55);
                                            cairo_pattern_add_color_stop_rgba(p, 1, INK.r, INK.g, INK.b, 0.0);
                                            cairo_set_source(cr, p);
                                            cairo_paint(cr);
                                            cairo_pattern_destroy(p);
                                            plaque(cr, 40, 18, 120, 64);
                                            // The tray under the arrow pads spans x 395 to 628 and
                                            // y 568 to 730, in translucent ink with a brass rim.
                                            roundedRect(cr, 395, 568, 233, 162, 16);
                                            setColor(cr, INK, 0.75);
                                            cairo_fill_preserve(cr);
                                            strokeWith(cr, BRASS, 3);
                                        }};
    m["content/Minigames/08/BgNormal.jpg"] = padPlate(false);
    m["content/Minigames/08/BgPressed.jpg"] = padPlate(true);
    // Frames are stacked top to bottom, frame f at y 64f, making the strip 64 x 1408 for 22
    // frames. The count of 22 must match the period in triangleFrame for the strip to loop.
    m["content/Minigames/08/TriangleStrip.jpg"] = {64, 64 * 22, true, [](cairo_t* cr) {
                                                       for (int f = 0; f < 22; ++f) triangleFrame(cr, 64.0 * f, f);
                                                   }};
    const struct {
        const char* name;
        double angle;
    } arrows[4] = {{"Up", -M_PI / 2}, {"Left", M_PI}, {"Down", M_PI / 2}, {"Right", 0}};
    for (const auto& arrow : arrows) {
        // Each direction gives two files, for example
        // content/Minigames/08/Arrows/ArrowUpNormal.jpg and ArrowUpOver.jpg.
        const std::string base = std::string("content/Minigames/08/Arrows/Arrow") + arrow.name;
        m[base + "Normal.jpg"] = arrowButton(arrow.angle, false);
        m[base + "Over.jpg"] = arrowButton(arrow.angle, true);
    }
}
