// The living main menu: twilight sky, the tree whose four coloured boughs
// carry the player's progress, the title; and the bough coordinate files the
// menu reads to place its branch elements along those same boughs.
#include "AnimArt.h"
#include "AnimationXml.h"
#include "ArtKit.h"
#include "Captions.h"
#include "Pack.h"
#include "Theme.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

using namespace Theme;

// Root folder of every file this generator writes. Each section adds its own subfolder (Bg/,
// Tree/, Logo/), while the bough files go straight into it.
const std::string MAIN = "content/GUI/Menus/Main/";

struct Pt {
    double x, y;
};

// Cubic Bezier with Bernstein weights u³, 3u²t, 3ut² and t³. t=0 returns p[0] and t=1 returns
// p[3].
Pt bezier(const Pt (&p)[4], double t) {
    const double u = 1 - t;
    return {u * u * u * p[0].x + 3 * u * u * t * p[1].x + 3 * u * t * t * p[2].x + t * t * t * p[3].x,
            u * u * u * p[0].y + 3 * u * u * t * p[1].y + 3 * u * t * t * p[2].y + t * t * t * p[3].y};
}

// A limb of the tree on screen: a curve from the trunk outwards, its
// thickness at both ends, and the side twigs growing from it.
struct Twig {
    double at;      // where on the limb it starts, 0 to 1
    double angle;   // degrees, screen coordinates (0 right, 90 down)
    double length;  // pixels
};
// drawLimbs and writeBranchFiles both read this table, so the points the menu places lie along the
// painted wood. Editing a curve moves both.
struct Limb {
    const char* branchFile;  // bough coordinate file, or null for the leader
    Pt curve[4];
    // Full stroke widths in pixels at t=0 and t=1. taperedCurve interpolates linearly between
    // them.
    double baseWidth, tipWidth;
    std::vector<Twig> twigs;
};

// Red memory upper left, green speed upper right, blue attention lower left,
// purple problem solving lower right.
const std::vector<Limb>& limbs() {
    // The coloured limbs are near mirror pairs about x=512. Red starts at 500 and Green at 524,
    // and their first twigs at 245 and 295 degrees sit 25 degrees either side of straight up
    // (270). The last entry has no file: it is drawn up the middle and never written out as
    // coordinates.
    static const std::vector<Limb> table = {
        {"Red.xml", {{500, 350}, {452, 262}, {338, 196}, {236, 150}}, 26, 5, {{0.42, 245, 70}, {0.7, 200, 62}}},
        {"Green.xml", {{524, 350}, {572, 262}, {690, 196}, {792, 150}}, 26, 5, {{0.42, 295, 70}, {0.7, 340, 62}}},
        {"Blue.xml", {{502, 432}, {440, 398}, {330, 352}, {214, 338}}, 22, 5, {{0.45, 150, 56}, {0.7, 230, 58}}},
        {"Purple.xml", {{522, 432}, {584, 398}, {694, 352}, {812, 338}}, 22, 5, {{0.45, 30, 56}, {0.7, 310, 58}}},
        {nullptr, {{512, 360}, {508, 280}, {518, 190}, {512, 96}}, 24, 6, {{0.55, 235, 50}, {0.6, 305, 50}}},
    };
    return table;
}

// Starts at the limb point at twig.at and goes length pixels along angle. At 245 degrees both
// cosine and sine are negative, so the tip lies up and to the left.
Pt twigEnd(const Limb& limb, const Twig& twig) {
    const Pt start = bezier(limb.curve, twig.at);
    const double a = twig.angle * M_PI / 180;
    return {start.x + std::cos(a) * twig.length, start.y + std::sin(a) * twig.length};
}

// A tapered stroke along a curve, filled as one outline.
void taperedCurve(cairo_t* cr, const Pt (&curve)[4], double w0, double w1) {
    const int steps = 40;
    std::vector<Pt> left, right;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const Pt p = bezier(curve, t);
        // Tangent by central difference over t±0.01, clamped to [0,1] so the end samples use a
        // one-sided difference.
        const Pt q = bezier(curve, std::min(1.0, t + 0.01));
        const Pt o = bezier(curve, std::max(0.0, t - 0.01));
        double dx = q.x - o.x, dy = q.y - o.y;
        // The floor on the length avoids a division by zero where the sampled points coincide.
        const double len = std::max(1e-6, std::hypot(dx, dy));
        dx /= len;
        dy /= len;
        // Half width, interpolated in t. For Red (26 to 5) at t=0.5 it is (26 − 10.5)/2 = 7.75
        // pixels each side.
        const double w = (w0 + (w1 - w0) * t) / 2;
        // (−dy, dx) is perpendicular to the unit tangent, so left and right sit w pixels to
        // opposite sides of the curve.
        left.push_back({p.x - dy * w, p.y + dx * w});
        right.push_back({p.x + dy * w, p.y - dx * w});
    }
    cairo_move_to(cr, left[0].x, left[0].y);
    for (const Pt& p : left) cairo_line_to(cr, p.x, p.y);
    // The right edge is walked backwards so the outline goes out along one side and back along the
    // other without crossing. The caller sets the colour and fills.
    for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->x, it->y);
    cairo_close_path(cr);
}

