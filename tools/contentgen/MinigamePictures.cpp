/*
 * Builds the minigames' pictures as Picture values: a pixel size, an alpha flag and a paint lambda
 * that draws nothing until it is called. The helpers in the anonymous namespace either return such
 * Pictures or paint into a context they are handed, in the picture's own pixel space.
 * minigamePictures fills a map keyed by content path and then hands it to the instrument and
 * board-game groups. namedMinigamePictures returns a separate ordered list of path and Picture
 * pairs. The lambdas capture their arguments by copy, so every Picture stays usable after the
 * helper that built it has returned.
 */
#include "MinigamePictures.h"

#include <cmath>

using namespace MinigameDraw;
using namespace Theme;

namespace {

// A round icon button of the frame (help, skip): teal disc, brass rim.
Picture roundIcon(bool over, const std::function<void(cairo_t*)>& icon) {
    // The disc is centred at (25,25) in a 50-pixel square. When hovered it gets a brass glow and
    // grows from radius 20 to 21. The rim is stroked over the same circle because the fill keeps
    // its path, and the icon is painted last so it sits on top of the face.
    return {50, 50, true, [over, icon](cairo_t* cr) {
                if (over) glow(cr, 25, 25, 25, BRASS_LIGHT, 0.6);
                cairo_arc(cr, 25, 25, over ? 21 : 20, 0, 2 * M_PI);
                // The radial gradient starts at (20,17), up and left of the centre, which gives a
                // highlight. The face colour is brightened there and falls to 0.7 of itself at the
                // edge.
                cairo_pattern_t* p = cairo_pattern_create_radial(20, 17, 2, 25, 25, 22);
                const Rgb face = over ? TEAL_LIGHT : TEAL;
                cairo_pattern_add_color_stop_rgb(p, 0, face.r * 1.4, face.g * 1.3, face.b * 1.3);
                cairo_pattern_add_color_stop_rgb(p, 1, face.r * 0.7, face.g * 0.7, face.b * 0.7);
                cairo_set_source(cr, p);
                cairo_fill_preserve(cr);
                // The context holds its own reference to the pattern, so releasing p here does not
                // affect the fill.
                cairo_pattern_destroy(p);
                setColor(cr, over ? BRASS_LIGHT : BRASS);
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
                icon(cr);
            }};
}

void questionMark(cairo_t* cr) { drawCenteredText(cr, "?", 10, 10, 30, 30, 26, TEXT_LIGHT); }

// Two solid triangles 12 pixels wide start at x=13 and x=24, so together they span 13 to 36. That
// centres them near x=25. Both subpaths are filled with one cairo_fill.
void skipMark(cairo_t* cr) {
    setColor(cr, TEXT_LIGHT);
    for (double x : {13.0, 24.0}) {
        cairo_move_to(cr, x, 15);
        cairo_line_to(cr, x + 12, 25);
        cairo_line_to(cr, x, 35);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

// The big answer flashes: a glowing disc with a check or a cross.
Picture flash(bool correct) {
    // The picture is 128 pixels square, with a glow of radius 64 around a disc of radius 46. Each
    // highlight stop is capped at 1 with std::min because factors of 1.4 and 1.5 on a bright GOOD
    // or BAD component would pass it.
    return {128, 128, true, [correct](cairo_t* cr) {
                const Rgb c = correct ? GOOD : BAD;
                glow(cr, 64, 64, 64, c, 0.55);
                cairo_arc(cr, 64, 64, 46, 0, 2 * M_PI);
                cairo_pattern_t* p = cairo_pattern_create_radial(54, 50, 4, 64, 64, 48);
                cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, c.r * 1.5), std::min(1.0, c.g * 1.4),
                                                 std::min(1.0, c.b * 1.4));
                cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.75, c.g * 0.75, c.b * 0.75);
                cairo_set_source(cr, p);
                cairo_fill_preserve(cr);
                cairo_pattern_destroy(p);
                setColor(cr, TEXT_LIGHT, 0.9);
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
                setColor(cr, TEXT_LIGHT);
                cairo_set_line_width(cr, 12);
                // Round caps and joins keep the 12-pixel-wide check and cross from ending in
                // square corners.
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                if (correct) {
                    cairo_move_to(cr, 42, 66);
                    cairo_line_to(cr, 58, 82);
                    cairo_line_to(cr, 88, 47);
                } else {
                    // The cross uses a second move_to, so its two diagonals are separate strokes
                    // rather than one joined line. Both span 45 to 83, a 38-pixel square centred
                    // on 64.
                    cairo_move_to(cr, 45, 45);
                    cairo_line_to(cr, 83, 83);
                    cairo_move_to(cr, 83, 45);
                    cairo_line_to(cr, 45, 83);
                }
                cairo_stroke(cr);
            }};
}

