#include "ScenePainter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double W = 1024, H = 768;
constexpr double HORIZON = 560;  // where a room's wall meets its floor

struct Colour {
    double r, g, b;
    Colour scaled(double f) const { return {std::min(1.0, r * f), std::min(1.0, g * f), std::min(1.0, b * f)}; }
};

void set(cairo_t* cr, Colour c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

double uniform(std::mt19937& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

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
    verticalGradient(cr, x, y, w, h, wood.scaled(1.12), wood.scaled(0.82));
    set(cr, wood.scaled(0.65), 0.35);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < std::max(1, static_cast<int>(h / 7)); ++i) {
        const double gy = y + uniform(random, 2, std::max(2.5, h - 2));
        cairo_move_to(cr, x + uniform(random, 0, w * 0.3), gy);
        cairo_curve_to(cr, x + w * 0.4, gy + uniform(random, -2, 2), x + w * 0.6, gy + uniform(random, -2, 2),
                       x + w * uniform(random, 0.7, 1.0), gy);
    }
    cairo_stroke(cr);
    set(cr, wood.scaled(1.35), 0.6);
    cairo_rectangle(cr, x, y, w, 2);
    cairo_fill(cr);
    set(cr, {0, 0, 0}, 0.35);
    cairo_rectangle(cr, x, y + h - 1.5, w, 1.5);
    cairo_fill(cr);
}

