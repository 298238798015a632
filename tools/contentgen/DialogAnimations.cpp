// The openings and closings of the dialogs and overlay menus, with their
// panels and the tutorial doctor. Each dialog's numbers come from where its
// screen puts text and buttons relative to the animation's position.
#include "AnimArt.h"
#include "AnimationXml.h"
#include "ArtKit.h"
#include "Pack.h"
#include "Theme.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

using namespace Theme;

constexpr int SHADOW = 18;  // room around a panel for its shadow

void writeAnimation(Pack& pack, const std::string& path, const AnimationXml& animation) {
    pack.writeText(path, animation.text());
}

// A dialog panel of (w, h) with its shadow; the panel's corner lies SHADOW
// pixels inside the picture. `decorate` draws on top in panel coordinates.
template <typename Decorate>
void writePanel(Pack& pack, const std::string& folder, const std::string& file, int w, int h, Decorate decorate) {
    ArtKit::Canvas canvas(w + 2 * SHADOW, h + 2 * SHADOW);
    cairo_t* cr = canvas.cr();
    drawSoftShadow(cr, SHADOW, SHADOW + 4, w, h, SHADOW - 2);
    cairo_translate(cr, SHADOW, SHADOW);
    drawDialogPanel(cr, 0, 0, w, h);
    decorate(cr);
    AnimArt::write(pack, canvas, folder, file);
}

// The emblem in a dialog's header: the magnifier in a brass ring.
void emblem(cairo_t* cr, double cx, double cy, double r) {
    ArtKit::softGlow(cr, cx, cy, r * 1.5, BRASS_LIGHT, 0.35);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColor(cr, NIGHT);
    cairo_fill_preserve(cr);
    setColor(cr, BRASS);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    AnimArt::magnifier(cr, cx - r * 0.18, cy - r * 0.18, r * 0.5);
}

void headerRule(cairo_t* cr, double x0, double x1, double y) {
    cairo_pattern_t* line = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(line, 0, BRASS.r, BRASS.g, BRASS.b, 0);
    cairo_pattern_add_color_stop_rgba(line, 0.2, BRASS.r, BRASS.g, BRASS.b, 0.9);
    cairo_pattern_add_color_stop_rgba(line, 0.8, BRASS.r, BRASS.g, BRASS.b, 0.9);
    cairo_pattern_add_color_stop_rgba(line, 1, BRASS.r, BRASS.g, BRASS.b, 0);
    cairo_set_source(cr, line);
    cairo_rectangle(cr, x0, y, x1 - x0, 1.5);
    cairo_fill(cr);
    cairo_pattern_destroy(line);
}

// A panel that grows out of nothing, overshoots a little and settles.
void popIn(AnimationXml& a, const std::string& file, const AnimKey& rest, int from, int to) {
    const int overshoot = from + (to - from) * 2 / 3;
    a.object(file).key(0, rest.scaled(72).faded(0));
    if (from > 0) a.key(from, rest.scaled(72).faded(0));
    a.key(overshoot, rest.scaled(103)).key(to, rest);
}

// The reverse: a small lift, then it shrinks away.
void popOut(AnimationXml& a, const std::string& file, const AnimKey& rest, int from, int to) {
    a.object(file).key(0, rest);
    if (from > 0) a.key(from, rest);
    a.key(from + (to - from) / 4, rest.scaled(103)).key(to, rest.scaled(80).faded(0));
}

// An opening that pops the panel in and a closing that pops it out.
void writePopPair(Pack& pack, const std::string& folder, const std::string& openFile, const std::string& closeFile,
                  const AnimKey& rest) {
    AnimationXml open(openFile.substr(0, openFile.find('.')), 420, false);
    popIn(open, "Panel.jpg", rest, 0, 380);
    writeAnimation(pack, folder + openFile, open);
    AnimationXml close(closeFile.substr(0, closeFile.find('.')), 300, false);
    popOut(close, "Panel.jpg", rest, 0, 300);
    writeAnimation(pack, folder + closeFile, close);
}