// A memory tile: closed (deep teal with a brass stud), lit (warm and glowing) or hovered.
void memoryTile(cairo_t* cr, double x, double y, int kind) {
    // kind 0 is closed, 1 is lit and 2 is hovered. Every kind fills a 62-pixel square inset 1
    // pixel in its 64-pixel cell. Only kind 0 takes the teal-to-night gradient; lit and hovered
    // tiles share the brass one.
    roundedRect(cr, x + 1, y + 1, 62, 62, 9);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + 64, y + 64);
    if (kind == 0) {
        cairo_pattern_add_color_stop_rgb(p, 0, TEAL.r * 0.9, TEAL.g * 0.9, TEAL.b * 0.9);
        cairo_pattern_add_color_stop_rgb(p, 1, NIGHT.r, NIGHT.g, NIGHT.b);
    } else {
        cairo_pattern_add_color_stop_rgb(p, 0, BRASS_LIGHT.r, BRASS_LIGHT.g, BRASS_LIGHT.b);
        cairo_pattern_add_color_stop_rgb(p, 1, BRASS.r, BRASS.g * 0.9, BRASS.b * 0.8);
    }
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    // The hovered tile gets the light brass rim, 3 pixels wide. The closed tile's rim is brass at
    // 0.7 alpha and 1.5 wide, and the lit tile's is full brass at 1.5 wide.
    setColor(cr, kind == 2 ? BRASS_LIGHT : BRASS, kind == 0 ? 0.7 : 1.0);
    cairo_set_line_width(cr, kind == 2 ? 3 : 1.5);
    cairo_stroke(cr);
    if (kind == 0) {
        // A closed tile gets a faint sheen band across its top and a small brass stud at its
        // centre. Lit and hovered tiles get a glow and a star instead.
        roundedRect(cr, x + 6, y + 5, 52, 20, 6);
        setColor(cr, TEXT_LIGHT, 0.07);
        cairo_fill(cr);
        setColor(cr, BRASS, 0.5);
        cairo_arc(cr, x + 32, y + 32, 3, 0, 2 * M_PI);
        cairo_fill(cr);
    } else {
        glow(cr, x + 32, y + 32, 30, TEXT_LIGHT, 0.6);
        setColor(cr, TEXT_LIGHT);
        starPath(cr, x + 32, y + 33, 17, 7);
        cairo_fill(cr);
    }
}

// A symbol card of the shape-match game: parchment with one big bold shape.
Picture symbolCard(int n) {
    // The card is opaque at 176 by 240 pixels. n of 1, 2 and 3 pick the circle, star and triangle,
    // and any other value falls to the diamond. Every branch sets colour, so the zero start never
    // reaches the fill.
    return {176, 240, false, [n](cairo_t* cr) {
                drawPanel(cr, 0, 0, 176, 240);
                const double cx = 88, cy = 120;
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                Rgb colour{};
                switch (n) {
                case 1:  // ruby circle
                    colour = {0.80, 0.20, 0.25};
                    cairo_arc(cr, cx, cy, 58, 0, 2 * M_PI);
                    break;
                case 2:  // golden star
                    colour = {0.95, 0.70, 0.10};
                    starPath(cr, cx, cy + 6, 70, 29);
                    break;
                case 3:  // emerald triangle
                    colour = {0.15, 0.62, 0.35};
                    cairo_move_to(cr, cx, cy - 64);
                    cairo_line_to(cr, cx + 66, cy + 52);
                    cairo_line_to(cr, cx - 66, cy + 52);
                    cairo_close_path(cr);
                    break;
                default:  // violet diamond
                    colour = {0.48, 0.30, 0.78};
                    cairo_move_to(cr, cx, cy - 74);
                    cairo_line_to(cr, cx + 52, cy);
                    cairo_line_to(cr, cx, cy + 74);
                    cairo_line_to(cr, cx - 52, cy);
                    cairo_close_path(cr);
                    break;
                }
                // The vertical gradient runs from cy-70 to cy+70, which covers every shape's
                // height. Its lighter top end is capped at 1 per channel.
                fillLinear(
                    cr, 0, cy - 70, 0, cy + 70,
                    {std::min(1.0, colour.r * 1.3), std::min(1.0, colour.g * 1.3), std::min(1.0, colour.b * 1.3)},
                    {colour.r * 0.75, colour.g * 0.75, colour.b * 0.75});
                strokeWith(cr, INK, 4);
            }};
}

