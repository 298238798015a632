/*
 * Owns one cairo image surface and the context drawing on it, for a single animation picture. The
 * constructor creates the surface and then the context, and the destructor frees them in the
 * opposite order. write optionally bleeds colour into invisible pixels and then hands the surface
 * to Pack::writeJpeg under folder + file. bleedColour reads and writes the surface's raw
 * premultiplied ARGB32 words directly.
 */
#include "AnimCanvas.h"

#include "AnimArt.h"
#include "Pack.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Fully transparent pixels take the colour of their visible neighbours, a few
// pixels deep. The JPEG then keeps no black seam along soft edges, and the
// game's filtered, scaled drawing blends edges towards the right colour. Only
// the colour bytes of invisible pixels change: alpha stays exactly as drawn.
void bleedColour(cairo_surface_t* surface) {
    // Flushing before reading the raw bytes, and marking the surface dirty once it has been
    // written, keeps cairo's view of the pixels in step.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Each pixel is one 32-bit word with alpha in the top byte and premultiplied colour; rows are
    // `stride` bytes apart, which can be more than width × 4.
    auto pixel = [&](int x, int y) -> std::uint32_t& {
        return reinterpret_cast<std::uint32_t*>(data + y * stride)[x];
    };
    std::vector<unsigned char> known(static_cast<std::size_t>(width) * height);
    std::vector<std::uint32_t> straight(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixel(x, y);
            const unsigned a = p >> 24;
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            if (a == 0) continue;
            known[i] = 1;
            unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Premultiplied colour is divided back by alpha: red 64 at alpha 128 gives 64 × 255 /
            // 128 = 127.
            r = std::min(255u, r * 255 / a);
            g = std::min(255u, g * 255 / a);
            b = std::min(255u, b * 255 / a);
            straight[i] = (r << 16) | (g << 8) | b;
        }
    }
    // Each pass extends the known region by one ring of pixels, for at most 8 rings; invisible
    // pixels farther than that keep their drawn bytes.
    for (int pass = 0; pass < 8; ++pass) {
        // New colours are collected and applied after the scan, so each pass reads only earlier
        // results and the averages do not depend on scan order.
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
                if (n == 0) continue;
                filled.push_back(i);
                // The word is the average of up to 8 known neighbours with a zero top byte, so
                // writing it leaves alpha at 0.
                colours.push_back(((r / n) << 16) | ((g / n) << 8) | (b / n));
            }
        }
        // Stops early once a pass fills nothing, as happens with fully opaque pictures or once
        // every reachable pixel is filled.
        if (filled.empty()) break;
        for (std::size_t k = 0; k < filled.size(); ++k) {
            known[filled[k]] = 1;
            straight[filled[k]] = colours[k];
            pixel(static_cast<int>(filled[k] % width), static_cast<int>(filled[k] / width)) = colours[k];
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

AnimCanvas::AnimCanvas(int width, int height)
    : width_(width), height_(height), surface_(Theme::newSurface(width, height)), cr_(cairo_create(surface_)) {}

AnimCanvas::~AnimCanvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void AnimCanvas::write(Pack& pack, const std::string& folder, const std::string& file, bool transparent) {
    if (transparent) bleedColour(surface_);
    pack.writeJpeg(folder + file, surface_, transparent, 92);
}

void AnimCanvas::writeGlow(Pack& pack, const std::string& folder, const std::string& file, int width, int height,
                           Theme::Rgb color, double alpha) {
    // The same oval trick as AnimArt::writeGlow: a circle of radius width/2, squashed by
    // height/width.
    AnimCanvas canvas(width, height);
    cairo_scale(canvas.cr(), 1, static_cast<double>(height) / width);
    AnimArt::glow(canvas.cr(), width / 2.0, width / 2.0, width / 2.0, color, alpha);
    canvas.write(pack, folder, file);
}
