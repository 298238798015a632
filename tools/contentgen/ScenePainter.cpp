/*
 * Paints a complete 1024×768 scene with cairo from a SceneStyle and records, in the SceneLayout it
 * returns, every surface where items can sit or hang, the floating and floor areas, container
 * interiors, overlays and a light tint. ScenePainter::paint drives it: paintBackdrop draws the
 * setting and returns the floor line and wood colour, backPiece lays furniture in columns across
 * the wall, the room extras and front pieces follow, and a final pass trims the collected shelves.
 * Every random draw comes from the one engine in a fixed order, so adding, removing or reordering
 * a draw changes the whole scene for a given seed. Painting order is also layering order, since
 * later shapes cover earlier ones.
 */
#include "ScenePainter.h"

#include <algorithm>
#include <cmath>

namespace {

// Canvas width and height in user units; every helper lays itself out against these constants
// rather than asking the cairo surface for its size.
constexpr double W = 1024, H = 768;
constexpr double HORIZON = 560;  // where a room's wall meets its floor

// An RGB triple in cairo's 0..1 range. scaled multiplies each channel and clamps only the top, so
// brightening saturates: r 0.9 scaled by 1.35 gives 1.0, not 1.215.
struct Colour {
    double r, g, b;
    Colour scaled(double f) const { return {std::min(1.0, r * f), std::min(1.0, g * f), std::min(1.0, b * f)}; }
};

void set(cairo_t* cr, Colour c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Builds a fresh distribution on each call, so every call consumes engine output and shifts all
// later draws.
double uniform(std::mt19937& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

// Returns an index from 0 to count − 1 inclusive; count must be at least 1 for the distribution's
// range to be valid. Callers pass 3 or 4.
int pick(std::mt19937& random, int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

struct Point {
    double x, y;
};

// A filled three-cornered shape: roofs and gables.
void fillTriangle(cairo_t* cr, Point a, Point b, Point c, Colour colour) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_fill(cr);
}

// Fills the rectangle with a gradient from top at y to bottom at y + h. The pattern's x is fixed
// at 0 because only the vertical position matters; cairo_set_source holds its own reference, so
// destroying the pattern after the fill is enough.
void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Colour top, Colour bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A board of wood with a little grain and a lit top edge.
void plank(cairo_t* cr, double x, double y, double w, double h, Colour wood, std::mt19937& random) {
    // Lighter top, darker bottom. Grain curves follow: about one per 7 px of height and never
    // fewer than one, so a 14 px board gets 2 and a 10 px board gets 1, each consuming five random
    // draws.
    verticalGradient(cr, x, y, w, h, wood.scaled(1.12), wood.scaled(0.82));
    set(cr, wood.scaled(0.65), 0.35);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < std::max(1, static_cast<int>(h / 7)); ++i) {
        // The max keeps the range valid on thin boards: with h = 3 the grain line is picked
        // between 2 and 2.5 px below the top.
        const double gy = y + uniform(random, 2, std::max(2.5, h - 2));
        cairo_move_to(cr, x + uniform(random, 0, w * 0.3), gy);
        const double endX = x + w * uniform(random, 0.7, 1.0), y2 = gy + uniform(random, -2, 2),
                     y1 = gy + uniform(random, -2, 2);
        cairo_curve_to(cr, x + w * 0.4, y1, x + w * 0.6, y2, endX, gy);
    }
    // Every grain curve was added to one path, so a single stroke draws them all at the
    // translucent grain colour.
    cairo_stroke(cr);
    set(cr, wood.scaled(1.35), 0.6);
    // A 2 px bright strip along the top edge, then a 1.5 px dark strip along the bottom, gives the
    // board its lit edge and its depth.
    cairo_rectangle(cr, x, y, w, 2);
    cairo_fill(cr);
    set(cr, {0, 0, 0}, 0.35);
    cairo_rectangle(cr, x, y + h - 1.5, w, 1.5);
    cairo_fill(cr);
}

// Black fading from alpha at the top edge to fully transparent at the bottom; drawn under shelves,
// beside tall furniture and at the foot of floor pieces.
void softShadow(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// cairo_paint covers the whole clip region, not a disc; the effect stays local only because the
// radial stops fade to zero alpha at the given radius, and the padded gradient keeps it
// transparent beyond.
void glow(cairo_t* cr, double x, double y, double radius, Colour c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// Five discs fan out from the centre: horizontal offsets run −2..2 times 0.45·size, odd ones rise
// by 0.25·size and radii cycle 0.35, 0.45, 0.55 times size. Each disc is filled separately, so
// overlaps look denser.
void cloud(cairo_t* cr, double x, double y, double size, double alpha) {
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, x + (i - 2) * size * 0.45, y - (i % 2) * size * 0.25, size * (0.35 + 0.1 * (i % 3)), 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// Gradient first, then three clouds whose centres fall in the upper 60 % of the box; the save,
// clip and restore keep cloud edges inside the box and drop the clip afterwards.
void sky(cairo_t* cr, double x, double y, double w, double h, std::mt19937& random) {
    verticalGradient(cr, x, y, w, h, {0.42, 0.66, 0.92}, {0.86, 0.93, 0.98});
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        const double size = uniform(random, 20, 50), cy = y + uniform(random, 20, h * 0.6),
                     cx = x + uniform(random, 0, w);
        cloud(cr, cx, cy, size, 0.85);
    }
    cairo_restore(cr);
}

// A base gradient, then one pattern chosen by style.wallPattern; any value other than 0–4 gives
// dots. Only boards, bricks and tiles draw random numbers, so the wall pattern changes how many
// draws later pieces see.
void wallPattern(cairo_t* cr, const SceneStyle& style, double top, double bottom, std::mt19937& random) {
    const Colour wall{style.wall[0], style.wall[1], style.wall[2]};
    verticalGradient(cr, 0, top, W, bottom - top, wall.scaled(0.9), wall.scaled(1.08));
    cairo_set_line_width(cr, 1.5);
    switch (style.wallPattern) {
    case 0:  // stripes
        // A 20 px light stripe every 48 px, leaving 28 px of base gradient between stripes.
        for (double x = 0; x < W; x += 48) {
            set(cr, wall.scaled(1.15), 0.45);
            cairo_rectangle(cr, x, top, 20, bottom - top);
            cairo_fill(cr);
        }
        break;
    case 1:  // damask: small diamonds and dots
        // Rows of diamonds every 44 px; the x offset alternates by 22 px using the row's absolute
        // y, so with top 0 the row at y 20 starts at 0 and the row at y 64 starts at 22.
        for (double y = top + 20; y < bottom; y += 44)
            for (double x = (static_cast<int>(y) / 44 % 2) * 22; x < W; x += 44) {
                set(cr, wall.scaled(1.22), 0.5);
                cairo_move_to(cr, x, y - 10);
                cairo_line_to(cr, x + 7, y);
                cairo_line_to(cr, x, y + 10);
                cairo_line_to(cr, x - 7, y);
                cairo_close_path(cr);
                cairo_fill(cr);
            }
        break;
    case 2:  // vertical boards
        for (double x = 0; x < W; x += 64) {
            verticalGradient(cr, x, top, 64, bottom - top, wall.scaled(uniform(random, 0.9, 1.1)), wall.scaled(0.85));
            set(cr, wall.scaled(0.55));
            cairo_rectangle(cr, x, top, 2, bottom - top);
            cairo_fill(cr);
        }
        break;
    case 3:  // bricks
        // Rows 26 px tall; bricks are 68×22 on a 72 px pitch, so 4 px of base gradient shows as
        // mortar.
        for (double y = top; y < bottom; y += 26) {
            // Every second row shifts left by half a brick so vertical joints stagger; starting at
            // −shift lets the first brick run off the left edge.
            const double shift = (static_cast<int>((y - top) / 26) % 2) * 36;
            for (double x = -shift; x < W; x += 72) {
                set(cr, wall.scaled(uniform(random, 0.85, 1.12)));
                cairo_rectangle(cr, x + 2, y + 2, 68, 22);
                cairo_fill(cr);
            }
        }
        break;
    case 4:  // tiles
        for (double y = top; y < bottom; y += 40)
            for (double x = 0; x < W; x += 40) {
                set(cr, wall.scaled(uniform(random, 0.96, 1.08)));
                // 37 px tiles on a 40 px grid, each with a small translucent white highlight in
                // its upper left corner.
                cairo_rectangle(cr, x + 1.5, y + 1.5, 37, 37);
                cairo_fill(cr);
                set(cr, {1, 1, 1}, 0.25);
                cairo_rectangle(cr, x + 3, y + 3, 12, 4);
                cairo_fill(cr);
            }
        break;
    default:  // dots
        // Dots use the same absolute-y parity as the damask rows, here on a 36 px pitch with an 18
        // px shift.
        for (double y = top + 16; y < bottom; y += 36)
            for (double x = (static_cast<int>(y) / 36 % 2) * 18; x < W; x += 36) {
                set(cr, wall.scaled(1.25), 0.6);
                cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
                cairo_fill(cr);
            }
        break;
    }
}

void roomFloor(cairo_t* cr, const SceneStyle& style, std::mt19937& random) {
    const Colour floor{style.floor[0], style.floor[1], style.floor[2]};
    if (style.floorPattern == 0) {
        // Plank rows start 14 px tall at the horizon and grow by 14 % per row, so 14, 15.96, 18.19
        // px and so on, which reads as perspective; the last row may run past the bottom edge.
        double y = HORIZON;
        double h = 14;
        while (y < H) {
            // Each row starts at a random negative x so board joints do not line up between rows.
            double x = -uniform(random, 0, 200);
            while (x < W) {
                const double len = uniform(random, 180, 320);
                // Boards are drawn 2 px shorter than their advance, leaving a dark seam, and each
                // gets its own random brightness.
                plank(cr, x, y, len - 2, h, floor.scaled(uniform(random, 0.88, 1.1)), random);
                x += len;
            }
            y += h;
            h *= 1.14;
        }
    } else if (style.floorPattern == 1) {
        // Checker tiles drawn in perspective from a vanishing point above the room.
        const double vx = W / 2, vy = HORIZON - 700;
        // The vanishing point sits 700 above the horizon, at y −140; each of the 56 columns is 90
        // px wide where it would meet the bottom edge.
        const int columns = 28;
        double rowTop = HORIZON;
        double rowH = 16;
        int row = 0;
        while (rowTop < H) {
            // t measures a row edge's distance from the vanishing point relative to the bottom
            // edge: at the horizon t = 700 / 908 ≈ 0.771, at the bottom t = 1. Scaling each
            // column's offset from the centre by t narrows tiles toward the horizon.
            const double t0 = (rowTop - vy) / (H - vy), t1 = (rowTop + rowH - vy) / (H - vy);
            // For negative c the remainder of c + row can be −1, which is not 0 and so picks the
            // darker colour like any odd sum; the checker alternation holds across the centre.
            for (int c = -columns; c < columns; ++c) {
                const double bx0 = vx + c * 90, bx1 = vx + (c + 1) * 90;
                cairo_move_to(cr, vx + (bx0 - vx) * t0, rowTop);
                cairo_line_to(cr, vx + (bx1 - vx) * t0, rowTop);
                cairo_line_to(cr, vx + (bx1 - vx) * t1, rowTop + rowH);
                cairo_line_to(cr, vx + (bx0 - vx) * t1, rowTop + rowH);
                cairo_close_path(cr);
                set(cr, (c + row) % 2 == 0 ? floor : floor.scaled(0.62));
                cairo_fill(cr);
            }
            rowTop += rowH;
            rowH *= 1.18;
            ++row;
        }
    } else {
        // Any floorPattern other than 0 or 1 gives a plain gradient floor with 2200 random 2 px
        // speckles.
        verticalGradient(cr, 0, HORIZON, W, H - HORIZON, floor.scaled(0.8), floor.scaled(1.05));
        set(cr, floor.scaled(1.2), 0.25);
        for (int i = 0; i < 2200; ++i) {
            const double y = uniform(random, HORIZON, H), x = uniform(random, 0, W);
            cairo_rectangle(cr, x, y, 2, 2);
        }
        // All the speckles were added as rectangles to one path and are filled in a single call.
        cairo_fill(cr);
    }
    // Drawn last so it shades the top of whichever floor was painted, making the wall seem to cast
    // a shadow.
    softShadow(cr, 0, HORIZON, W, 30, 0.45);
}

// Draws an outer frame 10 px wider on each side, a sky and hills seen through the glass, crossing
// bars, a sill, two curtains and a rod; the sky call consumes random draws for its clouds.
void windowFrame(cairo_t* cr, double x, double y, double w, double h, Colour wood, Colour curtain,
                 std::mt19937& random) {
    set(cr, wood.scaled(0.7));
    cairo_rectangle(cr, x - 10, y - 10, w + 20, h + 20);
    cairo_fill(cr);
    sky(cr, x, y, w, h, random);
    // Distant hills through the glass.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_move_to(cr, x, y + h);
    // The hill ridge is a sine wave of amplitude 18 around 72 % of the way down the glass; the
    // loop overshoots the right edge by 10 px and the clip trims it.
    for (double px = x; px <= x + w + 10; px += 10) cairo_line_to(cr, px, y + h * 0.72 - 18 * std::sin(px * 0.03));
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.38, 0.62, 0.34);
    cairo_fill(cr);
    cairo_restore(cr);
    set(cr, wood);
    cairo_rectangle(cr, x + w / 2 - 4, y, 8, h);
    cairo_rectangle(cr, x, y + h / 2 - 4, w, 8);
    cairo_fill(cr);
    // The sill board overhangs the frame by 18 px on each side and sits 8 px below the glass.
    plank(cr, x - 18, y + h + 8, w + 36, 14, wood, random);
    // Curtains.
    for (int side = 0; side < 2; ++side) {
        // The left curtain starts 34 px left of the glass and the right one 6 px inside its right
        // edge, so each 40 px curtain overlaps the frame.
        const double cx = side == 0 ? x - 34 : x + w - 6;
        // Five stops alternate bright (1.1) and dark (0.75) across each curtain's 40 px width to
        // suggest folds.
        cairo_pattern_t* p = cairo_pattern_create_linear(cx, 0, cx + 40, 0);
        for (int i = 0; i <= 4; ++i) {
            const Colour c = curtain.scaled(i % 2 ? 0.75 : 1.1);
            cairo_pattern_add_color_stop_rgb(p, i / 4.0, c.r, c.g, c.b);
        }
        cairo_move_to(cr, cx, y - 24);
        cairo_line_to(cr, cx + 40, y - 24);
        cairo_curve_to(cr, cx + 30, y + h * 0.5, cx + 44, y + h * 0.8, cx + 40, y + h + 30);
        cairo_line_to(cr, cx, y + h + 30);
        cairo_close_path(cr);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    set(cr, {0.35, 0.25, 0.15});
    // The rod spans 44 px beyond the glass on each side, above both curtains' tops.
    cairo_rectangle(cr, x - 44, y - 30, w + 88, 6);
    cairo_fill(cr);
}

// A tall open bookcase; its shelves become places for items.
void bookcase(cairo_t* cr, double x, double w, double top, Colour wood, SceneLayout& layout, std::mt19937& random) {
    // The case stands down to 600, 40 px below the horizon, so it overlaps the floor like a piece
    // standing on it.
    const double bottom = HORIZON + 40;
    softShadow(cr, x + w, top, 16, bottom - top, 0.3);
    set(cr, wood.scaled(0.55));
    cairo_rectangle(cr, x, top, w, bottom - top);
    cairo_fill(cr);
    verticalGradient(cr, x + 12, top + 12, w - 24, bottom - top - 24, wood.scaled(0.32), wood.scaled(0.45));
    const int shelves = 4;
    // The four shelves share the inner height minus 40 px. With top 90, step = (600 − 90 − 40) / 4
    // = 117.5 and shelves fall at 219.5, 337, 454.5 and 572.
    const double step = (bottom - top - 40) / shelves;
    for (int i = 1; i <= shelves; ++i) {
        const double y = top + 12 + i * step;
        plank(cr, x + 6, y, w - 12, 12, wood, random);
        softShadow(cr, x + 12, y + 12, w - 24, 14, 0.35);
        // A shelf is recorded only when it lies above 724 and the board one step above it lies
        // below y 48; with top 90 all four pass. Each entry is clamped at 835 on the right and set
        // 2 px below the board's top.
        if (y < 724 && y - step > 48) layout.shelves.push_back({x + 14, std::min(x + w - 14, 835.0), y + 2});
    }
    plank(cr, x - 6, top - 8, w + 12, 16, wood, random);
    // The top of the case is also recorded, 4 px in from its ends; unlike the inner shelves it has
    // no height check here, and paint's final pass filters it like every other entry.
    layout.shelves.push_back({x + 4, std::min(x + w - 4, 835.0), top - 6});
    // The side uprights are drawn last so they cover the ends of the shelf boards.
    for (int side = 0; side < 2; ++side) {
        cairo_rectangle(cr, side ? x + w - 12 : x, top, 12, bottom - top);
        set(cr, wood.scaled(0.85));
        cairo_fill(cr);
    }
}

// A table or sideboard seen from the front; its top is a place for items.
void table(cairo_t* cr, double x, double w, double topY, double legBottom, Colour wood, bool cabinet,
           SceneLayout& layout, std::mt19937& random) {
    // With cabinet set the body becomes a gradient front with doors and knobs; otherwise two legs
    // and an apron. The top plank is drawn last over either.
    softShadow(cr, x - 10, legBottom - 6, w + 20, 18, 0.35);
    if (cabinet) {
        verticalGradient(cr, x + 6, topY + 12, w - 12, legBottom - topY - 12, wood.scaled(0.9), wood.scaled(0.6));
        // One door per 110 px of width, at least two: w 300 gives 2, w 330 gives 3.
        const int doors = std::max(2, static_cast<int>(w / 110));
        for (int d = 0; d < doors; ++d) {
            // Doors divide the width inside a 14 px margin on each side; each has an outlined
            // panel inset by 4 px and a knob centred 40 px below the top.
            const double dx = x + 14 + d * (w - 28) / doors;
            cairo_rectangle(cr, dx + 4, topY + 24, (w - 28) / doors - 8, legBottom - topY - 36);
            set(cr, wood.scaled(0.55), 0.8);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_arc(cr, dx + (w - 28) / doors / 2, topY + 40, 3.5, 0, 2 * M_PI);
            cairo_set_source_rgb(cr, 0.85, 0.7, 0.35);
            cairo_fill(cr);
        }
    } else {
        // Two 16 px legs, 10 px in from each end, reaching from just under the top to legBottom.
        for (double lx : {x + 10, x + w - 26}) {
            verticalGradient(cr, lx, topY + 10, 16, legBottom - topY - 10, wood.scaled(0.85), wood.scaled(0.55));
        }
        set(cr, wood.scaled(0.7));
        cairo_rectangle(cr, x + 8, topY + 12, w - 16, 16);
        cairo_fill(cr);
    }
    plank(cr, x - 8, topY, w + 16, 14, wood.scaled(1.05), random);
    // The top is recorded only when it lies above 724, 3 px below the board's top edge.
    if (topY < 724) layout.shelves.push_back({x, std::min(x + w, 835.0), topY + 3});
}

// Draws the board, its shadow and two triangular brackets 18 px and 26 px in from the ends, and
// records the board 6 px in from each end and 2 px below its top.
void wallShelf(cairo_t* cr, double x, double w, double y, Colour wood, SceneLayout& layout, std::mt19937& random) {
    plank(cr, x, y, w, 10, wood, random);
    softShadow(cr, x + 4, y + 10, w - 8, 18, 0.35);
    set(cr, {0.25, 0.22, 0.2});
    for (double bx : {x + 18, x + w - 26}) {
        cairo_move_to(cr, bx, y + 10);
        cairo_line_to(cr, bx + 8, y + 10);
        cairo_line_to(cr, bx + 8, y + 30);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    layout.shelves.push_back({x + 6, std::min(x + w - 6, 835.0), y + 2});
}

// The dial is centred 10 px above y with twelve tick marks every 30° and two fixed hands; the case
// runs from y − 56 to y + 194 with a dark window from y + 50 to y + 184.
void wallClock(cairo_t* cr, double x, double y, Colour wood) {
    // The case of a pendulum clock: its pendulum is a living object hung at (x, y + 46).
    set(cr, wood.scaled(0.6));
    cairo_rectangle(cr, x - 40, y - 56, 80, 250);
    cairo_fill(cr);
    set(cr, wood.scaled(0.3));
    cairo_rectangle(cr, x - 30, y + 50, 60, 134);
    cairo_fill(cr);
    cairo_arc(cr, x, y - 10, 32, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.96, 0.93, 0.84);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.75, 0.6, 0.3);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.15, 0.12, 0.1);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, x + 24 * std::cos(a), y - 10 + 24 * std::sin(a));
        cairo_line_to(cr, x + 28 * std::cos(a), y - 10 + 28 * std::sin(a));
    }
    cairo_move_to(cr, x, y - 10);
    cairo_line_to(cr, x + 14, y - 18);
    cairo_move_to(cr, x, y - 10);
    cairo_line_to(cr, x - 4, y - 32);
    cairo_stroke(cr);
}

// A brown frame 8 px wider than the picture, a sky that consumes random draws, and one mountain
// outline spanning the full picture width.
void framedPicture(cairo_t* cr, double x, double y, double w, double h, std::mt19937& random) {
    set(cr, {0.55, 0.40, 0.18});
    cairo_rectangle(cr, x - 8, y - 8, w + 16, h + 16);
    cairo_fill(cr);
    sky(cr, x, y, w, h, random);
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x + w * 0.35, y + h * 0.45);
    cairo_line_to(cr, x + w * 0.6, y + h * 0.75);
    cairo_line_to(cr, x + w * 0.8, y + h * 0.55);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.35, 0.45, 0.38);
    cairo_fill(cr);
}