void softShadow(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void glow(cairo_t* cr, double x, double y, double radius, Colour c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void cloud(cairo_t* cr, double x, double y, double size, double alpha) {
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, x + (i - 2) * size * 0.45, y - (i % 2) * size * 0.25, size * (0.35 + 0.1 * (i % 3)), 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void sky(cairo_t* cr, double x, double y, double w, double h, std::mt19937& random) {
    verticalGradient(cr, x, y, w, h, {0.42, 0.66, 0.92}, {0.86, 0.93, 0.98});
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) cloud(cr, x + uniform(random, 0, w), y + uniform(random, 20, h * 0.6), uniform(random, 20, 50), 0.85);
    cairo_restore(cr);
}

void wallPattern(cairo_t* cr, const SceneStyle& style, double top, double bottom, std::mt19937& random) {
    const Colour wall{style.wall[0], style.wall[1], style.wall[2]};
    verticalGradient(cr, 0, top, W, bottom - top, wall.scaled(0.9), wall.scaled(1.08));
    cairo_set_line_width(cr, 1.5);
    switch (style.wallPattern) {
    case 0:  // stripes
        for (double x = 0; x < W; x += 48) {
            set(cr, wall.scaled(1.15), 0.45);
            cairo_rectangle(cr, x, top, 20, bottom - top);
            cairo_fill(cr);
        }
        break;
    case 1:  // damask: small diamonds and dots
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
        for (double y = top; y < bottom; y += 26) {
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
                cairo_rectangle(cr, x + 1.5, y + 1.5, 37, 37);
                cairo_fill(cr);
                set(cr, {1, 1, 1}, 0.25);
                cairo_rectangle(cr, x + 3, y + 3, 12, 4);
                cairo_fill(cr);
            }
        break;
    default:  // dots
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
        double y = HORIZON;
        double h = 14;
        while (y < H) {
            double x = -uniform(random, 0, 200);
            while (x < W) {
                const double len = uniform(random, 180, 320);
                plank(cr, x, y, len - 2, h, floor.scaled(uniform(random, 0.88, 1.1)), random);
                x += len;
            }
            y += h;
            h *= 1.14;
        }
    } else if (style.floorPattern == 1) {
        // Checker tiles drawn in perspective from a vanishing point above the room.
        const double vx = W / 2, vy = HORIZON - 700;
        const int columns = 28;
        double rowTop = HORIZON;
        double rowH = 16;
        int row = 0;
        while (rowTop < H) {
            const double t0 = (rowTop - vy) / (H - vy), t1 = (rowTop + rowH - vy) / (H - vy);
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
        verticalGradient(cr, 0, HORIZON, W, H - HORIZON, floor.scaled(0.8), floor.scaled(1.05));
        set(cr, floor.scaled(1.2), 0.25);
        for (int i = 0; i < 2200; ++i) {
            cairo_rectangle(cr, uniform(random, 0, W), uniform(random, HORIZON, H), 2, 2);
        }
        cairo_fill(cr);
    }
    softShadow(cr, 0, HORIZON, W, 30, 0.45);
}

void windowFrame(cairo_t* cr, double x, double y, double w, double h, Colour wood, Colour curtain, std::mt19937& random) {
    set(cr, wood.scaled(0.7));
    cairo_rectangle(cr, x - 10, y - 10, w + 20, h + 20);
    cairo_fill(cr);
    sky(cr, x, y, w, h, random);
    // Distant hills through the glass.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_move_to(cr, x, y + h);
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
    plank(cr, x - 18, y + h + 8, w + 36, 14, wood, random);
    // Curtains.
    for (int side = 0; side < 2; ++side) {
        const double cx = side == 0 ? x - 34 : x + w - 6;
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
    cairo_rectangle(cr, x - 44, y - 30, w + 88, 6);
    cairo_fill(cr);
}

// A tall open bookcase; its shelves become places for items.
void bookcase(cairo_t* cr, double x, double w, double top, Colour wood, SceneLayout& layout, std::mt19937& random) {
    const double bottom = HORIZON + 40;
    softShadow(cr, x + w, top, 16, bottom - top, 0.3);
    set(cr, wood.scaled(0.55));
    cairo_rectangle(cr, x, top, w, bottom - top);
    cairo_fill(cr);
    verticalGradient(cr, x + 12, top + 12, w - 24, bottom - top - 24, wood.scaled(0.32), wood.scaled(0.45));
    const int shelves = 4;
    const double step = (bottom - top - 40) / shelves;
    for (int i = 1; i <= shelves; ++i) {
        const double y = top + 12 + i * step;
        plank(cr, x + 6, y, w - 12, 12, wood, random);
        softShadow(cr, x + 12, y + 12, w - 24, 14, 0.35);
        if (y < 724 && y - step > 48) layout.shelves.push_back({x + 14, std::min(x + w - 14, 835.0), y + 2});
    }
    plank(cr, x - 6, top - 8, w + 12, 16, wood, random);
    layout.shelves.push_back({x + 4, std::min(x + w - 4, 835.0), top - 6});
    for (int side = 0; side < 2; ++side) {
        cairo_rectangle(cr, side ? x + w - 12 : x, top, 12, bottom - top);
        set(cr, wood.scaled(0.85));
        cairo_fill(cr);
    }
}

// A table or sideboard seen from the front; its top is a place for items.
void table(cairo_t* cr, double x, double w, double topY, double legBottom, Colour wood, bool cabinet, SceneLayout& layout,
           std::mt19937& random) {
    softShadow(cr, x - 10, legBottom - 6, w + 20, 18, 0.35);
    if (cabinet) {
        verticalGradient(cr, x + 6, topY + 12, w - 12, legBottom - topY - 12, wood.scaled(0.9), wood.scaled(0.6));
        const int doors = std::max(2, static_cast<int>(w / 110));
        for (int d = 0; d < doors; ++d) {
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
        for (double lx : {x + 10, x + w - 26}) {
            verticalGradient(cr, lx, topY + 10, 16, legBottom - topY - 10, wood.scaled(0.85), wood.scaled(0.55));
        }
        set(cr, wood.scaled(0.7));
        cairo_rectangle(cr, x + 8, topY + 12, w - 16, 16);
        cairo_fill(cr);
    }
    plank(cr, x - 8, topY, w + 16, 14, wood.scaled(1.05), random);
    if (topY < 724) layout.shelves.push_back({x, std::min(x + w, 835.0), topY + 3});
}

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
    const double top = 300, bottom = HORIZON + 20;
    for (double y = top; y < bottom; y += 18) {
        const double shift = (static_cast<int>((y - top) / 18) % 2) * 18;
        for (double bx = x - shift; bx < x + w; bx += 36) {
            const double left = std::max(bx, x), right = std::min(bx + 34, x + w);
            if (right <= left) continue;
            set(cr, Colour{0.62, 0.30, 0.22}.scaled(uniform(random, 0.85, 1.1)));
            cairo_rectangle(cr, left, y + 1, right - left, 16);
            cairo_fill(cr);
        }
    }
    const double ox = x + w * 0.2, ow = w * 0.6, oy = top + 90;
    cairo_move_to(cr, ox, bottom);
    cairo_line_to(cr, ox, oy + ow / 2);
    cairo_arc(cr, ox + ow / 2, oy + ow / 2, ow / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, ox + ow, bottom);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.08, 0.05, 0.04);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) plank(cr, ox + 14 + i * 8, bottom - 26 - i * 9, ow - 28 - i * 16, 10, {0.45, 0.30, 0.18}, random);
    for (int i = 0; i < 5; ++i) {
        const double fx = ox + ow * (0.25 + 0.12 * i), fh = uniform(random, 30, 60);
        cairo_move_to(cr, fx - 12, bottom - 30);
        cairo_curve_to(cr, fx - 10, bottom - 30 - fh * 0.6, fx + uniform(random, -6, 6), bottom - 30 - fh * 0.8, fx, bottom - 30 - fh);
        cairo_curve_to(cr, fx + 4, bottom - 30 - fh * 0.6, fx + 12, bottom - 40, fx + 12, bottom - 30);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1.0, 0.55 + 0.08 * i, 0.12, 0.9);
        cairo_fill(cr);
    }
    glow(cr, ox + ow / 2, bottom - 50, 260, {1.0, 0.6, 0.2}, 0.35);
    plank(cr, x - 16, top - 14, w + 32, 16, wood, random);
    softShadow(cr, x - 10, top + 2, w + 20, 14, 0.4);
    layout.shelves.push_back({x - 10, std::min(x + w + 10, 835.0), top - 12});
    framedPicture(cr, x + w / 2 - 50, top - 150, 100, 80, random);
}

// A dresser: closed drawers below, two open shelves above.
void dresser(cairo_t* cr, double x, double w, Colour wood, SceneLayout& layout, std::mt19937& random) {
    const double top = 180, middle = 400, bottom = HORIZON + 30;
    softShadow(cr, x + w, top, 14, bottom - top, 0.3);
    verticalGradient(cr, x + 8, top, w - 16, middle - top, wood.scaled(0.42), wood.scaled(0.5));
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
    for (double y = middle + 14; y + 40 < bottom; y += 46) {
        verticalGradient(cr, x + 4, y, w - 8, 42, wood.scaled(0.95), wood.scaled(0.7));
        cairo_arc(cr, x + w / 2, y + 21, 5, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.85, 0.7, 0.35);
        cairo_fill(cr);
    }
}

// A travelling trunk standing on the floor: its lid holds items.
void trunk(cairo_t* cr, double x, double w, double top, double bottom, Colour wood, SceneLayout& layout, std::mt19937& random) {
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
    if (poles) {
        for (double x : {x0, x1}) {
            const double y = x == x0 ? y0 : y1;
            verticalGradient(cr, x - 4, y - 10, 8, 760 - y, {0.55, 0.42, 0.28}, {0.36, 0.26, 0.16});
        }
    }
    auto at = [&](double t) { return y0 + (y1 - y0) * t + sag * 4 * t * (1 - t); };
    cairo_set_source_rgba(cr, 0.93, 0.9, 0.82, 0.95);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x0, y0);
    for (int i = 1; i <= 24; ++i) cairo_line_to(cr, x0 + (x1 - x0) * i / 24.0, at(i / 24.0));
    cairo_stroke(cr);
    // Stretches short enough that the rope stays near an item's top all along.
    const int stretches = std::max(1, static_cast<int>((x1 - x0) / 130));
    for (int i = 0; i < stretches; ++i) {
        const double t0 = static_cast<double>(i) / stretches, t1 = static_cast<double>(i + 1) / stretches;
        layout.shelves.push_back({x0 + (x1 - x0) * t0 + 4, x0 + (x1 - x0) * t1 - 4, std::max(at(t0), at(t1)) - 3, true});
    }
}

