/*
 * Loads the item table, checking every row, and turns each item into a picture on demand. The
 * picture is either a colour emoji glyph from the largest bitmap strike of the emoji font, read
 * through FreeType, or one of a few shapes painted with cairo on a 128 px canvas. source() builds
 * an item's picture the first time it is asked for, crops it to its visible pixels and keeps it in
 * a per-item cache that the destructor frees. transformed() makes scaled and rotated copies that
 * belong to the caller. A bad row throws a message naming origin and line.
 */
#include "ItemLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <sstream>
#include <stdexcept>

namespace {

// Fixed path of the colour emoji font; the constructor throws if it cannot be opened.
const char* const EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// Edge length in pixels of the square canvas that painted pictures are drawn on.
constexpr int PAINT_SIZE = 128;

// Splits on every separator and keeps empty fields: "a||b" gives a, empty, b; "a|b|" gives a, b,
// empty; empty text gives no fields.
std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // getline reads nothing after a trailing separator, so that empty last field has to be added
    // by hand.
    if (!text.empty() && text.back() == separator) parts.emplace_back();  // an empty last field is a field
    return parts;
}

// Strips spaces, tabs and carriage returns at both ends, so CRLF lines parse too; all-blank text
// gives "". For " ab " the kept range runs from index 1 to 2, giving "ab".
std::string trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

void rgb(cairo_t* cr, double r, double g, double b, double a = 1.0) { cairo_set_source_rgba(cr, r, g, b, a); }

// Strokes and consumes the current path in a fixed dark brown with round joins; painters fill with
// fill_preserve first so the same path gets outlined.
void outline(cairo_t* cr, double width = 3.0) {
    rgb(cr, 0.18, 0.14, 0.12);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A gradient colour stop: its offset from 0 to 1 and an opaque RGB colour.
struct Stop {
    double at, r, g, b;
};

// Fills the current path with a linear gradient and keeps the path for its outline.
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const Stop& stop : stops) cairo_pattern_add_color_stop_rgb(pattern, stop.at, stop.r, stop.g, stop.b);
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
}

// Each painter draws back to front on the 128 px canvas, so later parts cover earlier ones; here
// the spout and the rectangle at its tip go first so the body hides their base.
void paintWateringCan(cairo_t* cr) {
    cairo_move_to(cr, 78, 56);  // spout
    cairo_line_to(cr, 120, 26);
    cairo_line_to(cr, 124, 34);
    cairo_line_to(cr, 84, 76);
    cairo_close_path(cr);
    rgb(cr, 0.20, 0.58, 0.38);
    cairo_fill_preserve(cr);
    outline(cr);
    cairo_rectangle(cr, 116, 18, 10, 18);
    rgb(cr, 0.25, 0.66, 0.44);
    cairo_fill_preserve(cr);
    outline(cr);
    cairo_new_sub_path(cr);
    // The handle is the upper half of a circle, from pi to 2 pi, stroked 9 wide above the body.
    cairo_arc(cr, 44, 44, 24, M_PI, 2 * M_PI);  // handle
    rgb(cr, 0.16, 0.48, 0.30);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_rectangle(cr, 14, 50, 70, 62);
    // The body gradient runs left to right with its lightest stop off centre at 0.4.
    fillLinear(cr, 14, 0, 84, 0, {{0, 0.14, 0.45, 0.28}, {0.4, 0.36, 0.78, 0.52}, {1, 0.16, 0.50, 0.32}});
    outline(cr);
    // The yellow band is filled after the outline, so it lies over the body's outline where the
    // two meet.
    cairo_rectangle(cr, 14, 62, 70, 8);
    rgb(cr, 0.95, 0.85, 0.30);
    cairo_fill(cr);
}

