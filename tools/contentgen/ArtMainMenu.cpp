// The main menu: the bar of five buttons along the bottom edge with their
// label pictures, the profile plate at the top right, the logo, the grass that
// sways in front of the tree and the leaves and blossoms of the four branches.
#include "ArtKit.h"

#include <cmath>
#include <random>

using namespace ArtKit;

namespace {

// Every key below must equal the path of a texture row in the MAINMENU group, character for
// character, since paintGroups treats a row with no picture, or a picture with no row, as an
// error.
const std::string DIR = "content/gui/menus/main/";

// For h = 40 the layers stack as follows: a shadow in rows 0 to 7, the body from row 7 down, a
// brass trim over rows 6 to 9 that covers the shadow's darkest row, and a one-pixel ink line at
// row 9 under the trim.
void paintBar(cairo_t* cr, int w, int h) {
    // Soft shadow above the bar, then the bar under a brass trim.
    cairo_pattern_t* shadow = cairo_pattern_create_linear(0, 0, 0, 7);
    cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0.4);
    cairo_set_source(cr, shadow);
    cairo_rectangle(cr, 0, 0, w, 7);
    cairo_fill(cr);
    cairo_pattern_destroy(shadow);
    // The body starts from NIGHT lifted a little per channel and darkens to INK at the bottom
    // edge.
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 7, 0, h);
    cairo_pattern_add_color_stop_rgb(body, 0, Theme::NIGHT.r * 1.3, Theme::NIGHT.g * 1.25, Theme::NIGHT.b * 1.2);
    cairo_pattern_add_color_stop_rgb(body, 1, Theme::INK.r, Theme::INK.g, Theme::INK.b);
    cairo_set_source(cr, body);
    cairo_rectangle(cr, 0, 7, w, h - 7);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // The brass gradient spans rows 6 to 10, so the 3-row trim shows its full light-to-dark ramp.
    Theme::setBrassSource(cr, 6, 10, true);
    cairo_rectangle(cr, 0, 6, w, 3);
    cairo_fill(cr);
    Theme::setColor(cr, Theme::INK, 0.8);
    cairo_rectangle(cr, 0, 9, w, 1);
    cairo_fill(cr);
    // Dividers between the five 204-wide buttons.
    for (int i = 1; i < 5; ++i) {
        // Buttons sit at a 205-pixel pitch, 204 wide with a one-pixel gap. For i = 1, x = 204.5
        // and the 1-wide rectangle from x - 0.5 covers exactly column 204, the gap after the first
        // button.
        const double x = i * 205 - 0.5;
        // The divider is opaque only in its middle and fades to nothing at rows 12 and h - 2, so
        // it never touches the trim or the bottom edge.
        cairo_pattern_t* line = cairo_pattern_create_linear(0, 12, 0, h - 2);
        cairo_pattern_add_color_stop_rgba(line, 0, Theme::BRASS.r, Theme::BRASS.g, Theme::BRASS.b, 0);
        cairo_pattern_add_color_stop_rgba(line, 0.5, Theme::BRASS.r, Theme::BRASS.g, Theme::BRASS.b, 0.8);
        cairo_pattern_add_color_stop_rgba(line, 1, Theme::BRASS.r, Theme::BRASS.g, Theme::BRASS.b, 0);
        cairo_set_source(cr, line);
        cairo_rectangle(cr, x - 0.5, 12, 1, h - 14);
        cairo_fill(cr);
        cairo_pattern_destroy(line);
        // The diamond is centred between the trim's bottom (row 10) and the bar's bottom edge; for
        // h = 40 that is row 25.
        const double cy = (10 + h) / 2.0;
        cairo_move_to(cr, x, cy - 3.5);
        cairo_line_to(cr, x + 3, cy);
        cairo_line_to(cr, x, cy + 3.5);
        cairo_line_to(cr, x - 3, cy);
        cairo_close_path(cr);
        Theme::setColor(cr, Theme::BRASS_LIGHT);
        cairo_fill(cr);
    }
}

void paintBarButton(cairo_t* cr, int w, int h, bool over) {
    if (!over) {
        // At rest the bar shows through a faint slot.
        Theme::roundedRect(cr, 4, 3.5, w - 8, h - 6, 6);
        Theme::setColor(cr, {1, 1, 1}, 0.05);
        cairo_fill_preserve(cr);
        Theme::setColor(cr, Theme::BRASS, 0.22);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        return;
    }
    // The hovered shape is inset 2 pixels so that the 1.8-wide stroke stays inside the 204 x 30
    // picture.
    Theme::roundedRect(cr, 2, 2, w - 4, h - 4, 7);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(fill, 0, Theme::TEAL_LIGHT.r, Theme::TEAL_LIGHT.g, Theme::TEAL_LIGHT.b, 0.95);
    cairo_pattern_add_color_stop_rgba(fill, 1, Theme::TEAL.r, Theme::TEAL.g, Theme::TEAL.b, 0.95);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    Theme::setColor(cr, Theme::BRASS_LIGHT);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    Theme::drawHoverGlow(cr, 2.5, 2.5, w - 5, h - 5, 6.5);
}