// ---- Bough coordinate files ----
// Points along a coloured limb and its twigs, nearest the trunk first, so the
// branch grows outwards as the player progresses.
void writeBranchFiles(Pack& pack) {
    for (const Limb& limb : limbs()) {
        if (!limb.branchFile) continue;
        struct Bud {
            double distance;
            Pt at;
        };
        std::vector<Bud> buds;
        // Each limb gets its own generator, requested with its file name.
        std::mt19937 random = Pack::random(limb.branchFile);
        std::uniform_real_distribution<double> jitter(-3, 3);
        const int along = 16;
        for (int i = 0; i < along; ++i) {
            // Sixteen points spread evenly over t from 0.14 to 1.0: i=0 gives 0.14 and i=15 gives
            // 1.0.
            const double t = 0.14 + 0.86 * i / (along - 1);
            const Pt p = bezier(limb.curve, t);
            const Pt q = bezier(limb.curve, std::min(1.0, t + 0.01));
            // No lower clamp is needed here because t never goes below 0.14.
            const Pt o = bezier(limb.curve, t - 0.01);
            const double len = std::hypot(q.x - o.x, q.y - o.y);
            // Points alternate 9 pixels either side of the curve, except the last, which sits on
            // the tip itself.
            const double side = (i % 2 == 0 ? 1 : -1) * (i == along - 1 ? 0 : 9);
            // The offset runs along the normal (−dy, dx)/len, plus up to ±3 pixels of jitter on
            // each axis. distance stores t so the sort can order limb and twig points together.
            buds.push_back(
                {t,
                 {p.x - (q.y - o.y) / len * side + jitter(random), p.y + (q.x - o.x) / len * side + jitter(random)}});
        }
        for (const Twig& twig : limb.twigs) {
            const Pt start = bezier(limb.curve, twig.at);
            const Pt end = twigEnd(limb, twig);
            for (int i = 1; i <= 4; ++i) {
                const double f = i / 4.0;
                // Twig points rank further out than their root. A twig at 0.42 gives 0.495, 0.57,
                // 0.645 and 0.72, which interleave with the limb points of that range after
                // sorting.
                buds.push_back({twig.at + f * 0.3,
                                {start.x + (end.x - start.x) * f + jitter(random),
                                 start.y + (end.y - start.y) * f + jitter(random)}});
            }
        }
        // The sort is stable, so equal distances keep their insertion order, limb points before
        // twig points.
        std::stable_sort(buds.begin(), buds.end(), [](const Bud& a, const Bud& b) { return a.distance < b.distance; });
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Branch>\n";
        for (const Bud& bud : buds) {
            xml += "  <Coordinate x=\"" + std::to_string(static_cast<int>(std::lround(bud.at.x))) + "\" y=\"" +
                   std::to_string(static_cast<int>(std::lround(bud.at.y))) + "\"/>\n";
        }
        xml += "</Branch>\n";
        // Writes one file per coloured limb, e.g. content/GUI/Menus/Main/Red.xml.
        pack.writeText(MAIN + limb.branchFile, xml);
    }
}

// ---- Shared motion ----
// Keyframes sampled from a smooth periodic motion: `state(phase)` gives the
// element's state at phase 0..2pi; `cycles` whole periods fill the loop so it
// joins up seamlessly.
void periodic(AnimationXml& a, const std::string& file, int cycles, double phase,
              const std::function<AnimKey(double)>& state) {
    a.object(file);
    // Eight keys per period. With cycles=2 there are 16 steps and 17 keys. The last key, at
    // lengthMs, has its phase advanced by exactly 2π·cycles, so it matches the first and the loop
    // closes.
    const int steps = cycles * 8;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        // Key times are rounded to whole milliseconds. phase only shifts where in the cycle the
        // element starts.
        a.key(static_cast<int>(std::lround(t * a.lengthMs())), state(phase + t * cycles * 2 * M_PI));
    }
}