// A brick fireplace with a glowing fire; its mantelpiece holds items.
void fireplace(cairo_t* cr, double x, double w, Colour wood, SceneLayout& layout, std::mt19937& random) {
    // Bricks cover 300 to 580 in 18 px courses; odd courses shift by 18 px, half of the 36 px
    // pitch, so joints stagger.
    const double top = 300, bottom = HORIZON + 20;
    for (double y = top; y < bottom; y += 18) {
        const double shift = (static_cast<int>((y - top) / 18) % 2) * 18;
        for (double bx = x - shift; bx < x + w; bx += 36) {
            const double left = std::max(bx, x), right = std::min(bx + 34, x + w);
            // Bricks are clipped to the fireplace by max and min; a brick shifted wholly outside
            // leaves right ≤ left and is skipped.
            if (right <= left) continue;
            set(cr, Colour{0.62, 0.30, 0.22}.scaled(uniform(random, 0.85, 1.1)));
            cairo_rectangle(cr, left, y + 1, right - left, 16);
            cairo_fill(cr);
        }
    }
    // The opening takes the middle 60 % of the width; its arch is a semicircle whose centre lies
    // ow / 2 below oy, so oy is the arch's top.
    const double ox = x + w * 0.2, ow = w * 0.6, oy = top + 90;
    cairo_move_to(cr, ox, bottom);
    cairo_line_to(cr, ox, oy + ow / 2);
    // In cairo's downward y, sweeping from π to 2π passes through the point straight above the
    // centre, so the arch is the upper half-circle.
    cairo_arc(cr, ox + ow / 2, oy + ow / 2, ow / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, ox + ow, bottom);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.08, 0.05, 0.04);
    cairo_fill(cr);
    // Three logs stack upward, each 16 px shorter and shifted 8 px right so they stay centred.
    for (int i = 0; i < 3; ++i)
        plank(cr, ox + 14 + i * 8, bottom - 26 - i * 9, ow - 28 - i * 16, 10, {0.45, 0.30, 0.18}, random);
    // Five flames spread across the opening at 25 % to 73 % of its width; each is 30–60 px tall
    // and turns a little yellower from left to right.
    for (int i = 0; i < 5; ++i) {
        const double fx = ox + ow * (0.25 + 0.12 * i), fh = uniform(random, 30, 60);
        cairo_move_to(cr, fx - 12, bottom - 30);
        cairo_curve_to(cr, fx - 10, bottom - 30 - fh * 0.6, fx + uniform(random, -6, 6), bottom - 30 - fh * 0.8, fx,
                       bottom - 30 - fh);
        cairo_curve_to(cr, fx + 4, bottom - 30 - fh * 0.6, fx + 12, bottom - 40, fx + 12, bottom - 30);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1.0, 0.55 + 0.08 * i, 0.12, 0.9);
        cairo_fill(cr);
    }
    // A 260 px warm glow is painted over the whole canvas from the fire's centre, lighting the
    // bricks and anything already drawn nearby.
    glow(cr, ox + ow / 2, bottom - 50, 260, {1.0, 0.6, 0.2}, 0.35);
    plank(cr, x - 16, top - 14, w + 32, 16, wood, random);
    softShadow(cr, x - 10, top + 2, w + 20, 14, 0.4);
    // The mantel is recorded 10 px beyond the bricks on each side, 2 px below the top of its
    // board; a picture hangs 150 px above it.
    layout.shelves.push_back({x - 10, std::min(x + w + 10, 835.0), top - 12});
    framedPicture(cr, x + w / 2 - 50, top - 150, 100, 80, random);
}