void paintRubberDuck(cairo_t* cr) {
    // The body is a circle of radius 52 squashed to 0.62 height, about 104 by 64 around (62, 86);
    // the restore comes before filling so the outline's width is not squashed.
    cairo_save(cr);
    cairo_translate(cr, 62, 86);
    cairo_scale(cr, 1.0, 0.62);
    cairo_arc(cr, 0, 0, 52, 0, 2 * M_PI);
    cairo_restore(cr);
    rgb(cr, 1.0, 0.82, 0.12);
    cairo_fill_preserve(cr);
    outline(cr);
    // The head overlaps the body's top right and is drawn after it, so its outline closes over the
    // body.
    cairo_arc(cr, 82, 44, 26, 0, 2 * M_PI);
    rgb(cr, 1.0, 0.86, 0.18);
    cairo_fill_preserve(cr);
    outline(cr);
    cairo_move_to(cr, 102, 46);  // beak
    cairo_curve_to(cr, 122, 42, 126, 52, 124, 56);
    cairo_curve_to(cr, 116, 60, 106, 58, 100, 56);
    cairo_close_path(cr);
    rgb(cr, 0.98, 0.48, 0.10);
    cairo_fill_preserve(cr);
    outline(cr, 2);
    // The eye and the wing are filled without outlines.
    cairo_arc(cr, 88, 38, 5, 0, 2 * M_PI);
    rgb(cr, 0.1, 0.1, 0.1);
    cairo_fill(cr);
    cairo_move_to(cr, 30, 82);  // wing
    cairo_curve_to(cr, 44, 64, 70, 70, 72, 90);
    cairo_curve_to(cr, 56, 100, 38, 96, 30, 82);
    rgb(cr, 0.96, 0.70, 0.06);
    cairo_fill(cr);
}

void paintStarfish(cairo_t* cr) {
    // The translate is never restored; it stays on the context, which paint() destroys straight
    // after.
    cairo_translate(cr, 64, 66);
    // Ten points at 36 degree steps starting straight up, alternating radius 60 (arm tips, even i)
    // and 24 (the notches between arms, odd i).
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 == 0 ? 60 : 24;
        if (i == 0) cairo_move_to(cr, radius * std::cos(angle), radius * std::sin(angle));
        else cairo_line_to(cr, radius * std::cos(angle), radius * std::sin(angle));
    }
    cairo_close_path(cr);
    // The radial gradient runs from radius 4 out to the tip radius 60, a lighter orange at the
    // centre.
    cairo_pattern_t* body = cairo_pattern_create_radial(0, 0, 4, 0, 0, 60);
    cairo_pattern_add_color_stop_rgb(body, 0, 1.0, 0.66, 0.40);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.90, 0.36, 0.20);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    outline(cr);
    rgb(cr, 1.0, 0.90, 0.75);
    // Three dots per arm, at 13, 26 and 39 from the centre, along the tip directions 72 degrees
    // apart.
    for (int arm = 0; arm < 5; ++arm) {
        const double angle = -M_PI / 2 + arm * 2 * M_PI / 5;
        for (int dot = 1; dot <= 3; ++dot) {
            cairo_arc(cr, dot * 13 * std::cos(angle), dot * 13 * std::sin(angle), 3.2, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
}

void paintBeachBall(cairo_t* cr) {
    // Six wedge colours, with white between the coloured ones.
    const double colours[6][3] = {{0.92, 0.20, 0.20}, {1, 1, 1},         {0.20, 0.45, 0.90},
                                  {1, 1, 1},          {1.0, 0.80, 0.10}, {1, 1, 1}};
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, 64, 64);
        // Each wedge is a 60 degree slice of radius 58 about (64, 64), starting at angle 0.
        cairo_arc(cr, 64, 64, 58, i * M_PI / 3, (i + 1) * M_PI / 3);
        cairo_close_path(cr);
        rgb(cr, colours[i][0], colours[i][1], colours[i][2]);
        cairo_fill(cr);
    }
    // An overlay on the whole ball: a white highlight near (44, 40) fades out by 0.6 of the way,
    // then darkens to 35% black at the rim; fill_preserve leaves the circle for the outline.
    cairo_pattern_t* shade = cairo_pattern_create_radial(44, 40, 4, 64, 64, 60);
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(shade, 0.6, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.35);
    cairo_arc(cr, 64, 64, 58, 0, 2 * M_PI);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    outline(cr);
}