// ---- Background ----
void drawSky(cairo_t* cr) {
    // The gradient covers the top 520 pixels. Below that, cairo's default padding repeats the warm
    // horizon stop.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 520);
    cairo_pattern_add_color_stop_rgb(sky, 0, INK.r * 0.8, INK.g * 0.8, INK.b * 0.9);
    cairo_pattern_add_color_stop_rgb(sky, 0.45, NIGHT.r, NIGHT.g, NIGHT.b);
    cairo_pattern_add_color_stop_rgb(sky, 0.8, TEAL.r * 0.9, TEAL.g * 0.85, TEAL.b * 0.8);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.78, 0.62, 0.40);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // Faint fixed stars.
    std::mt19937 random = Pack::random("menu-stars");
    std::uniform_real_distribution<double> x(0, 1024), y(0, 330), size(0.4, 1.3), light(0.25, 0.8);
    for (int i = 0; i < 120; ++i) {
        const double sy = y(random);
        const double r = size(random), sx = x(random);
        cairo_arc(cr, sx, sy, r, 0, 2 * M_PI);
        // Stars fade toward the horizon. At sy=0 the alpha is the full random light; at sy=330 it
        // is multiplied by 1 − 330/420 ≈ 0.21.
        cairo_set_source_rgba(cr, 1, 0.97, 0.9, light(random) * (1 - sy / 420));
        cairo_fill(cr);
    }
    // The moon, high on the right.
    ArtKit::softGlow(cr, 858, 120, 90, PARCHMENT, 0.35);
    cairo_arc(cr, 858, 120, 30, 0, 2 * M_PI);
    setColor(cr, {0.98, 0.95, 0.85});
    cairo_fill(cr);
    // Both crater disks join one path and are filled in a single pass.
    cairo_arc(cr, 848, 112, 7, 0, 2 * M_PI);
    cairo_arc(cr, 868, 130, 4, 0, 2 * M_PI);
    setColor(cr, {0.90, 0.86, 0.76});
    cairo_fill(cr);
    // Hills: far blue, middle teal, near meadow, each a soft ridge.
    struct Ridge {
        double base, amplitude, wavelength, phase;
        Rgb top, bottom;
    };
    // Listed back to front: each later ridge sits lower (larger base) and paints over the one
    // before.
    const Ridge ridges[] = {
        {470, 26, 260, 0.6, {0.20, 0.32, 0.40}, {0.16, 0.26, 0.32}},
        {500, 22, 340, 2.1, {0.14, 0.30, 0.30}, {0.10, 0.22, 0.22}},
        {540, 14, 520, 4.0, {0.13, 0.30, 0.22}, {0.06, 0.16, 0.13}},
    };
    for (const Ridge& ridge : ridges) {
        // The path starts at the bottom-left corner and closes at the bottom-right, so the fill
        // covers everything below the ridge line.
        cairo_move_to(cr, 0, 768);
        for (int px = 0; px <= 1024; px += 8) {
            // Subtracting raises the line, because y grows downward. On the nearest ridge a
            // Gaussian knoll adds 46 pixels at x=512 and about 17 (46/e) at x=682.
            double h = ridge.base - ridge.amplitude * std::sin(px / ridge.wavelength * 2 * M_PI + ridge.phase);
            // The tree's knoll rises in the middle of the nearest ridge.
            if (&ridge == &ridges[2]) h -= 46 * std::exp(-std::pow((px - 512) / 170.0, 2));
            cairo_line_to(cr, px, h);
        }
        cairo_line_to(cr, 1024, 768);
        cairo_close_path(cr);
        // The fill gradient starts at base − amplitude, the ridge's highest point apart from the
        // knoll, and ends at the bottom of the screen.
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, ridge.base - ridge.amplitude, 0, 768);
        cairo_pattern_add_color_stop_rgb(fill, 0, ridge.top.r, ridge.top.g, ridge.top.b);
        cairo_pattern_add_color_stop_rgb(fill, 1, ridge.bottom.r, ridge.bottom.g, ridge.bottom.b);
        cairo_set_source(cr, fill);
        cairo_fill(cr);
        cairo_pattern_destroy(fill);
    }
    // Moonlight catching the knoll.
    ArtKit::softGlow(cr, 600, 500, 260, {0.55, 0.75, 0.65}, 0.10);
}