// The label is the button's size, so it lies exactly over a bar button. The text gets 8 pixels of
// margin each side, and drawText shrinks it to fit the remaining 188. The text is captured by
// value because paintGroups calls the painter long after this function returns.
Picture barLabel(const std::string& text) {
    return {204, 30, true, [text](cairo_t* cr, int w, int h) {
                TextStyle style;
                style.size = 17;
                style.serif = true;
                style.color = Theme::PARCHMENT;
                style.shadow = 0.8;
                drawText(cr, text, 8, 0, w - 16, h, style);
            }};
}

// The path has rounded corners only on the left and runs out to w + 4 on the right. Its right edge
// and right-hand rim therefore fall outside the picture, so the plate seems to continue past its
// right side.
void paintProfilePlate(cairo_t* cr, int w, int h, bool over) {
    cairo_new_sub_path(cr);
    // This arc is the upper-left quarter circle about (16, 16); the one below closes the
    // lower-left corner the same way.
    cairo_arc(cr, 16, 16, 14.5, M_PI, 3 * M_PI / 2);
    cairo_line_to(cr, w + 4, 1.5);
    cairo_line_to(cr, w + 4, h - 1.5);
    cairo_arc(cr, 16, h - 16, 14.5, M_PI / 2, M_PI);
    cairo_close_path(cr);
    fillGradient(cr, 0, h, over ? Theme::TEAL : lighter(Theme::NIGHT, 1.25), Theme::INK, 0.92);
    strokeRim(cr, 0, h, over, over ? 2.4 : 1.8);
    // The glow rectangle is w wide from x = 2.5, so it also runs off the right edge with the
    // plate.
    if (over) Theme::drawHoverGlow(cr, 2.5, 2.5, w, h - 5, 13);
    // A small brass figure at the right: this is where the player is chosen.
    const double cx = w - 16, cy = h / 2.0;
    Theme::setColor(cr, over ? Theme::BRASS_LIGHT : Theme::BRASS, 0.9);
    cairo_arc(cr, cx, cy - 6, 4.5, 0, 2 * M_PI);
    cairo_fill(cr);
    // The arc is built under a 1.35 horizontal scale, giving a half-ellipse about 8.8 wide and 6.5
    // tall. The path keeps that shape after restore, and the fill uses the brass colour set for
    // the head, because fill does not reset the source.
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 8);
    cairo_scale(cr, 1.35, 1);
    cairo_arc(cr, 0, 0, 6.5, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
}