// A dresser: closed drawers below, two open shelves above.
void dresser(cairo_t* cr, double x, double w, Colour wood, SceneLayout& layout, std::mt19937& random) {
    // Open shelves fill 180 to 400 and drawers fill 400 down to 590, 30 px below the horizon.
    const double top = 180, middle = 400, bottom = HORIZON + 30;
    softShadow(cr, x + w, top, 14, bottom - top, 0.3);
    verticalGradient(cr, x + 8, top, w - 16, middle - top, wood.scaled(0.42), wood.scaled(0.5));
    // Two boards, at the halfway point 290 and at 400, are both drawn and recorded as shelves.
    for (double y : {top + (middle - top) / 2, middle}) {
        plank(cr, x, y, w, 12, wood, random);
        layout.shelves.push_back({x + 10, std::min(x + w - 10, 835.0), y + 2});
    }
    for (double side : {x, x + w - 10}) {
        set(cr, wood.scaled(0.8));
        cairo_rectangle(cr, side, top, 10, middle - top);
        cairo_fill(cr);
    }
    plank(cr, x - 8, top - 12, w + 16, 14, wood.scaled(1.05), random);
    layout.shelves.push_back({x - 4, std::min(x + w + 4, 835.0), top - 10});
    // Drawer fronts 42 px tall repeat every 46 px while one still fits above the base: with 590
    // that gives drawers at 414, 460 and 506.
    for (double y = middle + 14; y + 40 < bottom; y += 46) {
        verticalGradient(cr, x + 4, y, w - 8, 42, wood.scaled(0.95), wood.scaled(0.7));
        cairo_arc(cr, x + w / 2, y + 21, 5, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.85, 0.7, 0.35);
        cairo_fill(cr);
    }
}

// A travelling trunk standing on the floor: its lid holds items.
void trunk(cairo_t* cr, double x, double w, double top, double bottom, Colour wood, SceneLayout& layout,
           std::mt19937& random) {
    // Body gradient, lid plank, two metal straps, a brass lock, and the lid recorded 3 px below
    // its top.
    softShadow(cr, x - 8, bottom - 6, w + 16, 16, 0.4);
    verticalGradient(cr, x, top + 10, w, bottom - top - 10, wood.scaled(0.8), wood.scaled(0.5));
    plank(cr, x - 4, top, w + 8, 16, wood.scaled(0.95), random);
    cairo_set_source_rgb(cr, 0.42, 0.38, 0.32);
    for (double bx : {x + 16, x + w - 26}) {
        cairo_rectangle(cr, bx, top, 10, bottom - top);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x + w / 2 - 9, top + 18, 18, 16);
    cairo_set_source_rgb(cr, 0.85, 0.7, 0.35);
    cairo_fill(cr);
    layout.shelves.push_back({x, std::min(x + w, 835.0), top + 3});
}

void crate(cairo_t* cr, double x, double y, double w, double h, SceneLayout& layout, std::mt19937& random);

// A rope sagging between two points on poles; things hang from it on pegs.
void washingLine(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, bool poles, SceneLayout& layout) {
    // With poles, two posts run from 10 px above each end down to y 760; without them the caller
    // draws its own support.
    if (poles) {
        for (double x : {x0, x1}) {
            const double y = x == x0 ? y0 : y1;
            verticalGradient(cr, x - 4, y - 10, 8, 760 - y, {0.55, 0.42, 0.28}, {0.36, 0.26, 0.16});
        }
    }
    // The rope is the straight chord between the ends plus a parabola sag·4t(1−t), which is zero
    // at both ends and exactly sag at the middle: sag 34 puts the midpoint 34 px below the chord.
    auto at = [&](double t) { return y0 + (y1 - y0) * t + sag * 4 * t * (1 - t); };
    cairo_set_source_rgba(cr, 0.93, 0.9, 0.82, 0.95);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x0, y0);
    // The curve is approximated by 24 straight segments.
    for (int i = 1; i <= 24; ++i) cairo_line_to(cr, x0 + (x1 - x0) * i / 24.0, at(i / 24.0));
    cairo_stroke(cr);
    // Stretches short enough that the rope stays near an item's top all along.
    const int stretches = std::max(1, static_cast<int>((x1 - x0) / 130));
    for (int i = 0; i < stretches; ++i) {
        // Each stretch is recorded as hanging, 4 px in from its ends and 3 px above the lower of
        // its two end heights. For ends at y 100 with sag 34, the first half of a 300 px line runs
        // from 100 to 134, giving y 131.
        const double t0 = static_cast<double>(i) / stretches, t1 = static_cast<double>(i + 1) / stretches;
        layout.shelves.push_back(
            {x0 + (x1 - x0) * t0 + 4, x0 + (x1 - x0) * t1 - 4, std::max(at(t0), at(t1)) - 3, true});
    }
}

void vignette(cairo_t* cr) {
    // Transparent within 260 px of a point left of centre, darkening to 0.45 black at 760 px;
    // cairo pads gradients by default, so the corners beyond stay at 0.45.
    cairo_pattern_t* p = cairo_pattern_create_radial(W * 0.42, H * 0.5, 260, W * 0.42, H * 0.5, 760);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.45);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void tree(cairo_t* cr, double x, double base, double size, Colour leaves) {
    // The trunk is size tall and 0.16·size wide; six discs of radius 0.32·size ring a point
    // 1.05·size above the base, each a little brighter than the last.
    verticalGradient(cr, x - size * 0.08, base - size, size * 0.16, size, {0.42, 0.28, 0.16}, {0.30, 0.20, 0.12});
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        cairo_arc(cr, x + std::cos(a) * size * 0.28, base - size * 1.05 + std::sin(a) * size * 0.2, size * 0.32, 0,
                  2 * M_PI);
        set(cr, leaves.scaled(0.8 + 0.06 * i));
        cairo_fill(cr);
    }
}

void fir(cairo_t* cr, double x, double base, double size, Colour leaves) {
    set(cr, {0.35, 0.22, 0.12});
    cairo_rectangle(cr, x - size * 0.05, base - size * 0.2, size * 0.1, size * 0.2);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        // Three tiers stack upward: each starts 0.25·size higher, and the half width shrinks from
        // 0.38 to 0.30 to 0.22 of size.
        const double top = base - size * (0.45 + 0.25 * i) - size * 0.3;
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + size * (0.38 - 0.08 * i), base - size * (0.15 + 0.25 * i));
        cairo_line_to(cr, x - size * (0.38 - 0.08 * i), base - size * (0.15 + 0.25 * i));
        cairo_close_path(cr);
        set(cr, leaves.scaled(0.85 + 0.1 * i));
        cairo_fill(cr);
    }
}

void crate(cairo_t* cr, double x, double y, double w, double h, SceneLayout& layout, std::mt19937& random) {
    const Colour wood{0.66, 0.48, 0.28};
    softShadow(cr, x - 6, y + h - 4, w + 12, 14, 0.4);
    // Three boards each a third of the height; the −1 tolerance keeps rounding in the running sum
    // from starting a fourth board. With h 130 boards start at y, y + 43.3 and y + 86.7.
    for (double py = y; py < y + h - 1; py += h / 3) plank(cr, x, py, w, h / 3 - 1, wood, random);
    set(cr, wood.scaled(0.6));
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, x + 4, y + 4);
    cairo_line_to(cr, x + w - 4, y + h - 4);
    cairo_stroke(cr);
    layout.shelves.push_back({x + 2, std::min(x + w - 2, 835.0), y + 3});
}

void sea(cairo_t* cr, double top, double bottom, std::mt19937& random) {
    verticalGradient(cr, 0, top, W, bottom - top, {0.20, 0.45, 0.66}, {0.28, 0.62, 0.72});
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 60; ++i) {
        const double y = uniform(random, top + 4, bottom - 4);
        const double x = uniform(random, 0, W);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + uniform(random, 10, 40), y);
    }
    cairo_stroke(cr);
}