void drawCloud(cairo_t* cr, int w, int h, const std::string& seed) {
    std::mt19937 random = Pack::random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    // Soft puffs along a flat band: a moonlit rim above, blue-grey body below.
    for (int i = 0; i < 14; ++i) {
        // Puff centres stay within the middle 70% of the width.
        const double px = w * (0.15 + 0.7 * unit(random));
        // Puffs grow toward the middle. The last factor is 1.15 at px/w=0.5 and 0.8 at px/w=0.15,
        // which gives a tapered cloud.
        const double r = h * (0.28 + 0.18 * unit(random)) * (1.15 - std::abs(px / w - 0.5));
        // Centres lie within ±7.5% of the height around 55% down.
        const double py = h * 0.55 + (unit(random) - 0.5) * h * 0.15;
        ArtKit::softGlow(cr, px, py - r * 0.25, r, {0.72, 0.70, 0.62}, 0.22);
        ArtKit::softGlow(cr, px, py, r * 0.9, {0.30, 0.38, 0.48}, 0.35);
    }
}

void background(Pack& pack) {
    const std::string folder = MAIN + "Bg/";
    {
        ArtKit::Canvas sky(1024, 768);
        drawSky(sky.cr());
        AnimArt::write(pack, sky, folder, "Sky.jpg", false);
    }
    AnimArt::writeGlow(pack, folder, "HorizonGlow.jpg", 256, 96, BRASS_LIGHT, 0.8);
    {
        ArtKit::Canvas rays(512, 320);
        cairo_t* cr = rays.cr();
        for (int i = 0; i < 9; ++i) {
            // Ray angles run from 1.12π to 1.88π. With y growing downward their sines are
            // negative, so all nine rays fan upward from (256, 320).
            const double a = M_PI * (1.12 + i * 0.095);
            // Half-widths cycle through 0.025, 0.037 and 0.049 radians.
            const double spread = 0.025 + 0.012 * (i % 3);
            cairo_move_to(cr, 256, 320);
            cairo_line_to(cr, 256 + std::cos(a - spread) * 420, 320 + std::sin(a - spread) * 420);
            cairo_line_to(cr, 256 + std::cos(a + spread) * 420, 320 + std::sin(a + spread) * 420);
            cairo_close_path(cr);
        }
        // The nine rays fill as one path under a radial fade: half-opaque near the origin, clear
        // at radius 330.
        cairo_pattern_t* fade = cairo_pattern_create_radial(256, 320, 20, 256, 320, 330);
        cairo_pattern_add_color_stop_rgba(fade, 0, BRASS_LIGHT.r, BRASS_LIGHT.g, BRASS_LIGHT.b, 0.5);
        cairo_pattern_add_color_stop_rgba(fade, 1, BRASS_LIGHT.r, BRASS_LIGHT.g, BRASS_LIGHT.b, 0);
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
        AnimArt::write(pack, rays, folder, "Rays.jpg");
    }
    const char* clouds[] = {"Cloud1.jpg", "Cloud2.jpg", "Cloud3.jpg"};
    for (const char* cloud : clouds) {
        ArtKit::Canvas canvas(300, 110);
        // The file name doubles as the seed, so each of the three clouds comes out different.
        drawCloud(canvas.cr(), 300, 110, cloud);
        AnimArt::write(pack, canvas, folder, cloud);
    }
    {
        ArtKit::Canvas star(32, 32);
        AnimArt::sparkle(star.cr(), 16, 16, 16, PARCHMENT);
        AnimArt::write(pack, star, folder, "Twinkle.jpg");
    }
    AnimArt::writeGlow(pack, folder, "Firefly.jpg", 24, 24, {0.85, 1.0, 0.55}, 1.0);

    AnimationXml bg("MainMenuBackground", 16000, true);
    // Two identical keys hold the sky still for the whole loop.
    bg.object("Sky.jpg").key(0, AnimKey{}).key(16000, AnimKey{});
    // Warm light on the horizon breathes slowly; rays from behind the hills sway.
    const AnimKey horizon = AnimKey{}.at(512 - 128, 470 - 48).scaled(420, 260).depth(1);
    periodic(bg, "HorizonGlow.jpg", 2, 0,
             [&](double p) { return horizon.faded(170 + static_cast<int>(70 * std::sin(p))); });
    const AnimKey rays = AnimKey{}.at(512 - 256, 470 - 320).depth(1);
    periodic(bg, "Rays.jpg", 1, 1.0, [&](double p) {
        // The rays rock by ±4 in turn. Their alpha runs from 30 to 150 at twice the sway's rate.
        return rays.turned(4 * std::sin(p)).faded(90 + static_cast<int>(60 * std::sin(2 * p + 0.5)));
    });
    struct Drift {
        const char* file;
        double x, y, travel, scale;
        int alpha;
    };
    const Drift drifts[] = {{"Cloud1.jpg", 40, 200, 90, 110, 170},
                            {"Cloud2.jpg", 600, 40, -70, 80, 150},
                            {"Cloud3.jpg", 700, 250, 60, 120, 140}};
    for (const Drift& d : drifts) {
        const AnimKey at = AnimKey{}.at(d.x, d.y).scaled(d.scale).faded(d.alpha).depth(2);
        // periodic calls the lambda before it returns and keeps no copy, so capturing the loop's d
        // and at by reference is enough.
        periodic(bg, d.file, 1, 0, [&](double p) { return at.moved(d.travel * std::sin(p), 0); });
    }
    const Pt twinkles[] = {{140, 70}, {330, 40}, {610, 90}, {720, 36}, {960, 220}, {420, 170}, {60, 260}};
    for (std::size_t i = 0; i < std::size(twinkles); ++i) {
        const AnimKey at = AnimKey{}.at(twinkles[i].x - 16, twinkles[i].y - 16).depth(3);
        // Phases are staggered by 1.7 radians so the seven stars do not flash together.
        periodic(bg, "Twinkle.jpg", 4, i * 1.7, [&](double p) {
            // The negative half of each sine is clipped to zero. Each star is therefore invisible
            // for half of each of its four periods and peaks at scale 100 and alpha 230.
            const double s = std::max(0.0, std::sin(p));
            return at.scaled(30 + 70 * s).turned(20 * s).faded(static_cast<int>(230 * s));
        });
    }
    std::mt19937 random = Pack::random("menu-fireflies");
    std::uniform_real_distribution<double> fx(120, 900), fy(540, 700), unit(0, 1);
    for (int i = 0; i < 9; ++i) {
        const double cx = fx(random), cy = fy(random), rx = 20 + 30 * unit(random), ry = 10 + 16 * unit(random);
        const double phase = unit(random) * 6.28;
        const AnimKey at = AnimKey{}.at(cx - 12, cy - 12).depth(3);
        periodic(bg, "Firefly.jpg", 2, phase, [&](double p) {
            // x follows sin p and y follows sin 2p, tracing a figure eight of size rx by ry. Alpha
            // (0 to 240) and scale (40 to 100) pulse three times per period.
            return at.moved(rx * std::sin(p), ry * std::sin(2 * p))
                .faded(static_cast<int>(120 + 120 * std::sin(3 * p)))
                .scaled(70 + 30 * std::sin(3 * p));
        });
    }
    pack.writeText(folder + "Scene.xml", bg.text());
}

