/*
 * Paints the motifs shared by the animation pictures with cairo and writes finished canvases into
 * the pack. The drawing functions paint onto the caller's context and leave its source, line
 * width, cap and join as they last set them, so a caller that needs its own state must set it
 * again. Every text helper selects its font through selectType first, so measuring and drawing use
 * the same face and size. outlinedText translates its caption with Captions::translate, and
 * writeCaptioned repeats the paint once for each path Captions::inEveryLanguage hands it, so the
 * painted words follow the language being written. Transparent pictures have colour bled under
 * their invisible pixels before the JPEG is written.
 */
#include "AnimArt.h"

#include "Captions.h"

#include <algorithm>
#include <cmath>

namespace AnimArt {

namespace {

// Font state lives on the context, so each measuring or drawing call sets it again rather than
// relying on an earlier call.
void selectType(cairo_t* cr, const Type& type) {
    cairo_select_font_face(cr, type.face, CAIRO_FONT_SLANT_NORMAL,
                           type.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, type.size);
}

}  // namespace

// Only transparent pictures are bled, so soft edges keep their colour in the JPEG; opaque pictures
// are written as drawn.
void write(Pack& pack, ArtKit::Canvas& canvas, const std::string& folder, const std::string& file, bool transparent) {
    if (transparent) canvas.bleedColour();
    canvas.writeJpeg(pack, folder + file, transparent, 92);
}

void writeCaptioned(Pack& pack, const std::string& folder, const std::string& file, int width, int height,
                    const std::function<void(cairo_t*)>& paint, bool transparent) {
    // The lambda runs once per output path and builds a fresh canvas each time, so one language's
    // words are never painted over another's.
    Captions::inEveryLanguage(pack, folder + file, [&](const std::string& to) {
        ArtKit::Canvas canvas(width, height);
        paint(canvas.cr());
        if (transparent) canvas.bleedColour();
        canvas.writeJpeg(pack, to, transparent, 92);
    });
}

void writeGlow(Pack& pack, const std::string& folder, const std::string& file, int width, int height, Theme::Rgb color,
               double alpha) {
    ArtKit::Canvas canvas(width, height);
    // Scaling y by height/width squashes the round glow of radius width/2, centred at (width/2,
    // width/2), into an oval filling the canvas; for 200 x 100, y is scaled by 0.5 and the centre
    // lands at (100, 50).
    cairo_scale(canvas.cr(), 1, static_cast<double>(height) / width);
    ArtKit::softGlow(canvas.cr(), width / 2.0, width / 2.0, width / 2.0, color, alpha);
    write(pack, canvas, folder, file);
}

void magnifier(cairo_t* cr, double cx, double cy, double r, double handleDegrees) {
    using namespace Theme;
    // (ux, uy) is the unit vector along the handle; cairo's y grows downward, so the default 45
    // degrees points down-right.
    const double a = handleDegrees * M_PI / 180;
    const double ux = std::cos(a), uy = std::sin(a);
    // Handle first, so the rim covers its end.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The handle runs from 1.05r to 2.1r out from the centre; for r = 15 that is 15.75 to 31.5.
    cairo_move_to(cr, cx + ux * r * 1.05, cy + uy * r * 1.05);
    cairo_line_to(cr, cx + ux * r * 2.1, cy + uy * r * 2.1);
    setColor(cr, INK);
    cairo_set_line_width(cr, r * 0.42);
    // The ink stroke is 0.42r wide and the brown one 0.3r on the same path, leaving a dark edge of
    // 0.06r on each side.
    cairo_stroke_preserve(cr);
    setColor(cr, {0.45, 0.28, 0.16});
    cairo_set_line_width(cr, r * 0.3);
    cairo_stroke(cr);
    // Glass with a cool tint and a highlight.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The gradient's inner circle sits up and left of the centre, so the lens is brightest towards
    // its upper-left.
    cairo_pattern_t* glass = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(glass, 0, 0.85, 0.97, 1.0, 0.75);
    cairo_pattern_add_color_stop_rgba(glass, 1, TEAL_LIGHT.r, TEAL_LIGHT.g, TEAL_LIGHT.b, 0.55);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    // A short arc from 1.05π to 1.45π, on the upper-left side in cairo's downward-y coordinates,
    // makes the glint.
    cairo_arc(cr, cx - r * 0.05, cy - r * 0.05, r * 0.62, M_PI * 1.05, M_PI * 1.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
    // Brass rim.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColor(cr, INK);
    cairo_set_line_width(cr, r * 0.3);
    // Ink 0.3r wide under brass 0.2r wide leaves a dark border of 0.05r on each side of the rim.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* rim = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    cairo_pattern_add_color_stop_rgb(rim, 0, BRASS_LIGHT.r, BRASS_LIGHT.g, BRASS_LIGHT.b);
    cairo_pattern_add_color_stop_rgb(rim, 1, BRASS.r * 0.75, BRASS.g * 0.75, BRASS.b * 0.75);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, r * 0.2);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, Theme::Rgb fill,
          double angleDegrees) {
    ArtKit::starPath(cr, cx, cy, outer, inner, points, angleDegrees * M_PI / 180);
    // Raising the gradient's inner circle by 0.3 outer lights the star from above.
    cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy - outer * 0.3, outer * 0.1, cx, cy, outer);
    // Each channel is lightened as c * 1.3 + 0.1 and clamped to 1: 0.6 gives 0.88, and 0.8 gives
    // 1.14, which is clamped to 1.0.
    cairo_pattern_add_color_stop_rgb(gradient, 0, std::min(1.0, fill.r * 1.3 + 0.1), std::min(1.0, fill.g * 1.3 + 0.1),
                                     std::min(1.0, fill.b * 1.3 + 0.1));
    cairo_pattern_add_color_stop_rgb(gradient, 1, fill.r * 0.85, fill.g * 0.85, fill.b * 0.85);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
    Theme::setColor(cr, Theme::INK, 0.8);
    // The outline is 6 % of the outer radius but never under one pixel: outer 10 gives 1, outer 50
    // gives 3.
    cairo_set_line_width(cr, std::max(1.0, outer * 0.06));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Theme::Rgb tint) {
    // The halo goes down first, so the rays are painted over it.
    ArtKit::softGlow(cr, cx, cy, r * 0.7, tint, 0.55);
    // Four thin rays: curved diamonds.
    for (int i = 0; i < 4; ++i) {
        // Rays point at 0, 90, 180 and 270 degrees; the horizontal ones (even i) are r long and
        // the vertical ones 0.8r.
        const double a = i * M_PI / 2;
        const double length = (i % 2 == 0) ? r : r * 0.8;
        cairo_move_to(cr, cx, cy);
        // Each ray goes out along one curve and back along another, bulging 0.6 rad to either side
        // near the centre; all four subpaths are filled together below.
        cairo_curve_to(cr, cx + std::cos(a - 0.6) * r * 0.12, cy + std::sin(a - 0.6) * r * 0.12,
                       cx + std::cos(a) * length * 0.5, cy + std::sin(a) * length * 0.5, cx + std::cos(a) * length,
                       cy + std::sin(a) * length);
        cairo_curve_to(cr, cx + std::cos(a) * length * 0.5, cy + std::sin(a) * length * 0.5,
                       cx + std::cos(a + 0.6) * r * 0.12, cy + std::sin(a + 0.6) * r * 0.12, cx, cy);
    }
    // The rays are the tint lightened by 0.4 per channel, clamped at 1.
    cairo_set_source_rgba(cr, std::min(1.0, tint.r + 0.4), std::min(1.0, tint.g + 0.4), std::min(1.0, tint.b + 0.4),
                          0.95);
    cairo_fill(cr);
    // A small white glow drawn last makes the heart.
    ArtKit::softGlow(cr, cx, cy, r * 0.22, {1, 1, 1}, 1.0);
}