void vignette(cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_radial(W * 0.42, H * 0.5, 260, W * 0.42, H * 0.5, 760);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.45);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void paintRoom(cairo_t* cr, const SceneStyle& style, SceneLayout& layout, std::mt19937& random) {
    const Colour wood = style.floorPattern == 0 ? Colour{style.floor[0], style.floor[1], style.floor[2]}.scaled(0.9)
                                                : Colour{0.55, 0.36, 0.20};
    const Colour curtain{style.wall[0] * 0.6 + 0.3, style.wall[1] * 0.3 + 0.1, style.wall[2] * 0.3 + 0.15};
    wallPattern(cr, style, 0, HORIZON, random);
    // Wainscot and skirting.
    verticalGradient(cr, 0, 430, W, HORIZON - 430, wood.scaled(0.8), wood.scaled(0.6));
    plank(cr, 0, 424, W, 10, wood.scaled(1.1), random);
    roomFloor(cr, style, random);
    if (style.floorPattern != 2) {
        // A rug under the table.
        cairo_save(cr);
        cairo_translate(cr, 420, 680);
        cairo_scale(cr, 1.0, 0.22);
        cairo_arc(cr, 0, 0, 330, 0, 2 * M_PI);
        cairo_restore(cr);
        set(cr, {0.55, 0.18, 0.16}, 0.9);
        cairo_fill(cr);
    }
    // Three columns of furniture: the pendulum clock's wall and two of the
    // other pieces, in a shuffled order; the right-hand edge lies behind the panel.
    std::vector<int> pieces = {0, 1, 3, 4};
    std::shuffle(pieces.begin(), pieces.end(), random);
    int order[3] = {2, pieces[0], pieces[1]};
    std::shuffle(order, order + 3, random);
    const double columns[3] = {24, 300, 566};
    for (int c = 0; c < 3; ++c) {
        const double x = columns[c];
        switch (order[c]) {
        case 0:
            bookcase(cr, x, 250, uniform(random, 70, 110), wood, layout, random);
            break;
        case 1:
            windowFrame(cr, x + 50, 90, 160, 190, wood, curtain, random);
            glow(cr, x + 130, 190, 360, {1.0, 0.95, 0.8}, 0.22);
            layout.shelves.push_back({x + 36, x + 224, 290});  // the sill
            layout.areas.push_back({x + 4, 318, x + 256, 414, SceneLayout::Area::Kind::WALL});
            table(cr, x + 6, 246, 420, HORIZON + 30, wood, true, layout, random);
            break;
        case 3:
            fireplace(cr, x + 20, 210, wood, layout, random);
            layout.areas.push_back({x + 4, 70, x + 72, 270, SceneLayout::Area::Kind::WALL});
            layout.areas.push_back({x + 180, 70, x + 250, 270, SceneLayout::Area::Kind::WALL});
            break;
        case 4:
            dresser(cr, x + 10, 236, wood, layout, random);
            layout.areas.push_back({x + 8, 64, x + 248, 160, SceneLayout::Area::Kind::WALL});
            break;
        default:
            wallShelf(cr, x + 10, 236, 150, wood, layout, random);
            wallShelf(cr, x + 10, 110, 290, wood, layout, random);
            layout.areas.push_back({x + 8, 62, x + 248, 142, SceneLayout::Area::Kind::WALL});
            layout.areas.push_back({x + 8, 336, x + 146, 462, SceneLayout::Area::Kind::WALL});
            framedPicture(cr, x + 160, 220, 70, 56, random);
            layout.hangX = x + 190;
            layout.hangY = 306;
            wallClock(cr, layout.hangX, layout.hangY, wood);
            table(cr, x + 6, 140, 470, HORIZON + 30, wood, true, layout, random);
            break;
        }
    }
    bookcase(cr, 850, 190, 80, wood, layout, random);
    // The front table between a trunk and a box, so that the floor's things gather in a few places.
    trunk(cr, 24, uniform(random, 130, 150), uniform(random, 626, 646), 712, wood, layout, random);
    crate(cr, uniform(random, 680, 700), uniform(random, 636, 650), 120, 70, layout, random);
    table(cr, uniform(random, 190, 320), 330, 600, 720, wood, false, layout, random);
    layout.areas.push_back({20, 590, 820, 724});
    glow(cr, 300, 180, 700, {1.0, 0.9, 0.7}, 0.12);
    vignette(cr);
}

