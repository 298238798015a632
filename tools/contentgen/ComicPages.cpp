// The comic-book minigame's two pages: each a drawn comic page (panels with
// little scenes and speech balloons) cut into pieces that pair up, written with
// the finished layout (SceneOk.xml) and the scattered one (SceneNotOk.xml).
#include "Captions.h"
#include "MinigameDraw.h"
#include "Pack.h"
#include "SceneXml.h"
#include "Theme.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <vector>

using namespace MinigameDraw;
using namespace Theme;

namespace {

// A pixel rectangle with integer corners, used both for screen areas and for cuts in page
// coordinates.
struct Rect {
    int x, y, w, h;
};

// Where the finished page lies on the screen, and where the loose pieces are strewn.
constexpr Rect PAGE{30, 60, 420, 600};
// The tray spans x 468 to 952 and y 14 to 692, to the right of the 420 x 600 page, which spans x
// 30 to 450 and y 60 to 660.
constexpr Rect TRAY{468, 14, 484, 678};

// `night` switches a panel from a sun with a glow to scattered stars and a moon.
struct Palette {
    Rgb skyTop, skyBottom, ground;
    bool night;
};

// Indexed directly by PanelStory::palette, which must be 0 to 7.
const Palette PALETTES[] = {
    {{0.55, 0.78, 0.95}, {0.85, 0.93, 0.98}, {0.45, 0.72, 0.35}, false},  // morning
    {{0.98, 0.62, 0.40}, {0.99, 0.85, 0.55}, {0.55, 0.50, 0.30}, false},  // sunset
    {{0.10, 0.14, 0.32}, {0.25, 0.30, 0.55}, {0.18, 0.30, 0.25}, true},   // night
    {{0.60, 0.85, 0.80}, {0.90, 0.97, 0.90}, {0.80, 0.70, 0.45}, false},  // beach
    {{0.80, 0.70, 0.92}, {0.96, 0.90, 0.98}, {0.50, 0.62, 0.40}, false},  // lilac dusk
    {{0.30, 0.26, 0.24}, {0.52, 0.44, 0.36}, {0.36, 0.30, 0.26}, true},   // cave
    {{0.95, 0.90, 0.60}, {0.99, 0.97, 0.85}, {0.62, 0.74, 0.30}, false},  // noon
    {{0.40, 0.62, 0.75}, {0.70, 0.82, 0.88}, {0.35, 0.50, 0.60}, false},  // rain grey-blue
};

// Shirts are picked by palette modulo 5 and (palette + 2) modulo 5, so the two people in a panel
// never share a colour; for example, palette 6 gives shirts 1 and 3.
const Rgb SHIRTS[] = {
    {0.85, 0.25, 0.25}, {0.20, 0.45, 0.80}, {0.95, 0.70, 0.15}, {0.35, 0.65, 0.35}, {0.65, 0.35, 0.75}};

// One panel's content: the balloon's English words, a palette index, a prop kind, one or two
// people, and whether a cat sits at the right.
struct PanelStory {
    const char* words;
    int palette;
    int prop;    // 0 house, 1 tree, 2 hills, 3 sea, 4 fence, 5 rocks, 6 chest, 7 kite
    int people;  // 1 or 2
    bool cat;
};

// Draws a person `h` tall standing on groundY. The legs fill the bottom 0.28 h and the body runs
// from 0.62 h down to 0.26 h above the ground. The head has radius 0.16 h and is raised 0.9 radius
// above the body, so it overlaps the shoulders. The eye and smile shift toward the side the person
// faces.
void figure(cairo_t* cr, double x, double groundY, double h, Rgb shirt, bool facingRight) {
    const double head = h * 0.16;
    const double neck = groundY - h * 0.62;
    // Legs, body, head, eye.
    setColor(cr, {0.22, 0.22, 0.30});
    cairo_set_line_width(cr, h * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x - h * 0.06, groundY - h * 0.28);
    cairo_line_to(cr, x - h * 0.09, groundY - 1);
    cairo_move_to(cr, x + h * 0.06, groundY - h * 0.28);
    cairo_line_to(cr, x + h * 0.09, groundY - 1);
    cairo_stroke(cr);
    roundedRect(cr, x - h * 0.13, neck, h * 0.26, h * 0.36, h * 0.08);
    setColor(cr, shirt);
    cairo_fill_preserve(cr);
    setColor(cr, INK);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, x, neck - head * 0.9, head, 0, 2 * M_PI);
    setColor(cr, {0.97, 0.82, 0.66});
    cairo_fill_preserve(cr);
    setColor(cr, INK);
    cairo_stroke(cr);
    cairo_arc(cr, x + (facingRight ? 1 : -1) * head * 0.4, neck - head, head * 0.14, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, x + (facingRight ? 1 : -1) * head * 0.3, neck - head * 0.65, head * 0.35, 0.15 * M_PI, 0.85 * M_PI);
    cairo_stroke(cr);
}