// ---- Tree ----
void drawLimbs(cairo_t* cr) {
    const Rgb bark{0.22, 0.17, 0.15};
    // Trunk with roots flaring into the knoll.
    cairo_move_to(cr, 470, 610);
    cairo_curve_to(cr, 492, 580, 494, 500, 496, 420);
    cairo_curve_to(cr, 498, 380, 494, 356, 490, 330);
    cairo_line_to(cr, 534, 330);
    cairo_curve_to(cr, 530, 356, 526, 380, 528, 420);
    cairo_curve_to(cr, 530, 500, 532, 580, 556, 610);
    cairo_curve_to(cr, 530, 604, 520, 600, 512, 604);
    cairo_curve_to(cr, 500, 600, 490, 604, 470, 610);
    cairo_close_path(cr);
    // The horizontal gradient runs from darker on the left to lightest at the right edge, matching
    // the moonlit stroke drawn last.
    cairo_pattern_t* trunk = cairo_pattern_create_linear(490, 0, 536, 0);
    cairo_pattern_add_color_stop_rgb(trunk, 0, bark.r * 0.7, bark.g * 0.7, bark.b * 0.8);
    cairo_pattern_add_color_stop_rgb(trunk, 0.65, bark.r, bark.g, bark.b);
    cairo_pattern_add_color_stop_rgb(trunk, 1, 0.45, 0.36, 0.26);
    cairo_set_source(cr, trunk);
    cairo_fill(cr);
    cairo_pattern_destroy(trunk);
    // The untagged middle limb comes last in the table, so it is drawn over the coloured limbs
    // where they overlap.
    for (const Limb& limb : limbs()) {
        taperedCurve(cr, limb.curve, limb.baseWidth, limb.tipWidth);
        setColor(cr, bark);
        cairo_fill(cr);
        for (const Twig& twig : limb.twigs) {
            const Pt start = bezier(limb.curve, twig.at);
            const Pt end = twigEnd(limb, twig);
            // Control points at 30% and 70% of the way are lifted by 6 and 4 pixels, giving each
            // twig a slight upward arch.
            const Pt curve[4] = {start,
                                 {start.x + (end.x - start.x) * 0.3, start.y + (end.y - start.y) * 0.3 - 6},
                                 {start.x + (end.x - start.x) * 0.7, start.y + (end.y - start.y) * 0.7 - 4},
                                 end};
            // Twigs start at 35% of their limb's base width (26·0.35 = 9.1 pixels for Red) and
            // taper to 2.
            taperedCurve(cr, curve, limb.baseWidth * 0.35, 2);
            setColor(cr, bark);
            cairo_fill(cr);
        }
    }
    // Moonlight along the right-hand edges.
    cairo_move_to(cr, 528, 600);
    cairo_curve_to(cr, 524, 520, 524, 420, 530, 336);
    setColor(cr, BRASS_LIGHT, 0.35);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawLeafCluster(cairo_t* cr, int w, int h, const std::string& seed) {
    std::mt19937 random = Pack::random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    const double cx = w / 2.0, cy = h / 2.0;
    // Dark mass first, then leaves on top lit from the upper right.
    for (int layer = 0; layer < 3; ++layer) {
        // Layer 0 lays 26 dark blobs. Layers 1 and 2 add 60 leaves each, the top layer smaller and
        // brighter.
        const int count = layer == 0 ? 26 : 60;
        for (int i = 0; i < count; ++i) {
            // Taking the square root of a uniform value spreads points evenly over the ellipse's
            // area instead of bunching them at the centre.
            const double a = unit(random) * 2 * M_PI, d = std::sqrt(unit(random));
            // The margins keep leaves inside the canvas. For a 200×160 canvas the ellipse radii
            // are 78 and 60.
            const double px = cx + std::cos(a) * d * (w / 2.0 - 22), py = cy + std::sin(a) * d * (h / 2.0 - 20);
            // Light increases toward the upper right. At the edge point (78, −60) it is 0.5 +
            // (0.39 + 0.375)·0.9 ≈ 1.19, clamped to 1.
            const double light = std::clamp(0.5 + ((px - cx) / w - (py - cy) / h) * 0.9, 0.0, 1.0);
            if (layer == 0) {
                cairo_arc(cr, px, py, 14 + 10 * unit(random), 0, 2 * M_PI);
                cairo_set_source_rgba(cr, 0.07, 0.18, 0.16, 0.9);
                cairo_fill(cr);
                continue;
            }
            cairo_save(cr);
            // The unit circle is built under a translate, a rotate and a 2:1 scale. Restoring the
            // matrix keeps the path already built, so the fill is a rotated ellipse.
            cairo_translate(cr, px, py);
            cairo_rotate(cr, unit(random) * 2 * M_PI);
            const double size = layer == 1 ? 11 : 8;
            cairo_scale(cr, size, size * 0.5);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            const double tone = layer == 1 ? 0.6 + 0.4 * light : 0.8 + 0.5 * light;
            const Rgb leaf{0.14 * tone + 0.05 * light, 0.40 * tone, 0.30 * tone};
            setColor(cr, leaf, 0.95);
            cairo_fill(cr);
            // The final random draw happens only when the first two tests pass. Changing these
            // conditions therefore shifts every later value in this cluster.
            if (layer == 2 && light > 0.7 && unit(random) < 0.5) {
                cairo_arc(cr, px + 2, py - 2, 2.2, 0, 2 * M_PI);
                setColor(cr, BRASS_LIGHT, 0.6);
                cairo_fill(cr);
            }
        }
    }
}

void tree(Pack& pack) {
    const std::string folder = MAIN + "Tree/";
    {
        ArtKit::Canvas limbsPic(1024, 640);
        drawLimbs(limbsPic.cr());
        AnimArt::write(pack, limbsPic, folder, "Limbs.jpg");
    }
    struct Cluster {
        double x, y;  // centre on screen
        double scale;
    };
    // Foliage around the limbs' ends and along them; the coloured boughs stay
    // visible between the clusters.
    const Cluster clusters[] = {{266, 172, 100}, {372, 212, 90},  {754, 150, 100}, {654, 200, 90}, {250, 330, 85},
                                {776, 330, 85},  {512, 116, 110}, {446, 170, 80},  {584, 150, 80}, {512, 230, 75}};
    // Leaf canvas size. The placement below subtracts half of it, so each cluster is centred on
    // its (x, y).
    const int cw = 200, ch = 160;
    for (int i = 0; i < 3; ++i) {
        ArtKit::Canvas cluster(cw, ch);
        // Three distinct clusters, seeded leaves0 to leaves2 and written as Leaves1 to Leaves3.
        drawLeafCluster(cluster.cr(), cw, ch, "leaves" + std::to_string(i));
        AnimArt::write(pack, cluster, folder, "Leaves" + std::to_string(i + 1) + ".jpg");
    }
    {
        ArtKit::Canvas leaf(24, 24);
        cairo_t* cr = leaf.cr();
        cairo_translate(cr, 12, 12);
        cairo_rotate(cr, 0.6);
        cairo_scale(cr, 10, 5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // Resetting the matrix before the fill keeps the ellipse already built.
        cairo_identity_matrix(cr);
        setColor(cr, {0.30, 0.55, 0.36});
        cairo_fill(cr);
        AnimArt::write(pack, leaf, folder, "Leaf.jpg");
    }
    AnimArt::writeGlow(pack, folder, "Light.jpg", 256, 256, {0.75, 0.95, 0.75}, 0.35);

    AnimationXml anim("MainMenuTree", 12000, true);
    // Two identical keys hold the limbs still.
    anim.object("Limbs.jpg").key(0, AnimKey{}).key(12000, AnimKey{});
    for (std::size_t i = 0; i < std::size(clusters); ++i) {
        const Cluster& c = clusters[i];
        const AnimKey at = AnimKey{}.at(c.x - cw / 2.0, c.y - ch / 2.0).scaled(c.scale).depth(1);
        // The phase grows with x and with the index, so neighbouring clusters do not sway in step.
        const double phase = c.x / 180.0 + i * 0.4;
        // Leaves sway in the evening breeze: a tilt and a small drift, the
        // higher the more.
        const double reach = 1.0 + (400 - c.y) / 400.0;
        // The ten clusters use the three pictures in turn. The lambda captures by value.
        periodic(anim, "Leaves" + std::to_string(i % 3 + 1) + ".jpg", 2, phase, [=](double p) {
            return at.moved(3 * reach * std::sin(p), 0).turned(2.2 * reach * std::sin(p + 0.4));
        });
    }
    // Light drifting over the foliage.
    const AnimKey light = AnimKey{}.at(512 - 128, 200 - 128).scaled(260, 160).depth(2);
    periodic(anim, "Light.jpg", 1, 0, [&](double p) {
        // The light drifts ±160 pixels sideways in a figure eight, with alpha running from 40 to
        // 220.
        return light.moved(160 * std::sin(p), 30 * std::sin(2 * p)).faded(130 + static_cast<int>(90 * std::sin(2 * p)));
    });
    // Two leaves falling in turn.
    for (int i = 0; i < 2; ++i) {
        // The first leaf falls from 0 to 5200 ms and the second from 6000 to 11200 ms, both within
        // the 12000 ms loop.
        const int start = i * 6000, fall = 5200;
        const AnimKey top = AnimKey{}.at(i == 0 ? 330 : 700, i == 0 ? 230 : 250).depth(2);
        anim.object("Leaf.jpg");
        // The second leaf is held invisible from the loop start until its fall begins.
        if (start > 0) anim.key(0, top.faded(0));
        anim.key(start, top.faded(0));
        for (int k = 1; k <= 8; ++k) {
            const double f = k / 8.0;
            // Each leaf drops 330 pixels over eight keys while swinging up to 40 pixels sideways;
            // the second leaf swings the other way. It vanishes at the last key.
            anim.key(start + static_cast<int>(fall * f), top.moved(40 * std::sin(f * 9) * (i == 0 ? 1 : -1), f * 330)
                                                             .turned(f * 400)
                                                             .faded(k == 8 ? 0 : (k == 1 ? 230 : 230)));
        }
        // Keeps the leaf hidden from the end of its fall to the end of the loop. Both falls here
        // end before 12000.
        if (start + fall < 12000) anim.key(12000, top.faded(0));
    }
    pack.writeText(folder + "Scene.xml", anim.text());
}

// ---- Title ----
void title(Pack& pack) {
    const std::string folder = MAIN + "Logo/";
    const AnimArt::Type type{FACE_SERIF, true, 52};
    const AnimArt::Type small{FACE, true, 15};
    const int w = 400, h = 130;
    double titleLeft = 0;
    titleLeft = 84;
    // The motto is painted in every language; the game picks the player's.
    Captions::inEveryLanguage(pack, folder + "Title.jpg", [&](const std::string& path) {
        ArtKit::Canvas canvas(w, h);
        cairo_t* cr = canvas.cr();
        AnimArt::magnifier(cr, 46, 50, 22, 50);
        const double baseline = 66;
        AnimArt::outlinedText(cr, type, "Seekwise", titleLeft, baseline, BRASS_LIGHT, BRASS, 3);
        const std::string motto = "SEEK  \xC2\xB7  FIND  \xC2\xB7  THINK";
        const std::string shown = Captions::translate(motto);
        Captions::fitted(shown, small.size, small.size, AnimArt::textWidth(cr, small, shown), w - titleLeft - 8);
        AnimArt::outlinedText(cr, small, motto, titleLeft + 4, baseline + 28, TEXT_LIGHT, PARCHMENT_DARK, 2);
        // Splits each language's path at its last slash into the folder and file name that
        // AnimArt::write takes. With no slash, npos+1 wraps to 0, giving an empty folder and the
        // whole path as the name.
        const std::size_t slash = path.rfind('/');
        AnimArt::write(pack, canvas, path.substr(0, slash + 1), path.substr(slash + 1));
    });
    AnimArt::writeGlow(pack, folder, "Halo.jpg", 256, 128, BRASS_LIGHT, 0.35);
    {
        ArtKit::Canvas spark(48, 48);
        AnimArt::sparkle(spark.cr(), 24, 24, 24, BRASS_LIGHT);
        AnimArt::write(pack, spark, folder, "Glint.jpg");
    }
    const double left = 18, top = 10;
    AnimationXml anim("MainMenuLogo", 6000, true);
    // Centres the 256×128 halo on the 400×130 title placed at (18, 10): x = 18 + 200 − 128 = 90.
    const AnimKey halo = AnimKey{}.at(left + w / 2.0 - 128, top + h / 2.0 - 64).scaled(170, 120);
    // The halo's alpha runs from 50 to 250 once per loop.
    periodic(anim, "Halo.jpg", 1, 0, [&](double p) { return halo.faded(150 + static_cast<int>(100 * std::sin(p))); });
    anim.object("Title.jpg").key(0, AnimKey{}.at(left, top).depth(1)).key(6000, AnimKey{}.at(left, top).depth(1));
    // A glint crosses the lens, then another runs along the word.
    const AnimKey lens = AnimKey{}.at(left + 46 - 30, top + 50 - 34).depth(2);
    // Stays hidden until 600 ms, grows to scale 110 by 900, is gone by 1250, then stays hidden to
    // the end of the 6000 ms loop.
    anim.object("Glint.jpg")
        .key(0, lens.scaled(0).faded(0))
        .key(600, lens.scaled(0).faded(0))
        .key(900, lens.scaled(110).turned(45))
        .key(1250, lens.scaled(0).turned(90).faded(0))
        .key(6000, lens.scaled(0).faded(0));
    const AnimKey word = AnimKey{}.at(left + titleLeft - 10, top + 30).depth(2);
    // A second object from the same picture. Between 3000 and 4100 ms it runs about 280 pixels
    // right along the word, then disappears.
    anim.object("Glint.jpg")
        .key(0, word.scaled(0).faded(0))
        .key(3000, word.scaled(0).faded(0))
        .key(3250, word.moved(60, -4).scaled(80))
        .key(3900, word.moved(250, 2).scaled(70).turned(-90))
        .key(4100, word.moved(280, 0).scaled(0).faded(0))
        .key(6000, word.moved(280, 0).scaled(0).faded(0));
    pack.writeText(folder + "Scene.xml", anim.text());
}

// Runs the four steps in this order. writeBranchFiles and tree both take their shapes from
// limbs(), so the bough files match the painted limbs.
static RegisterGenerator registration("menu-anims", 40, [](Pack& pack) {
    writeBranchFiles(pack);
    background(pack);
    tree(pack);
    title(pack);
});

}  // namespace