void tree(cairo_t* cr, double x, double base, double size, Colour leaves) {
    verticalGradient(cr, x - size * 0.08, base - size, size * 0.16, size, {0.42, 0.28, 0.16}, {0.30, 0.20, 0.12});
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        cairo_arc(cr, x + std::cos(a) * size * 0.28, base - size * 1.05 + std::sin(a) * size * 0.2, size * 0.32, 0, 2 * M_PI);
        set(cr, leaves.scaled(0.8 + 0.06 * i));
        cairo_fill(cr);
    }
}

void fir(cairo_t* cr, double x, double base, double size, Colour leaves) {
    set(cr, {0.35, 0.22, 0.12});
    cairo_rectangle(cr, x - size * 0.05, base - size * 0.2, size * 0.1, size * 0.2);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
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

void paintOutdoor(cairo_t* cr, const SceneStyle& style, SceneLayout& layout, std::mt19937& random) {
    layout.indoor = false;
    const Colour ground{style.floor[0], style.floor[1], style.floor[2]};
    const double horizon = 330;
    sky(cr, 0, 0, W, horizon + 10, random);
    glow(cr, 780, 90, 300, {1.0, 0.95, 0.7}, 0.5);
    cairo_arc(cr, 780, 90, 40, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1.0, 0.93, 0.6);
    cairo_fill(cr);
    const Colour leaves{0.28, 0.55, 0.26};
    switch (style.setting) {
    case SceneStyle::Setting::GARDEN: {
        verticalGradient(cr, 0, horizon, W, H - horizon, ground.scaled(0.85), ground.scaled(1.1));
        for (double x = 0; x < W; x += 140) {
            const double tx = x + uniform(random, 0, 60), size = uniform(random, 90, 140), base = horizon + 10;
            tree(cr, tx, base, size, leaves);
            // Things caught in the leaves of the trees beside the shed.
            if (tx > 380 && tx + size * 0.45 < 835)
                layout.areas.push_back({tx - size * 0.45, base - size * 1.4, tx + size * 0.45, base - size * 0.72, SceneLayout::Area::Kind::FLOAT});
        }
        // The garden shed with its shelves on the left.
        set(cr, {0.55, 0.38, 0.24});
        cairo_rectangle(cr, 10, 70, 300, 440);
        cairo_fill(cr);
        for (double x = 10; x < 310; x += 30) {
            set(cr, {0.40, 0.27, 0.17});
            cairo_rectangle(cr, x, 70, 2, 440);
            cairo_fill(cr);
        }
        fillTriangle(cr, {0, 80}, {160, 20}, {320, 80}, {0.45, 0.2, 0.16});
        for (double y : {170.0, 290.0, 410.0}) wallShelf(cr, 24, 270, y, {0.62, 0.45, 0.28}, layout, random);
        // A picket fence along the back.
        for (double x = 320; x < W; x += 26) {
            cairo_move_to(cr, x, horizon + 70);
            cairo_line_to(cr, x + 9, horizon + 56);
            cairo_line_to(cr, x + 18, horizon + 70);
            cairo_line_to(cr, x + 18, horizon + 150);
            cairo_line_to(cr, x, horizon + 150);
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 0.95, 0.94, 0.9);
            cairo_fill(cr);
        }
        table(cr, 380, 300, 470, 600, {0.72, 0.55, 0.35}, false, layout, random);
        washingLine(cr, 310, 96, 810, 84, 34, false, layout);
        verticalGradient(cr, 806, 76, 8, 420, {0.55, 0.42, 0.28}, {0.36, 0.26, 0.16});
        layout.areas.push_back({20, 500, 820, 724});
        break;
    }
    case SceneStyle::Setting::BEACH: {
        sea(cr, horizon, horizon + 110, random);
        verticalGradient(cr, 0, horizon + 110, W, H - horizon - 110, ground.scaled(0.9), ground.scaled(1.05));
        set(cr, ground.scaled(0.85), 0.5);
        for (int i = 0; i < 1500; ++i) cairo_rectangle(cr, uniform(random, 0, W), uniform(random, horizon + 110, H), 2, 2);
        cairo_fill(cr);
        // A striped beach hut with shelves.
        for (int s = 0; s < 8; ++s) {
            cairo_rectangle(cr, 560 + s * 34, 130, 34, 330);
            cairo_set_source_rgb(cr, s % 2 ? 0.95 : 0.25, s % 2 ? 0.95 : 0.55, s % 2 ? 0.95 : 0.85);
            cairo_fill(cr);
        }
        fillTriangle(cr, {540, 140}, {696, 60}, {852, 140}, {0.85, 0.25, 0.22});
        set(cr, {0.35, 0.28, 0.22});
        cairo_rectangle(cr, 590, 170, 210, 260);
        cairo_fill(cr);
        for (double y : {250.0, 350.0}) wallShelf(cr, 592, 206, y, {0.75, 0.6, 0.4}, layout, random);
        // Bunting from a pole to the hut, and things bobbing on the sea.
        washingLine(cr, 40, 110, 556, 150, 40, true, layout);
        // Boardwalk on the left.
        for (double y = 440; y < 520; y += 14) plank(cr, 0, y, 460, 13, {0.7, 0.55, 0.38}, random);
        layout.shelves.push_back({20, 440, 442});
        table(cr, 300, 220, 560, 640, {0.8, 0.62, 0.4}, false, layout, random);
        layout.areas.push_back({20, horizon + 14, 540, horizon + 104, SceneLayout::Area::Kind::FLOAT});
        layout.areas.push_back({20, 480, 820, 724});
        break;
    }
    case SceneStyle::Setting::CAMP: {
        verticalGradient(cr, 0, horizon, W, H - horizon, ground.scaled(0.8), ground.scaled(1.05));
        for (double x = -20; x < W; x += 70) fir(cr, x + uniform(random, 0, 30), horizon + 30, uniform(random, 150, 230), {0.18, 0.40, 0.24});
        // The tent.
        fillTriangle(cr, {480, 520}, {640, 250}, {800, 520}, {0.88, 0.52, 0.16});
        fillTriangle(cr, {600, 520}, {640, 330}, {680, 520}, {0.35, 0.18, 0.08});
        washingLine(cr, 40, 130, 460, 118, 36, true, layout);
        washingLine(cr, 640, 250, 820, 150, 20, false, layout);
        verticalGradient(cr, 816, 142, 8, 400, {0.55, 0.42, 0.28}, {0.36, 0.26, 0.16});
        table(cr, 80, 340, 430, 560, {0.62, 0.44, 0.28}, false, layout, random);
        for (int i = 0; i < 2; ++i) {
            const double x = 60 + i * 300, y = 600 + i * 20;
            plank(cr, x, y, 200, 26, {0.55, 0.38, 0.22}, random);
            layout.shelves.push_back({x + 6, x + 194, y + 3});
        }
        crate(cr, 440, 520, 110, 80, layout, random);
        layout.areas.push_back({20, 420, 820, 724});
        break;
    }
    default: {  // harbour
        sea(cr, horizon, 520, random);
        // A lighthouse far away.
        cairo_move_to(cr, 110, horizon);
        cairo_line_to(cr, 122, horizon - 130);
        cairo_line_to(cr, 142, horizon - 130);
        cairo_line_to(cr, 154, horizon);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
        cairo_fill(cr);
        for (int s = 0; s < 3; ++s) {
            cairo_rectangle(cr, 112 + s * 3, horizon - 100 + s * 40, 40 - s * 6, 16);
            cairo_set_source_rgb(cr, 0.85, 0.2, 0.2);
            cairo_fill(cr);
        }
        for (double y = 500; y < H; y += 18) plank(cr, 0, y, W, 17, ground.scaled(uniform(random, 0.9, 1.05)), random);
        for (double x : {40.0, 300.0, 560.0, 880.0}) {
            verticalGradient(cr, x, 380, 26, 160, {0.45, 0.32, 0.2}, {0.3, 0.2, 0.12});
        }
        // Nets and flags drying between two masts, floating things in the water.
        washingLine(cr, 200, 90, 810, 100, 40, true, layout);
        washingLine(cr, 200, 250, 480, 262, 24, false, layout);
        crate(cr, 60, 420, 170, 110, layout, random);
        crate(cr, 250, 460, 120, 80, layout, random);
        crate(cr, 600, 400, 200, 130, layout, random);
        table(cr, 390, 200, 590, 690, {0.55, 0.4, 0.28}, true, layout, random);
        layout.areas.push_back({180, horizon + 12, 820, 404, SceneLayout::Area::Kind::FLOAT});
        layout.areas.push_back({20, 540, 820, 724});
        break;
    }
    }
    vignette(cr);
}