// The shape-match verdict: a glowing frame around the symbol window.
Picture windowFrame(bool good) {
    // The frame rectangle sits 8 pixels in from each edge: 8 + 316 + 8 = 332 and 8 + 268 + 8 =
    // 284. The loop lays six halo rings at 0.08 alpha, 6 down to 1 pixel outside the frame, with
    // the corner radius grown by the same amount so the rings stay concentric. Where rings
    // overlap, the glow builds up near the frame. The outermost ring at offset 2, 3 pixels wide,
    // reaches x=0.5, still inside the picture.
    return {332, 284, true, [good](cairo_t* cr) {
                const Rgb c = good ? GOOD : BAD;
                for (int i = 6; i >= 1; --i) {
                    roundedRect(cr, 8 - i, 8 - i, 316 + 2 * i, 268 + 2 * i, 14 + i);
                    setColor(cr, c, 0.08);
                    cairo_set_line_width(cr, 3);
                    cairo_stroke(cr);
                }
                roundedRect(cr, 8, 8, 316, 268, 14);
                setColor(cr, {std::min(1.0, c.r * 1.3), std::min(1.0, c.g * 1.3), std::min(1.0, c.b * 1.3)});
                cairo_set_line_width(cr, 7);
                // Not colour alone: the wrong answer's frame is broken into dashes.
                if (!good) {
                    const double dashes[] = {18, 12};
                    cairo_set_dash(cr, dashes, 2, 0);
                }
                cairo_stroke(cr);
                // Resetting the dash leaves the context without a dash pattern once the wrong
                // answer's frame is stroked.
                cairo_set_dash(cr, nullptr, 0, 0);
            }};
}

Picture button(const std::string& label, State state) {
    return {100, 34, true, [label, state](cairo_t* cr) { drawButton(cr, 100, 34, label, state); }};
}

}  // namespace

