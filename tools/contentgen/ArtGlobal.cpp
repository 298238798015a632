// The global interface art: dialog panel and answer buttons, the results
// panel, the two mouse cursors, the window icon and the desktop icons.
#include "AnimArt.h"
#include "ArtKit.h"

#include <SDL.h>
#include <cmath>
#include <stdexcept>
#include <vector>

using namespace ArtKit;

namespace {

void paintResultsPanel(cairo_t* cr, int w, int h) {
    Theme::drawDarkPanel(cr, 0, 0, w, h);
    // Emblem: the game's magnifier inside a laurel of leaves. No star: one
    // star, the same after every scene, would read as a rating that means nothing.
    const double cx = w / 2.0, cy = 92;
    cairo_save(cr);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 7; ++i) {
            const double a = M_PI / 2 + side * (0.55 + i * 0.3);
            const double lx = cx + std::cos(a) * 52, ly = cy + std::sin(a) * 40;
            cairo_save(cr);
            cairo_translate(cr, lx, ly);
            cairo_rotate(cr, a + side * M_PI / 2);
            cairo_scale(cr, 1, 0.45);
            cairo_arc(cr, 0, 0, 11, 0, 2 * M_PI);
            cairo_restore(cr);
            Theme::setBrassSource(cr, ly - 8, ly + 8);
            cairo_fill(cr);
        }
    }
    cairo_arc(cr, cx, cy, 30, 0, 2 * M_PI);
    Theme::setColor(cr, Theme::INK, 0.55);
    cairo_fill(cr);
    AnimArt::magnifier(cr, cx - 5, cy - 5, 15);
    // Divider under the emblem and a fine rule between the two columns.
    cairo_pattern_t* rule = cairo_pattern_create_linear(40, 0, w - 40, 0);
    cairo_pattern_add_color_stop_rgba(rule, 0, Theme::BRASS.r, Theme::BRASS.g, Theme::BRASS.b, 0);
    cairo_pattern_add_color_stop_rgba(rule, 0.5, Theme::BRASS.r, Theme::BRASS.g, Theme::BRASS.b, 0.9);
    cairo_pattern_add_color_stop_rgba(rule, 1, Theme::BRASS.r, Theme::BRASS.g, Theme::BRASS.b, 0);
    cairo_set_source(cr, rule);
    cairo_rectangle(cr, 40, 150, w - 80, 1.5);
    cairo_fill(cr);
    cairo_pattern_destroy(rule);
    const double dots[] = {1, 4};
    cairo_set_dash(cr, dots, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Theme::setColor(cr, Theme::BRASS, 0.45);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, 227.5, 172);
    cairo_line_to(cr, 227.5, h - 70);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The pointer arrow, tip at the top-left pixel.
void paintPointer(cairo_t* cr, int, int) {
    auto arrow = [cr](double dx, double dy) {
        const double p[][2] = {{1, 1}, {1, 23}, {6.5, 18}, {10.5, 27}, {14.5, 25.2}, {10.6, 16.4}, {18, 16.4}};
        cairo_move_to(cr, p[0][0] + dx, p[0][1] + dy);
        for (const auto& q : p) cairo_line_to(cr, q[0] + dx, q[1] + dy);
        cairo_close_path(cr);
    };
    arrow(1.5, 1.5);
    Theme::setColor(cr, {0, 0, 0}, 0.35);
    cairo_fill(cr);
    arrow(0, 0);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 0, 14, 24);
    cairo_pattern_add_color_stop_rgb(face, 0, 1.0, 0.98, 0.92);
    cairo_pattern_add_color_stop_rgb(face, 1, Theme::BRASS_LIGHT.r, Theme::BRASS_LIGHT.g, Theme::BRASS_LIGHT.b);
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Theme::setColor(cr, Theme::INK);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

