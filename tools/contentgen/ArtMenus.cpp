// The overlay menus: pause, player profiles and name entry, training, game
// mode and options. Their panels share the dialog panel's size (314 x 400):
// buttons are 138 wide and centred on it, titles are ribbons across its top.
#include "ArtKit.h"

#include <cmath>

using namespace ArtKit;

namespace {

// The ribbon must be exactly this wide, because drawRibbon fills the whole picture and the panel
// is 314 wide.
constexpr int TITLE_WIDTH = 282;  // across the 314-wide panel, 16 in from each side
constexpr int TITLE_HEIGHT = 44;
constexpr int INNER_TITLE_WIDTH = 274;

// The text is captured by value, since the painter runs later, inside paintGroups.
Picture ribbon(int width, const std::string& text) {
    return {width, TITLE_HEIGHT, true, [text](cairo_t* cr, int w, int h) { Theme::drawRibbon(cr, 0, 0, w, h, text); }};
}

// Light lettering over the panel, for labels that sit beside a control.
Picture label(int width, int height, const std::string& text, Align align, double size, double centreY,
              std::function<void(cairo_t*)> icon = nullptr) {
    // The [=] capture copies the text, alignment, size, centre row and icon, so the painter does
    // not depend on the caller's arguments.
    return {width, height, true, [=](cairo_t* cr, int w, int) {
                TextStyle style;
                style.size = size;
                style.align = align;
                style.color = Theme::PARCHMENT;
                // An icon reserves the first 34 columns. The text box is 24 high, centred on
                // centreY: with h = 30 and centreY = 15 it spans rows 3 to 27. With centreY = 5.5
                // it spans rows -6.5 to 17.5, so the text centres high in the 22-row picture.
                const double left = icon ? 34 : 0;
                drawText(cr, text, left, centreY - 12, w - left, 24, style);
                // The icon is drawn after the text, which is why noteIcon must first clear the
                // path the text leaves behind.
                if (icon) icon(cr);
            }};
}

// A dark inset well with a brass hairline: lists and text fields sit in it.
void drawWell(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // fillGradient keeps the path, so the brass stroke below traces the same rounded rectangle.
    Theme::roundedRect(cr, x, y, w, h, radius);
    fillGradient(cr, y, y + h, {0.03, 0.05, 0.09}, Theme::INK, 0.9);
    Theme::setColor(cr, Theme::BRASS, 0.85);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Inner shadow along the top edge.
    cairo_save(cr);
    // The path is rebuilt because the stroke consumed it. The clip keeps the 8-row top shadow
    // inside the rounded corners.
    Theme::roundedRect(cr, x, y, w, h, radius);
    cairo_clip(cr);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, y, 0, y + 8);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.6);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
    cairo_set_source(cr, shade);
    cairo_rectangle(cr, x, y, w, 8);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
}

