/*
 * These are the drawing helpers shared by the art generators, plus the path from a painter to a
 * written file. paintGroups walks the texture rows of the given resource groups, and requires
 * exactly one Picture per row path and no extra pictures. writePicture repeats each path for every
 * language through Captions. writeOnePicture paints on a fresh Canvas, checks cairo's status, and
 * writes PNG or JPEG by extension. The path helpers leave their path for the caller to fill or
 * stroke. The fill helpers keep the path, so a following stroke outlines the same shape.
 */
#include "ArtKit.h"

#include "Captions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace ArtKit {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), surface_(Theme::newSurface(width, height)), cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
    // The context is released before the surface it draws on.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::writeJpeg(Pack& pack, const std::string& path, bool alphaCompanion, int quality) const {
    // alphaCompanion and quality are passed unchanged to Pack.
    pack.writeJpeg(path, surface_, alphaCompanion, quality);
}

// The game's filtered, scaled drawing then blends edges towards the right colour.
void Canvas::bleedColour() {
    cairo_surface_t* surface = surface_;
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    auto pixel = [&](int x, int y) -> std::uint32_t& { return reinterpret_cast<std::uint32_t*>(data + y * stride)[x]; };
    std::vector<unsigned char> known(static_cast<std::size_t>(width) * height);
    std::vector<std::uint32_t> straight(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixel(x, y);
            // Cairo stores colour premultiplied by alpha. Dividing by a recovers the straight
            // colour, capped at 255: a = 128 with r = 64 gives 127.
            const unsigned a = p >> 24;
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            // Pixels with zero alpha start unknown and are the only ones filled in below.
            if (a == 0) continue;
            known[i] = 1;
            unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            r = std::min(255u, r * 255 / a);
            g = std::min(255u, g * 255 / a);
            b = std::min(255u, b * 255 / a);
            straight[i] = (r << 16) | (g << 8) | b;
        }
    }
    // Each pass extends the known area by one ring of pixels, so colour spreads at most 8 pixels
    // from visible ones. The loop stops early once a pass finds nothing to fill.
    for (int pass = 0; pass < 8; ++pass) {
        std::vector<std::size_t> filled;
        std::vector<std::uint32_t> colours;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * width + x;
                if (known[i]) continue;
                unsigned r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                        const std::size_t j = static_cast<std::size_t>(ny) * width + nx;
                        if (!known[j]) continue;
                        r += (straight[j] >> 16) & 0xFF;
                        g += (straight[j] >> 8) & 0xFF;
                        b += straight[j] & 0xFF;
                        ++n;
                    }
                }
                // A pixel with no known neighbour yet waits for a later pass.
                if (n == 0) continue;
                filled.push_back(i);
                // The value is the integer average, rounded down, of the known pixels among the 8
                // neighbours.
                colours.push_back(((r / n) << 16) | ((g / n) << 8) | (b / n));
            }
        }
        if (filled.empty()) break;
        // New colours are applied only after the whole scan, so every pixel in a pass averages
        // from the same known set, regardless of scan order.
        for (std::size_t k = 0; k < filled.size(); ++k) {
            known[filled[k]] = 1;
            straight[filled[k]] = colours[k];
            // Only the colour bits are written and the alpha byte stays 0, so the pixel stays
            // transparent but carries its neighbours' colour.
            pixel(static_cast<int>(filled[k] % width), static_cast<int>(filled[k] / width)) = colours[k];
        }
    }
    cairo_surface_mark_dirty(surface);
}