// A basket, barrel or open box on the floor: its inside is painted into the
// background, its front is an overlay drawn over whatever stands in it.
void container(cairo_t* cr, const std::string& kind, double x, double w, double base, SceneLayout& layout,
               std::mt19937& random) {
    const bool barrel = kind == "barrel", basket = kind == "basket";
    // Anything that is neither "barrel" nor "basket" is drawn as a box. Heights: barrel 1.05·w,
    // basket 0.55·w, box 0.6·w, so an 80 px barrel stands 84 px tall.
    const double h = barrel ? w * 1.05 : basket ? w * 0.55 : w * 0.6;
    const double rim = base - h;
    softShadow(cr, x - 8, base - 6, w + 16, 16, 0.4);
    // The dark inside, seen over the rim.
    cairo_save(cr);
    // The ellipse path is built in scaled coordinates; the path survives cairo_restore while the
    // scale does not, so the fill uses normal coordinates for an ellipse w/2 wide and 9 px high.
    cairo_translate(cr, x + w / 2, rim);
    cairo_scale(cr, w / 2, 9);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.16, 0.11, 0.07);
    cairo_fill(cr);
    // The front is painted into its own surface, 4 px larger than the piece in each direction so
    // the outline's stroke is not cut off at the edges.
    const int fw = static_cast<int>(w) + 4, fh = static_cast<int>(base - rim) + 4;
    cairo_surface_t* front = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, fw, fh);
    cairo_t* fc = cairo_create(front);
    // Shifting right 2 px keeps the stroke at x 0 inside the surface; the overlay is placed 2 px
    // left to cancel it.
    cairo_translate(fc, 2, 0);
    const Colour wood = barrel   ? Colour{0.55, 0.36, 0.20}
                        : basket ? Colour{0.78, 0.58, 0.32}
                                 : Colour{0.66, 0.48, 0.28};
    // Front face from the rim's near edge down to the base.
    cairo_move_to(fc, 0, 2);
    cairo_curve_to(fc, w * 0.2, 12, w * 0.8, 12, w, 2);
    // Barrels keep straight sides; baskets and boxes taper inward by 6 % of the width on each side
    // toward the base.
    cairo_line_to(fc, barrel ? w : w * 0.94, fh - 6);
    cairo_curve_to(fc, w * 0.7, fh - 2, w * 0.3, fh - 2, barrel ? 0 : w * 0.06, fh - 6);
    cairo_close_path(fc);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, wood.r * 0.7, wood.g * 0.7, wood.b * 0.7);
    cairo_pattern_add_color_stop_rgb(p, 0.4, std::min(1.0, wood.r * 1.15), std::min(1.0, wood.g * 1.15),
                                     std::min(1.0, wood.b * 1.15));
    cairo_pattern_add_color_stop_rgb(p, 1, wood.r * 0.6, wood.g * 0.6, wood.b * 0.6);
    cairo_set_source(fc, p);
    // Filled with a left-dark, centre-light, right-dark gradient, then the preserved path is
    // stroked as the outline.
    cairo_fill_preserve(fc);
    cairo_pattern_destroy(p);
    cairo_set_source_rgba(fc, 0.2, 0.13, 0.08, 0.9);
    cairo_set_line_width(fc, 2);
    cairo_stroke(fc);
    cairo_set_line_width(fc, basket ? 1.5 : 3);
    if (basket) {  // wicker
        // Wicker is a zigzag every 6 px down the face, each point 2 px above or below the line on
        // alternating 8 px steps.
        for (double yy = 10; yy < fh - 6; yy += 6) {
            cairo_move_to(fc, 3, yy);
            for (double xx = 3; xx < w - 3; xx += 8)
                cairo_line_to(fc, xx + 4, yy + ((static_cast<int>(xx) / 8) % 2 ? 2 : -2));
        }
        cairo_set_source_rgba(fc, 0.45, 0.30, 0.14, 0.7);
        cairo_stroke(fc);
    } else if (barrel) {  // hoops
        // Two hoops at 22 % and 78 % of the face, each curving down toward the middle like the
        // rim.
        for (double t : {0.22, 0.78}) {
            cairo_move_to(fc, 0, 8 + t * (fh - 14));
            cairo_curve_to(fc, w * 0.3, 14 + t * (fh - 14), w * 0.7, 14 + t * (fh - 14), w, 8 + t * (fh - 14));
        }
        cairo_set_source_rgb(fc, 0.32, 0.30, 0.30);
        cairo_stroke(fc);
    } else {  // boards
        // Box board seams at a third and two thirds of the face height; the − 8 bound stops a seam
        // at the bottom edge.
        for (double yy = fh / 3.0; yy < fh - 8; yy += fh / 3.0) {
            cairo_move_to(fc, 2, yy);
            cairo_line_to(fc, w - 2, yy);
        }
        cairo_set_source_rgba(fc, 0.3, 0.2, 0.1, 0.7);
        cairo_stroke(fc);
    }
    // A pale translucent line just under the rim's near edge catches the light.
    cairo_move_to(fc, 2, 3);
    cairo_curve_to(fc, w * 0.2, 13, w * 0.8, 13, w - 2, 3);
    cairo_set_source_rgba(fc, 1, 0.95, 0.8, 0.45);
    cairo_set_line_width(fc, 2);
    cairo_stroke(fc);
    // Only the drawing context is destroyed here; the surface lives on inside the overlay's
    // shared_ptr with the SurfaceRelease deleter.
    cairo_destroy(fc);
    // The overlay sits at the rim so it lines up with the dark inside already painted on the
    // background.
    layout.overlays.push_back(
        {std::shared_ptr<cairo_surface_t>(front, SurfaceRelease{}), static_cast<int>(x) - 2, static_cast<int>(rim)});
    // The inside is recorded 6 px in from each side, starting 6 px below the rim, with a depth 10
    // px less than the piece's height.
    layout.containers.push_back({x + 6, x + w - 6, rim + 6, base - rim - 10});
    (void)random;
}

// Wall shelves one above the other, with a picture beside them when there is room.
void shelvesUnit(cairo_t* cr, double x, double w, double floorY, Colour wood, SceneLayout& layout,
                 std::mt19937& random) {
    // Three shelves when the floor is lower than 520, otherwise two. With floorY 560 and top 145,
    // step = (560 − 120 − 145) / 3 ≈ 98.3, so shelves at 145, 243.3 and 341.7.
    const int rows = floorY > 520 ? 3 : 2;
    const double top = uniform(random, 130, 160), step = (floorY - 120 - top) / rows;
    for (int i = 0; i < rows; ++i) wallShelf(cr, x + 4, w - 8, top + i * step, wood, layout, random);
}

