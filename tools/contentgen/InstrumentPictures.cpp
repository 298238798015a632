/*
 * Registers the instrument minigames' pictures in a PictureMap, each entry keyed by a content path
 * and holding a width, a height, a flag and a cairo drawing callback. A night-stage backdrop and a
 * note icon shared between games come first. Then come the synthesiser body and its white and
 * black keys, a top-down drum kit, one picture per drum pad, and a timer bar with its frame. The
 * kit image and every pad image are derived from the one PADS table, so the drums stay in step
 * with the pads' screen rectangles.
 */
#include "MinigamePictures.h"

#include <cmath>

using namespace MinigameDraw;
using namespace Theme;

namespace {

// The seven key colours of the note sequence, as the minigame tints them.
const Rgb KEY_COLOURS[7] = {
    {27 / 255.0, 205 / 255.0, 65 / 255.0}, {1.0, 65 / 255.0, 65 / 255.0},  {65 / 255.0, 1.0, 1.0},
    {1.0, 125 / 255.0, 28 / 255.0},        {1.0, 245 / 255.0, 30 / 255.0}, {220 / 255.0, 55 / 255.0, 1.0},
    {85 / 255.0, 65 / 255.0, 1.0}};

// The synthesiser's place on the screen: centred, its bottom at y = 770.
constexpr int SYNTH_W = 620, SYNTH_H = 240;
// With a 1024-wide screen this gives SYNTH_X = (1024 - 620) / 2 = 202 and SYNTH_Y = 770 - 240 =
// 530, the offsets synthBody subtracts to turn screen positions into body-local ones.
constexpr int SYNTH_X = (1024 - SYNTH_W) / 2, SYNTH_Y = 770 - SYNTH_H;
// Screen y of the keys' top edge, 768 - 160 = 608; 160 is also the height of the KeyWhite picture.
constexpr int KEY_TOP = 768 - 160;

// Draws the glyph in a box of about 75 by 90 units whose top left is (x, y), scaled by scale; the
// caller sets the colour first, and save and restore leave the caller's transform untouched.
void noteGlyph(cairo_t* cr, double x, double y, double scale) {
    // Two beamed quavers.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    for (double hx : {0.0, 44.0}) {
        cairo_save(cr);
        // Each note head is a circle of radius 11 stretched 1.35 wide and tilted -0.45 rad about
        // the head's centre.
        cairo_translate(cr, hx + 14, 78);
        cairo_rotate(cr, -0.45);
        cairo_scale(cr, 1.35, 1.0);
        cairo_arc(cr, 0, 0, 11, 0, 2 * M_PI);
        // The path keeps its transformed shape across the restore, so the fill below still draws
        // the tilted ellipse while the stem rectangle after it is laid out untilted.
        cairo_restore(cr);
        cairo_fill(cr);
        // Stems sit at x 24 and 68 and run from y 18 down to the heads at 78.
        cairo_rectangle(cr, hx + 24, 18, 5, 60);
        cairo_fill(cr);
    }
    // The beam is a band 14 units thick rising from the first stem at x 24 to x 73, the right edge
    // of the second stem (68 + 5).
    cairo_move_to(cr, 24, 14);
    cairo_line_to(cr, 73, 4);
    cairo_line_to(cr, 73, 18);
    cairo_line_to(cr, 24, 28);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Paints the synthesiser in its own coordinates, (0, 0) to (SYNTH_W, SYNTH_H); screen values below
// are shifted by SYNTH_X and SYNTH_Y to land here.
void synthBody(cairo_t* cr) {
    // Rounded top corners, square bottom: it stands on the screen's edge.
    const double r = 18;
    cairo_move_to(cr, 0, SYNTH_H);
    cairo_line_to(cr, 0, r);
    // The arc from pi to 1.5 pi sweeps the top-left corner; the second arc, from 1.5 pi to 2 pi,
    // does the top-right one.
    cairo_arc(cr, r, r, r, M_PI, 1.5 * M_PI);
    cairo_line_to(cr, SYNTH_W - r, 0);
    cairo_arc(cr, SYNTH_W - r, r, r, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, SYNTH_W, SYNTH_H);
    cairo_close_path(cr);
    // A vertical gradient from a warmer brown at the top to a darker one at the bottom;
    // fill_preserve keeps the outline for the brass stroke.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, SYNTH_H);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.30, 0.20, 0.14);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.16, 0.10, 0.07);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, BRASS);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The control panel between the start and repeat buttons: a lamp in each key's colour.
    well(cr, 110, 12, 400, 52, 10);
    for (int k = 0; k < 7; ++k) {
        // Seven lamps 56.7 apart: k = 0 lands at 140 and k = 6 at 480.2, centred near 310, the
        // middle of the well from 110 to 510.
        const double cx = 140 + 56.7 * k;
        // The glow goes down first so the lamp and its dark ring are painted over it.
        glow(cr, cx, 38, 18, KEY_COLOURS[k], 0.55);
        cairo_arc(cr, cx, 38, 8, 0, 2 * M_PI);
        setColor(cr, KEY_COLOURS[k]);
        cairo_fill_preserve(cr);
        setColor(cr, INK, 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // Speaker grilles in the corners below the buttons' row.
    for (double gx : {14.0, SYNTH_W - 74.0})
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 6; ++col) {
                // Two blocks of 6 by 3 dots, 10 apart across and 9 down from y 66, one starting at
                // gx 14 and one at 546 (SYNTH_W - 74).
                cairo_arc(cr, gx + 6 + col * 10, 66 + row * 9, 2.2, 0, 2 * M_PI);
                setColor(cr, INK, 0.8);
                cairo_fill(cr);
            }
    // The key bed.
    const double bedTop = KEY_TOP - SYNTH_Y - 6;
    // With KEY_TOP 608 and SYNTH_Y 530, bedTop is 72, 6 px above the keys. The bed starts at 241 -
    // 202 - 8 = 31 and is 556 wide, the 540 px key span (ten 54 px white keys) plus 8 on each
    // side, and it runs to the bottom edge.
    cairo_rectangle(cr, 241 - SYNTH_X - 8, bedTop, 540 + 16, SYNTH_H - bedTop);
    setColor(cr, {0.06, 0.05, 0.05});
    cairo_fill(cr);
    // Coloured marks on the bed's lip under the seven playable keys.
    for (int k = 0; k < 7; ++k) {
        // The marks follow the 54 px key pitch, inset 4 on each side: k = 0 spans x 43 to 89 and k
        // = 6 spans 367 to 413, all inside the bed.
        cairo_rectangle(cr, 241 + 54 * k - SYNTH_X + 4, bedTop + 1, 46, 4);
        setColor(cr, KEY_COLOURS[k]);
        cairo_fill(cr);
    }
}

// A drum head seen from above, filling (0, 0, w, h).
void drumHead(cairo_t* cr, double x, double y, double w, double h, bool lightOnly) {
    // Translating to the box centre and scaling by half its size makes the box a unit circle, so
    // the radii below are fractions of the half width and half height.
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    // Full drums get a red shell shifted down by 0.06, which shows as a rim under the head;
    // lightOnly pads skip it and get a larger head instead.
    if (!lightOnly) {
        cairo_arc(cr, 0, 0.06, 1.0, 0, 2 * M_PI);
        setColor(cr, {0.55, 0.15, 0.12});
        cairo_fill(cr);
    }
    cairo_arc(cr, 0, 0, lightOnly ? 0.96 : 0.9, 0, 2 * M_PI);
    // The radial source is set while the unit-circle transform is active, so its highlight at
    // (-0.25, -0.3) sits up and left of centre and stretches with the drum.
    cairo_pattern_t* p = cairo_pattern_create_radial(-0.25, -0.3, 0.05, 0, 0, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 1.0, 0.98);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.80, 0.80, 0.78);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    // The rim path is rebuilt in unit space but stroked after the restore, so the 3 px line width
    // stays 3 pixels instead of being stretched by w/2 and h/2.
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, lightOnly ? 0.96 : 0.92, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, lightOnly ? Rgb{0.85, 0.85, 0.85} : BRASS);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A pad's screen rectangle: x, y, width and height.
struct PadArea {
    int x, y, w, h;
};
// Pad rectangles in screen coordinates; DRUMS_X and DRUMS_Y are subtracted to place them in the
// DrumPads picture. The first pad lands at (25, 136), and the fourth reaches 709 - 290 = 419
// across and 700 - 484 = 216 down, inside the 444 by 236 picture.
const PadArea PADS[4] = {{315, 620, 118, 80}, {381, 502, 116, 94}, {526, 501, 116, 95}, {593, 620, 116, 80}};
// The kit picture's screen rectangle; every pad in PADS lies within it.
constexpr int DRUMS_X = 290, DRUMS_Y = 484, DRUMS_W = 444, DRUMS_H = 236;

}  // namespace