void drawText(cairo_t* cr, const std::string& caption, double x, double y, double w, double h, const TextStyle& style) {
    // The caption is translated before measuring, so the fitting applies to the translated text.
    const std::string text = Captions::translate(caption);
    cairo_save(cr);
    cairo_select_font_face(cr, style.serif ? Theme::FACE_SERIF : Theme::FACE, CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    double size = style.size;
    cairo_text_extents_t extents;
    // The size drops by 0.5 until the advance fits in w, stopping at the first size at or below 6.
    // A long caption can still overflow at that floor. For example, 13 shrinks to 12.5, then 12,
    // and so on.
    for (;;) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &extents);
        if (extents.x_advance <= w || size <= 6) break;
        size -= 0.5;
    }
    Captions::fitted(text, style.size, size, extents.x_advance, w);
    // Centre on the height of a capital so that descenders do not push the text up.
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "H", &capital);
    // Subtracting x_bearing puts the first ink at x rather than the glyph origin.
    double tx = x - extents.x_bearing;
    if (style.align == Align::CENTER) tx = x + (w - extents.width) / 2 - extents.x_bearing;
    if (style.align == Align::RIGHT) tx = x + w - extents.width - extents.x_bearing;
    // The baseline sits half a capital height below the box's middle, rounded to a whole pixel.
    // With y = 0, h = 20 and a capital 9 tall, it lands at round(14.5) = 15.
    const double ty = std::round(y + (h + capital.height) / 2);
    tx = std::round(tx);
    // The order is shadow, then outline, then fill, so each layer covers the one before it.
    if (style.shadow > 0) {
        Theme::setColor(cr, Theme::INK, style.shadow);
        cairo_move_to(cr, tx + 1, ty + 1.2);
        cairo_show_text(cr, text.c_str());
    }
    if (style.outline > 0) {
        cairo_move_to(cr, tx, ty);
        cairo_text_path(cr, text.c_str());
        Theme::setColor(cr, Theme::INK, 0.9);
        // The stroke is centred on the glyph outline, and the fill covers its inner half. Doubling
        // the width leaves the requested outline width visible outside.
        cairo_set_line_width(cr, style.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    Theme::setColor(cr, style.color);
    cairo_move_to(cr, tx, ty);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

void drawPushButton(cairo_t* cr, int width, int height, const std::string& label, bool over, double textSize) {
    // The base button is drawn with an empty label; the label is drawn last, over the gloss and
    // glow.
    Theme::drawButton(cr, width, height, "", over ? Theme::State::OVER : Theme::State::NORMAL);
    // The radius is capped at a third of the height, so short buttons keep sensible corners.
    const double radius = std::min(Theme::CORNER, height / 3.0);
    cairo_save(cr);
    // Gloss over the upper half.
    Theme::roundedRect(cr, 2.5, 2.5, width - 5, height / 2.0 - 1.5, std::max(1.0, radius - 1.5));
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 2, 0, height / 2.0);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, over ? 0.30 : 0.20);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.03);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
    cairo_restore(cr);
    if (over) Theme::drawHoverGlow(cr, 1.5, 1.5, width - 3, height - 3, radius);
    if (!label.empty()) {
        TextStyle style;
        // With no size given it uses 0.52 of the height, held between 9 and 16: h = 28 gives
        // 14.56.
        style.size = textSize > 0 ? textSize : std::max(9.0, std::min(16.0, height * 0.52));
        style.color = over ? Theme::Rgb{1.0, 0.97, 0.86} : Theme::TEXT_LIGHT;
        drawText(cr, label, 6, 0, width - 12, height, style);
    }
}

void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Theme::Rgb from, Theme::Rgb to, double alpha) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(x0, y0, x1, y1);
    // Both stops share one alpha, so only the colour varies along the line. The fill keeps the
    // current path.
    cairo_pattern_add_color_stop_rgba(gradient, 0, from.r, from.g, from.b, alpha);
    cairo_pattern_add_color_stop_rgba(gradient, 1, to.r, to.g, to.b, alpha);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
}

void fillGradient(cairo_t* cr, double y0, double y1, Theme::Rgb top, Theme::Rgb bottom, double alpha) {
    fillLinear(cr, 0, y0, 0, y1, top, bottom, alpha);
}