// A pointing hand whose fingertip sits at the top-left corner, the hot spot.
void paintHand(cairo_t* cr, int, int) {
    auto hand = [cr]() {
        // Upright hand, fingertip at the origin; index finger up, the others curled below.
        cairo_new_path(cr);
        Theme::roundedRect(cr, -2.6, 0, 5.2, 15, 2.6);       // index finger
        Theme::roundedRect(cr, -3.2, 9.5, 17.5, 14.5, 3.5);  // palm with curled fingers
        Theme::roundedRect(cr, 2.2, 8.5, 4.4, 8, 2.2);       // middle knuckle
        Theme::roundedRect(cr, 6.4, 9.5, 4.4, 7, 2.2);       // ring knuckle
        Theme::roundedRect(cr, 10.4, 11, 4.2, 7, 2.1);       // little finger knuckle
        Theme::roundedRect(cr, -1.5, 22.5, 14, 4.5, 1.5);    // cuff
    };
    cairo_save(cr);
    cairo_translate(cr, 4.2, 1.2);
    cairo_rotate(cr, -0.2);
    cairo_save(cr);
    cairo_translate(cr, 1.5, 1.5);
    hand();
    Theme::setColor(cr, {0, 0, 0}, 0.35);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    cairo_restore(cr);
    hand();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Theme::setColor(cr, Theme::INK);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke_preserve(cr);
    Theme::setColor(cr, {1.0, 0.97, 0.90});
    cairo_fill(cr);
    // Finger separations and the cuff in brass.
    Theme::setColor(cr, Theme::INK, 0.55);
    cairo_set_line_width(cr, 0.9);
    for (double x : {2.4, 6.5, 10.6}) {
        cairo_move_to(cr, x, 11.5);
        cairo_line_to(cr, x, 15.5);
    }
    cairo_stroke(cr);
    Theme::roundedRect(cr, -1.5, 22.5, 14, 4.5, 1.5);
    Theme::setBrassSource(cr, 22.5, 27);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The window icon: a brass magnifier on a teal tile. Drawn on a 32-unit grid
// and scaled, so the desktop icons are the same picture at any size.
void paintIcon(cairo_t* cr, int width, int height) {
    cairo_scale(cr, width / 32.0, height / 32.0);
    const int w = 32, h = 32;
    Theme::roundedRect(cr, 1, 1, w - 2, h - 2, 6);
    cairo_pattern_t* tile = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(tile, 0, Theme::TEAL_LIGHT.r, Theme::TEAL_LIGHT.g, Theme::TEAL_LIGHT.b);
    cairo_pattern_add_color_stop_rgb(tile, 1, Theme::NIGHT.r, Theme::NIGHT.g, Theme::NIGHT.b);
    cairo_set_source(cr, tile);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(tile);
    Theme::setColor(cr, Theme::BRASS);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    drawMagnifier(cr, 13, 13, 7.5, Theme::BRASS_LIGHT, Theme::TEAL_LIGHT);
}

// A 32-bit BMP of the picture, written through SDL as the game reads it.
std::string bmpBytes(const Picture& picture) {
    Canvas canvas(picture.width, picture.height);
    picture.paint(canvas.cr(), picture.width, picture.height);
    cairo_surface_flush(canvas.surface());
    const int w = picture.width, h = picture.height;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Straight colour, as BMP readers expect.
            if (a > 0 && a < 255) {
                const std::uint32_t r = std::min<std::uint32_t>(255, ((p >> 16) & 0xFF) * 255 / a);
                const std::uint32_t g = std::min<std::uint32_t>(255, ((p >> 8) & 0xFF) * 255 / a);
                const std::uint32_t b = std::min<std::uint32_t>(255, (p & 0xFF) * 255 / a);
                p = (a << 24) | (r << 16) | (g << 8) | b;
            }
            pixels[static_cast<std::size_t>(y) * w + x] = p;
        }
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error(std::string("icon surface: ") + SDL_GetError());
    std::vector<char> buffer(static_cast<std::size_t>(w) * h * 4 + 1024);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    const int status = SDL_SaveBMP_RW(surface, out, 0);
    const Sint64 size = SDL_RWtell(out);
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    if (status != 0 || size <= 0) throw std::runtime_error(std::string("icon BMP: ") + SDL_GetError());
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

void paintGlobalArt(Pack& pack) {
    std::map<std::string, Picture> pictures;
    pictures["content/GUI/DialogMainBg.jpg"] = {
        314, 400, true, [](cairo_t* cr, int w, int h) { Theme::drawDarkPanel(cr, 0, 0, w, h); }};
    addButtonPair(pictures, "content/GUI/BtnOkNormal.jpg", "content/GUI/BtnOkOver.jpg", 138, 28, "OK");
    addButtonPair(pictures, "content/GUI/BtnCancelNormal.jpg", "content/GUI/BtnCancelOver.jpg", 138, 28, "Cancel");
    addButtonPair(pictures, "content/GUI/BtnYesNormal.jpg", "content/GUI/BtnYesOver.jpg", 138, 28, "Yes");
    addButtonPair(pictures, "content/GUI/BtnNoNormal.jpg", "content/GUI/BtnNoOver.jpg", 138, 28, "No");
    // The results layout centres the panel's text columns on a 420 x 532 panel.
    pictures["content/GUI/Dialogs/ResultsDialogBg.jpg"] = {420, 532, true, paintResultsPanel};
    addButtonPair(pictures, "content/GUI/BtnContinueNormal.jpg", "content/GUI/BtnContinueOver.jpg", 80, 28, "Continue",
                  12.5);
    paintGroups(pack, {ResourceGroupId::GLOBAL, ResourceGroupId::STATS}, pictures);

    writePicture(pack, "content/gui/cursors/Pointer.png", {32, 32, true, paintPointer});
    writePicture(pack, "content/gui/cursors/Hand.png", {32, 32, true, paintHand});
    pack.writeBytes("content/Icon/Icon.bmp", bmpBytes({32, 32, true, paintIcon}));
    // The desktop's menu and launchers want larger sizes; they are installed
    // into the icon theme, not read by the game.
    for (int size : {48, 64, 128, 256})
        writePicture(pack, "icons/" + std::to_string(size) + ".png", {size, size, true, paintIcon});
}

RegisterGenerator registration("art-global", 50, paintGlobalArt);

}  // namespace