// The two add functions run last and write into the map that already holds the entries set here.
PictureMap minigamePictures() {
    PictureMap m;
    // The frame of every minigame.
    m["content/GUI/Minigames/HelpBtnN.jpg"] = roundIcon(false, questionMark);
    m["content/GUI/Minigames/HelpBtnO.jpg"] = roundIcon(true, questionMark);
    m["content/GUI/Minigames/SkipBtnN.jpg"] = roundIcon(false, skipMark);
    m["content/GUI/Minigames/SkipBtnO.jpg"] = roundIcon(true, skipMark);
    m["content/Minigames/Correct.jpg"] = flash(true);
    m["content/Minigames/NotCorrect.jpg"] = flash(false);
    m["content/Minigames/StartButtonNormal.jpg"] = button("START", State::NORMAL);
    m["content/Minigames/StartButtonOver.jpg"] = button("START", State::OVER);
    m["content/Minigames/RepeatButtonNormal.jpg"] = button("REPEAT", State::NORMAL);
    m["content/Minigames/RepeatButtonOver.jpg"] = button("REPEAT", State::OVER);
    // The 32-pixel key faces cover the normal, hover and pressed states, with brass off.
    m["content/Minigames/NumberBgNormal.jpg"] = {32, 32, true,
                                                 [](cairo_t* cr) { keyFace(cr, 32, State::NORMAL, false); }};
    m["content/Minigames/NumberBgOver.jpg"] = {32, 32, true, [](cairo_t* cr) { keyFace(cr, 32, State::OVER, false); }};
    m["content/Minigames/NumberBgPressed.jpg"] = {32, 32, true,
                                                  [](cairo_t* cr) { keyFace(cr, 32, State::PRESSED, false); }};

    // Double focus: a frame laid over a scene picture, with the keypad tray bottom left.
    m["content/Minigames/01/Bg.jpg"] = {1024, 768, true, [](cairo_t* cr) {
                                            // The picture has transparency because it is laid over
                                            // a scene, so only these parts are painted. They are
                                            // the score plaque, the counter plaque, the dark
                                            // keypad tray along the bottom and a well at (23,578).
                                            // That well is exactly the 134 by 170 size of CalcOver
                                            // and CalcDisabled.
                                            plaque(cr, 40, 18, 120, 64);
                                            plaque(cr, 452, 30, 112, 46);
                                            roundedRect(cr, 164, 694, 690, 60, 12);
                                            setColor(cr, INK, 0.72);
                                            cairo_fill_preserve(cr);
                                            setColor(cr, BRASS, 0.8);
                                            cairo_set_line_width(cr, 2);
                                            cairo_stroke(cr);
                                            well(cr, 23, 578, 134, 170, 12);
                                        }};
    m["content/Minigames/01/CalcOver.jpg"] = {134, 170, true, [](cairo_t* cr) {
                                                  // The outline is inset by 2 pixels, so the 4-pixel
                                                  // stroke, which reaches 2 pixels each way, ends
                                                  // exactly at the picture's edge.
                                                  roundedRect(cr, 2, 2, 130, 166, 12);
                                                  setColor(cr, BRASS_LIGHT, 0.28);
                                                  cairo_fill_preserve(cr);
                                                  strokeWith(cr, BRASS_LIGHT, 4);
                                              }};
    m["content/Minigames/01/CalcDisabled.jpg"] = {134, 170, true, [](cairo_t* cr) {
                                                      // The disabled overlay fills the whole 134 by 170
                                                      // area with the well's own 12-pixel corner radius,
                                                      // darkening it.
                                                      roundedRect(cr, 0, 0, 134, 170, 12);
                                                      setColor(cr, {0.08, 0.09, 0.12}, 0.9);
                                                      cairo_fill(cr);
                                                  }};

    // Memory matrix: the closed grid on a tray; TileOver is the lit tile's size and hover look.
    m["content/Minigames/02/Bg.jpg"] = {1024, 768, false, [](cairo_t* cr) {
                                            boardBackdrop(cr, 2);
                                            // A 5 by 5 grid at a 65-pixel pitch fits the well with
                                            // 14-pixel margins. On x the tiles run from 350 to 350
                                            // + 4*65 + 64 = 674, against a well from 336 to 688.
                                            // On y they run from 219 to 543, against a well from
                                            // 205 to 557.
                                            well(cr, 336, 205, 352, 352, 16);
                                            for (int i = 0; i < 5; ++i)
                                                for (int j = 0; j < 5; ++j)
                                                    memoryTile(cr, 350 + 65 * i, 219 + 65 * j, 0);
                                        }};
    m["content/Minigames/02/TileOver.jpg"] = {64, 64, true, [](cairo_t* cr) { memoryTile(cr, 0, 0, 2); }};

    // Shape match: the symbol window in the middle and its verdict frames.
    m["content/Minigames/04/Bg.jpg"] = {1024, 768, false, [](cairo_t* cr) {
                                            boardBackdrop(cr, 4);
                                            well(cr, 338, 228, 348, 274, 16);
                                            // Chevrons on both sides show where the symbols come from and go.
                                            setColor(cr, BRASS, 0.45);
                                            // Both groups of three chevrons point right, spaced 26
                                            // pixels apart: 250, 276 and 302 on the left and 720,
                                            // 746 and 772 on the right. All six are built into one
                                            // path and filled once in brass at 0.45 alpha.
                                            for (int k = 0; k < 3; ++k) {
                                                arrowRight(cr, 720 + k * 26, 365, 18);
                                                arrowRight(cr, 250 + k * 26, 365, 18);
                                            }
                                            cairo_fill(cr);
                                        }};
    m["content/Minigames/04/Green.jpg"] = windowFrame(true);
    m["content/Minigames/04/Red.jpg"] = windowFrame(false);
    m["content/Minigames/04/MatchButtonNormal.jpg"] = button("MATCH", State::NORMAL);
    m["content/Minigames/04/MatchButtonOver.jpg"] = button("MATCH", State::OVER);
    m["content/Minigames/04/NoMatchButtonNormal.jpg"] = button("NO MATCH", State::NORMAL);
    m["content/Minigames/04/NoMatchButtonOver.jpg"] = button("NO MATCH", State::OVER);

    addInstrumentPictures(m);
    addBoardGamePictures(m);
    return m;
}

// Unlike the map, the list keeps the order in which the entries are pushed.
std::vector<std::pair<std::string, Picture>> namedMinigamePictures() {
    std::vector<std::pair<std::string, Picture>> list;
    // The name is "Simbol0" followed by n, so n from 1 to 4 gives Simbol01 to Simbol04. The fourth
    // card takes symbolCard's default, the diamond.
    for (int n = 1; n <= 4; ++n)
        list.push_back({"content/minigames/04/Simbol0" + std::to_string(n) + ".jpg", symbolCard(n)});
    list.push_back({"content/minigames/02/TileLit.jpg", {64, 64, true, [](cairo_t* cr) { memoryTile(cr, 0, 0, 1); }}});
    return list;
}