// The height argument is unused: the title's baseline (92) and the tagline's box (104 to 134) are
// placed at fixed rows.
void paintLogo(cairo_t* cr, int w, int) {
    const std::string title = "Seekwise";
    cairo_select_font_face(cr, Theme::FACE_SERIF, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 64);
    cairo_text_extents_t e;
    cairo_text_extents(cr, title.c_str(), &e);
    const double left = 96;
    // This centres the glyphs' ink, not their origin, in the span from left = 96 to w - 10, by
    // subtracting x_bearing. With w = 440 that span is 334 wide.
    const double tx = left + (w - left - 10 - e.width) / 2 - e.x_bearing, ty = 92;
    // Six copies at 7% black are drawn from the farthest offset (3.6, 4.8) inward; where they
    // overlap they build a soft shadow that is darkest near the text.
    for (int i = 6; i >= 1; --i) {
        cairo_move_to(cr, tx + i * 0.6, ty + i * 0.8);
        cairo_text_path(cr, title.c_str());
        Theme::setColor(cr, {0, 0, 0}, 0.07);
        cairo_fill(cr);
    }
    cairo_move_to(cr, tx, ty);
    cairo_text_path(cr, title.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Theme::setColor(cr, Theme::INK);
    cairo_set_line_width(cr, 6);
    // The 6-wide ink stroke is laid under the brass fill, so only its outer 3 pixels show as an
    // outline.
    cairo_stroke_preserve(cr);
    Theme::setBrassSource(cr, ty - 56, ty + 8, true);
    cairo_fill(cr);
    // The text path is rebuilt because the fill consumed it. Clipping to the glyphs confines the
    // 30% white band (rows ty - 56 to ty - 32) to the top of the letters, and restore then lifts
    // the clip.
    cairo_move_to(cr, tx, ty);
    cairo_text_path(cr, title.c_str());
    cairo_save(cr);
    cairo_clip(cr);
    Theme::setColor(cr, {1, 1, 1}, 0.3);
    cairo_rectangle(cr, 0, ty - 56, w, 24);
    cairo_fill(cr);
    cairo_restore(cr);
    // The magnifier sits in the 96-pixel margin left of the title.
    drawMagnifier(cr, 38, 52, 22, Theme::BRASS_LIGHT, Theme::TEAL_LIGHT);
    TextStyle style;
    style.size = 17;
    style.color = Theme::PARCHMENT;
    style.shadow = 0.9;
    style.outline = 1.2;
    drawText(cr, "hidden objects \u00B7 brain training", left, 104, w - left - 10, 30, style);
}

// A clump of grass blades rooted along the bottom edge, back blades darker.
void paintGrass(cairo_t* cr, int w, int h, const std::string& seed) {
    // Each caller passes a seed built from its own file name, so every clump draws its own random
    // layout.
    std::mt19937 random = Pack::random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    // There is one blade per 420 square pixels, with at least 24. For example, 240 x 290 gives
    // 69600 / 420, which is 165 blades.
    const int blades = std::max(24, w * h / 420);
    for (int i = 0; i < blades; ++i) {
        // Blades are drawn in order, so later ones cover earlier ones; depth rises with the index
        // and makes the front blades lighter.
        const double depth = i / double(blades);  // 0 back, 1 front
        // Denser and taller towards the middle, so the clump thins out at its sides.
        const double x = 6 + (unit(random) + unit(random)) / 2 * (w - 12);
        // arch is 0.2 at the edges and 1 at x = w / 2, so blades at the sides are at most a fifth
        // as tall as those in the middle.
        const double arch = 0.2 + 0.8 * std::pow(std::sin(M_PI * x / w), 0.8);
        const double height = h * (0.35 + 0.6 * unit(random)) * arch;
        // The tip shifts sideways by up to 35% of the blade's height either way.
        const double lean = (unit(random) - 0.5) * 0.7 * height;
        // The half-width at the root is 2 to 5.5, scaled by 0.6 at the edges up to 1 in the
        // middle.
        const double base = (2 + unit(random) * 3.5) * (0.5 + 0.5 * arch);
        const double top = h - height;
        // Each blade is one closed shape: a curve from the left of its root up to the tip, then a
        // curve back down to the right of its root.
        cairo_move_to(cr, x - base, h);
        cairo_curve_to(cr, x - base * 0.6, h - height * 0.45, x + lean * 0.45, top + height * 0.2, x + lean, top);
        cairo_curve_to(cr, x + lean * 0.5 + base * 0.3, top + height * 0.25, x + base * 0.5, h - height * 0.4, x + base,
                       h);
        cairo_close_path(cr);
        const double light = 0.55 + 0.45 * depth;
        const double hue = unit(random);
        // Each blade shades from dark green at the root to a lighter tip. hue varies the tip from
        // green toward yellow, and light scales both colours.
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, h, 0, top);
        cairo_pattern_add_color_stop_rgb(fill, 0, 0.05 * light, 0.16 * light, 0.10 * light);
        cairo_pattern_add_color_stop_rgb(fill, 1, (0.36 + 0.22 * hue) * light, (0.62 + 0.12 * hue) * light,
                                         (0.30 - 0.1 * hue) * light);
        cairo_set_source(cr, fill);
        cairo_fill(cr);
        cairo_pattern_destroy(fill);
    }
}