// A shop counter: a long top on panels, with shelves on the wall behind.
void counter(cairo_t* cr, double x, double w, double floorY, Colour wood, SceneLayout& layout, std::mt19937& random) {
    // The two wall shelves draw their heights before the counter's, so they are always the first
    // two shelves this piece records.
    wallShelf(cr, x + 10, w - 20, uniform(random, 150, 175), wood, layout, random);
    wallShelf(cr, x + 10, w - 20, uniform(random, 270, 295), wood, layout, random);
    const double top = floorY - uniform(random, 130, 150);
    softShadow(cr, x - 6, floorY - 4, w + 12, 14, 0.4);
    verticalGradient(cr, x, top + 10, w, floorY - top - 10, wood.scaled(0.85), wood.scaled(0.55));
    // Panels share the width at one per 80 px, at least one; with w 300 the pitch is 280 / 3 ≈
    // 93.3, and panels start at 10, 103.3 and 196.7 px in before the 50 px test stops the loop.
    for (double px = x + 10; px + 50 < x + w; px += (w - 20) / std::max(1, static_cast<int>((w - 20) / 80))) {
        cairo_rectangle(cr, px + 4, top + 24, (w - 20) / std::max(1, static_cast<int>((w - 20) / 80)) - 8,
                        floorY - top - 38);
        set(cr, wood.scaled(0.5), 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    plank(cr, x - 8, top, w + 16, 14, wood.scaled(1.1), random);
    layout.shelves.push_back({x, std::min(x + w, 835.0), top + 3});
}

// A board of holes with hooks in two rows, over a workbench.
void pegboard(cairo_t* cr, double x, double w, double floorY, Colour wood, SceneLayout& layout, std::mt19937& random) {
    // The board fills from 110–130 down to 170 above the floor, with holes on a 16 px grid kept
    // away from the edges.
    const double top = uniform(random, 110, 130), bottom = floorY - 170;
    set(cr, {0.78, 0.66, 0.48});
    cairo_rectangle(cr, x + 6, top, w - 12, bottom - top);
    cairo_fill(cr);
    set(cr, {0.35, 0.28, 0.2}, 0.6);
    for (double hy = top + 10; hy < bottom - 6; hy += 16)
        for (double hx = x + 16; hx < x + w - 16; hx += 16) {
            cairo_arc(cr, hx, hy, 1.8, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    set(cr, wood.scaled(0.6));
    cairo_set_line_width(cr, 6);
    cairo_rectangle(cr, x + 6, top, w - 12, bottom - top);
    cairo_stroke(cr);
    // Two rows of hook stretches, at 22 px below the top and at 55 % of the board's height; each
    // stretch is 84 px wide on a 90 px pitch and recorded as hanging with hooks.
    for (double row : {top + 22, top + (bottom - top) * 0.55}) {
        for (double sx = x + 18; sx + 60 < x + w - 8; sx += 90)
            layout.shelves.push_back({sx, std::min(sx + 84, x + w - 14), row, true, SceneLayout::Hang::HOOK});
    }
    // A cabinet below reaches 20 px past floorY and records its own top.
    table(cr, x + 4, w - 8, floorY - 130, floorY + 20, wood, true, layout, random);
}

// A clothes rail on two stands; things hang from it on hangers, shoes and boxes stand below.
void rail(cairo_t* cr, double x, double w, double floorY, Colour wood, SceneLayout& layout, std::mt19937& random) {
    // The bar's height is drawn at random; two grey stands run from just above it to 20 px below
    // the floor.
    const double y = uniform(random, 130, 160);
    for (double sx : {x + 10, x + w - 18})
        verticalGradient(cr, sx, y - 6, 8, floorY - y + 20, {0.6, 0.6, 0.62}, {0.35, 0.35, 0.38});
    verticalGradient(cr, x + 6, y - 4, w - 12, 8, {0.85, 0.85, 0.88}, {0.45, 0.45, 0.5});
    // The bar is recorded as a hanging stretch with hangers, 24 px in from each end and without
    // the 835 clamp.
    layout.shelves.push_back({x + 24, x + w - 24, y + 2, true, SceneLayout::Hang::HANGER});
    plank(cr, x + 10, floorY - 110, w - 20, 10, wood, random);
    // A low shelf 110 px above the floor is recorded for things standing under the hanging items.
    layout.shelves.push_back({x + 16, std::min(x + w - 16, 835.0), floorY - 108});
}

// A glass cabinet: a light frame around four shelves.
void display(cairo_t* cr, double x, double w, double floorY, Colour wood, SceneLayout& layout, std::mt19937& random) {
    // The frame runs from 90–120 down to 30 px past the floor, with a pale glass gradient inside.
    const double top = uniform(random, 90, 120), bottom = floorY + 30;
    softShadow(cr, x + w, top, 14, bottom - top, 0.3);
    set(cr, wood.scaled(0.7));
    cairo_rectangle(cr, x, top, w, bottom - top);
    cairo_fill(cr);
    verticalGradient(cr, x + 10, top + 10, w - 20, bottom - top - 20, {0.78, 0.84, 0.86}, {0.58, 0.64, 0.68});
    const int rows = 4;
    // Four glass shelves share the inner height minus 40 px; each is recorded 1 px below its top
    // if it lies above 724.
    const double step = (bottom - top - 40) / rows;
    for (int i = 1; i <= rows; ++i) {
        const double y = top + 10 + i * step;
        verticalGradient(cr, x + 10, y, w - 20, 6, {0.92, 0.96, 0.98}, {0.6, 0.7, 0.74});
        if (y < 724) layout.shelves.push_back({x + 14, std::min(x + w - 14, 835.0), y + 1});
    }
    // Reflections on the glass.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_move_to(cr, x + 20, top + 10);
    cairo_line_to(cr, x + 50, top + 10);
    cairo_line_to(cr, x + 20, top + 80);
    cairo_close_path(cr);
    cairo_fill(cr);
    plank(cr, x - 6, top - 10, w + 12, 14, wood, random);
    // The top board is recorded too, 2 px below its top.
    layout.shelves.push_back({x, std::min(x + w, 835.0), top - 8});
}

// A bed against the wall with a shelf above it.
void bed(cairo_t* cr, double x, double w, double floorY, Colour wood, SceneLayout& layout, std::mt19937& random) {
    // A shelf above the bed at 180–210, then a headboard 24 px wide rising 90 px above the bed's
    // top.
    wallShelf(cr, x + 20, w - 40, uniform(random, 180, 210), wood, layout, random);
    const double top = floorY - 120;
    verticalGradient(cr, x, top - 90, 24, floorY - top + 110, wood.scaled(0.95), wood.scaled(0.6));
    softShadow(cr, x, floorY + 10, w, 14, 0.4);
    verticalGradient(cr, x + 20, top + 20, w - 24, 50, {0.96, 0.94, 0.9}, {0.8, 0.78, 0.74});
    verticalGradient(cr, x + 70, top + 24, w - 80, 70, {0.48, 0.58, 0.82}, {0.32, 0.40, 0.64});
    verticalGradient(cr, x + 20, top + 90, w - 20, floorY - top - 70, wood.scaled(0.8), wood.scaled(0.5));
    // The blanket's top, starting 70 px from the headboard, is recorded as a place for items.
    layout.shelves.push_back({x + 70, std::min(x + w - 10, 835.0), top + 26});
}

// A bathtub with its rim and a shelf and mirror above.
void tub(cairo_t* cr, double x, double w, double floorY, Colour, SceneLayout& layout, std::mt19937& random) {
    // The wood colour is ignored: the shelf is pale and the mirror above is fixed at y 130 in the
    // column's centre.
    wallShelf(cr, x + 30, w - 60, uniform(random, 220, 250), {0.9, 0.9, 0.92}, layout, random);
    cairo_arc(cr, x + w / 2, 130, 46, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.75, 0.62, 0.4);
    cairo_fill(cr);
    cairo_arc(cr, x + w / 2, 130, 40, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.80, 0.90, 0.96);
    cairo_fill(cr);
    const double top = floorY - 110;
    softShadow(cr, x, floorY + 10, w, 14, 0.4);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + w, top);
    // The tub's outline drops from the rim down both sides and curves into a flat base 10 px below
    // floorY.
    cairo_curve_to(cr, x + w, floorY, x + w - 30, floorY + 10, x + w / 2, floorY + 10);
    cairo_curve_to(cr, x + 30, floorY + 10, x, floorY, x, top);
    cairo_close_path(cr);
    // A horizontal gradient brightest at 40 % across gives the enamel a rounded look.
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.82, 0.84, 0.86);
    cairo_pattern_add_color_stop_rgb(p, 0.4, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.76, 0.78, 0.8);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    plank(cr, x - 6, top - 6, w + 12, 10, {0.95, 0.95, 0.96}, random);
    layout.shelves.push_back({x + 4, std::min(x + w - 4, 835.0), top - 3});
}

// A wooden shed or hut with shelves inside its open front.
void hut(cairo_t* cr, double x, double w, double floorY, bool striped, SceneLayout& layout, std::mt19937& random) {
    // The roof's height is drawn first; boards 30 px wide alternate two colours, and the last
    // board is narrowed by min to end exactly at the right edge.
    const double top = uniform(random, 110, 140);
    for (double sx = x; sx < x + w; sx += 30) {
        cairo_rectangle(cr, sx, top, std::min(30.0, x + w - sx), floorY - top);
        // Striped huts alternate blue and white boards; sheds alternate two browns.
        const bool light = static_cast<int>((sx - x) / 30) % 2;
        if (striped) cairo_set_source_rgb(cr, light ? 0.95 : 0.25, light ? 0.95 : 0.55, light ? 0.95 : 0.85);
        else cairo_set_source_rgb(cr, light ? 0.55 : 0.50, light ? 0.38 : 0.34, light ? 0.24 : 0.21);
        cairo_fill(cr);
    }
    // The gable overhangs the walls by 16 px and rises 60 px above the wall top.
    fillTriangle(cr, {x - 16, top + 10}, {x + w / 2, top - 60}, {x + w + 16, top + 10},
                 striped ? Colour{0.85, 0.25, 0.22} : Colour{0.45, 0.2, 0.16});
    set(cr, {0.30, 0.24, 0.18});
    cairo_rectangle(cr, x + 18, top + 30, w - 36, floorY - top - 40);
    cairo_fill(cr);
    // The three shelves are spaced evenly in the dark opening: step = (floorY − top − 60) / 3.
    const double step = (floorY - top - 60) / 3;
    for (int i = 1; i <= 3; ++i) wallShelf(cr, x + 20, w - 40, top + 20 + i * step, {0.75, 0.6, 0.4}, layout, random);
}

// A market stall: a striped awning on posts, a shelf under it and a counter of crates.
void stall(cairo_t* cr, double x, double w, double floorY, Colour cloth, SceneLayout& layout, std::mt19937& random) {
    // Two posts, then scalloped awning strips every 36 px alternating between the cloth colour and
    // white.
    const double top = uniform(random, 120, 150);
    for (double px : {x + 6, x + w - 16})
        verticalGradient(cr, px, top, 10, floorY - top, {0.55, 0.42, 0.28}, {0.36, 0.26, 0.16});
    for (int s = 0; s * 36 < w + 20; ++s) {
        cairo_move_to(cr, x - 10 + s * 36, top);
        cairo_line_to(cr, std::min(x + w + 10, x + 26 + s * 36), top);
        cairo_line_to(cr, std::min(x + w + 10, x + 26 + s * 36), top + 44);
        // Each strip ends in a half-circle swept from 0 to π, which in cairo's downward y is the
        // lower half, so the scallop hangs down.
        cairo_arc(cr, x - 10 + s * 36 + 18, top + 44, 18, 0, M_PI);
        cairo_close_path(cr);
        set(cr, s % 2 ? Colour{0.97, 0.95, 0.9} : cloth);
        cairo_fill(cr);
    }
    wallShelf(cr, x + 20, w - 40, top + uniform(random, 130, 150), {0.7, 0.55, 0.36}, layout, random);
    const double counterTop = floorY - uniform(random, 120, 140);
    // Crates share the width in thirds; a new one starts only while 60 px fit. With w 300 the step
    // is 97.3 and three crates fit, each recording its own top.
    for (double cx = x + 4; cx + 60 <= x + w; cx += (w - 8) / 3)
        crate(cr, cx, counterTop, (w - 8) / 3 - 4, floorY - counterTop, layout, random);
}

// A rack of open shelves outdoors.
void rack(cairo_t* cr, double x, double w, double floorY, Colour wood, SceneLayout& layout, std::mt19937& random) {
    // Two posts and three boards spaced evenly below a random top; each board is recorded 6 px in
    // from its ends.
    const double top = uniform(random, 170, 220);
    for (double px : {x, x + w - 12})
        verticalGradient(cr, px, top, 12, floorY - top, wood.scaled(0.9), wood.scaled(0.6));
    const int rows = 3;
    const double step = (floorY - top - 30) / rows;
    for (int i = 0; i < rows; ++i) {
        const double y = top + i * step + 10;
        plank(cr, x - 4, y, w + 8, 12, wood, random);
        softShadow(cr, x + 4, y + 12, w - 8, 10, 0.3);
        layout.shelves.push_back({x + 6, std::min(x + w - 6, 835.0), y + 2});
    }
}

// The front of a red barn with an open hay loft.
void barn(cairo_t* cr, double x, double w, double floorY, SceneLayout& layout, std::mt19937& random) {
    // A red front with a gable, a white outline and two dark openings: a hay loft from 20 to 130
    // px below the top and a doorway from 180 px down to the floor.
    const double top = 150;
    set(cr, {0.66, 0.18, 0.14});
    cairo_rectangle(cr, x, top, w, floorY - top);
    cairo_fill(cr);
    fillTriangle(cr, {x - 14, top + 4}, {x + w / 2, top - 90}, {x + w + 14, top + 4}, {0.5, 0.14, 0.12});
    set(cr, {0.95, 0.92, 0.85});
    cairo_set_line_width(cr, 6);
    cairo_rectangle(cr, x + 3, top + 3, w - 6, floorY - top - 6);
    cairo_stroke(cr);
    set(cr, {0.25, 0.16, 0.10});
    cairo_rectangle(cr, x + w * 0.2, top + 20, w * 0.6, 110);
    cairo_fill(cr);
    plank(cr, x + w * 0.2 - 6, top + 130, w * 0.6 + 12, 12, {0.8, 0.64, 0.36}, random);
    // The loft floor is recorded across the opening's middle 60 % of the barn's width.
    layout.shelves.push_back({x + w * 0.2, x + w * 0.8, top + 132});
    cairo_rectangle(cr, x + w * 0.2, top + 180, w * 0.6, floorY - top - 180);
    cairo_fill(cr);
    plank(cr, x + w * 0.2, floorY - 100, w * 0.6, 12, {0.8, 0.64, 0.36}, random);
    layout.shelves.push_back({x + w * 0.2 + 6, x + w * 0.8 - 6, floorY - 98});
}

// A tent with a line from its top to a pole.
void tent(cairo_t* cr, double x, double w, double floorY, SceneLayout& layout) {
    fillTriangle(cr, {x, floorY}, {x + w / 2, floorY - 270}, {x + w, floorY}, {0.88, 0.52, 0.16});
    fillTriangle(cr, {x + w * 0.38, floorY}, {x + w / 2, floorY - 190}, {x + w * 0.62, floorY}, {0.35, 0.18, 0.08});
    // The line runs from the tent's peak up to a pole 140 px to its right, limited at x 820; the
    // pole is drawn here because washingLine is told not to draw poles.
    washingLine(cr, x + w / 2, floorY - 270, std::min(x + w + 140, 820.0), floorY - 360, 20, false, layout);
    verticalGradient(cr, std::min(x + w + 140, 820.0) - 4, floorY - 368, 8, 380, {0.55, 0.42, 0.28},
                     {0.36, 0.26, 0.16});
}

// Rocks, weed and coral on the sea bed; things drift in the water above.
void reef(cairo_t* cr, double floorY, SceneLayout& layout, std::mt19937& random) {
    // Seven rocks, each the upper half of an ellipse squashed to 55 % height; each rock's top is
    // recorded across its middle 1.2·r.
    for (int i = 0; i < 7; ++i) {
        const double rx = uniform(random, 0, 820), ry = floorY + uniform(random, -10, 40), r = uniform(random, 40, 90);
        cairo_save(cr);
        cairo_translate(cr, rx, ry);
        cairo_scale(cr, 1.0, 0.55);
        cairo_arc(cr, 0, 0, r, M_PI, 2 * M_PI);
        cairo_restore(cr);
        set(cr, Colour{0.42, 0.40, 0.36}.scaled(uniform(random, 0.8, 1.2)));
        cairo_fill(cr);
        // Half-ellipses squashed to 0.55 peak at ry − 0.55·r, so the recorded height sits just
        // below the rock's top.
        layout.shelves.push_back({rx - r * 0.6, rx + r * 0.6, ry - r * 0.5});
    }
    for (int i = 0; i < 14; ++i) {
        const double wx = uniform(random, 0, 830), base = floorY + uniform(random, 0, 60),
                     h = uniform(random, 120, 300);
        cairo_move_to(cr, wx, base);
        cairo_curve_to(cr, wx - 20, base - h * 0.3, wx + 20, base - h * 0.6, wx, base - h);
        cairo_set_source_rgba(cr, 0.16, 0.5, 0.3, 0.8);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    // A floating area is added for things drifting in the water above the bed.
    layout.areas.push_back({30, 70, 800, floorY - 80, SceneLayout::Area::Kind::FLOAT});
}

// The consoles and racks of the space station.
void consoles(cairo_t* cr, double x, double w, double floorY, SceneLayout& layout, std::mt19937& random) {
    // A console body rising 90 px above the floor, a row of lights every 30 px, and a top plank
    // recorded as a shelf across the full width.
    const Colour console{0.55, 0.6, 0.66};
    verticalGradient(cr, x, floorY - 90, w, 130, console.scaled(1.1), console.scaled(0.6));
    for (int i = 0; i * 30 + 40 < w; ++i) {
        cairo_rectangle(cr, x + 16 + i * 30, floorY - 60, 20, 10);
        // Each light lifts one of its three channels to 0.9, chosen at random.
        const int k = pick(random, 3);
        cairo_set_source_rgb(cr, k == 0 ? 0.9 : 0.2, k == 1 ? 0.9 : 0.3, k == 2 ? 0.9 : 0.3);
        cairo_fill(cr);
    }
    plank(cr, x - 6, floorY - 98, w + 12, 12, console.scaled(1.2), random);
    layout.shelves.push_back({x, x + w, floorY - 95});
}

double naturalWidth(const std::string& piece) {
    // Column widths before random scaling; any name not listed here, such as bookcase or window,
    // gets 250.
    if (piece == "counter" || piece == "bed" || piece == "tub" || piece == "stall" || piece == "tent" ||
        piece == "barn")
        return 300;
    if (piece == "line") return 320;
    if (piece == "rack" || piece == "display") return 220;
    if (piece == "console") return 260;
    if (piece == "stove") return 200;
    return 250;
}

// What the backdrop tells the rest of the painting: the line where back furniture stands and the
// wood colour shared by most pieces.
struct Backdrop {
    double floorY;  // where the furniture at the back stands
    Colour wood;
};

// The first switch paints the three enclosed settings and returns at once; every other setting
// falls through to the outdoor code, which marks the layout as outdoors, sets a daylight tint and
// uses a horizon of 330 unless the setting changes it.
Backdrop paintBackdrop(cairo_t* cr, const SceneStyle& style, SceneLayout& layout, std::mt19937& random) {
    using S = SceneStyle::Setting;
    const Colour ground{style.floor[0], style.floor[1], style.floor[2]};
    const Colour leaves{0.28, 0.55, 0.26};
    // The sky runs 10 px below the horizon so the ground painted from the horizon overlaps it
    // without a gap; the sun and its glow sit at (780, 90).
    auto sunlit = [&](double horizon) {
        sky(cr, 0, 0, W, horizon + 10, random);
        glow(cr, 780, 90, 300, {1.0, 0.95, 0.7}, 0.5);
        cairo_arc(cr, 780, 90, 40, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1.0, 0.93, 0.6);
        cairo_fill(cr);
    };
    switch (style.setting) {
    case S::ROOM: {
        // With a plank floor the furniture wood is the floor colour slightly darkened; with tiles
        // or speckles it is a fixed brown.
        const Colour wood = style.floorPattern == 0 ? ground.scaled(0.9) : Colour{0.55, 0.36, 0.20};
        wallPattern(cr, style, 0, HORIZON, random);
        // A darker band from 430 to the horizon with a rail board at 424 makes a wainscot along
        // the wall's foot.
        verticalGradient(cr, 0, 430, W, HORIZON - 430, wood.scaled(0.8), wood.scaled(0.6));
        plank(cr, 0, 424, W, 10, wood.scaled(1.1), random);
        roomFloor(cr, style, random);
        // The rug is skipped on the speckled floor. Its circle is squashed to 20 % height, so a
        // radius of 260–340 gives a rug 104–136 px tall centred at y 690.
        if (style.floorPattern != 2) {
            cairo_save(cr);
            cairo_translate(cr, uniform(random, 300, 520), 690);
            cairo_scale(cr, 1.0, 0.2);
            cairo_arc(cr, 0, 0, uniform(random, 260, 340), 0, 2 * M_PI);
            cairo_restore(cr);
            set(cr, Colour{style.wall[0] * 0.5 + 0.2, style.wall[1] * 0.3 + 0.1, style.wall[2] * 0.3 + 0.1}, 0.9);
            cairo_fill(cr);
        }
        // ROOM and SPACE leave layout.indoor untouched and only set the light tint.
        layout.light[0] = 1.0, layout.light[1] = 0.93, layout.light[2] = 0.82;
        return {HORIZON, wood};
    }
    case S::SPACE: {
        const Colour metal{style.wall[0], style.wall[1], style.wall[2]};
        // Panels 128×96 cover the wall above the horizon, each 3 px in from its cell.
        verticalGradient(cr, 0, 0, W, H, metal.scaled(0.8), metal.scaled(0.5));
        for (double y = 0; y < HORIZON; y += 96)
            for (double x = 0; x < W; x += 128)
                verticalGradient(cr, x + 3, y + 3, 122, 90, metal.scaled(uniform(random, 0.95, 1.1)),
                                 metal.scaled(0.75));
        // Two portholes of radius 92 with a 78 px clipped starfield of 70 stars each; the restore
        // removes the clip before the next porthole.
        for (double px : {uniform(random, 120, 240), uniform(random, 420, 560)}) {
            cairo_arc(cr, px, 170, 92, 0, 2 * M_PI);
            cairo_set_source_rgb(cr, 0.55, 0.58, 0.62);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_arc(cr, px, 170, 78, 0, 2 * M_PI);
            cairo_clip(cr);
            cairo_set_source_rgb(cr, 0.02, 0.03, 0.10);
            cairo_paint(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
            for (int i = 0; i < 70; ++i) {
                const double r = uniform(random, 0.5, 1.6), y = 170 + uniform(random, -80, 80),
                             x = px + uniform(random, -80, 80);
                cairo_arc(cr, x, y, r, 0, 2 * M_PI);
                cairo_fill(cr);
            }
            cairo_restore(cr);
        }
        verticalGradient(cr, 0, HORIZON, W, H - HORIZON, {0.25, 0.27, 0.3}, {0.35, 0.37, 0.4});
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_set_line_width(cr, 2);
        // Floor lines start every 24 px on the horizon and spread 1.6 times farther from the
        // centre at the bottom: x 0 reaches −307.2.
        for (double x = 0; x < W; x += 24) {
            cairo_move_to(cr, x, HORIZON);
            cairo_line_to(cr, (x - W / 2) * 1.6 + W / 2, H);
        }
        cairo_stroke(cr);
        glow(cr, 470, 170, 420, {0.5, 0.7, 1.0}, 0.18);
        // A floating area is added for things hanging in the station's air.
        layout.areas.push_back({20, 56, 600, 290, SceneLayout::Area::Kind::FLOAT});
        layout.light[0] = 0.86, layout.light[1] = 0.93, layout.light[2] = 1.0;
        return {HORIZON, {0.55, 0.6, 0.66}};
    }
    case S::UNDERWATER: {
        verticalGradient(cr, 0, 0, W, H, {0.16, 0.52, 0.70}, {0.04, 0.20, 0.36});
        // Six pale translucent shafts slant down to y 600, each spanning 60 px at the top and
        // leaning 160 px left at the bottom.
        for (int i = 0; i < 6; ++i) {
            const double x = uniform(random, 0, W);
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x + 60, 0);
            cairo_line_to(cr, x - 80, 600);
            cairo_line_to(cr, x - 160, 600);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 0.8, 0.95, 1.0, 0.08);
            cairo_fill(cr);
        }
        // The sea bed starts at 600, which is also the returned floor line.
        verticalGradient(cr, 0, 600, W, H - 600, ground.scaled(0.7), ground.scaled(0.9));
        cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
        for (int i = 0; i < 60; ++i) {
            const double r = uniform(random, 1.5, 5), y = uniform(random, 0, 600), x = uniform(random, 0, W);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        // Underwater counts as not indoor and flags the layout as underwater.
        layout.indoor = false;
        layout.underwater = true;
        layout.light[0] = 0.78, layout.light[1] = 0.92, layout.light[2] = 1.0;
        return {600, {0.4, 0.38, 0.34}};
    }
    // This break is what lets the outdoor settings reach the second switch below.
    default: break;
    }
    layout.indoor = false;
    layout.light[0] = 1.0, layout.light[1] = 0.98, layout.light[2] = 0.9;
    double horizon = 330;
    switch (style.setting) {
    case S::GARDEN:
    case S::FARM: {
        sunlit(horizon);
        if (style.setting == S::FARM) {
            // Three field bands, each with its own sine ridge 30 px lower, filled down to the
            // bottom edge so later bands cover earlier ones; the middle band is golden.
            for (int i = 0; i < 3; ++i) {  // fields on the hills
                cairo_move_to(cr, 0, horizon + 20 + i * 30);
                for (double x = 0; x <= W; x += 16)
                    cairo_line_to(cr, x, horizon + 20 + i * 30 - 22 * std::sin(x * 0.006 + i));
                cairo_line_to(cr, W, H);
                cairo_line_to(cr, 0, H);
                cairo_close_path(cr);
                set(cr, i % 2 ? Colour{0.78, 0.70, 0.34} : ground.scaled(0.9 + 0.08 * i));
                cairo_fill(cr);
            }
        } else {
            verticalGradient(cr, 0, horizon, W, H - horizon, ground.scaled(0.85), ground.scaled(1.1));
            // Trees roughly every 140 px, each shifted up to 60 px right and 90–140 px tall,
            // planted 10 px below the horizon.
            for (double x = 0; x < W; x += 140) {
                const double size = uniform(random, 90, 140), tx = x + uniform(random, 0, 60);
                tree(cr, tx, horizon + 10, size, leaves);
            }
        }
        // Pickets 18 px wide every 26 px with pointed tops, from 56 to 150 px below the horizon;
        // the lawn below is painted after them.
        for (double x = 0; x < W; x += 26) {
            cairo_move_to(cr, x, horizon + 70);
            cairo_line_to(cr, x + 9, horizon + 56);
            cairo_line_to(cr, x + 18, horizon + 70);
            cairo_line_to(cr, x + 18, horizon + 150);
            cairo_line_to(cr, x, horizon + 150);
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 0.95, 0.94, 0.9);
            cairo_fill(cr);
        }
        verticalGradient(cr, 0, horizon + 150, W, H - horizon - 150, ground.scaled(0.95), ground.scaled(1.1));
        return {520, {0.62, 0.45, 0.28}};
    }
    case S::BEACH:
        sunlit(horizon);
        // The sea fills 110 px below the horizon; sand follows with 1500 darker 2 px grains, all
        // filled in one call.
        sea(cr, horizon, horizon + 110, random);
        verticalGradient(cr, 0, horizon + 110, W, H - horizon - 110, ground.scaled(0.9), ground.scaled(1.05));
        set(cr, ground.scaled(0.85), 0.5);
        for (int i = 0; i < 1500; ++i) {
            const double y = uniform(random, horizon + 110, H), x = uniform(random, 0, W);
            cairo_rectangle(cr, x, y, 2, 2);
        }
        cairo_fill(cr);
        return {500, {0.75, 0.6, 0.4}};
    case S::CAMP:
        sunlit(horizon);
        verticalGradient(cr, 0, horizon, W, H - horizon, ground.scaled(0.8), ground.scaled(1.05));
        // Firs every 70 px from just off the left edge, each shifted up to 30 px and 150–230 px
        // tall.
        for (double x = -20; x < W; x += 70) {
            const double size = uniform(random, 150, 230), fx = x + uniform(random, 0, 30);
            fir(cr, fx, horizon + 30, size, {0.18, 0.40, 0.24});
        }
        return {520, {0.62, 0.44, 0.28}};
    case S::SNOW: {
        // Snow has its own pale sky with no sun, so it does not call sunlit.
        verticalGradient(cr, 0, 0, W, horizon + 10, {0.62, 0.76, 0.92}, {0.92, 0.95, 0.98});
        // Four mountains 440 px wide at their base with a snowcap triangle over their top 60 px.
        for (int i = 0; i < 4; ++i) {
            const double mx = uniform(random, 0, W), mh = uniform(random, 120, 220);
            fillTriangle(cr, {mx - 220, horizon + 10}, {mx, horizon - mh}, {mx + 220, horizon + 10},
                         {0.62, 0.66, 0.74});
            fillTriangle(cr, {mx - 60, horizon - mh + 60}, {mx, horizon - mh}, {mx + 60, horizon - mh + 60},
                         {0.98, 0.98, 1.0});
        }
        verticalGradient(cr, 0, horizon, W, H - horizon, {0.86, 0.90, 0.96}, {0.98, 0.99, 1.0});
        for (double x = -20; x < W; x += 90) {
            const double size = uniform(random, 120, 180), fx = x + uniform(random, 0, 40);
            fir(cr, fx, horizon + 40, size, {0.16, 0.36, 0.28});
        }
        layout.light[0] = 0.92, layout.light[1] = 0.96, layout.light[2] = 1.0;
        return {520, {0.62, 0.44, 0.28}};
    }
    case S::STREET: {
        // The street keeps its own lower horizon for the sky behind the house fronts.
        horizon = 250;
        sky(cr, 0, 0, W, horizon, random);
        // House fronts along the street.
        for (double x = 0; x < W;) {
            // Houses are placed left to right with widths of 150–240 and 4 px between them until
            // one starts past the right edge; each reaches down to 520.
            const double hw = uniform(random, 150, 240), top = uniform(random, 40, 110);
            const Colour house = Colour{style.wall[0], style.wall[1], style.wall[2]}.scaled(uniform(random, 0.75, 1.1));
            set(cr, house);
            cairo_rectangle(cr, x, top, hw, 520 - top);
            cairo_fill(cr);
            // Windows are set in rows 90 px apart, starting 30 px below the roof and only where
            // the row starts above y 300.
            for (double wy = top + 30; wy < 300; wy += 90)
                for (double wx = x + 24; wx + 40 < x + hw; wx += 70) {
                    cairo_rectangle(cr, wx, wy, 34, 50);
                    cairo_set_source_rgb(cr, 0.36, 0.48, 0.6);
                    cairo_fill(cr);
                }
            x += hw + 4;
        }
        // Paving stones 38×20 on a 40×22 grid, with alternate rows shifted 20 px by the same
        // absolute-y parity used for wall dots.
        for (double y = 520; y < H; y += 22)
            for (double x = (static_cast<int>(y) / 22 % 2) * 20; x < W; x += 40) {
                cairo_rectangle(cr, x + 1, y + 1, 38, 20);
                set(cr, ground.scaled(uniform(random, 0.85, 1.1)));
                cairo_fill(cr);
            }
        softShadow(cr, 0, 520, W, 26, 0.35);
        return {540, {0.62, 0.46, 0.30}};
    }
    default: {  // harbour
        // Any setting not handled above, harbour included, lands here: sea down to 520, a white
        // lighthouse on the horizon with three red bands, and a pier of full-width planks from
        // 500.
        sunlit(horizon);
        sea(cr, horizon, 520, random);
        const double lx = uniform(random, 60, 700);
        cairo_move_to(cr, lx, horizon);
        cairo_line_to(cr, lx + 12, horizon - 130);
        cairo_line_to(cr, lx + 32, horizon - 130);
        cairo_line_to(cr, lx + 44, horizon);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
        cairo_fill(cr);
        for (int s = 0; s < 3; ++s) {
            cairo_rectangle(cr, lx + 2 + s * 3, horizon - 100 + s * 40, 40 - s * 6, 16);
            cairo_set_source_rgb(cr, 0.85, 0.2, 0.2);
            cairo_fill(cr);
        }
        for (double y = 500; y < H; y += 18) plank(cr, 0, y, W, 17, ground.scaled(uniform(random, 0.9, 1.05)), random);
        return {540, {0.55, 0.4, 0.28}};
    }
    }
}

// A kitchen range: an oven below, its hob a place for pans, a hood above.
void stove(cairo_t* cr, double x, double w, double floorY, Colour wood, SceneLayout& layout, std::mt19937& random) {
    // The range stands from 150 above floorY to 30 past it, with a dark oven window and a faint
    // glow inside.
    const double top = floorY - 150, bottom = floorY + 30;
    softShadow(cr, x - 8, bottom - 6, w + 16, 18, 0.4);
    verticalGradient(cr, x, top, w, bottom - top, {0.86, 0.86, 0.84}, {0.62, 0.62, 0.62});
    cairo_rectangle(cr, x + 16, top + 46, w - 32, bottom - top - 66);
    cairo_set_source_rgb(cr, 0.18, 0.18, 0.2);
    cairo_fill(cr);
    glow(cr, x + w / 2, top + 110, 60, {1.0, 0.55, 0.2}, 0.25);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.32);
    for (int k = 0; k < 4; ++k) {
        // Four burners spaced evenly from 24 px in at each end: with w 200 the pitch is (200 − 48)
        // / 3 ≈ 50.7.
        cairo_arc(cr, x + 24 + k * (w - 48) / 3, top + 24, 6, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    plank(cr, x - 4, top - 10, w + 8, 12, {0.3, 0.3, 0.32}, random);
    // The hob is recorded as a shelf 7 px above the range's top.
    layout.shelves.push_back({x, std::min(x + w, 835.0), top - 7});
    // The hood and a rail of hooks under it.
    fillTriangle(cr, {x + 10, top - 150}, {x + w / 2, top - 250}, {x + w - 10, top - 150}, {0.55, 0.56, 0.58});
    cairo_rectangle(cr, x, top - 150, w, 18);
    cairo_set_source_rgb(cr, 0.45, 0.46, 0.48);
    cairo_fill(cr);
    // A hook rail 40 px wider than the range hangs under the hood and is recorded as a hanging
    // stretch with hooks.
    plank(cr, x - 20, top - 110, w + 40, 8, wood, random);
    layout.shelves.push_back({x - 14, std::min(x + w + 14, 835.0), top - 104, true, SceneLayout::Hang::HOOK});
}

// A closed door: the strip beside the search area stays part of the room.
void door(cairo_t* cr, double x, double floorY, Colour wood) {
    // The door is always 150 wide and 360 tall above floorY, in a darker frame 10 px wider, with
    // four outlined panels and a knob.
    const double w = 150, top = floorY - 360;
    set(cr, wood.scaled(0.55));
    cairo_rectangle(cr, x - 10, top - 10, w + 20, floorY - top + 10);
    cairo_fill(cr);
    verticalGradient(cr, x, top, w, floorY - top, wood.scaled(1.0), wood.scaled(0.75));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            cairo_rectangle(cr, x + 16 + col * 64, top + 20 + row * 170, 54, 150);
            set(cr, wood.scaled(0.6), 0.8);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    cairo_arc(cr, x + 20, top + 200, 6, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.85, 0.7, 0.35);
    cairo_fill(cr);
}

// The roof of an attic: rafters sloping down over both upper corners and a
// round window in the gable; the shelves it hides are cut away afterwards.
double roofY(double x) { return std::max(40.0, 340 - std::min(x, W - x) * 0.75); }

// roofY gives the slope's height at x: 340 at either edge, rising 0.75 px per pixel toward the
// centre and held at 40; x 100 gives 265, and from x 400 to the centre it is 40. Each side fills
// the area above the slope, then draws rafters and a beam along it.
void roof(cairo_t* cr, Colour wood) {
    for (int side = 0; side < 2; ++side) {
        cairo_move_to(cr, side ? W : 0, 0);
        for (double x = 0; x <= W / 2; x += 8) cairo_line_to(cr, side ? W - x : x, roofY(x));
        cairo_line_to(cr, W / 2, 0);
        cairo_close_path(cr);
        set(cr, wood.scaled(0.45));
        cairo_fill(cr);
        // Rafters start every 70 px along the slope and lean 40 px outward as they rise to the top
        // edge.
        for (double x = 30; x < 400; x += 70) {  // rafters
            const double px = side ? W - x : x;
            cairo_move_to(cr, px, roofY(x));
            cairo_line_to(cr, side ? W - x + 40 : x - 40, 0);
            set(cr, wood.scaled(0.75));
            cairo_set_line_width(cr, 14);
            cairo_stroke(cr);
        }
        // The beam is stroked as 8 px segments following roofY, so it traces the same line that
        // the shelf trimming in paint uses.
        for (double x = 0; x + 8 <= W / 2; x += 8) {  // the beam along the slope
            cairo_move_to(cr, side ? W - x : x, roofY(x));
            cairo_line_to(cr, side ? W - x - 8 : x + 8, roofY(x + 8));
        }
        set(cr, wood.scaled(0.9));
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
    }
    // The round window at (420, 150) gets a frame ring, pale glass, crossing bars and a soft glow
    // beneath.
    cairo_arc(cr, 420, 150, 50, 0, 2 * M_PI);
    set(cr, wood.scaled(0.6));
    cairo_fill(cr);
    cairo_arc(cr, 420, 150, 40, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.62, 0.76, 0.9);
    cairo_fill(cr);
    cairo_rectangle(cr, 416, 110, 8, 80);
    cairo_rectangle(cr, 380, 146, 80, 8);
    set(cr, wood.scaled(0.6));
    cairo_fill(cr);
    glow(cr, 420, 200, 300, {1.0, 0.92, 0.75}, 0.18);
}

// Tall stacks of books running back along both side walls: the room has depth.
void sideStacks(cairo_t* cr, double floorY, Colour wood, std::mt19937& random) {
    // Each side wall is a quadrilateral from the canvas edge to an inner edge 120 px in, narrowing
    // from the full height to the span from 60 to floorY.
    const double inner = 120, top = 60;
    for (int side = 0; side < 2; ++side) {
        const double outerX = side ? W : 0, innerX = side ? W - inner : inner;
        cairo_move_to(cr, outerX, 0);
        cairo_line_to(cr, innerX, top);
        cairo_line_to(cr, innerX, floorY);
        cairo_line_to(cr, outerX, H);
        cairo_close_path(cr);
        set(cr, wood.scaled(0.4));
        cairo_fill(cr);
        // Shelves and spines in perspective.
        for (int row = 0; row < 6; ++row) {
            // Six rows of spines; each row leaves small gaps at its top and bottom, and each spine
            // is 0.03 of the wall's depth on a 0.04 pitch.
            const double t0 = row / 6.0, t1 = (row + 1) / 6.0;
            for (double u = 0; u < 1; u += 0.04) {
                const double u1 = u + 0.03;
                // at maps a depth u and a row fraction t to the screen, interpolating x between
                // the outer and inner edges and the wall's top and bottom lines along u.
                auto at = [&](double uu, double t) {
                    const double x = outerX + (innerX - outerX) * uu;
                    const double yTop = top * uu, yBottom = H + (floorY - H) * uu;
                    return Point{x, yTop + (yBottom - yTop) * t};
                };
                const Point a = at(u, t0 + 0.02), b = at(u1, t0 + 0.02), c = at(u1, t1 - 0.01), d = at(u, t1 - 0.01);
                cairo_move_to(cr, a.x, a.y);
                cairo_line_to(cr, b.x, b.y);
                cairo_line_to(cr, c.x, c.y);
                cairo_line_to(cr, d.x, d.y);
                cairo_close_path(cr);
                const Colour spines[] = {{0.55, 0.18, 0.15}, {0.2, 0.35, 0.55}, {0.25, 0.45, 0.28}, {0.7, 0.55, 0.25}};
                // Each spine draws two random numbers, one for its colour and one for its
                // brightness.
                const Colour spine = spines[pick(random, 4)];
                set(cr, spine.scaled(uniform(random, 0.7, 1.0)));
                cairo_fill(cr);
            }
        }
    }
}

// One piece of furniture at the back, in the column from x, w wide.
void backPiece(cairo_t* cr, const std::string& piece, double x, double w, const SceneStyle& style,
               const Backdrop& backdrop, SceneLayout& layout, std::mt19937& random) {
    // Dispatches on the piece name; an unknown name paints nothing and draws no random numbers,
    // which leaves later columns' draws unchanged.
    const double floorY = backdrop.floorY;
    const Colour wood = backdrop.wood;
    // The curtain colour is derived from the wall colour so windows match the room.
    const Colour curtain{style.wall[0] * 0.6 + 0.3, style.wall[1] * 0.3 + 0.1, style.wall[2] * 0.3 + 0.15};
    if (piece == "bookcase") {
        bookcase(cr, x, w, uniform(random, 70, 110), wood, layout, random);
    } else if (piece == "window") {
        windowFrame(cr, x + w / 2 - 80, 90, 160, 190, wood, curtain, random);
        glow(cr, x + w / 2, 190, 360, {1.0, 0.95, 0.8}, 0.22);
        // The sill is recorded 94 px either side of the column's centre at y 290, and a cabinet
        // stands below from 420.
        layout.shelves.push_back({x + w / 2 - 94, x + w / 2 + 94, 290});  // the sill
        table(cr, x + 6, w - 12, 420, floorY + 30, wood, true, layout, random);
    } else if (piece == "clock") {
        wallShelf(cr, x + 10, w - 20, 150, wood, layout, random);
        wallShelf(cr, x + 10, w * 0.45, 290, wood, layout, random);
        // The clock hangs 76 % across the column at y 306; the layout stores this point and the
        // pendulum flag alongside the painted case.
        layout.hangX = x + w * 0.76;
        layout.hangY = 306;
        layout.pendulum = true;
        wallClock(cr, layout.hangX, layout.hangY, wood);
        table(cr, x + 6, w * 0.5, 470, floorY + 30, wood, true, layout, random);
    } else if (piece == "fireplace") {
        fireplace(cr, x + 20, w - 40, wood, layout, random);
    } else if (piece == "dresser") {
        dresser(cr, x + 6, w - 12, wood, layout, random);
    } else if (piece == "shelves") {
        shelvesUnit(cr, x, w, floorY, wood, layout, random);
        table(cr, x + 10, w - 20, floorY - 100, floorY + 25, wood, true, layout, random);
    } else if (piece == "counter") {
        counter(cr, x, w, floorY + 20, wood, layout, random);
    } else if (piece == "pegboard") {
        pegboard(cr, x, w, floorY, wood, layout, random);
    } else if (piece == "rail") {
        rail(cr, x, w, floorY, wood, layout, random);
    } else if (piece == "display") {
        display(cr, x, w, floorY, wood, layout, random);
    } else if (piece == "desk") {
        wallShelf(cr, x + 20, w - 40, uniform(random, 170, 220), wood, layout, random);
        table(cr, x, w, floorY - 110, floorY + 20, wood, false, layout, random);
    } else if (piece == "bed") {
        bed(cr, x, w, floorY + 20, wood, layout, random);
    } else if (piece == "tub") {
        tub(cr, x, w, floorY + 20, wood, layout, random);
    } else if (piece == "shed") {
        hut(cr, x, w, floorY, false, layout, random);
    } else if (piece == "hut") {
        hut(cr, x, w, floorY, true, layout, random);
    } else if (piece == "tent") {
        // The tent gets the column minus 140 px, so its line's pole at the tent's right edge plus
        // 140 lands on the column's right edge unless the 820 limit applies.
        tent(cr, x, w - 140, floorY, layout);
    } else if (piece == "stall") {
        const Colour cloths[] = {{0.85, 0.25, 0.22}, {0.25, 0.55, 0.85}, {0.25, 0.65, 0.35}, {0.92, 0.62, 0.15}};
        stall(cr, x, w, floorY + 10, cloths[pick(random, 4)], layout, random);
    } else if (piece == "line") {
        // Both ends of the line are drawn independently between 90 and 130, so the rope may slope
        // either way.
        const double rightY = uniform(random, 90, 130), leftY = uniform(random, 90, 130);
        washingLine(cr, x + 10, leftY, x + w - 10, rightY, 34, true, layout);
    } else if (piece == "rack") {
        rack(cr, x, w, floorY, wood, layout, random);
    } else if (piece == "barn") {
        barn(cr, x, w, floorY, layout, random);
    } else if (piece == "console") {
        consoles(cr, x, w, floorY, layout, random);
    } else if (piece == "stove") {
        stove(cr, x, w, floorY, wood, layout, random);
    } else if (piece == "reef") {
        reef(cr, floorY, layout, random);
    }
}

}  // namespace

SceneLayout ScenePainter::paint(cairo_t* cr, const SceneStyle& style, std::mt19937& random) {
    SceneLayout layout;
    // The backdrop must come first: it paints the background every piece covers, sets the light
    // and flags, and supplies floorY and wood to everything that follows.
    const Backdrop backdrop = paintBackdrop(cr, style, layout, random);
    // The back: columns in the recipe's order, as wide as each piece likes, the gaps shared out at random.
    std::vector<double> widths;
    double total = 0;
    for (const std::string& piece : style.back) {
        // Each back piece gets its natural width randomised between 85 % and 110 %.
        widths.push_back(naturalWidth(piece) * uniform(random, 0.85, 1.1));
        total += widths.back();
    }
    // Hall and library layouts keep a 690 px span starting at 132, clear of the 120 px side stacks
    // painted later; other layouts use 806 px from 16.
    const bool hall = style.layout == "hall" || style.layout == "library";
    // When the widths overflow the span they all shrink by the same factor: 300 + 250 + 250 = 800
    // against 690 gives a scale of 0.8625 and no free space.
    const double span = hall ? 690 : 806, scale = total > span ? span / total : 1.0;
    // free is the space left for gaps; the 8 px added after each piece sits outside this budget.
    double free = span - total * scale, x = hall ? 132 : 16;
    for (std::size_t i = 0; i < style.back.size(); ++i) {
        // The first gap takes up to 40 % of the free space; later ones up to 1.6 times an even
        // share of what is left among the remaining pieces. With three pieces and 100 free, the
        // second gap is at most 1.6 × 100 / 3 ≈ 53.
        const double gap = i == 0 ? uniform(random, 0, free * 0.4)
                                  : uniform(random, 0, free / static_cast<double>(style.back.size() - i + 1) * 1.6);
        // The min keeps free from going negative, so the last pieces can get zero gaps but never
        // overlap the span's end through gaps.
        x += std::min(gap, free);
        free -= std::min(gap, free);
        backPiece(cr, style.back[i], x, widths[i] * scale, style, backdrop, layout, random);
        x += widths[i] * scale + 8;
    }
    // These extras are painted after the back pieces, so the side stacks and roof cover whatever
    // columns reach under them.
    if (style.setting == SceneStyle::Setting::ROOM) {
        if (hall) sideStacks(cr, backdrop.floorY, backdrop.wood, random);
        else if (style.layout == "attic") roof(cr, backdrop.wood);
        else door(cr, 862, backdrop.floorY + 20, backdrop.wood);  // behind the panel
    }
    // The front: pieces along the floor, spread out with room between them.
    const double frontBase = std::max(backdrop.floorY + 110, 690.0);
    // Front pieces stand on a line at least 690, or 110 below the floor line if lower: a room's
    // 560 gives 690, the sea bed's 600 gives 710.
    std::vector<double> frontWidths;
    double frontTotal = 0;
    for (const std::string& piece : style.front) {
        // Tables and desks get 260–330, benches 180–220, trunks 130–150, barrels 70–90 and
        // everything else 100–125.
        const double w = piece == "table" || piece == "desk" ? uniform(random, 260, 330)
                         : piece == "bench"                  ? uniform(random, 180, 220)
                         : piece == "trunk"                  ? uniform(random, 130, 150)
                         : piece == "barrel"                 ? uniform(random, 70, 90)
                                                             : uniform(random, 100, 125);
        frontWidths.push_back(w);
        frontTotal += w;
    }
    // The row starts 20–60 px in; the room left before 790 becomes gap space, and an overflowing
    // row simply gets no gaps.
    double fx = uniform(random, 20, 60), frontFree = std::max(0.0, 790 - fx - frontTotal);
    for (std::size_t i = 0; i < style.front.size(); ++i) {
        const std::string& piece = style.front[i];
        // Each piece's base is jittered from 8 px higher to 18 px lower so the row does not look
        // ruled.
        const double w = frontWidths[i], base = frontBase + uniform(random, -8, 18);
        // A desk is drawn as a cabinet table and a bench as a lower open table; any other
        // unmatched name becomes a container, which draws a box unless the name is barrel or
        // basket.
        if (piece == "table" || piece == "desk")
            table(cr, fx, w, base - 110, base, backdrop.wood, piece == "desk", layout, random);
        else if (piece == "bench") table(cr, fx, w, base - 60, base, backdrop.wood.scaled(0.9), false, layout, random);
        else if (piece == "trunk") trunk(cr, fx, w, base - 70, base, backdrop.wood, layout, random);
        else container(cr, piece, fx, w, base, layout, random);
        // Each gap is 30–100 % of an even share of the remaining space: 200 free over four pieces
        // gives the first gap 15–50 px.
        const double gap = uniform(random, 0.3, 1.0) * frontFree / static_cast<double>(style.front.size() - i);
        fx += w + gap;
        frontFree -= gap;
    }
    // The floor band starts 40 px below the floor line and at the hall margin for hall layouts;
    // underwater uses fixed values instead.
    if (style.setting != SceneStyle::Setting::UNDERWATER)
        layout.areas.push_back({hall ? 110.0 : 20.0, backdrop.floorY + 40, 820, 724});
    else layout.areas.push_back({20, 640, 820, 724});
    // The vignette darkens everything painted on cr, but not the container fronts, which live in
    // separate overlay surfaces.
    vignette(cr);
    // Keep only the stretches inside the search area.
    std::vector<SceneLayout::Shelf> kept;
    // Each shelf is copied by value, adjusted, and kept or dropped; the layout's list is replaced
    // only after the loop finishes.
    for (SceneLayout::Shelf shelf : layout.shelves) {
        // Entries recorded without the 835 limit, such as the rail bar, the barn loft and the
        // consoles, are clamped here too.
        shelf.x1 = std::min(shelf.x1, 835.0);
        if (style.layout == "attic") {  // what the roof hides is no place for things
            // In the attic, a standing shelf needs 70 px of clearance under the roof and a hanging
            // one 4 px. Each end moves inward in 4 px steps while the roof there is below the
            // clearance line: a standing shelf at y 300 starting at x 100 needs roofY ≤ 230, which
            // stops its left end at 148.
            const double clear = shelf.y - (shelf.hanging ? 4 : 70);
            while (shelf.x1 - shelf.x0 > 40 && roofY(shelf.x0) > clear) shelf.x0 += 4;
            while (shelf.x1 - shelf.x0 > 40 && roofY(shelf.x1) > clear) shelf.x1 -= 4;
        }
        // A shelf survives only if it is more than 40 px wide, lies below 56 (hanging) or 90
        // (standing), and no lower than 724.
        if (shelf.x1 - shelf.x0 > 40 && shelf.y > (shelf.hanging ? 56 : 90) && shelf.y <= 724) kept.push_back(shelf);
    }
    layout.shelves = kept;
    return layout;
}