void paintShovel(cairo_t* cr) {
    // Tilted pi / 5, 36 degrees, about the canvas centre; the handle runs up from the blade and is
    // capped by the darker grip.
    cairo_translate(cr, 64, 64);
    cairo_rotate(cr, M_PI / 5);
    cairo_rectangle(cr, -5, -62, 10, 78);
    rgb(cr, 0.62, 0.42, 0.22);
    cairo_fill_preserve(cr);
    outline(cr, 2.5);
    cairo_rectangle(cr, -14, -66, 28, 9);
    rgb(cr, 0.30, 0.20, 0.12);
    cairo_fill_preserve(cr);
    outline(cr, 2.5);
    cairo_move_to(cr, -20, 12);
    cairo_line_to(cr, 20, 12);
    cairo_line_to(cr, 18, 44);
    cairo_curve_to(cr, 12, 58, -12, 58, -18, 44);
    cairo_close_path(cr);
    // The blade gets a left-to-right metal gradient, lightest in the middle.
    fillLinear(cr, -20, 0, 20, 0, {{0, 0.45, 0.48, 0.52}, {0.5, 0.85, 0.88, 0.90}, {1, 0.50, 0.52, 0.56}});
    outline(cr);
}

void paintQuill(cairo_t* cr) {
    cairo_translate(cr, 64, 64);
    // Tilted -45 degrees about the centre, so the feather lies diagonally.
    cairo_rotate(cr, -M_PI / 4);
    // The vane is a leaf shape from the tip at (0, 62) up to (4, -62), bulging further left than
    // right.
    cairo_move_to(cr, 0, 62);
    cairo_curve_to(cr, -30, 20, -26, -40, 4, -62);
    cairo_curve_to(cr, 24, -30, 20, 20, 0, 62);
    cairo_close_path(cr);
    fillLinear(cr, -26, 0, 22, 0, {{0, 0.85, 0.84, 0.80}, {0.5, 1.0, 1.0, 0.98}, {1, 0.78, 0.76, 0.72}});
    outline(cr, 2.5);
    rgb(cr, 0.55, 0.52, 0.48);
    cairo_set_line_width(cr, 1.2);
    // Eleven barbs 9 apart along the shaft, each slanting 12 up. i % 2 is -1 for odd negative i,
    // which still counts as true, so odd i go left to -16 and even i go right to 14: i = -5 goes
    // left, i = -4 right.
    for (int i = -5; i < 6; ++i) {
        cairo_move_to(cr, 0, i * 9);
        cairo_line_to(cr, i % 2 ? -16 : 14, i * 9 - 12);
    }
    // All the barbs are stroked as one path, then the shaft is drawn over them.
    cairo_stroke(cr);
    cairo_move_to(cr, 2, -56);
    cairo_line_to(cr, 0, 62);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // A small triangle reaching past the vane's tip to y 66 forms the dark nib.
    cairo_move_to(cr, -3, 48);
    cairo_line_to(cr, 0, 66);
    cairo_line_to(cr, 3, 48);
    rgb(cr, 0.15, 0.15, 0.25);
    cairo_fill(cr);
}

}  // namespace

// Case-sensitive: "tiny" gives 1 and "huge" 5, its position in SIZE_CLASSES plus one, while "Tiny"
// or any other word gives 0.
int sizeClassOf(const std::string& word) {
    for (int i = 0; i < static_cast<int>(std::size(SIZE_CLASSES)); ++i)
        if (word == SIZE_CLASSES[i]) return i + 1;
    return 0;
}

