// Bitmap fonts in the BMFont XML format, rendered with FreeType from the
// DejaVu faces: one .fnt file and its PNG pages per font the game names.
#include "Pack.h"
#include "Theme.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* FONT_FOLDER = "/usr/share/fonts/truetype/dejavu/";

struct FontStyle {
    const char* path;  // content path of the .fnt file
    const char* face;  // DejaVu file name
    int pixelSize;
    double condense;       // horizontal scale of the outlines (1 = as designed)
    int lineHeight;        // 0: the face's own line spacing
    int baseline;          // pixels from the line top to the baseline; 0: the face's ascender
    double outline;        // dark rim radius in pixels; 0 for none
    int shadowX, shadowY;  // drop shadow offset; (0, 0) for none
    double shadowAlpha;
    bool grey;       // 8-bit page, white glyphs on black (no rim, no shadow)
    int margin = 0;  // empty columns before every glyph (centres digits on the keypad buttons)
};

// Sizes follow what the screens draw: item names in a 145 px panel row,
// numbers in 32 px boxes, dialog texts at 17 px per line so that two lines
// match the 34 px rows of the statistics screen.
const FontStyle STYLES[] = {
    {"content/fonts/ItemsFont.fnt", "DejaVuSans-Bold.ttf", 15, 0.86, 20, 15, 1.3, 1, 1, 0.55, false},
    {"content/fonts/NumbersBig.fnt", "DejaVuSans-Bold.ttf", 22, 0.92, 26, 21, 1.6, 1, 2, 0.6, false},
    {"content/fonts/NumbersBigEr.fnt", "DejaVuSans-Bold.ttf", 72, 1.0, 84, 68, 3.0, 2, 4, 0.6, false},
    {"content/fonts/NumbersSmall.fnt", "DejaVuSans-Bold.ttf", 14, 0.92, 18, 14, 1.1, 1, 1, 0.5, false},
    {"content/fonts/Score.fnt", "DejaVuSans-Bold.ttf", 28, 1.0, 33, 27, 2.0, 1, 2, 0.6, false},
    {"content/fonts/NameInput.fnt", "DejaVuSans.ttf", 18, 1.0, 22, 18, 1.0, 1, 1, 0.5, false},
    {"content/fonts/DialogWindow.fnt", "DejaVuSans.ttf", 14, 1.0, 17, 14, 1.0, 1, 1, 0.45, false},
    {"content/fonts/Message.fnt", "DejaVuSans-Bold.ttf", 19, 1.0, 24, 19, 1.6, 1, 2, 0.6, false},
    // Large text: 1.4 times as tall; the item names narrower, so that the longest
    // name of every language still fits the list's row.
    {"content/fonts/ItemsFontLarge.fnt", "DejaVuSans-Bold.ttf", 21, 0.58, 26, 20, 1.5, 1, 1, 0.55, false},
    {"content/fonts/DialogWindowLarge.fnt", "DejaVuSans.ttf", 20, 1.0, 24, 20, 1.2, 1, 1, 0.45, false},
    // The figures' rows stand 34 px apart with a blank line between them: the
    // line height stays 17 so that every row keeps its place, the letters grow.
    {"content/fonts/FiguresLarge.fnt", "DejaVuSansCondensed.ttf", 20, 0.85, 17, 17, 1.2, 1, 1, 0.45, false},
    {"content/Minigames/Calculator.fnt", "DejaVuSans-Bold.ttf", 20, 1.0, 28, 23, 0.0, 0, 0, 0.0, true, 2},
    {"content/Minigames/07/SumGrid.fnt", "DejaVuSans-Bold.ttf", 36, 1.0, 44, 37, 2.0, 1, 2, 0.6, false},
    {"content/Minigames/07/CalculatorDisplay.fnt", "DejaVuSansMono-Bold.ttf", 26, 1.0, 30, 24, 0.0, 0, 0, 0.0, true},
};

constexpr int FIRST_CHAR = 32;
constexpr int LAST_CHAR = 255;
constexpr int GAP = 2;  // empty pixels between glyphs on a page

struct Glyph {
    int code = 0;
    int width = 0, height = 0;  // of the trimmed picture
    int left = 0;               // pixels from the pen to the picture's first column
    int top = 0;                // pixels from the baseline up to the picture's first row
    int advance = 0;
    std::vector<float> alpha;   // straight alpha, width x height
    std::vector<float> colour;  // straight red, green, blue per pixel
    // Placement on the pages.
    int page = 0, x = 0, y = 0, cellWidth = 0;
};

struct Kerning {
    int first, second, amount;
};