void paintSpace(cairo_t* cr, const SceneStyle& style, SceneLayout& layout, std::mt19937& random) {
    const Colour metal{style.wall[0], style.wall[1], style.wall[2]};
    verticalGradient(cr, 0, 0, W, H, metal.scaled(0.8), metal.scaled(0.5));
    for (double y = 0; y < HORIZON; y += 96)
        for (double x = 0; x < W; x += 128) {
            verticalGradient(cr, x + 3, y + 3, 122, 90, metal.scaled(uniform(random, 0.95, 1.1)), metal.scaled(0.75));
            set(cr, metal.scaled(1.4), 0.6);
            for (double rx : {x + 10, x + 118})
                for (double ry : {y + 10, y + 86}) {
                    cairo_arc(cr, rx, ry, 2.5, 0, 2 * M_PI);
                    cairo_fill(cr);
                }
        }
    // Portholes onto the stars and a planet.
    for (double px : {180.0, 470.0}) {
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
            cairo_arc(cr, px + uniform(random, -80, 80), 170 + uniform(random, -80, 80), uniform(random, 0.5, 1.6), 0, 2 * M_PI);
            cairo_fill(cr);
        }
        if (px > 300) {
            cairo_pattern_t* p = cairo_pattern_create_radial(px - 20, 200, 5, px, 220, 60);
            cairo_pattern_add_color_stop_rgb(p, 0, 0.5, 0.8, 1.0);
            cairo_pattern_add_color_stop_rgb(p, 1, 0.1, 0.25, 0.6);
            cairo_arc(cr, px + 10, 220, 55, 0, 2 * M_PI);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        cairo_restore(cr);
    }
    // Floor grating.
    verticalGradient(cr, 0, HORIZON, W, H - HORIZON, {0.25, 0.27, 0.3}, {0.35, 0.37, 0.4});
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_set_line_width(cr, 2);
    for (double x = 0; x < W; x += 24) {
        cairo_move_to(cr, x, HORIZON);
        cairo_line_to(cr, (x - W / 2) * 1.6 + W / 2, H);
    }
    cairo_stroke(cr);
    // Consoles with glowing screens: their tops hold items.
    const Colour console{0.55, 0.6, 0.66};
    for (double x : {30.0, 330.0}) {
        verticalGradient(cr, x, 470, 260, 130, console.scaled(1.1), console.scaled(0.6));
        for (int i = 0; i < 8; ++i) {
            cairo_rectangle(cr, x + 16 + i * 30, 500, 20, 10);
            const int k = pick(random, 3);
            cairo_set_source_rgb(cr, k == 0 ? 0.9 : 0.2, k == 1 ? 0.9 : 0.3, k == 2 ? 0.9 : 0.3);
            cairo_fill(cr);
        }
        plank(cr, x - 6, 462, 272, 12, console.scaled(1.2), random);
        layout.shelves.push_back({x, x + 260, 465});
    }
    // Storage racks.
    set(cr, {0.2, 0.22, 0.26});
    cairo_rectangle(cr, 620, 60, 210, 420);
    cairo_fill(cr);
    for (double y : {150.0, 250.0, 350.0, 450.0}) {
        plank(cr, 614, y, 222, 10, console, random);
        layout.shelves.push_back({624, 826, y + 2});
    }
    for (double y : {300.0, 420.0}) wallShelf(cr, 30, 250, y, console, layout, random);
    glow(cr, 470, 170, 420, {0.5, 0.7, 1.0}, 0.18);
    layout.hangX = 560;
    layout.hangY = 60;
    layout.areas.push_back({20, 610, 820, 724});
    // Loose things floating weightless in front of the walls.
    layout.areas.push_back({20, 56, 610, 290, SceneLayout::Area::Kind::FLOAT});
    layout.areas.push_back({290, 300, 610, 450, SceneLayout::Area::Kind::FLOAT});
    table(cr, 220, 300, 600, 700, console, false, layout, random);
    vignette(cr);
}

}  // namespace

SceneLayout ScenePainter::paint(cairo_t* cr, const SceneStyle& style, std::mt19937& random) {
    SceneLayout layout;
    switch (style.setting) {
    case SceneStyle::Setting::ROOM:
        paintRoom(cr, style, layout, random);
        break;
    case SceneStyle::Setting::SPACE:
        paintSpace(cr, style, layout, random);
        layout.indoor = true;
        break;
    default:
        paintOutdoor(cr, style, layout, random);
        break;
    }
    // Keep only the stretches inside the search area.
    std::vector<SceneLayout::Shelf> kept;
    for (SceneLayout::Shelf shelf : layout.shelves) {
        shelf.x1 = std::min(shelf.x1, 835.0);
        if (shelf.x1 - shelf.x0 > 40 && shelf.y > (shelf.hanging ? 56 : 90) && shelf.y <= 724) kept.push_back(shelf);
    }
    layout.shelves = kept;
    return layout;
}