ItemLibrary::ItemLibrary(const std::string& table, const std::string& origin) {
    std::istringstream in(table);
    std::string line;
    // Counts every line, blank and comment lines too, so messages name the line as it stands in
    // the file.
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A row is picture|NAME|themes|size|surfaces; lines that are empty after trimming or start
        // with # are skipped.
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        const auto fields = splitOn(line, '|');
        const std::string where = origin + ":" + std::to_string(number) + ": ";
        // Exactly five fields are required; a missing or extra separator stops the whole table.
        if (fields.size() != 5) throw std::runtime_error(where + "expected picture|NAME|themes|size|surfaces");
        LibraryItem item;
        item.size = sizeClassOf(trimmed(fields[3]));
        if (item.size == 0)
            throw std::runtime_error(where + "size \"" + trimmed(fields[3]) +
                                     "\" is none of tiny small medium large huge");
        // Surfaces are whitespace-separated words, each checked against SURFACES, and at least one
        // is required.
        std::istringstream surfaces(fields[4]);
        for (std::string surface; surfaces >> surface;) {
            if (std::find(std::begin(SURFACES), std::end(SURFACES), surface) == std::end(SURFACES))
                throw std::runtime_error(where + "surface \"" + surface +
                                         "\" is none of floor table box hook line wall sky water");
            item.surfaces.push_back(surface);
        }
        if (item.surfaces.empty()) throw std::runtime_error(where + "no surface to rest on");
        const std::string picture = trimmed(fields[0]);
        // A draw: prefix names a painted picture and is not checked here; an unknown key throws
        // only when paint() is reached.
        if (picture.rfind("draw:", 0) == 0) {
            item.drawKey = picture.substr(5);
        } else {
            // Otherwise the field is a hexadecimal code point. strtoul stops at the first non-hex
            // character and end must reach the terminator, so "1F98X" is rejected, and so is an
            // empty field, which parses as 0.
            char* end = nullptr;
            item.codePoint = static_cast<std::uint32_t>(std::strtoul(picture.c_str(), &end, 16));
            if (item.codePoint == 0 || *end != '\0')
                throw std::runtime_error(origin + ":" + std::to_string(number) + ": bad code point " + picture);
        }
        // The key is derived from the trimmed name; see keyOf.
        item.name = trimmed(fields[1]);
        item.key = keyOf(item.name);
        // Themes are optional whitespace-separated words, kept in order and not checked.
        std::istringstream themes(fields[2]);
        std::string theme;
        while (themes >> theme) item.themes.push_back(theme);
        if (item.name.empty()) throw std::runtime_error(origin + ":" + std::to_string(number) + ": empty name");
        // Names must be unique; each row is checked against all earlier ones by a linear search.
        if (indexOf(item.name) >= 0)
            throw std::runtime_error(origin + ":" + std::to_string(number) + ": " + item.name + " twice");
        items_.push_back(std::move(item));
    }
    // One empty cache slot per item, filled lazily by source().
    cache_.assign(items_.size(), nullptr);
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    library_ = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, EMOJI_FONT, 0, &face) != 0)
        throw std::runtime_error(std::string("cannot open ") + EMOJI_FONT);
    face_ = face;
    // The colour font has fixed bitmap strikes only: take the largest.
    int best = 0;
    // Picks the strike with the greatest height, starting from index 0. With no strikes at all,
    // the count check below fails first, so FT_Select_Size is never reached.
    for (int i = 1; i < face->num_fixed_sizes; ++i)
        if (face->available_sizes[i].height > face->available_sizes[best].height) best = i;
    if (face->num_fixed_sizes == 0 || FT_Select_Size(face, best) != 0)
        throw std::runtime_error(std::string(EMOJI_FONT) + ": no bitmap strike");
}