struct FreeTypeLibrary {
    FT_Library library = nullptr;
    FreeTypeLibrary() {
        if (FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
    }
    ~FreeTypeLibrary() { FT_Done_FreeType(library); }
};

struct FaceHandle {
    FT_Face face = nullptr;
    FaceHandle(FT_Library library, const std::string& file) {
        if (FT_New_Face(library, file.c_str(), 0, &face)) throw std::runtime_error("cannot open font " + file);
    }
    ~FaceHandle() { FT_Done_Face(face); }
};

// Rim, shadow and fill layered over each other, straight alpha.
void composeGlyph(const FontStyle& style, const FT_Bitmap& bitmap, int pad, std::vector<float>& alpha,
                  std::vector<float>& colour, int& width, int& height) {
    width = static_cast<int>(bitmap.width) + 2 * pad;
    height = static_cast<int>(bitmap.rows) + 2 * pad;
    std::vector<float> fill(static_cast<std::size_t>(width) * height, 0.0f);
    for (unsigned r = 0; r < bitmap.rows; ++r)
        for (unsigned c = 0; c < bitmap.width; ++c)
            fill[(r + pad) * width + c + pad] = bitmap.buffer[r * bitmap.pitch + c] / 255.0f;
    alpha = fill;
    colour.assign(fill.size() * 3, 1.0f);
    if (style.grey) return;

    std::vector<float> rim(fill.size(), 0.0f);
    if (style.outline > 0) {
        struct Tap {
            int dx, dy;
            float weight;
        };
        std::vector<Tap> taps;
        const int reach = static_cast<int>(std::ceil(style.outline)) + 1;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const double weight = std::clamp(style.outline + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
                if (weight > 0) taps.push_back({dx, dy, static_cast<float>(weight)});
            }
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                float best = 0;
                for (const Tap& tap : taps) {
                    const int sx = x + tap.dx, sy = y + tap.dy;
                    if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
                    best = std::max(best, fill[sy * width + sx] * tap.weight);
                }
                rim[y * width + x] = best;
            }
    }
    std::vector<float> shadow(fill.size(), 0.0f);
    if (style.shadowX != 0 || style.shadowY != 0) {
        // A soft copy of the rimmed shape, moved down and right.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                float sum = 0;
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int sx = x - style.shadowX + dx, sy = y - style.shadowY + dy;
                        ++count;
                        if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
                        sum += std::max(fill[sy * width + sx], rim[sy * width + sx]);
                    }
                shadow[y * width + x] = static_cast<float>(sum / count * style.shadowAlpha);
            }
    }
    // Shadow (black), then the rim (the theme's ink), then the fill (white),
    // each laid over the last; colour kept straight, not premultiplied.
    const float ink[3] = {static_cast<float>(Theme::INK.r), static_cast<float>(Theme::INK.g),
                          static_cast<float>(Theme::INK.b)};
    for (std::size_t i = 0; i < fill.size(); ++i) {
        float a = shadow[i];
        float premultiplied[3] = {0, 0, 0};
        for (int c = 0; c < 3; ++c) premultiplied[c] = ink[c] * rim[i] + premultiplied[c] * (1 - rim[i]);
        a = rim[i] + a * (1 - rim[i]);
        for (int c = 0; c < 3; ++c) premultiplied[c] = fill[i] + premultiplied[c] * (1 - fill[i]);
        a = fill[i] + a * (1 - fill[i]);
        alpha[i] = a;
        for (int c = 0; c < 3; ++c) colour[i * 3 + c] = a > 0 ? std::min(1.0f, premultiplied[c] / a) : 1.0f;
    }
}

// Cuts empty rows and columns off the glyph picture, moving its origin along.
void trimGlyph(Glyph& glyph) {
    int minX = glyph.width, minY = glyph.height, maxX = -1, maxY = -1;
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            if (glyph.alpha[y * glyph.width + x] >= 1.0f / 255) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0) {
        glyph.width = glyph.height = 0;
        glyph.alpha.clear();
        glyph.colour.clear();
        return;
    }
    const int w = maxX - minX + 1, h = maxY - minY + 1;
    std::vector<float> alpha(static_cast<std::size_t>(w) * h), colour(alpha.size() * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t from = static_cast<std::size_t>(y + minY) * glyph.width + x + minX;
            alpha[y * w + x] = glyph.alpha[from];
            for (int c = 0; c < 3; ++c) colour[(y * w + x) * 3 + c] = glyph.colour[from * 3 + c];
        }
    glyph.left += minX;
    glyph.top -= minY;
    glyph.width = w;
    glyph.height = h;
    glyph.alpha = std::move(alpha);
    glyph.colour = std::move(colour);
}