// Draws a sitting cat of size `s` on groundY, always facing right. It has a body ellipse, a head
// to the right, a zigzag ear outline filled as one shape, a tail curling up on the left, and a
// yellow eye.
void cat(cairo_t* cr, double x, double groundY, double s) {
    setColor(cr, {0.25, 0.22, 0.22});
    ellipsePath(cr, x, groundY - s * 0.3, s * 0.45, s * 0.28);
    cairo_fill(cr);
    cairo_arc(cr, x + s * 0.42, groundY - s * 0.55, s * 0.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_move_to(cr, x + s * 0.3, groundY - s * 0.68);
    cairo_line_to(cr, x + s * 0.34, groundY - s * 0.85);
    cairo_line_to(cr, x + s * 0.42, groundY - s * 0.72);
    cairo_line_to(cr, x + s * 0.52, groundY - s * 0.86);
    cairo_line_to(cr, x + s * 0.56, groundY - s * 0.66);
    cairo_fill(cr);
    cairo_set_line_width(cr, s * 0.08);
    cairo_move_to(cr, x - s * 0.42, groundY - s * 0.35);
    cairo_curve_to(cr, x - s * 0.7, groundY - s * 0.4, x - s * 0.7, groundY - s * 0.8, x - s * 0.55,
                   groundY - s * 0.85);
    cairo_stroke(cr);
    setColor(cr, {0.95, 0.85, 0.25});
    cairo_arc(cr, x + s * 0.48, groundY - s * 0.58, s * 0.04, 0, 2 * M_PI);
    cairo_fill(cr);
}

// Draws prop `kind` (numbered as in PanelStory::prop) with its left side near x and size s; any
// kind past 6 falls through to the kite. Only the rocks draw from `random`, taking three draws, so
// the other kinds leave the sequence unchanged.
void prop(cairo_t* cr, int kind, double x, double groundY, double s, std::mt19937& random) {
    std::uniform_real_distribution<double> u(0, 1);
    switch (kind) {
    case 0:  // house
        cairo_rectangle(cr, x, groundY - s * 0.55, s * 0.6, s * 0.55);
        setColor(cr, {0.92, 0.86, 0.72});
        cairo_fill_preserve(cr);
        setColor(cr, INK);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_move_to(cr, x - s * 0.06, groundY - s * 0.55);
        cairo_line_to(cr, x + s * 0.3, groundY - s * 0.85);
        cairo_line_to(cr, x + s * 0.66, groundY - s * 0.55);
        cairo_close_path(cr);
        setColor(cr, {0.72, 0.25, 0.20});
        cairo_fill_preserve(cr);
        setColor(cr, INK);
        cairo_stroke(cr);
        cairo_rectangle(cr, x + s * 0.22, groundY - s * 0.28, s * 0.16, s * 0.28);
        setColor(cr, {0.45, 0.28, 0.15});
        cairo_fill(cr);
        break;
    case 1:  // tree
        cairo_rectangle(cr, x + s * 0.22, groundY - s * 0.45, s * 0.1, s * 0.45);
        setColor(cr, {0.45, 0.30, 0.16});
        cairo_fill(cr);
        setColor(cr, {0.22, 0.55, 0.25});
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, x + s * (0.12 + 0.15 * k), groundY - s * (0.6 + 0.1 * (k % 2)), s * 0.2, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        break;
    case 2:  // hills
        setColor(cr, {0.35, 0.60, 0.35});
        cairo_arc(cr, x + s * 0.3, groundY + s * 0.25, s * 0.55, M_PI, 2 * M_PI);
        cairo_fill(cr);
        break;
    case 3:  // sea with a sail
        // The sea runs 3 s wide starting at x - s, past the panel's edges; the caller's clip trims
        // it.
        cairo_rectangle(cr, x - s, groundY - s * 0.18, s * 3, s * 0.18);
        setColor(cr, {0.20, 0.45, 0.75});
        cairo_fill(cr);
        cairo_move_to(cr, x + s * 0.3, groundY - s * 0.7);
        cairo_line_to(cr, x + s * 0.3, groundY - s * 0.25);
        cairo_line_to(cr, x + s * 0.6, groundY - s * 0.25);
        cairo_close_path(cr);
        setColor(cr, {0.98, 0.98, 0.95});
        cairo_fill(cr);
        break;
    case 4:  // fence
        setColor(cr, {0.85, 0.78, 0.62});
        for (int k = 0; k < 5; ++k) cairo_rectangle(cr, x + k * s * 0.16, groundY - s * 0.3, s * 0.09, s * 0.3);
        cairo_rectangle(cr, x - s * 0.02, groundY - s * 0.22, s * 0.8, s * 0.05);
        cairo_fill(cr);
        break;
    case 5:  // rocks
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, x + s * (0.1 + 0.22 * k + u(random) * 0.05), groundY - s * 0.05, s * (0.12 + 0.05 * (k % 2)),
                      M_PI, 2 * M_PI);
            setColor(cr, {0.55, 0.52, 0.50});
            cairo_fill(cr);
        }
        break;
    case 6:  // treasure chest
        roundedRect(cr, x, groundY - s * 0.32, s * 0.5, s * 0.32, 3);
        setColor(cr, {0.55, 0.32, 0.12});
        cairo_fill_preserve(cr);
        setColor(cr, INK);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_rectangle(cr, x, groundY - s * 0.22, s * 0.5, s * 0.05);
        setColor(cr, BRASS);
        cairo_fill(cr);
        glow(cr, x + s * 0.25, groundY - s * 0.35, s * 0.35, BRASS_LIGHT, 0.5);
        break;
    default:  // kite in the sky
        cairo_move_to(cr, x + s * 0.3, groundY - s * 0.85);
        cairo_line_to(cr, x + s * 0.45, groundY - s * 0.67);
        cairo_line_to(cr, x + s * 0.3, groundY - s * 0.45);
        cairo_line_to(cr, x + s * 0.15, groundY - s * 0.67);
        cairo_close_path(cr);
        setColor(cr, {0.90, 0.25, 0.45});
        cairo_fill(cr);
        setColor(cr, INK, 0.7);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, x + s * 0.3, groundY - s * 0.45);
        cairo_curve_to(cr, x + s * 0.1, groundY - s * 0.4, x + s * 0.4, groundY - s * 0.3, x + s * 0.2,
                       groundY - s * 0.1);
        cairo_stroke(cr);
        break;
    }
}