// Frees the cropped pictures the cache owns, then the face before the FreeType library it was
// opened from.
ItemLibrary::~ItemLibrary() {
    for (cairo_surface_t* surface : cache_)
        if (surface) cairo_surface_destroy(surface);
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

// An exact, case-sensitive match on the name; returns the first match's index, or -1.
int ItemLibrary::indexOf(const std::string& name) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Uppercases letters and digits and turns each run of other characters into one underscore,
// dropping any at either end: " alarm clock!" gives "ALARM_CLOCK".
std::string ItemLibrary::keyOf(const std::string& name) {
    std::string key;
    for (char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (!key.empty() && key.back() != '_') key += '_';
    }
    while (!key.empty() && key.back() == '_') key.pop_back();
    return key;
}

cairo_surface_t* ItemLibrary::source(std::size_t index) {
    // cache_.at throws std::out_of_range for a bad index before items_ is touched.
    if (!cache_.at(index)) {
        const LibraryItem& item = items_[index];
        // A nonzero code point means a font glyph, otherwise the painted picture; only the cropped
        // copy is kept, and the full-size one is destroyed.
        cairo_surface_t* full = item.codePoint ? renderGlyph(item.codePoint, item.name) : paint(item.drawKey);
        cache_[index] = cropped(full);
        cairo_surface_destroy(full);
    }
    // The library keeps ownership: callers must not destroy the returned surface, which lives
    // until the library's destructor.
    return cache_[index];
}

cairo_surface_t* ItemLibrary::renderGlyph(std::uint32_t codePoint, const std::string& name) {
    FT_Face face = static_cast<FT_Face>(face_);
    // Glyph index 0 means the font has no glyph for the code point; FT_LOAD_COLOR asks for the
    // colour bitmap, and anything other than a BGRA bitmap is refused.
    const FT_UInt glyph = FT_Get_Char_Index(face, codePoint);
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        throw std::runtime_error(std::string(EMOJI_FONT) + ": no colour glyph for " + name);
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // The surface matches the selected strike's bitmap pixel for pixel.
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    // The buffer is flushed before being written directly and marked dirty afterwards, so cairo
    // sees the new contents.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are copied one at a time because cairo's stride and FreeType's pitch can differ; each
    // row carries width * 4 bytes.
    const int stride = cairo_image_surface_get_stride(surface);
    // FreeType's BGRA is premultiplied like cairo's ARGB32 on little-endian machines.
    for (unsigned row = 0; row < bitmap.rows; ++row)
        std::memcpy(data + row * stride, bitmap.buffer + static_cast<long>(row) * bitmap.pitch, bitmap.width * 4);
    cairo_surface_mark_dirty(surface);
    return surface;
}

cairo_surface_t* ItemLibrary::paint(const std::string& drawKey) {
    // A blank, fully transparent canvas of PAINT_SIZE square that the chosen painter draws on.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, PAINT_SIZE, PAINT_SIZE);
    cairo_t* cr = cairo_create(surface);
    if (drawKey == "wateringcan") paintWateringCan(cr);
    else if (drawKey == "rubberduck") paintRubberDuck(cr);
    else if (drawKey == "starfish") paintStarfish(cr);
    else if (drawKey == "beachball") paintBeachBall(cr);
    else if (drawKey == "shovel") paintShovel(cr);
    else if (drawKey == "quill") paintQuill(cr);
    else {
        // On an unknown key, both the context and the surface are released before throwing.
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        throw std::runtime_error("no painted picture called " + drawKey);
    }
    cairo_destroy(cr);
    return surface;
}

// Scans every pixel for an alpha of 8 or more, the top byte of each native ARGB32 word, tracking
// the smallest and largest x and y; fainter pixels count as empty. Returns a new surface the
// caller owns and leaves the input as it is.
cairo_surface_t* ItemLibrary::cropped(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) < 8) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // A fully transparent input gives a 1 by 1 transparent surface instead of a zero-sized one.
    if (right < 0) {
        left = top = 0;
        right = bottom = 0;
    }
    // The bounds are inclusive: content from x 10 to 117 gives a width of 108.
    cairo_surface_t* result = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, right - left + 1, bottom - top + 1);
    cairo_t* cr = cairo_create(result);
    // Painting with the source shifted by -left and -top copies the kept rectangle to the origin.
    cairo_set_source_surface(cr, surface, -left, -top);
    cairo_paint(cr);
    cairo_destroy(cr);
    return result;
}

// Scales by the larger side: a 100 by 50 source with size 64 gets scale 0.64 and becomes 64 by 32
// before rotation.
cairo_surface_t* ItemLibrary::transformed(cairo_surface_t* source, double size, double degrees) {
    const double w = cairo_image_surface_get_width(source);
    const double h = cairo_image_surface_get_height(source);
    const double scale = size / std::max(w, h);
    const double angle = degrees * M_PI / 180.0;
    // Absolute cosine and sine give the rotated bounding box for any angle. At 0 degrees the
    // canvas is 64 + 2 by 32 + 2; at 45 degrees 150 * 0.7071 * 0.64 rounds up to 68, so the canvas
    // is 70 by 70.
    const double c = std::fabs(std::cos(angle)), s = std::fabs(std::sin(angle));
    const int outW = static_cast<int>(std::ceil((w * c + h * s) * scale)) + 2;
    const int outH = static_cast<int>(std::ceil((w * s + h * c) * scale)) + 2;
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, outW, outH);
    cairo_t* cr = cairo_create(canvas);
    // The order matters: the canvas centre becomes the origin, then rotation and scaling apply,
    // and the source is placed with its own centre there, so it turns about its middle.
    cairo_translate(cr, outW / 2.0, outH / 2.0);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, source, -w / 2, -h / 2);
    // GOOD filtering smooths the resampled pixels; it is set on the source pattern that was just
    // installed.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Cropping removes the 2 px margin and the empty corners the rotation leaves; the caller owns
    // the result.
    cairo_surface_t* result = cropped(canvas);
    cairo_surface_destroy(canvas);
    return result;
}