// Shelf packing, tallest glyphs first; returns the page count.
int packGlyphs(std::vector<Glyph>& glyphs, int pageWidth, int pageHeight, int maxPages) {
    std::vector<Glyph*> order;
    for (Glyph& g : glyphs) order.push_back(&g);
    std::stable_sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) {
        return a->height != b->height ? a->height > b->height : a->code < b->code;
    });
    int page = 0, x = GAP, y = GAP, shelf = 0;
    for (Glyph* g : order) {
        if (g->cellWidth == 0 || g->height == 0) {
            g->page = 0;
            g->x = g->y = 0;
            continue;
        }
        if (g->cellWidth + 2 * GAP > pageWidth || g->height + 2 * GAP > pageHeight) return -1;
        if (x + g->cellWidth + GAP > pageWidth) {
            x = GAP;
            y += shelf + GAP;
            shelf = 0;
        }
        if (y + g->height + GAP > pageHeight) {
            if (++page >= maxPages) return -1;
            x = GAP;
            y = GAP;
            shelf = 0;
        }
        g->page = page;
        g->x = x;
        g->y = y;
        x += g->cellWidth + GAP;
        shelf = std::max(shelf, g->height);
    }
    return page + 1;
}

void appendPngBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// A PNG of 8-bit grey (channels 1) or RGBA (channels 4) rows.
std::string encodePng(const std::vector<unsigned char>& pixels, int width, int height, int channels) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) throw std::runtime_error("cannot start libpng");
    std::string bytes;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot encode a font page");
    }
    png_set_write_fn(png, &bytes, appendPngBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 channels == 1 ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(pixels.data() + static_cast<std::size_t>(y) * width * channels));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string baseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string name = path.substr(slash + 1);
    return name.substr(0, name.rfind('.'));
}

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