void speakerIcon(cairo_t* cr) {
    // Saving and restoring keeps the round cap and line width from carrying over into later
    // drawing.
    cairo_save(cr);
    cairo_move_to(cr, 3, 11);
    cairo_line_to(cr, 8, 11);
    cairo_line_to(cr, 14, 5);
    cairo_line_to(cr, 14, 25);
    cairo_line_to(cr, 8, 19);
    cairo_line_to(cr, 3, 19);
    cairo_close_path(cr);
    Theme::setBrassSource(cr, 5, 25, true);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.8);
    Theme::setColor(cr, Theme::BRASS_LIGHT);
    // The two sound arcs are centred on (15, 15), sweep ±0.8 radians to the right of the cone and
    // have radii 5 and 9.
    for (double r : {5.0, 9.0}) {
        cairo_arc(cr, 15, 15, r, -0.8, 0.8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void noteIcon(cairo_t* cr) {
    cairo_save(cr);
    // The label's text leaves the current point at its end: an arc from there would draw a line to it.
    cairo_new_path(cr);
    Theme::setBrassSource(cr, 4, 26, true);
    cairo_save(cr);
    cairo_translate(cr, 7, 22);
    cairo_scale(cr, 1.3, 1);
    cairo_arc(cr, 0, 0, 3.6, 0, 2 * M_PI);
    cairo_restore(cr);
    // A new sub-path keeps the second note head from being joined to the first by a line.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 19, 19);
    cairo_scale(cr, 1.3, 1);
    cairo_arc(cr, 0, 0, 3.6, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    // The two 2-wide stems rise from the right side of each head. The beam below is a slanted band
    // joining their tops, running from row 6 on the left stem to row 3 on the right.
    cairo_rectangle(cr, 10.6, 6, 2, 16);
    cairo_rectangle(cr, 22.6, 3, 2, 16);
    cairo_fill(cr);
    cairo_move_to(cr, 10.6, 6);
    cairo_line_to(cr, 24.6, 3);
    cairo_line_to(cr, 24.6, 7);
    cairo_line_to(cr, 10.6, 10);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintCheckbox(cairo_t* cr, int w, int h, bool on) {
    // The box is inset 1.5 so that the rim's stroke stays inside the 22 x 22 picture.
    Theme::roundedRect(cr, 1.5, 1.5, w - 3, h - 3, 4);
    fillGradient(cr, 0, h, {0.04, 0.06, 0.10}, Theme::NIGHT);
    strokeRim(cr, 0, h, false, 1.6);
    if (!on) return;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, 5.5, 11.5);
    cairo_line_to(cr, 9.5, 16);
    cairo_line_to(cr, 17, 5.5);
    // The check is stroked twice: first a wide, faint brass glow, then a narrow, pale line on top.
    Theme::setColor(cr, Theme::BRASS_LIGHT, 0.35);
    cairo_set_line_width(cr, 5.5);
    cairo_stroke_preserve(cr);
    Theme::setColor(cr, {1.0, 0.93, 0.66});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void paintSliderTrack(cairo_t* cr, int w, int) {
    drawWell(cr, 3, 5, w - 6, 12, 6);
    // Quiet tick marks every tenth of the range the knob travels.
    Theme::setColor(cr, Theme::BRASS, 0.35);
    for (int i = 1; i < 10; ++i) {
        // Ticks sit under the knob's centre at each tenth of its 249-pixel travel from x = 6; the
        // +7 is the offset to the middle of the 15-wide knob. For i = 1: 6 + 24.9 + 7 = 37.9,
        // rounded to 38, plus 0.5 gives 38.5, so the 1-wide line covers column 38.
        const double x = std::round(6 + 249.0 * i / 10 + 7) + 0.5;
        cairo_move_to(cr, x, 8);
        cairo_line_to(cr, x, 14);
    }
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void paintSliderFill(cairo_t* cr, int w, int) {
    Theme::roundedRect(cr, 0, 3, w, 12, 6);
    // The gradient runs across x, so the fill shades from teal through light teal (at 60%) to
    // brass along its length.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(fill, 0, Theme::TEAL.r, Theme::TEAL.g, Theme::TEAL.b);
    cairo_pattern_add_color_stop_rgb(fill, 0.6, Theme::TEAL_LIGHT.r, Theme::TEAL_LIGHT.g, Theme::TEAL_LIGHT.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, Theme::BRASS_LIGHT.r, Theme::BRASS_LIGHT.g, Theme::BRASS_LIGHT.b);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    // A 25% white strip over rows 4 to 9 gives the fill a gloss on its upper half.
    Theme::roundedRect(cr, 1, 4, w - 2, 5, 2.5);
    Theme::setColor(cr, {1, 1, 1}, 0.25);
    cairo_fill(cr);
}

void paintSliderKnob(cairo_t* cr, int w, int h) {
    Theme::roundedRect(cr, 1, 1, w - 2, h - 2, 4);
    Theme::setBrassSource(cr, 0, h, true);
    cairo_fill_preserve(cr);
    Theme::setColor(cr, Theme::INK, 0.85);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Theme::setColor(cr, Theme::INK, 0.5);
    // Three ink grip lines run across the knob at rows 7.5, 11 and 14.5.
    for (int i = 0; i < 3; ++i) {
        const double y = 7.5 + i * 3.5;
        cairo_move_to(cr, 4, y);
        cairo_line_to(cr, w - 4, y);
    }
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Scroll arrows: 8 transparent columns on the left, where they meet the list's frame.
void paintArrow(cairo_t* cr, int w, int h, bool up) {
    cairo_save(cr);
    // The button is drawn 8 pixels in and 2 down, in a (w - 8) x (h - 4) box. For 34 x 30 that box
    // is 26 x 26, and the triangle is centred at (13, 13).
    cairo_translate(cr, 8, 2);
    drawPushButton(cr, w - 8, h - 4, "", false);
    const double cx = (w - 8) / 2.0, cy = (h - 4) / 2.0;
    // d flips the triangle. For up (d = -1) the base lies at cy + 3.5 and the tip at cy - 4.5;
    // down mirrors this.
    const double d = up ? -1 : 1;
    cairo_move_to(cr, cx - 6.5, cy - d * 3.5);
    cairo_line_to(cr, cx + 6.5, cy - d * 3.5);
    cairo_line_to(cr, cx, cy + d * 4.5);
    cairo_close_path(cr);
    Theme::setColor(cr, Theme::PARCHMENT);
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintNameInput(cairo_t* cr, int w, int h) {
    Theme::drawDarkPanel(cr, 0, 0, w, h);
    Theme::drawRibbon(cr, (w - 250) / 2.0, 18, 250, 40, "Your name");
    // The well's centre row is 97 + 20 = 117, the row the medallion is centred on.
    drawWell(cr, 86, 97, 376, 40, 7);
    // A brass medallion with a figure beside the field.
    const double cx = 48, cy = 117;
    cairo_arc(cr, cx, cy, 25, 0, 2 * M_PI);
    // A brass disc of radius 25 under a teal disc of 21 leaves a 4-pixel brass ring.
    Theme::setBrassSource(cr, cy - 25, cy + 25);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 21, 0, 2 * M_PI);
    Theme::setColor(cr, Theme::TEAL);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_arc(cr, cx, cy, 21, 0, 2 * M_PI);
    // Clipping to the teal disc cuts the shoulders, which reach down to cy + 28, off at the disc's
    // edge.
    cairo_clip(cr);
    Theme::setColor(cr, Theme::PARCHMENT);
    cairo_arc(cr, cx, cy - 6, 7, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 18);
    cairo_scale(cr, 1.4, 1);
    cairo_arc(cr, 0, 0, 10, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintMenuArt(Pack& pack) {
    std::map<std::string, Picture> p;
    // Pause.
    const std::string pause = "content/GUI/Menus/Pause/";
    addButtonPair(p, pause + "OptionsNormal.jpg", pause + "OptionsOver.jpg", 138, 28, "Options");
    addButtonPair(p, pause + "MMButtonNormal.jpg", pause + "MMButtonOver.jpg", 138, 28, "Main menu");
    addButtonPair(p, pause + "ResumeNormal.jpg", pause + "ResumeOver.jpg", 138, 32, "Resume");
    p[pause + "PauseLabel.jpg"] = ribbon(TITLE_WIDTH, "Pause");

    // Player profiles; the list background frames the 200 x 140 list 4 pixels inside it. Its
    // height places create, rename and delete 56 apart below it; 28-high buttons keep delete
    // clear of the exit button at Y + 352.
    const std::string profile = "content/GUI/Menus/Profile/";
    p[profile + "PPLabel.jpg"] = ribbon(TITLE_WIDTH, "Player profiles");
    // The well is inset 0.75 so that its 1.5-wide stroke stays inside the 208 x 146 picture.
    p[profile + "PPListBG.jpg"] = {208, 146, true,
                                   [](cairo_t* cr, int w, int h) { drawWell(cr, 0.75, 0.75, w - 1.5, h - 1.5, 6); }};
    p[profile + "ArrowUp.jpg"] = {34, 30, true, [](cairo_t* cr, int w, int h) { paintArrow(cr, w, h, true); }};
    p[profile + "ArrowDown.jpg"] = {34, 30, true, [](cairo_t* cr, int w, int h) { paintArrow(cr, w, h, false); }};
    p[profile + "NameInputBg.jpg"] = {476, 232, true, paintNameInput};
    addButtonPair(p, profile + "CreateNormal.jpg", profile + "CreateOver.jpg", 138, 28, "Create");
    addButtonPair(p, profile + "DeleteNormal.jpg", profile + "DeleteOver.jpg", 138, 28, "Delete");
    addButtonPair(p, profile + "RenameNormal.jpg", profile + "RenameOver.jpg", 138, 28, "Rename");
    addButtonPair(p, "content/GUI/ButtonExitNormal.jpg", "content/GUI/ButtonExitOver.jpg", 138, 28, "Done");

    // Training and game mode: entries on the panel the menu animations draw.
    const std::string training = "content/GUI/Menus/Training/";
    p[training + "TrainingLabel.jpg"] = ribbon(INNER_TITLE_WIDTH, "Training");
    addButtonPair(p, training + "NewBtnN.jpg", training + "NewBtnO.jpg", 124, 24, "New game");
    addButtonPair(p, training + "ContinueBtnN.jpg", training + "ContinueBtnO.jpg", 124, 24, "Continue");
    addButtonPair(p, training + "TFButtonNormal.jpg", training + "TFButtonOver.jpg", 124, 24, "Time fight");
    addButtonPair(p, training + "DailyBtnN.jpg", training + "DailyBtnO.jpg", 124, 24, "Daily scene");
    const std::string mode = "content/GUI/Menus/GameMode/";
    p[mode + "Label.jpg"] = ribbon(INNER_TITLE_WIDTH, "Game mode");
    // These two buttons are too small for the default text size, so they are given 10.5
    // explicitly.
    addButtonPair(p, mode + "NmlButtonNormal.jpg", mode + "NmlButtonOver.jpg", 78, 18, "Normal", 10.5);
    addButtonPair(p, mode + "RelaxButtonNormal.jpg", mode + "RelaxButtonOver.jpg", 78, 18, "Relax", 10.5);

    // Options: labels line up with their controls (sliders below, check boxes to the right).
    const std::string options = "content/GUI/Menus/Options/";
    p[options + "OptionsLabel.jpg"] = ribbon(TITLE_WIDTH, "Options");
    p[options + "SoundLabel.jpg"] = label(240, 30, "Sound volume", Align::LEFT, 16, 15, speakerIcon);
    p[options + "MusicLabel.jpg"] = label(240, 30, "Music volume", Align::LEFT, 16, 15, noteIcon);
    // The check-box labels are right-aligned, so their text ends at the picture's right edge, next
    // to the box beside it.
    p[options + "FullScreen.jpg"] = label(190, 22, "Full screen", Align::RIGHT, 14, 5.5);
    p[options + "ShowHints.jpg"] = label(190, 22, "Show hints", Align::RIGHT, 14, 5.5);
    p[options + "CheckboxOff.jpg"] = {22, 22, true, [](cairo_t* cr, int w, int h) { paintCheckbox(cr, w, h, false); }};
    p[options + "CheckboxOn.jpg"] = {22, 22, true, [](cairo_t* cr, int w, int h) { paintCheckbox(cr, w, h, true); }};
    // The knob travels 249 pixels over the 264-wide track; the fill starts at (6, 2).
    p[options + "SliderBg.jpg"] = {264, 22, true, paintSliderTrack};
    p[options + "SliderBar.jpg"] = {252, 18, true, paintSliderFill};
    p[options + "SliderEnd.jpg"] = {15, 22, true, paintSliderKnob};
    addButtonPair(p, options + "CreditsNormal.jpg", options + "CreditsOver.jpg", 104, 30, "Credits");
    addButtonPair(p, options + "OkButtonNormal.jpg", options + "OkButtonOver.jpg", 138, 32, "OK");
    // The lower block (language and accessibility) hangs below the options panel, whose edge overlaps its top.
    p[options + "AccessPanel.jpg"] = {314, 184, true, [](cairo_t* cr, int w, int h) {
                                          Theme::drawDarkPanel(cr, 0, 0, w, h);
                                          drawWell(cr, 14.75, 24.75, w - 29.5, h - 38.5, 6);
                                      }};
    p[options + "LargeText.jpg"] = label(220, 22, "Large text", Align::RIGHT, 14, 5.5);
    p[options + "ReducedMotion.jpg"] = label(220, 22, "Reduced motion", Align::RIGHT, 14, 5.5);
    p[options + "MoreTime.jpg"] = label(220, 22, "More time in brain games", Align::RIGHT, 14, 5.5);
    p[options + "KeyboardPointer.jpg"] = label(220, 22, "Keyboard pointer", Align::RIGHT, 14, 5.5);

    // One call paints all five groups, so every texture row across them needs a key in this map,
    // and every key here needs a row.
    paintGroups(pack,
                {ResourceGroupId::PAUSE, ResourceGroupId::PROFILE, ResourceGroupId::TRAINING, ResourceGroupId::GAMEMODE,
                 ResourceGroupId::OPTIONS},
                p);
}

// Like the main menu's art, this is registered by a namespace-scope object, during static
// initialisation.
RegisterGenerator registration("art-menus", 50, paintMenuArt);

}  // namespace