void addInstrumentPictures(PictureMap& m) {
    // Shared by the note sequence and the rhythm game: a night stage with a
    // spotlight where the big note shows, and drifting notes in the sky.
    m["content/Minigames/BG.jpg"] = {1024, 768, false, [](cairo_t* cr) {
                                         // The backdrop goes first; the soft glow centred at (512,
                                         // 260) is the spotlight, and the staff lines and notes
                                         // are layered over it at low alpha.
                                         boardBackdrop(cr, 3);
                                         glow(cr, 512, 260, 170, BRASS_LIGHT, 0.16);
                                         setColor(cr, TEXT_LIGHT, 0.07);
                                         cairo_set_line_width(cr, 2);
                                         for (int line = 0; line < 5; ++line) {
                                             cairo_move_to(cr, 0, 120 + line * 14);
                                             cairo_curve_to(cr, 300, 60 + line * 14, 700, 200 + line * 14, 1024,
                                                            110 + line * 14);
                                         }
                                         cairo_stroke(cr);
                                         setColor(cr, TEXT_LIGHT, 0.12);
                                         // Four faint notes at scales 0.4 to 0.6, about 36 to 54
                                         // px tall.
                                         noteGlyph(cr, 150, 150, 0.5);
                                         noteGlyph(cr, 820, 110, 0.6);
                                         noteGlyph(cr, 240, 350, 0.4);
                                         noteGlyph(cr, 760, 330, 0.45);
                                     }};
    m["content/Minigames/Note.jpg"] = {128, 128, true, [](cairo_t* cr) {
                                           // The white glyph is drawn over a half-alpha ink copy
                                           // offset 2 px right and down, which shows as a drop
                                           // shadow; at scale 0.95 the glyph spans about 86 px of
                                           // the 128 px tile.
                                           glow(cr, 64, 64, 64, TEXT_LIGHT, 0.35);
                                           setColor(cr, INK, 0.5);
                                           noteGlyph(cr, 24, 22, 0.95);
                                           setColor(cr, {1, 1, 1});
                                           noteGlyph(cr, 22, 20, 0.95);
                                       }};
    // synthBody draws straight in picture space, so this entry's size must equal SYNTH_W by
    // SYNTH_H.
    m["content/Minigames/03/SynthBG.jpg"] = {SYNTH_W, SYNTH_H, true, synthBody};
    m["content/Minigames/03/KeyWhite.jpg"] = {54, 160, true, [](cairo_t* cr) {
                                                  // The rectangle starts at y -10, so its top corners
                                                  // fall outside the picture and only the lower
                                                  // corners at y 159 show rounded.
                                                  roundedRect(cr, 1, -10, 52, 169, 6);
                                                  fillLinear(cr, 0, 0, 0, 160, {0.93, 0.93, 0.92}, {1.0, 1.0, 1.0});
                                                  strokeWith(cr, {0.45, 0.45, 0.45}, 1.5);
                                              }};
    m["content/Minigames/03/KeyBlack.jpg"] = {30, 100, true, [](cairo_t* cr) {
                                                  // A dark outer shape with its top corners hidden,
                                                  // then an inner face 4 px in from each side, shading
                                                  // lighter towards its end at y 88.
                                                  roundedRect(cr, 0, -8, 30, 108, 4);
                                                  setColor(cr, {0.05, 0.05, 0.06});
                                                  cairo_fill(cr);
                                                  roundedRect(cr, 4, 0, 22, 88, 3);
                                                  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 88);
                                                  cairo_pattern_add_color_stop_rgb(p, 0, 0.12, 0.12, 0.14);
                                                  cairo_pattern_add_color_stop_rgb(p, 1, 0.30, 0.30, 0.33);
                                                  cairo_set_source(cr, p);
                                                  cairo_fill(cr);
                                                  cairo_pattern_destroy(p);
                                              }};

    // Rhythm notes: a drum kit from above whose heads match the pads' click areas.
    m["content/Minigames/05/DrumPads.jpg"] = {DRUMS_W, DRUMS_H, true, [](cairo_t* cr) {
                                                  // Stand and cymbal-free frame joining the four drums.
                                                  setColor(cr, {0.62, 0.62, 0.66});
                                                  // Struts run from the hub at (222, 132), the
                                                  // picture's horizontal centre, to each pad's centre.
                                                  // They are stroked together before the hub and the
                                                  // heads cover their ends.
                                                  cairo_set_line_width(cr, 6);
                                                  const double cx = DRUMS_W / 2.0, cy = 132;
                                                  for (const PadArea& p : PADS) {
                                                      cairo_move_to(cr, cx, cy);
                                                      cairo_line_to(cr, p.x - DRUMS_X + p.w / 2.0,
                                                                    p.y - DRUMS_Y + p.h / 2.0);
                                                  }
                                                  cairo_stroke(cr);
                                                  cairo_arc(cr, cx, cy, 14, 0, 2 * M_PI);
                                                  setColor(cr, BRASS);
                                                  cairo_fill(cr);
                                                  // The heads are drawn last so they sit over the
                                                  // struts; each pad is shifted from screen into
                                                  // picture space.
                                                  for (const PadArea& p : PADS)
                                                      drumHead(cr, p.x - DRUMS_X, p.y - DRUMS_Y, p.w, p.h, false);
                                              }};
    // One picture per pad, sized to its rectangle and named Pad1 to Pad4.
    for (int i = 0; i < 4; ++i) {
        const PadArea p = PADS[i];
        // The lambda captures the pad by value, so the callback does not depend on the loop
        // variable; each pad image is the lighter head, without a shell.
        m["content/Minigames/05/Pad" + std::to_string(i + 1) + ".jpg"] = {
            p.w, p.h, true, [p](cairo_t* cr) { drumHead(cr, 0, 0, p.w, p.h, true); }};
    }
    // A 2 px margin around the well inside the 136 by 34 frame.
    m["content/Minigames/05/TimerBg.jpg"] = {136, 34, true, [](cairo_t* cr) { well(cr, 2, 2, 132, 30, 9); }};
    m["content/Minigames/05/TimerBar.jpg"] = {112, 10, false, [](cairo_t* cr) {
                                                  // A horizontal gradient across the 112 px bar from
                                                  // BAD through BRASS_LIGHT at the middle to GOOD.
                                                  // Painting fills the whole surface, and a 3 px pale
                                                  // strip along the top is laid over it.
                                                  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 112, 0);
                                                  cairo_pattern_add_color_stop_rgb(p, 0, BAD.r, BAD.g, BAD.b);
                                                  cairo_pattern_add_color_stop_rgb(p, 0.5, BRASS_LIGHT.r, BRASS_LIGHT.g,
                                                                                   BRASS_LIGHT.b);
                                                  cairo_pattern_add_color_stop_rgb(p, 1, GOOD.r, GOOD.g, GOOD.b);
                                                  cairo_set_source(cr, p);
                                                  cairo_paint(cr);
                                                  cairo_pattern_destroy(p);
                                                  cairo_rectangle(cr, 0, 0, 112, 3);
                                                  setColor(cr, TEXT_LIGHT, 0.35);
                                                  cairo_fill(cr);
                                              }};
}
