#pragma once

#include "Pack.h"
#include "Theme.h"
#include "media/ResourceTables.h"

#include <cairo.h>
#include <functional>
#include <map>
#include <set>
#include <string>

// The drawing kit every picture of the pack shares: a self-freeing canvas that
// writes itself as JPEG (with the alpha companion), fills, glows, stars, text, the
// push button every menu uses, and painting a resource group picture by picture.
namespace ArtKit {

// A transparent ARGB picture and its cairo context.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Writes the picture as JPEG; with `alphaCompanion` also its grey alpha picture.
    void writeJpeg(Pack& pack, const std::string& path, bool alphaCompanion, int quality = 90) const;
    // Fully transparent pixels take the colour of their visible neighbours, a few
    // pixels deep, so a JPEG keeps no dark seam along soft edges. Alpha stays as drawn.
    void bleedColour();

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

enum class Align { LEFT, CENTER, RIGHT };

struct TextStyle {
    double size = 14;
    Theme::Rgb color = Theme::TEXT_LIGHT;
    bool bold = true;
    bool serif = false;
    Align align = Align::CENTER;
    double shadow = 0.55;  // opacity of the soft ink shadow, 0 for none
    double outline = 0.0;  // width of a dark outline, 0 for none
};

// Text in a box, vertically centred on its capital height, shrunk to fit the width.
void drawText(cairo_t* cr, const std::string& text, double x, double y, double w, double h, const TextStyle& style);

// The menus' push button: the theme's button with a gloss; hovered, brighter with a brass glow.
void drawPushButton(cairo_t* cr, int width, int height, const std::string& label, bool over, double textSize = 0);

// Fills the current path, keeping it, with a linear gradient from (x0, y0) to (x1, y1).
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Theme::Rgb from, Theme::Rgb to,
                double alpha = 1.0);
// Fills the current path, keeping it, with a vertical gradient from `top` at y0 to `bottom` at y1.
void fillGradient(cairo_t* cr, double y0, double y1, Theme::Rgb top, Theme::Rgb bottom, double alpha = 1.0);
// Strokes the current path twice, wide and dark under narrow and light, so a line reads on any ground.
void strokeOutlined(cairo_t* cr, double width, Theme::Rgb colour, double outline = 2, double outlineAlpha = 0.8);
// Strokes the current path with the brass rim of a control, brighter when hovered.
void strokeRim(cairo_t* cr, double y0, double y1, bool over, double width);
// A lighter colour: each channel scaled and capped.
Theme::Rgb lighter(Theme::Rgb colour, double factor);

// A radial glow of a colour at (cx, cy), fading evenly to nothing at `radius`.
void glow(cairo_t* cr, double cx, double cy, double radius, Theme::Rgb color, double alpha);
// The same with a brighter core: still at 45% of `alpha` at 0.4 of the radius.
void softGlow(cairo_t* cr, double cx, double cy, double radius, Theme::Rgb color, double alpha);
// The path of an ellipse centred at (cx, cy) with radii rx and ry.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// The path of a star of `points` points, the first at `rotation` radians (up by default).
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5,
              double rotation = -M_PI / 2);

// A magnifying glass centred at (cx, cy) with lens radius r, handle to the lower right.
void drawMagnifier(cairo_t* cr, double cx, double cy, double r, Theme::Rgb rim, Theme::Rgb lens);

// A picture of the pack: its size, whether it needs transparency, and how to paint it.
struct Picture {
    int width;
    int height;
    bool alpha;
    std::function<void(cairo_t*, int, int)> paint;
};

// Writes one picture: PNG or JPEG by the path's extension (JPEG with the alpha companion when asked).
void writePicture(Pack& pack, const std::string& path, const Picture& picture);

// Paints every texture row of the groups, each from the picture registered for its path; a row
// without a picture, or a picture no row names, is an error, so the art follows the table.
void paintGroups(Pack& pack, std::initializer_list<ResourceGroupId> groups,
                 const std::map<std::string, Picture>& pictures);

// A button picture pair "normal"/"over" under two paths.
void addButtonPair(std::map<std::string, Picture>& pictures, const std::string& normalPath, const std::string& overPath,
                   int width, int height, const std::string& label, double textSize = 0);

}  // namespace ArtKit