// ---- The message dialog: question and message boxes in the middle. ----
// Shown at the dialog position; title at (150, 37), message from (120, 120),
// buttons along y 211 relative to it.
void universalDialog(Pack& pack) {
    const std::string folder = "content/dialogs/UniversalDialog/";
    const int px = 30, py = 0, w = 660, h = 274;
    writePanel(pack, folder, "Panel.jpg", w, h, [&](cairo_t* cr) {
        emblem(cr, 150 - px - 46, 48, 26);
        headerRule(cr, 24, w - 24, 92);
    });
    writePopPair(pack, folder, "MessageDialogStart.xml", "MessageDialogClose.xml",
                 AnimKey{}.at(px - SHADOW, py - SHADOW));
}

// ---- The tutorial doctor ----
void doctorPortrait(cairo_t* cr) {
    const Rgb skin{0.96, 0.80, 0.66};
    const Rgb coat{0.97, 0.97, 0.95};
    const Rgb hair{0.80, 0.80, 0.84};
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    auto outline = [&](double width) {
        setColor(cr, INK);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    // Coat over the shoulders.
    cairo_move_to(cr, 14, 340);
    cairo_curve_to(cr, 14, 260, 40, 214, 104, 204);
    cairo_line_to(cr, 176, 204);
    cairo_curve_to(cr, 240, 214, 266, 260, 266, 340);
    cairo_close_path(cr);
    cairo_pattern_t* cloth = cairo_pattern_create_linear(0, 200, 280, 340);
    cairo_pattern_add_color_stop_rgb(cloth, 0, coat.r, coat.g, coat.b);
    cairo_pattern_add_color_stop_rgb(cloth, 1, 0.80, 0.84, 0.88);
    cairo_set_source(cr, cloth);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cloth);
    outline(3);
    // A closed outline filled and inked.
    auto polygon = [&](std::initializer_list<std::pair<double, double>> points, Rgb fill, double width) {
        for (const auto& [x, y] : points) cairo_line_to(cr, x, y);
        cairo_close_path(cr);
        setColor(cr, fill);
        cairo_fill_preserve(cr);
        outline(width);
    };
    // Shirt and tie between the lapels.
    cairo_new_path(cr);
    polygon({{108, 204}, {172, 204}, {140, 300}}, TEAL_LIGHT, 2);
    polygon({{133, 212}, {147, 212}, {151, 262}, {140, 276}, {129, 262}}, BAD, 1.5);
    // Lapels.
    for (int side : {-1, 1}) {
        polygon({{140 + side * 34.0, 204}, {140 + side * 8.0, 304}, {140 + side * 50.0, 250}, {140 + side * 40.0, 226}},
                {0.92, 0.93, 0.93}, 2);
    }
    // Breast pocket with two pens.
    cairo_rectangle(cr, 196, 276, 40, 34);
    setColor(cr, {0.90, 0.91, 0.92});
    cairo_fill_preserve(cr);
    outline(2);
    cairo_rectangle(cr, 204, 262, 6, 18);
    setColor(cr, TEAL);
    cairo_fill(cr);
    cairo_rectangle(cr, 216, 266, 6, 14);
    setColor(cr, BRASS);
    cairo_fill(cr);
    // Neck.
    cairo_rectangle(cr, 122, 168, 36, 40);
    setColor(cr, {skin.r * 0.9, skin.g * 0.88, skin.b * 0.86});
    cairo_fill(cr);
    // Stethoscope round the neck.
    cairo_move_to(cr, 112, 200);
    cairo_curve_to(cr, 96, 240, 92, 270, 104, 296);
    cairo_move_to(cr, 168, 200);
    cairo_curve_to(cr, 186, 236, 190, 262, 182, 300);
    setColor(cr, INK);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_arc(cr, 182, 306, 10, 0, 2 * M_PI);
    setColor(cr, BRASS_LIGHT);
    cairo_fill_preserve(cr);
    outline(2.5);
    // Ears and head.
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, 140 + side * 58, 126);
        cairo_scale(cr, 1, 1.4);
        cairo_arc(cr, 0, 0, 11, 0, 2 * M_PI);
        cairo_restore(cr);
        setColor(cr, skin);
        cairo_fill_preserve(cr);
        outline(2.5);
    }
    ArtKit::ellipsePath(cr, 140, 118, 58, 66);
    cairo_pattern_t* face = cairo_pattern_create_radial(128, 104, 10, 140, 118, 70);
    cairo_pattern_add_color_stop_rgb(face, 0, 1.0, 0.87, 0.75);
    cairo_pattern_add_color_stop_rgb(face, 1, skin.r * 0.92, skin.g * 0.88, skin.b * 0.85);
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    outline(3);
    // Silver hair: a soft wave over the crown and tufts above the ears.
    cairo_move_to(cr, 84, 112);
    cairo_curve_to(cr, 78, 60, 112, 42, 142, 44);
    cairo_curve_to(cr, 176, 44, 204, 62, 196, 112);
    cairo_curve_to(cr, 186, 92, 170, 80, 150, 84);
    cairo_curve_to(cr, 136, 74, 118, 90, 104, 84);
    cairo_curve_to(cr, 96, 92, 90, 100, 84, 112);
    cairo_close_path(cr);
    setColor(cr, hair);
    cairo_fill_preserve(cr);
    outline(2.5);
    // Rosy cheeks.
    ArtKit::softGlow(cr, 106, 150, 16, {0.95, 0.50, 0.50}, 0.45);
    ArtKit::softGlow(cr, 174, 150, 16, {0.95, 0.50, 0.50}, 0.45);
    // Kind eyes, brows lifted a little.
    for (int side : {-1, 1}) {
        const double ex = 140 + side * 22;
        cairo_save(cr);
        cairo_translate(cr, ex, 124);
        cairo_scale(cr, 1, 1.3);
        cairo_arc(cr, 0, 0, 4.2, 0, 2 * M_PI);
        cairo_restore(cr);
        setColor(cr, INK);
        cairo_fill(cr);
        cairo_arc(cr, ex + 1.5, 122, 1.4, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        cairo_arc(cr, ex, 104, 12, M_PI * 1.2, M_PI * 1.8);
        setColor(cr, {0.55, 0.55, 0.6});
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    // Round glasses.
    for (int side : {-1, 1}) {
        cairo_arc(cr, 140 + side * 22, 124, 16, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.85, 0.95, 1.0, 0.25);
        cairo_fill_preserve(cr);
        setColor(cr, {0.35, 0.25, 0.15});
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_move_to(cr, 140 + side * 38, 122);
        cairo_line_to(cr, 140 + side * 56, 118);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 140, 126, 7, M_PI * 1.15, M_PI * 1.85);
    cairo_stroke(cr);
    // Nose and a warm smile.
    cairo_move_to(cr, 140, 132);
    cairo_curve_to(cr, 136, 142, 136, 146, 143, 147);
    setColor(cr, {0.70, 0.45, 0.35});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 118, 156);
    cairo_curve_to(cr, 128, 172, 152, 172, 162, 156);
    cairo_curve_to(cr, 150, 164, 130, 164, 118, 156);
    setColor(cr, {0.55, 0.18, 0.16});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Full-screen dialog at (0, 0): message from (282, 584), 458 x 120, OK at (463, 712).
void tutorialDoctor(Pack& pack) {
    const std::string folder = "content/dialogs/TutorialDoctor/";
    {
        ArtKit::Canvas veil(16, 16);
        cairo_set_source_rgb(veil.cr(), 0.02, 0.04, 0.07);
        cairo_paint(veil.cr());
        AnimArt::write(pack, veil, folder, "Veil.jpg", false);
    }
    {
        ArtKit::Canvas doctor(280, 340);
        doctorPortrait(doctor.cr());
        AnimArt::write(pack, doctor, folder, "Doctor.jpg");
    }
    const int bx = 252, by = 554, bw = 524, bh = 208;  // speech panel on screen
    const int tail = 34;
    {
        ArtKit::Canvas bubble(bw + 2 * SHADOW + tail, bh + 2 * SHADOW);
        cairo_t* cr = bubble.cr();
        const double ox = SHADOW + tail, oy = SHADOW;
        drawSoftShadow(cr, ox, oy + 4, bw, bh, SHADOW - 2);
        cairo_move_to(cr, ox + 6, oy + 60);
        cairo_line_to(cr, 4, oy + 40);
        cairo_line_to(cr, ox + 6, oy + 100);
        cairo_close_path(cr);
        setColor(cr, NIGHT);
        cairo_fill_preserve(cr);
        setColor(cr, BRASS);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        drawDialogPanel(cr, ox, oy, bw, bh);
        AnimArt::write(pack, bubble, folder, "Bubble.jpg");
    }
    const AnimKey veil = AnimKey{}.at(504, 376).scaled(7000).faded(120);
    const AnimKey doctor = AnimKey{}.at(0, 430).turned(0);
    const AnimKey bubble = AnimKey{}.at(bx - SHADOW - tail, by - SHADOW).moved(0, 0);

    AnimationXml in("TutorialDoctorIn", 640, false);
    in.object("Veil.jpg").key(0, veil.faded(0)).key(300, veil);
    in.object("Doctor.jpg")
        .key(0, doctor.moved(-40, 330).turned(-6))
        .key(360, doctor.moved(0, -14).turned(2))
        .key(480, doctor);
    popIn(in, "Bubble.jpg", bubble, 220, 600);
    writeAnimation(pack, folder + "SceneIn.xml", in);

    AnimationXml out("TutorialDoctorOut", 420, false);
    out.object("Veil.jpg").key(0, veil).key(420, veil.faded(0));
    out.object("Doctor.jpg")
        .key(0, doctor)
        .key(100, doctor.moved(0, -10))
        .key(400, doctor.moved(-40, 340).turned(-6).faded(0));
    out.object("Bubble.jpg").key(0, bubble).key(200, bubble.scaled(80).faded(0));
    writeAnimation(pack, folder + "SceneOut.xml", out);
}

// ---- The hint box along the top: title at (150, 37), message 278..774 x 28..152,
// OK at (463, 162). ----
void hintDialog(Pack& pack) {
    const std::string folder = "content/dialogs/HintDialog/";
    const int px = 128, py = 4, w = 768, h = 212;
    writePanel(pack, folder, "Panel.jpg", w, h, [&](cairo_t* cr) {
        // A small lamp of ideas under the title.
        const double cx = 76, cy = 146;
        ArtKit::softGlow(cr, cx, cy - 6, 46, BRASS_LIGHT, 0.45);
        cairo_arc(cr, cx, cy - 8, 20, M_PI * 0.8, M_PI * 2.2);
        cairo_line_to(cr, cx + 9, cy + 18);
        cairo_line_to(cr, cx - 9, cy + 18);
        cairo_close_path(cr);
        setColor(cr, BRASS_LIGHT);
        cairo_fill_preserve(cr);
        setColor(cr, INK);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_rectangle(cr, cx - 9, cy + 20, 18, 10);
        setColor(cr, {0.6, 0.62, 0.66});
        cairo_fill_preserve(cr);
        setColor(cr, INK);
        cairo_stroke(cr);
        headerRule(cr, 18, 140, 64);
    });
    const AnimKey rest = AnimKey{}.at(px - SHADOW, py - SHADOW);
    AnimationXml open("HintDialogStart", 440, false);
    open.object("Panel.jpg").key(0, rest.moved(0, -250).faded(0)).key(300, rest.moved(0, 8)).key(420, rest);
    writeAnimation(pack, folder + "Start.xml", open);
    AnimationXml close("HintDialogClose", 320, false);
    close.object("Panel.jpg").key(0, rest).key(90, rest.moved(0, 6)).key(320, rest.moved(0, -250).faded(0));
    writeAnimation(pack, folder + "Close.xml", close);
}

// ---- The shared menu dialog (options, pause, profiles) and the game-mode
// menus: the panel replaces itself by the dialog background, which its screen
// places 21 right of and 38 below the animation's position. ----
constexpr int MENU_PANEL_X = 21, MENU_PANEL_Y = 38;

// Drawn as the dialog background picture is, so the swap does not show.
void writeMenuPanel(Pack& pack, const std::string& folder) {
    ArtKit::Canvas canvas(DIALOG_MAIN_WIDTH + 2 * SHADOW, DIALOG_MAIN_HEIGHT + 2 * SHADOW);
    cairo_t* cr = canvas.cr();
    drawSoftShadow(cr, SHADOW, SHADOW + 4, DIALOG_MAIN_WIDTH, DIALOG_MAIN_HEIGHT, SHADOW - 2);
    cairo_translate(cr, SHADOW, SHADOW);
    drawDarkPanel(cr, 0, 0, DIALOG_MAIN_WIDTH, DIALOG_MAIN_HEIGHT);
    AnimArt::write(pack, canvas, folder, "Panel.jpg");
}

void customDialog(Pack& pack) {
    const std::string folder = "content/dialogs/CustomDialog/";
    writeMenuPanel(pack, folder);
    writePopPair(pack, folder, "CustomDialogStart.xml", "CustomDialogClose.xml",
                 AnimKey{}.at(MENU_PANEL_X - SHADOW, MENU_PANEL_Y - SHADOW));
}

// The game-mode and training menus: the panel drops in; the marker sits under
// the chosen entry, whose button lies 65 right of and about 115 below the
// marker's position.
void gameModeMenu(Pack& pack) {
    const std::string folder = "content/GUI/Menus/GameMode/Anims/";
    writeMenuPanel(pack, folder);
    const AnimKey rest = AnimKey{}.at(MENU_PANEL_X - SHADOW, MENU_PANEL_Y - SHADOW);
    AnimationXml open("GameModeStart", 420, false);
    open.object("Panel.jpg").key(0, rest.moved(0, -70).scaled(96).faded(0)).key(280, rest.moved(0, 6)).key(400, rest);
    writeAnimation(pack, folder + "Start.xml", open);
    AnimationXml close("GameModeClose", 300, false);
    close.object("Panel.jpg").key(0, rest).key(80, rest.moved(0, 5)).key(300, rest.moved(0, -70).scaled(96).faded(0));
    writeAnimation(pack, folder + "Close.xml", close);

    const int mw = 236, mh = 46;
    {
        ArtKit::Canvas marker(mw, mh);
        cairo_t* cr = marker.cr();
        // A brass swash fading to the right with a pointer at its left end.
        roundedRect(cr, 14, 6, mw - 20, mh - 12, (mh - 12) / 2.0);
        cairo_pattern_t* swash = cairo_pattern_create_linear(14, 0, mw, 0);
        cairo_pattern_add_color_stop_rgba(swash, 0, BRASS_LIGHT.r, BRASS_LIGHT.g, BRASS_LIGHT.b, 0.55);
        cairo_pattern_add_color_stop_rgba(swash, 0.6, BRASS.r, BRASS.g, BRASS.b, 0.30);
        cairo_pattern_add_color_stop_rgba(swash, 1, BRASS.r, BRASS.g, BRASS.b, 0.0);
        cairo_set_source(cr, swash);
        cairo_fill(cr);
        cairo_pattern_destroy(swash);
        AnimArt::star(cr, 16, mh / 2.0, 12, 5, 4, BRASS_LIGHT, 0);
        AnimArt::write(pack, marker, folder, "Marker.jpg");
    }
    // Buttons start 65 right of the marker; their middle is 128 below it.
    const AnimKey at = AnimKey{}.at(65 - 22, 128 - mh / 2.0);
    AnimationXml marker("SelectedButton", 300, false);
    marker.object("Marker.jpg").key(0, at.scaled(30, 100).faded(0)).key(200, at.scaled(104, 100)).key(300, at);
    writeAnimation(pack, folder + "SelecedButton.xml", marker);
}

// ---- The results panel: labels from 170 below its top, the continue button
// 504 below it and 28 high, so the panel reaches a little further down than
// the background the screen measures. ----
void resultsDialog(Pack& pack) {
    const std::string folder = "content/dialogs/ResultsDialog/";
    const int w = RESULTS_WIDTH, h = RESULTS_HEIGHT + 22;
    writePanel(pack, folder, "Panel.jpg", w, h, [&](cairo_t* cr) {
        emblem(cr, w / 2.0, 80, 44);
        headerRule(cr, 30, w - 30, 146);
        headerRule(cr, 60, w - 60, 488);
    });
    // No stars: the same three after every scene, a perfect one or a timed-out
    // one, would read as a rating that means nothing.
    const AnimKey rest = AnimKey{}.at(-SHADOW, -SHADOW);
    AnimationXml open("ResultsDialogStart", 680, false);
    open.object("Panel.jpg").key(0, rest.moved(0, 40).scaled(82).faded(0)).key(300, rest.scaled(102)).key(440, rest);
    writeAnimation(pack, folder + "ResultsDialogStart.xml", open);
    AnimationXml close("ResultsDialogClose", 360, false);
    close.object("Panel.jpg").key(0, rest).key(80, rest.scaled(101)).key(360, rest.moved(0, 40).scaled(86).faded(0));
    writeAnimation(pack, folder + "ResultsDialogClose.xml", close);
}

static RegisterGenerator registration("dialog-anims", 40, [](Pack& pack) {
    universalDialog(pack);
    tutorialDoctor(pack);
    hintDialog(pack);
    customDialog(pack);
    gameModeMenu(pack);
    resultsDialog(pack);
});

}  // namespace