// Draws a speech balloon in the box (x, y, w, h) with its tail pointing at (tailX, tailY). It
// writes the caption in the language being painted, shrinking the text to fit.
void balloon(cairo_t* cr, const std::string& caption, double x, double y, double w, double h, double tailX,
             double tailY, double fontSize) {
    const std::string words = Captions::translate(caption);
    const double cx = x + w / 2, cy = y + h / 2;
    // The tail triangle is drawn first and the ellipse over it, so the ellipse hides the tail's
    // base and only its point shows.
    cairo_move_to(cr, cx - w * 0.12, cy + h * 0.3);
    cairo_line_to(cr, tailX, tailY);
    cairo_line_to(cr, cx + w * 0.05, cy + h * 0.35);
    cairo_close_path(cr);
    setColor(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    setColor(cr, INK);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    ellipsePath(cr, cx, cy, w / 2, h / 2);
    setColor(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    setColor(cr, INK);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double size = fontSize;
    cairo_text_extents_t e;
    // The font shrinks in 0.5 steps from fontSize until the text is at most 84% of the balloon's
    // width or the size reaches 6. On the first page a panel is 99 x 114, so the balloon is 91 px
    // wide, fontSize starts at 12.54, and the text must fit 76.44 px.
    for (;;) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, words.c_str(), &e);
        if (e.width <= w * 0.84 || size <= 6) break;
        size -= 0.5;
    }
    // fitted reports a caption that is still too wide at size 6 or was shrunk below
    // Captions::SMALLEST_SHARE of fontSize. The words are drawn anyway, and the problem stops
    // generation after the painting.
    Captions::fitted(words, fontSize, size, e.width, w * 0.84);
    setColor(cr, INK);
    // Centring uses the extents' bearings, so the visible ink box, not the text advance, sits in
    // the middle of the balloon.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_show_text(cr, words.c_str());
}