// The branch's own sign on each of its elements, the same as the statistics
// chart's marker for that branch, so colour is never the only cue:
// 0 a square, 1 a triangle, 2 a circle, 3 a four-pointed star; light with a dark edge.
void paintEmblem(cairo_t* cr, double cx, double cy, int emblem) {
    // With r = 9 the square is 15.3 wide, and the star reaches 12.15 at its points and 4.5 between
    // them, all inside the 56 x 56 element.
    const double r = 9;
    // Any emblem value other than 0, 1 or 2 draws the star.
    switch (emblem) {
    case 0: cairo_rectangle(cr, cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7); break;
    case 1:
        cairo_move_to(cr, cx, cy - r * 1.1);
        cairo_line_to(cr, cx + r * 1.05, cy + r * 0.8);
        cairo_line_to(cr, cx - r * 1.05, cy + r * 0.8);
        cairo_close_path(cr);
        break;
    case 2: cairo_arc(cr, cx, cy, r * 0.95, 0, 2 * M_PI); break;
    default:
        // The chart's diamond with its sides drawn in: a leaf turned any way never makes it a square.
        for (int i = 0; i < 8; ++i) {
            // The vertices alternate outer and inner, starting straight up at i = 0 and stepping
            // 45 degrees each time.
            const double a = -M_PI / 2 + i * M_PI / 4;
            const double reach = i % 2 == 0 ? r * 1.35 : r * 0.5;
            if (i == 0) cairo_move_to(cr, cx + reach * std::cos(a), cy + reach * std::sin(a));
            else cairo_line_to(cr, cx + reach * std::cos(a), cy + reach * std::sin(a));
        }
        cairo_close_path(cr);
        break;
    }
    Theme::setColor(cr, {0.98, 0.97, 0.92}, 0.95);
    cairo_fill_preserve(cr);
    Theme::setColor(cr, Theme::INK, 0.9);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

// Branch elements: 1 a leaf, 2 a bud, 3 a blossom, in the branch's colour.
void paintElement(cairo_t* cr, int w, int h, int kind, Theme::Rgb colour) {
    const double cx = w / 2.0, cy = h / 2.0;
    // The gradient runs from the branch colour lifted (×1.35 + 0.1, capped at 1) down to 60% of
    // it. For red's 0.86, the top is 1.0 and the bottom 0.516. The context keeps its own reference
    // to the pattern, so it can be released right after it is set.
    auto shade = [&](double y0, double y1) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
        cairo_pattern_add_color_stop_rgb(g, 0, std::min(1.0, colour.r * 1.35 + 0.1),
                                         std::min(1.0, colour.g * 1.35 + 0.1), std::min(1.0, colour.b * 1.35 + 0.1));
        cairo_pattern_add_color_stop_rgb(g, 1, colour.r * 0.6, colour.g * 0.6, colour.b * 0.6);
        cairo_set_source(cr, g);
        cairo_pattern_destroy(g);
    };
    // An oval petal: turned by `angle` about (x, y), pushed out by `offset`, squeezed to `width`.
    auto petal = [&](double x, double y, double angle, double offset, double width, double r, double y0, double y1) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        cairo_translate(cr, 0, offset);
        cairo_scale(cr, width, 1);
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        cairo_restore(cr);
        shade(y0, y1);
        cairo_fill_preserve(cr);
        Theme::setColor(cr, Theme::INK, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The leaf is two mirrored curves from its tip at (cx, 3) to its stem at (cx, h - 3).
    if (kind == 1) {
        cairo_move_to(cr, cx, 3);
        cairo_curve_to(cr, cx + 22, 16, cx + 18, h - 12, cx, h - 3);
        cairo_curve_to(cr, cx - 18, h - 12, cx - 22, 16, cx, 3);
        shade(3, h - 3);
        cairo_fill_preserve(cr);
        Theme::setColor(cr, Theme::INK, 0.6);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // The midrib and three vein pairs (at rows 16, 25 and 34) go into one path and are stroked
        // together in 45% white.
        Theme::setColor(cr, {1, 1, 1}, 0.45);
        cairo_move_to(cr, cx, 8);
        cairo_curve_to(cr, cx + 2, cy, cx + 1, cy + 8, cx, h - 6);
        for (int i = 0; i < 3; ++i) {
            const double y = 16 + i * 9;
            cairo_move_to(cr, cx + 0.5, y + 4);
            cairo_line_to(cr, cx + 9, y - 2);
            cairo_move_to(cr, cx - 0.5, y + 4);
            cairo_line_to(cr, cx - 9, y - 2);
        }
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    } else if (kind == 2) {
        // Three bud petals sit 7 apart; the two outer ones are 3 pixels lower and turned ±0.45
        // radians.
        for (int i = -1; i <= 1; ++i)
            petal(cx + i * 7, cy + 2 + std::abs(i) * 3, i * 0.45, 0, 0.62, 15, cy - 15, cy + 18);
        // The green calyx cups the petals' base, drawn over them.
        Theme::setColor(cr, {0.22, 0.45, 0.22});
        cairo_move_to(cr, cx - 10, cy + 12);
        cairo_curve_to(cr, cx - 4, cy + 22, cx + 4, cy + 22, cx + 10, cy + 12);
        cairo_line_to(cr, cx, cy + 24);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else {
        // Each of the five petals is pushed 12 pixels up from the centre and then turned by a
        // fifth of a turn per petal.
        for (int i = 0; i < 5; ++i) petal(cx, cy, i * 2 * M_PI / 5, -12, 0.7, 12, cy - 25, cy + 25);
        cairo_arc(cr, cx, cy, 6.5, 0, 2 * M_PI);
        Theme::setBrassSource(cr, cy - 6, cy + 6, true);
        cairo_fill(cr);
        Theme::setColor(cr, Theme::INK, 0.6);
        // Six ink dots on a radius of 3.5 stud the brass centre.
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3 + 0.3;
            cairo_arc(cr, cx + std::cos(a) * 3.5, cy + std::sin(a) * 3.5, 0.9, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
}

void paintMainMenuArt(Pack& pack) {
    // Every picture is gathered here and painted by the single paintGroups call at the end. Except
    // ButtonNormal.png, the keys end in .jpg, so pictures flagged with alpha get the alpha
    // companion.
    std::map<std::string, Picture> p;
    // The bar lies at the bottom edge; its buttons (204 x 30) start 10 pixels below its top.
    p[DIR + "MenuBar.jpg"] = {1024, 40, true, paintBar};
    p[DIR + "Logo.jpg"] = {440, 150, true, paintLogo};
    p[DIR + "ButtonNormal.png"] = {204, 30, true, [](cairo_t* cr, int w, int h) { paintBarButton(cr, w, h, false); }};
    p[DIR + "ButtonOver.jpg"] = {204, 30, true, [](cairo_t* cr, int w, int h) { paintBarButton(cr, w, h, true); }};
    // The welcome line is written over the plate from 16 pixels in.
    p[DIR + "PPNormal.jpg"] = {200, 50, true, [](cairo_t* cr, int w, int h) { paintProfilePlate(cr, w, h, false); }};
    p[DIR + "PPOver.jpg"] = {200, 50, true, [](cairo_t* cr, int w, int h) { paintProfilePlate(cr, w, h, true); }};
    const std::pair<const char*, const char*> labels[] = {{"Continue.jpg", "Continue"},    {"Exit.jpg", "Exit"},
                                                          {"Options.jpg", "Options"},      {"Quick.jpg", "Quick play"},
                                                          {"Start.jpg", "Start"},          {"Training.jpg", "Training"},
                                                          {"Statistics.jpg", "Statistics"}};
    // Each label file maps to its bar label; all seven share the 204 x 30 size of a bar button.
    for (const auto& [file, text] : labels) p[DIR + file] = barLabel(text);
    // Grass clumps, sized to reach from where each is placed down behind the bar.
    const int grass[8][2] = {{240, 290}, {220, 270}, {200, 80},  {200, 140},
                             {200, 190}, {200, 190}, {220, 240}, {220, 240}};
    for (int i = 0; i < 8; ++i) {
        // The names run Grass01 to Grass08; the literal "0" holds only while i + 1 stays below 10.
        const std::string name = "Grass0" + std::to_string(i + 1) + ".jpg";
        p[DIR + name] = {grass[i][0], grass[i][1], true,
                         [name](cairo_t* cr, int w, int h) { paintGrass(cr, w, h, "art-main-" + name); }};
    }
    const std::pair<const char*, Theme::Rgb> branches[] = {{"ElemRed", {0.86, 0.26, 0.22}},
                                                           {"ElemGreen", {0.36, 0.74, 0.30}},
                                                           {"ElemBlue", {0.28, 0.52, 0.92}},
                                                           {"ElemPinky", {0.90, 0.46, 0.76}}};
    // emblem follows the table's order, so Red gets the square, Green the triangle, Blue the
    // circle and Pinky the star.
    int emblem = 0;
    for (const auto& [folder, branchColour] : branches) {
        // The structured binding is copied into a plain variable because C++17 lambdas cannot
        // capture structured bindings.
        const auto colour = branchColour;
        for (int kind = 1; kind <= 3; ++kind) {
            // This gives paths such as ElemRed/Element1.jpg, three elements per branch, each 56 x
            // 56.
            p[DIR + folder + "/Element" + std::to_string(kind) + ".jpg"] = {
                56, 56, true, [kind, colour, emblem](cairo_t* cr, int w, int h) {
                    paintElement(cr, w, h, kind, colour);
                    paintEmblem(cr, w / 2.0, h / 2.0, emblem);
                }};
        }
        ++emblem;
    }
    paintGroups(pack, {ResourceGroupId::MAINMENU}, p);
}

// This is a namespace-scope object, so the generator is registered during static initialisation,
// before main runs.
RegisterGenerator registration("art-mainmenu", 50, paintMainMenuArt);

}  // namespace
