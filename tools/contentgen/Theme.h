#pragma once

#include <cairo.h>
#include <string>

// One visual theme for every picture the pack draws: menus, dialogs, the
// in-game interface and the minigames share this palette, corner radius and type.
namespace Theme {

struct Rgb {
    double r, g, b;
};

// Deep teal night sky with warm brass accents and parchment panels.
constexpr Rgb INK{0.10, 0.13, 0.20};          // darkest: outlines, text on light
constexpr Rgb NIGHT{0.12, 0.22, 0.32};        // backgrounds
constexpr Rgb TEAL{0.16, 0.42, 0.48};         // buttons at rest
constexpr Rgb TEAL_LIGHT{0.30, 0.62, 0.66};   // buttons under the pointer
constexpr Rgb BRASS{0.86, 0.66, 0.30};        // frames, highlights
constexpr Rgb BRASS_LIGHT{1.00, 0.84, 0.48};  // hover glow, focus
constexpr Rgb PARCHMENT{0.96, 0.91, 0.80};    // panels and dialog bodies
constexpr Rgb PARCHMENT_DARK{0.84, 0.76, 0.62};
constexpr Rgb TEXT_LIGHT{0.98, 0.96, 0.90};  // text on dark
constexpr Rgb GOOD{0.36, 0.70, 0.38};
constexpr Rgb BAD{0.82, 0.30, 0.26};

constexpr double CORNER = 8.0;
constexpr const char* FACE = "DejaVu Sans";
constexpr const char* FACE_BOLD = "DejaVu Sans";  // with CAIRO_FONT_WEIGHT_BOLD
constexpr const char* FACE_SERIF = "DejaVu Serif";

enum class State { NORMAL, OVER, PRESSED, DISABLED };

void setColor(cairo_t* cr, Rgb color, double alpha = 1.0);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius = CORNER);

// A new transparent ARGB surface; the caller destroys it.
cairo_surface_t* newSurface(int width, int height);

// A rounded button filling the surface, its label drawn in: the same look
// everywhere, hover brighter with a brass glow.
void drawButton(cairo_t* cr, int width, int height, const std::string& label, State state);
// A parchment panel with a brass frame filling (x, y, w, h).
void drawPanel(cairo_t* cr, double x, double y, double w, double h);
// Text centred in a box, shrunk until it fits the width.
void drawCenteredText(cairo_t* cr, const std::string& text, double x, double y, double w, double h, double size,
                      Rgb color, bool bold = true);
// A soft vertical gradient over the whole surface.
void fillBackground(cairo_t* cr, int width, int height, Rgb top, Rgb bottom);

// The deep panel behind white text (dialogs, menus, the in-game panel): night
// gradient, brass frame with a fine inner line and small corner studs.
void drawDarkPanel(cairo_t* cr, double x, double y, double w, double h, double radius = CORNER * 1.5);
// A brass title ribbon with folded tails and its text in ink, filling (x, y, w, h).
void drawRibbon(cairo_t* cr, double x, double y, double w, double h, const std::string& text);
// The brass glow of a control under the pointer, inside the rounded box.
void drawHoverGlow(cairo_t* cr, double x, double y, double w, double h, double radius);
// A vertical brass gradient as the current source (rims, frames, ribbons).
void setBrassSource(cairo_t* cr, double top, double bottom, bool bright = false);

// Sizes the screens lay themselves out by: the shared dialog background
// ("DIALOG_MAIN_BG", which the options, pause and profile menus put over the
// panel their opening animation drew) and the results background ("STATS_BG",
// only measured). The animations draw their panels to these sizes.
constexpr int DIALOG_MAIN_WIDTH = 314;
constexpr int DIALOG_MAIN_HEIGHT = 400;
constexpr int RESULTS_WIDTH = 420;
constexpr int RESULTS_HEIGHT = 532;

// A dialog body for white text: deep teal glass in a brass frame with a
// parchment hairline, filling (x, y, w, h). Dialog backgrounds and the panels of
// the dialog animations use it, so a panel and the picture replacing it match.
void drawDialogPanel(cairo_t* cr, double x, double y, double w, double h);
// A soft shadow under a rounded box, `spread` pixels wide.
void drawSoftShadow(cairo_t* cr, double x, double y, double w, double h, double spread, double alpha = 0.45);

}  // namespace Theme