// One panel at (x, y, w, h) of the page: a scene that runs across the cut in
// the middle (heads above, feet below) so the two halves visibly belong together.
void panel(cairo_t* cr, const Rect& r, const PanelStory& story, std::mt19937& random) {
    // The panel draws from `random` in a fixed order: on night palettes, eight stars take 16
    // draws, then rocks take three. The words never touch `random`, so every language paints the
    // same scene.
    std::uniform_real_distribution<double> u(0, 1);
    const Palette& pal = PALETTES[story.palette];
    // The clip keeps sky, ground, props and balloon inside the panel. The restore lifts it before
    // the border is drawn, so the 2 px frame is not cut.
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, r.y, 0, r.y + r.h);
    cairo_pattern_add_color_stop_rgb(sky, 0, pal.skyTop.r, pal.skyTop.g, pal.skyTop.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, pal.skyBottom.r, pal.skyBottom.g, pal.skyBottom.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // groundY sits at 80% of the panel height, and s, the panel height, scales every figure and
    // prop.
    const double groundY = r.y + r.h * 0.8;
    const double s = r.h;
    if (pal.night) {
        for (int k = 0; k < 8; ++k) {
            setColor(cr, {1, 1, 0.9}, 0.8);
            const double y = r.y + u(random) * r.h * 0.5, x = r.x + u(random) * r.w;
            cairo_arc(cr, x, y, 0.9, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        cairo_arc(cr, r.x + r.w * 0.82, r.y + r.h * 0.2, s * 0.08, 0, 2 * M_PI);
        setColor(cr, {0.98, 0.96, 0.80});
        cairo_fill(cr);
    } else {
        glow(cr, r.x + r.w * 0.85, r.y + r.h * 0.15, s * 0.2, {1, 0.95, 0.6}, 0.8);
        cairo_arc(cr, r.x + r.w * 0.85, r.y + r.h * 0.15, s * 0.07, 0, 2 * M_PI);
        setColor(cr, {1.0, 0.88, 0.35});
        cairo_fill(cr);
    }
    cairo_rectangle(cr, r.x, groundY, r.w, r.h);
    setColor(cr, pal.ground);
    cairo_fill(cr);
    // With two people the prop moves to the left edge so both fit; a single person leaves room for
    // it right of centre.
    const double propX = story.people == 2 ? r.x + r.w * 0.05 : r.x + r.w * 0.55;
    prop(cr, story.prop, propX, groundY, s * 0.75, random);
    const Rgb shirtA = SHIRTS[static_cast<std::size_t>(story.palette) % 5];
    const Rgb shirtB = SHIRTS[static_cast<std::size_t>(story.palette + 2) % 5];
    double speakerX;
    if (story.people == 2) {
        figure(cr, r.x + r.w * 0.42, groundY + 2, s * 0.58, shirtA, true);
        figure(cr, r.x + r.w * 0.72, groundY + 2, s * 0.55, shirtB, false);
        speakerX = r.x + r.w * 0.42;
    } else {
        figure(cr, r.x + r.w * 0.3, groundY + 2, s * 0.6, shirtA, true);
        speakerX = r.x + r.w * 0.3;
    }
    if (story.cat) cat(cr, r.x + r.w * 0.85, groundY + 1, s * 0.2);
    // headY is the top of the head of a 0.58 s figure: the neck at 0.3596 s above the ground plus
    // 1.9 head radii, about 0.18 s. One-person panels use it too. The tail points just above it,
    // beside speakerX.
    const double headY = groundY - s * 0.58 * 0.62 - s * 0.18;
    balloon(cr, story.words, r.x + 4, r.y + 4, r.w - 8, r.h * 0.26, speakerX + 4, headY - s * 0.04, r.h * 0.11);
    cairo_restore(cr);
    cairo_rectangle(cr, r.x + 0.5, r.y + 0.5, r.w - 1, r.h - 1);
    setColor(cr, INK);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A cut piece: its file name, its rectangle on the page, and two group ids. The major id is its
// own and the minor id is its partner's, which is how the scene pairs the halves.
struct Piece {
    std::string file;
    Rect cut;  // in page coordinates
    int major, minor;
};

// A page to generate: the output folder, an optional title banner, and a columns x rows grid whose
// stories run row by row.
struct PagePlan {
    std::string folder;  // "content/minigames/06/S01/"
    std::string title;   // banner text; empty for none
    int columns, rows;
    std::vector<PanelStory> stories;
};

// A piece's row: the page's pieces are plain pictures (type 0) that pair by their group ids.
ItemAttributes pieceRow(const std::string& name, const std::string& image, int layer, int major, int minor, int x,
                        int y) {
    // sceneItem fills the rest of the row; only the group ids are set here.
    ItemAttributes row = sceneItem(name, image, layer, x, y);
    row.majorGroupID = major;
    row.minorGroupID = minor;
    return row;
}

// The desk the page lies on: warm wood, the empty page with faint panel guides, and the tray of loose pieces.
void desk(cairo_t* cr, const std::vector<Piece>& pieces) {
    fillBackground(cr, 1024, 768, {0.42, 0.27, 0.16}, {0.28, 0.17, 0.10});
    // A fixed seed keeps the 140 grain streaks identical between runs. Each streak crosses the
    // full width, with its ends and control points jittered a few pixels off its y.
    std::mt19937 grain(11);
    std::uniform_real_distribution<double> u(0, 1);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 140; ++i) {
        const double y = u(grain) * 768;
        setColor(cr, u(grain) < 0.5 ? Rgb{0.20, 0.12, 0.07} : Rgb{0.55, 0.37, 0.22}, 0.25);
        cairo_move_to(cr, 0, y);
        const double y3 = y + u(grain) * 6 - 3, y2 = y + u(grain) * 10 - 5, y1 = y + u(grain) * 10 - 5;
        cairo_curve_to(cr, 300, y1, 700, y2, 1024, y3);
        cairo_stroke(cr);
    }
    // The page's shadow and sheet.
    roundedRect(cr, PAGE.x - 6, PAGE.y - 2, PAGE.w + 16, PAGE.h + 14, 4);
    setColor(cr, {0, 0, 0}, 0.35);
    cairo_fill(cr);
    cairo_rectangle(cr, PAGE.x - 8, PAGE.y - 8, PAGE.w + 16, PAGE.h + 16);
    setColor(cr, PARCHMENT);
    cairo_fill(cr);
    setColor(cr, PARCHMENT_DARK);
    cairo_set_line_width(cr, 1);
    // Faint guides trace every piece's cut on the empty sheet, half a pixel in so the 1 px lines
    // land on whole pixels.
    for (const Piece& p : pieces) {
        cairo_rectangle(cr, PAGE.x + p.cut.x + 0.5, PAGE.y + p.cut.y + 0.5, p.cut.w - 1, p.cut.h - 1);
        cairo_stroke(cr);
    }
    // The tray where the pieces lie.
    roundedRect(cr, TRAY.x - 6, TRAY.y - 6, TRAY.w + 12, TRAY.h + 12, 14);
    setColor(cr, {0.12, 0.20, 0.18}, 0.55);
    cairo_fill_preserve(cr);
    setColor(cr, BRASS, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Paints the page and writes its pieces into `folder`; returns where they were cut.
std::vector<Piece> paintAndCut(Pack& pack, const PagePlan& plan, const std::string& folder, std::mt19937& random) {
    Canvas page(PAGE.w, PAGE.h);
    cairo_t* cr = page.cr();
    setColor(cr, {0.99, 0.98, 0.95});
    cairo_paint(cr);
    std::vector<Piece> pieces;
    // Pair n names its halves PNNa and PNNb. The a half gets major 2n - 1 and minor 2n, and the b
    // half the reverse, so each half's minor is its partner's major: pair 3 gives P03a (5, 6) and
    // P03b (6, 5).
    int pair = 0;
    auto addPair = [&](Rect a, Rect b) {
        ++pair;
        char name[24];
        std::snprintf(name, sizeof name, "P%02da.jpg", pair);
        pieces.push_back({name, a, 2 * pair - 1, 2 * pair});
        std::snprintf(name, sizeof name, "P%02db.jpg", pair);
        pieces.push_back({name, b, 2 * pair, 2 * pair - 1});
    };
    int top = 0;
    // With a title, an 80 px banner takes the top of the page and becomes the first pair, split
    // into left and right halves of 210 px each; the panel grid starts below it.
    if (!plan.title.empty()) {
        // The title banner, cut into its left and right halves.
        const int bannerH = 80;
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, PAGE.w, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, TEAL.r, TEAL.g, TEAL.b);
        cairo_pattern_add_color_stop_rgb(p, 1, NIGHT.r, NIGHT.g, NIGHT.b);
        cairo_set_source(cr, p);
        cairo_rectangle(cr, 0, 0, PAGE.w, bannerH);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // Fourteen stars sit 30 px apart from x 14, alternating between y 12 and y 68, above and
        // below the title.
        for (int k = 0; k < 14; ++k) {
            setColor(cr, BRASS_LIGHT, 0.6);
            starPath(cr, 14 + k * 30.0, k % 2 ? 12 : 68, 5, 2);
            cairo_fill(cr);
        }
        drawCenteredText(cr, plan.title, 10, 8, PAGE.w - 20, bannerH - 16, 40, BRASS_LIGHT);
        addPair({0, 0, PAGE.w / 2, bannerH}, {PAGE.w / 2, 0, PAGE.w / 2, bannerH});
        top = bannerH;
    }
    // Integer division sizes the panels: the first page's 4 x 5 grid gives 105 x 120 cells, and
    // the second page's 3 x 4 grid under the banner gives 140 x 130.
    const int pw = PAGE.w / plan.columns, ph = (PAGE.h - top) / plan.rows;
    for (int row = 0; row < plan.rows; ++row)
        for (int col = 0; col < plan.columns; ++col) {
            const Rect r{col * pw, top + row * ph, pw, ph};
            // The scene is inset 3 px inside its cell so a strip of paper separates neighbouring
            // panels, while the pieces still cut the full cell.
            panel(cr, {r.x + 3, r.y + 3, r.w - 6, r.h - 6},
                  plan.stories[static_cast<std::size_t>(row * plan.columns + col)], random);
            // Each panel splits into an upper half of h/2 and a lower half of h - h/2, so an odd
            // height loses no row; for example, 131 gives 65 and 66.
            addPair({r.x, r.y, r.w, r.h / 2}, {r.x, r.y + r.h / 2, r.w, r.h - r.h / 2});
        }
    // Flushes pending drawing on the page surface before it is read as the source for the cuts.
    cairo_surface_flush(page.surface());
    for (const Piece& p : pieces) {
        Canvas cut(p.cut.w, p.cut.h);
        // Offsetting the source by the cut's negative corner brings that part of the page to the
        // piece canvas's origin, and the canvas size crops the rest.
        cairo_set_source_surface(cut.cr(), page.surface(), -p.cut.x, -p.cut.y);
        cairo_paint(cut.cr());
        pack.writeJpeg(folder + p.file, cut.surface(), false, 92);
    }
    return pieces;
}

// Writes one page's pieces for each language Captions asks for, then one desk background and the
// two scene files that place the pieces finished and scattered.
void writePage(Pack& pack, const PagePlan& plan) {
    if (static_cast<int>(plan.stories.size()) != plan.columns * plan.rows)
        throw std::runtime_error(plan.folder + ": one story per panel");
    std::mt19937 random = Pack::random(plan.folder);
    std::vector<Piece> pieces;
    // The balloons speak the language: the page is painted and cut once per
    // language, each time from the same draws, so only the words differ.
    const std::string pageName = "Page";
    bool first = true;
    // inEveryLanguage paints the default language first, at plan.folder + "Page". Stripping the
    // trailing "Page" from each language's path gives the folder where that language's pieces go.
    Captions::inEveryLanguage(pack, plan.folder + pageName, [&](const std::string& to) {
        const std::string folder = to.substr(0, to.size() - pageName.size());
        // Every language reseeds from the folder, so each painting consumes the same draws and
        // cuts the same pieces.
        std::mt19937 draws = Pack::random(plan.folder);
        std::vector<Piece> cut = paintAndCut(pack, plan, folder, draws);
        // Only the first painting's pieces are kept, along with its generator as left after the
        // painting's draws. The scatter below continues that sequence.
        if (!first) return;
        first = false;
        pieces = std::move(cut);
        random = draws;
    });
    // The desk and scene files carry no words, so they are written once, in the page's own folder.
    Canvas deskCanvas(1024, 768);
    desk(deskCanvas.cr(), pieces);
    pack.writeJpeg(plan.folder + "Desk.jpg", deskCanvas.surface(), false);

    // Scatter: a jittered grid over the tray, the pieces dealt to its cells at random.
    const int count = static_cast<int>(pieces.size());
    // More than 30 pieces get four columns, otherwise three. The first page's 40 pieces fill a 4 x
    // 10 grid; the second page's 26 fill a 3 x 9 grid with one cell left empty.
    const int cols = count > 30 ? 4 : 3;
    const int rows = (count + cols - 1) / cols;
    std::vector<int> cells(static_cast<std::size_t>(cols * rows));
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<int>(i);
    // Shuffling the cell numbers deals the pieces to random cells, piece i to cells[i], so no two
    // pieces share a cell.
    std::shuffle(cells.begin(), cells.end(), random);
    std::uniform_int_distribution<int> jitter(-5, 5);
    std::vector<ItemAttributes> ok, notOk;
    // Both scenes start with the desk as layer 0 at the origin with group ids 0; pieces are layer
    // 1 above it.
    ok.push_back(pieceRow("Desk", "Desk.jpg", 0, 0, 0, 0, 0));
    notOk.push_back(pieceRow("Desk", "Desk.jpg", 0, 0, 0, 0, 0));
    for (int i = 0; i < count; ++i) {
        const Piece& p = pieces[static_cast<std::size_t>(i)];
        // Drops the 4-character ".jpg" suffix to name the item; for example, P03a.jpg becomes
        // P03a.
        const std::string name = p.file.substr(0, p.file.size() - 4);
        ok.push_back(pieceRow(name, p.file, 1, p.major, p.minor, PAGE.x + p.cut.x, PAGE.y + p.cut.y));
        const int cell = cells[static_cast<std::size_t>(i)];
        const double cellW = static_cast<double>(TRAY.w) / cols, cellH = static_cast<double>(TRAY.h) / rows;
        // Each piece is centred in its cell, then jittered by up to 5 px each way.
        int x = TRAY.x + static_cast<int>((cell % cols + 0.5) * cellW) - p.cut.w / 2 + jitter(random);
        int y = TRAY.y + static_cast<int>((cell / cols + 0.5) * cellH) - p.cut.h / 2 + jitter(random);
        // Clamping keeps every piece within the tray, with at most 4 px of overhang at any edge.
        x = std::clamp(x, TRAY.x - 4, TRAY.x + TRAY.w - p.cut.w + 4);
        y = std::clamp(y, TRAY.y - 4, TRAY.y + TRAY.h - p.cut.h + 4);
        notOk.push_back(pieceRow(name, p.file, 1, p.major, p.minor, x, y));
    }
    writeSceneFile(pack, plan.folder + "SceneOk.xml", ok);
    writeSceneFile(pack, plan.folder + "SceneNotOk.xml", notOk);
}

}  // namespace

// Registers the generator that writes both comic pages. Each story lists words, palette, prop,
// people and cat, in that order.
static RegisterGenerator registration("comicpages", 41, [](Pack& pack) {
    // Twenty panels of a treasure hunt: 4 x 5 panels, each cut into its upper and lower half.
    // clang-format off
    writePage(pack, {"content/minigames/06/S01/", "", 4, 5,
                     {{"Morning!", 0, 0, 2, false},   {"A map!", 0, 4, 1, false},     {"Treasure?", 6, 2, 2, false},
                      {"Let's go!", 6, 1, 2, true},   {"Which way?", 4, 2, 1, false}, {"North!", 4, 1, 2, false},
                      {"The sea!", 3, 3, 1, false},   {"A boat!", 3, 3, 2, false},    {"Hold on!", 7, 3, 2, false},
                      {"Land ho!", 1, 5, 1, false},   {"A cave...", 5, 5, 2, false},  {"So dark!", 5, 5, 1, true},
                      {"Listen!", 2, 1, 2, false},    {"Footsteps?", 2, 4, 1, true},  {"Just a cat!", 2, 0, 2, true},
                      {"Meow!", 4, 5, 1, true},       {"Follow it!", 1, 1, 2, true},  {"The chest!", 1, 6, 2, false},
                      {"Locked...", 6, 6, 1, false},  {"Hooray!", 0, 6, 2, true}}});
    // A title banner and twelve panels of a runaway kite: 3 x 4 panels.
    writePage(pack, {"content/minigames/06/S02/", "THE LOST KITE", 3, 4,
                     {{"What a wind!", 0, 7, 1, false}, {"My kite!", 0, 7, 2, false},  {"Come back!", 4, 0, 2, true},
                      {"Over the roof!", 6, 0, 1, false}, {"Into the park!", 6, 1, 2, false}, {"Up the tree?", 1, 1, 1, true},
                      {"Can't reach!", 1, 1, 2, false}, {"A ladder!", 4, 4, 1, false}, {"Got it!", 3, 7, 1, false},
                      {"Oh no, torn!", 7, 5, 2, false}, {"We'll fix it!", 2, 0, 2, true}, {"Good as new!", 0, 7, 2, true}}});
    // clang-format on
});