void generateFont(Pack& pack, FT_Library library, const FontStyle& style) {
    FaceHandle handle(library, std::string(FONT_FOLDER) + style.face);
    FT_Face face = handle.face;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(style.pixelSize));
    FT_Matrix condense{static_cast<FT_Fixed>(std::lround(style.condense * 0x10000)), 0, 0, 0x10000};
    FT_Set_Transform(face, &condense, nullptr);

    const int pad = style.grey ? 0
                               : static_cast<int>(std::ceil(style.outline)) + 1 +
                                     std::max(std::abs(style.shadowX), std::abs(style.shadowY));
    const int lineHeight =
        style.lineHeight > 0 ? style.lineHeight : static_cast<int>(std::lround(face->size->metrics.height / 64.0));
    const int baseline =
        style.baseline > 0 ? style.baseline : static_cast<int>(std::lround(face->size->metrics.ascender / 64.0));

    std::vector<Glyph> glyphs;
    std::vector<FT_UInt> indexes;
    for (int code = FIRST_CHAR; code <= LAST_CHAR; ++code) {
        const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
        if (index == 0) continue;  // no glyph: the byte stays undefined
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT))
            throw std::runtime_error(std::string(style.face) + ": cannot render character " + std::to_string(code));
        const FT_GlyphSlot slot = face->glyph;
        Glyph glyph;
        glyph.code = code;
        glyph.advance = static_cast<int>(std::lround(slot->advance.x / 64.0));
        composeGlyph(style, slot->bitmap, pad, glyph.alpha, glyph.colour, glyph.width, glyph.height);
        glyph.left = slot->bitmap_left - pad;
        glyph.top = slot->bitmap_top + pad;
        trimGlyph(glyph);
        glyphs.push_back(std::move(glyph));
        indexes.push_back(index);
    }
    if (glyphs.empty()) throw std::runtime_error(std::string(style.face) + ": no glyphs");

    // The renderer draws a glyph at the pen without its horizontal offset, so
    // every picture starts at the same distance from the pen, the one the
    // digits need, and carries the rest as empty columns. The few glyphs that
    // reach further left (j, y with accents) sit a pixel or two to the right.
    int reachLeft = 1 << 20;
    for (const Glyph& g : glyphs)
        if (g.code >= '0' && g.code <= '9' && g.width > 0) reachLeft = std::min(reachLeft, g.left);
    reachLeft -= style.margin;
    for (Glyph& g : glyphs) g.cellWidth = g.width > 0 ? std::max(0, g.left - reachLeft) + g.width : 0;

    int pageWidth = 0, pageHeight = 0, pages = -1;
    const int sizes[][2] = {{128, 128}, {256, 128}, {256, 256}, {512, 256}, {512, 512}};
    for (const auto& size : sizes) {
        pages = packGlyphs(glyphs, size[0], size[1], 1);
        pageWidth = size[0];
        pageHeight = size[1];
        if (pages > 0) break;
    }
    if (pages < 0) pages = packGlyphs(glyphs, 512, 512, 16);
    if (pages < 0) throw std::runtime_error(std::string(style.path) + ": glyphs do not fit the pages");

    const int channels = style.grey ? 1 : 4;
    std::vector<std::vector<unsigned char>> pixels(
        pages, std::vector<unsigned char>(static_cast<std::size_t>(pageWidth) * pageHeight * channels, 0));
    for (const Glyph& g : glyphs) {
        const int offset = std::max(0, g.left - reachLeft);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * g.width + x;
                unsigned char* p = pixels[g.page].data() +
                                   (static_cast<std::size_t>(g.y + y) * pageWidth + g.x + offset + x) * channels;
                auto level = [](float v) { return static_cast<unsigned char>(std::lround(v * 255)); };
                if (channels == 1) {
                    p[0] = level(g.alpha[at]);
                } else {
                    for (int c = 0; c < 3; ++c) p[c] = level(g.colour[at * 3 + c]);
                    p[3] = level(g.alpha[at]);
                }
            }
    }

    std::vector<Kerning> kernings;
    if (FT_HAS_KERNING(face)) {
        for (std::size_t i = 0; i < glyphs.size(); ++i)
            for (std::size_t j = 0; j < glyphs.size(); ++j) {
                FT_Vector delta;
                if (FT_Get_Kerning(face, indexes[i], indexes[j], FT_KERNING_DEFAULT, &delta)) continue;
                const int amount = static_cast<int>(std::lround(delta.x / 64.0));
                if (amount != 0) kernings.push_back({glyphs[i].code, glyphs[j].code, amount});
            }
    }

    const std::string folder = folderOf(style.path);
    const std::string name = baseName(style.path);
    std::string xml = "<?xml version=\"1.0\"?>\n<font>\n";
    char line[512];
    std::snprintf(line, sizeof line,
                  "  <info face=\"%s\" size=\"%d\" bold=\"%d\" italic=\"0\" charset=\"ISO-8859-1\" unicode=\"0\" "
                  "stretchH=\"%d\" smooth=\"1\" aa=\"1\" padding=\"%d,%d,%d,%d\" spacing=\"%d,%d\" outline=\"%d\"/>\n",
                  face->family_name, style.pixelSize, (face->style_flags & FT_STYLE_FLAG_BOLD) ? 1 : 0,
                  static_cast<int>(std::lround(style.condense * 100)), pad, pad, pad, pad, GAP, GAP,
                  static_cast<int>(std::ceil(style.outline)));
    xml += line;
    std::snprintf(line, sizeof line,
                  "  <common lineHeight=\"%d\" base=\"%d\" scaleW=\"%d\" scaleH=\"%d\" pages=\"%d\" packed=\"0\"/>\n",
                  lineHeight, baseline, pageWidth, pageHeight, pages);
    xml += line;
    xml += "  <pages>\n";
    for (int p = 0; p < pages; ++p) {
        const std::string file = name + "_" + std::to_string(p) + ".png";
        std::snprintf(line, sizeof line, "    <page id=\"%d\" file=\"%s\"/>\n", p, file.c_str());
        xml += line;
        pack.writeBytes(folder + file, encodePng(pixels[p], pageWidth, pageHeight, channels));
    }
    xml += "  </pages>\n";
    std::snprintf(line, sizeof line, "  <chars count=\"%zu\">\n", glyphs.size());
    xml += line;
    for (const Glyph& g : glyphs) {
        std::snprintf(line, sizeof line,
                      "    <char id=\"%d\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" xoffset=\"0\" yoffset=\"%d\" "
                      "xadvance=\"%d\" page=\"%d\" chnl=\"15\"/>\n",
                      g.code, g.x, g.y, g.cellWidth, g.cellWidth > 0 ? g.height : 0,
                      g.cellWidth > 0 ? baseline - g.top : 0, g.advance, g.page);
        xml += line;
    }
    xml += "  </chars>\n";
    std::snprintf(line, sizeof line, "  <kernings count=\"%zu\">\n", kernings.size());
    xml += line;
    for (const Kerning& k : kernings) {
        std::snprintf(line, sizeof line, "    <kerning first=\"%d\" second=\"%d\" amount=\"%d\"/>\n", k.first, k.second,
                      k.amount);
        xml += line;
    }
    xml += "  </kernings>\n</font>\n";
    pack.writeText(style.path, xml);
}

const RegisterGenerator registration("fonts", 10, [](Pack& pack) {
    FreeTypeLibrary freetype;
    for (const FontStyle& style : STYLES) generateFont(pack, freetype.library, style);
});

}  // namespace