double textWidth(cairo_t* cr, const Type& type, const std::string& text) {
    selectType(cr, type);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // x_advance is how far the pen moves, not the inked extent, so spacing after the last glyph is
    // counted.
    return extents.x_advance;
}

double ascent(cairo_t* cr, const Type& type) {
    selectType(cr, type);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    return font.ascent;
}

double descent(cairo_t* cr, const Type& type) {
    selectType(cr, type);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    return font.descent;
}

void outlinedText(cairo_t* cr, const Type& type, const std::string& caption, double x, double baseline, Theme::Rgb top,
                  Theme::Rgb bottom, double outline) {
    // Translation happens here, so callers pass the caption itself, not translated words.
    const std::string text = Captions::translate(caption);
    selectType(cr, type);
    // Clearing the path keeps anything left on the context out of this stroke and fill.
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (outline > 0) {
        Theme::setColor(cr, Theme::INK, 0.9);
        // Half the stroke width falls inside the glyphs and is covered by the fill, so doubling it
        // leaves about `outline` pixels visible outside.
        cairo_set_line_width(cr, outline * 2);
        cairo_stroke_preserve(cr);
    }
    // The gradient runs vertically from 0.8 × size above the baseline down to the baseline: size
    // 48 at baseline 100 runs from y 61.6 to y 100.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, baseline - type.size * 0.8, 0, baseline);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
}

void centredText(cairo_t* cr, const Type& type, const std::string& caption, double x, double baseline, Theme::Rgb top,
                 Theme::Rgb bottom, double outline) {
    // The translated text is measured because that is what outlinedText draws; the left edge is x
    // minus half that width.
    const double width = textWidth(cr, type, Captions::translate(caption));
    outlinedText(cr, type, caption, x - width / 2, baseline, top, bottom, outline);
}

double widestText(const Pack& pack, cairo_t* cr, const Type& type, const std::string& caption) {
    double widest = 0;
    // Every language is measured, so a picture sized from the result fits any of them; with no
    // languages the result is 0.
    for (const std::string& words : Captions::inAllLanguages(pack, caption))
        widest = std::max(widest, textWidth(cr, type, words));
    return widest;
}

}  // namespace AnimArt