namespace {

void radialGlow(cairo_t* cr, double cx, double cy, double radius, Theme::Rgb color, double alpha, bool soft) {
    cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(halo, 0, color.r, color.g, color.b, alpha);
    // The soft variant adds a stop at 40% of the radius with 45% of the centre alpha, which makes
    // a gentler falloff.
    if (soft) cairo_pattern_add_color_stop_rgba(halo, 0.4, color.r, color.g, color.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(halo, 1, color.r, color.g, color.b, 0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
}

}  // namespace

void glow(cairo_t* cr, double cx, double cy, double radius, Theme::Rgb color, double alpha) {
    radialGlow(cr, cx, cy, radius, color, alpha, false);
}

void softGlow(cairo_t* cr, double cx, double cy, double radius, Theme::Rgb color, double alpha) {
    radialGlow(cr, cx, cy, radius, color, alpha, true);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The unit circle is scaled into an ellipse. After the restore the path keeps its shape, and
    // later strokes use the caller's matrix for their width.
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    // There are 2 × points vertices, alternating outer and inner radius, spaced π / points apart.
    // With rotation 0 the first tip points along +x, so a four-pointed star has vertices every 45
    // degrees.
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = rotation + i * M_PI / points;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void strokeOutlined(cairo_t* cr, double width, Theme::Rgb colour, double outline, double outlineAlpha) {
    Theme::setColor(cr, Theme::INK, outlineAlpha);
    cairo_set_line_width(cr, width + outline);
    // The wider INK stroke goes first and keeps the path. The narrow colour stroke then covers its
    // middle, leaving outline/2 of dark on each side.
    cairo_stroke_preserve(cr);
    Theme::setColor(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void strokeRim(cairo_t* cr, double y0, double y1, bool over, double width) {
    // This consumes the current path. The brass gradient is laid over y0 to y1.
    Theme::setBrassSource(cr, y0, y1, over);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

Theme::Rgb lighter(Theme::Rgb colour, double factor) {
    // Each channel is scaled and capped at 1, and a factor below 1 darkens. For example, {0.5,
    // 0.9, 0.2} × 1.25 gives {0.625, 1.0, 0.25}.
    return {std::min(1.0, colour.r * factor), std::min(1.0, colour.g * factor), std::min(1.0, colour.b * factor)};
}

void drawMagnifier(cairo_t* cr, double cx, double cy, double r, Theme::Rgb rim, Theme::Rgb lens) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double a = M_PI / 4;
    // Handle.
    cairo_move_to(cr, cx + std::cos(a) * r * 1.05, cy + std::sin(a) * r * 1.05);
    cairo_line_to(cr, cx + std::cos(a) * r * 2.05, cy + std::sin(a) * r * 2.05);
    strokeOutlined(cr, r * 0.42, rim, r * 0.2);
    // Lens with a glint.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* glass = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(glass, 0, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(glass, 1, lens.r, lens.g, lens.b, 0.55);
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    strokeOutlined(cr, r * 0.22, rim, r * 0.14);
    // The glint is a short arc from 198 to 261 degrees, which is the lens's upper left.
    cairo_arc(cr, cx, cy, r * 0.62, M_PI * 1.1, M_PI * 1.45);
    Theme::setColor(cr, {1, 1, 1}, 0.85);
    cairo_set_line_width(cr, std::max(1.0, r * 0.14));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Declared ahead so that writePicture, above its definition, can call it.
static void writeOnePicture(Pack& pack, const std::string& path, const Picture& picture);

void writePicture(Pack& pack, const std::string& path, const Picture& picture) {
    // The picture is painted and written once for each path that Captions supplies for the
    // languages.
    Captions::inEveryLanguage(pack, path, [&](const std::string& to) { writeOnePicture(pack, to, picture); });
}

static void writeOnePicture(Pack& pack, const std::string& path, const Picture& picture) {
    Canvas canvas(picture.width, picture.height);
    picture.paint(canvas.cr(), picture.width, picture.height);
    // Cairo errors leave the context in a failed state rather than raising one. Checking after
    // painting turns them into an exception that names the path.
    if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(path + ": drawing failed: " + cairo_status_to_string(cairo_status(canvas.cr())));
    // The text after the last dot is lowercased before matching. A path with no dot takes the
    // whole path as its extension, and so throws unless that equals an accepted name.
    std::string extension = path.substr(path.rfind('.') + 1);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "png") {
        pack.writePng(path, canvas.surface());
    } else if (extension == "jpg" || extension == "jpeg") {
        // JPEGs are written at quality 92, with an alpha companion when the picture asks for one.
        canvas.writeJpeg(pack, path, picture.alpha, 92);
    } else {
        throw std::runtime_error(path + ": no picture format for this extension");
    }
}

void paintGroups(Pack& pack, std::initializer_list<ResourceGroupId> groups,
                 const std::map<std::string, Picture>& pictures) {
    std::set<std::string> done;
    for (ResourceGroupId group : groups) {
        for (const ResourceRow& row : resourceRows(group)) {
            // Only texture rows need pictures; other kinds of row are skipped.
            if (row.kind != ResourceKind::TEXTURE) continue;
            auto picture = pictures.find(row.path);
            if (picture == pictures.end())
                throw std::runtime_error(std::string(row.path) + ": no picture drawn for " + row.id);
            // A path named by several rows, or in several groups, is written once. The
            // missing-picture check still runs for every row.
            if (!done.insert(row.path).second) continue;
            writePicture(pack, row.path, picture->second);
        }
    }
    // Every picture supplied must have been written; an unused entry throws, naming its path.
    for (const auto& [path, picture] : pictures)
        if (!done.count(path)) throw std::runtime_error(path + ": drawn but named by no row of its groups");
}

void addButtonPair(std::map<std::string, Picture>& pictures, const std::string& normalPath, const std::string& overPath,
                   int width, int height, const std::string& label, double textSize) {
    for (bool over : {false, true}) {
        // The label is captured by value, so the painters keep their own copy after the caller's
        // string is gone.
        pictures[over ? overPath : normalPath] = {
            width, height, true,
            [label, over, textSize](cairo_t* cr, int w, int h) { drawPushButton(cr, w, h, label, over, textSize); }};
    }
}

}  // namespace ArtKit
