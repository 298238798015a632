/*
 * Draws and drives the gallery's flat clickable tiles. draw shades the face from the hover and
 * press state, marks highlighted tiles with an accent strip, and centres the caption, shrunk to
 * fit; when a detail line and its font are both set, the detail goes below the caption. fit
 * computes that shrink factor, and captionFit exposes it so a row of tiles can agree on one size,
 * which setCaptionScale then applies as a cap inside drawFitted. Mouse down arms a press, and
 * mouse up counts as a click only while the pointer is still over the tile; a click plays the
 * click sound and then runs the callback.
 */
#include "gallery/GalleryTile.h"

#include "media/Font.h"
#include "media/Graphics.h"
#include "media/Sound.h"

#include <algorithm>

namespace {

// Adds amount to every colour channel, clamped to 0..255, and keeps alpha; negative amounts
// darken. The uint8_t is promoted to int before the addition, so 250 + 22 clamps to 255 instead of
// wrapping.
Color lighten(Color c, int amount) {
    auto up = [amount](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v + amount, 0, 255)); };
    return Color(up(c.r), up(c.g), up(c.b), c.a);
}

}  // namespace

GalleryTile::GalleryTile(WidgetRect rect, std::string caption, Font* font, std::function<void()> onClick)
    : Widget(rect), caption_(std::move(caption)), font_(font), onClick_(std::move(onClick)) {}

void GalleryTile::draw(Graphics* g, ScreenBase*) {
    const WidgetRect& r = getRect();
    Color face = base_;
    if (pressed_) face = lighten(base_, -18);
    else if (hovered_) face = lighten(base_, 22);
    g->enableBlending(true);
    g->fillRect(0, 0, r.width, r.height, face);
    // A strip on the left marks the selected or sounding tile.
    if (highlighted_) g->fillRect(0, 0, 5, r.height, accent_);
    g->fillRect(0, r.height - 2, r.width, 2, lighten(face, -24));
    if (!font_) return;
    const bool twoLines = !detail_.empty() && detailFont_;
    // With a detail line, the caption takes the top 11/20 of the tile: a 40-pixel tile gives the
    // caption 22 pixels and the detail the remaining 18 less 6.
    const int captionHeight = twoLines ? r.height * 11 / 20 : r.height;
    drawFitted(g, font_, caption_, {10, twoLines ? 4 : 0, 0, r.width - 20, captionHeight - (twoLines ? 4 : 0)},
               highlighted_ ? accent_ : Color::white(), captionScale_);
    if (twoLines)
        drawFitted(g, detailFont_, detail_, {10, captionHeight, 0, r.width - 20, r.height - captionHeight - 6},
                   Color(170, 182, 204));
}

// Returns the largest scale, at most 1, at which both the text width and the line height fit the
// box. For example, 300-pixel text in a 150-wide box gives 0.5. No font, or text that measures 0,
// yields 1.
float GalleryTile::fit(Font* font, const std::string& text, const WidgetRect& box) {
    const int width = font ? font->getTextWidth(text) : 0;
    const int height = font ? font->getLineHeight() : 0;
    if (width <= 0 || height <= 0) return 1.0f;
    return std::min({1.0f, static_cast<float>(box.width) / width, static_cast<float>(box.height) / height});
}

float GalleryTile::captionFit() const {
    const WidgetRect& r = getRect();
    return fit(font_, caption_, {0, 0, 0, r.width - 20, r.height});
}

// Centred in the box, shrunk (never grown) until it fits.
void GalleryTile::drawFitted(Graphics* g, Font* font, const std::string& text, const WidgetRect& box, Color color,
                             float maxScale) {
    const int width = font->getTextWidth(text);
    const int height = font->getLineHeight();
    if (width <= 0 || height <= 0) return;
    const float scale = std::min(maxScale, fit(font, text, box));
    g->pushMatrix();
    g->translate(box.x + (box.width - width * scale) / 2, box.y + (box.height - height * scale) / 2);
    g->scale(scale, scale);
    font->drawText(g, 0, 0, text, color);
    g->popMatrix();
}

void GalleryTile::onMouseDown(MouseEvent*) { pressed_ = true; }

void GalleryTile::onMouseUp(MouseEvent*) {
    // Releasing outside the tile cancels the press without clicking, and pressed_ is cleared
    // either way.
    const bool click = pressed_ && hovered_;
    pressed_ = false;
    if (!click) return;
    if (clickSound_) clickSound_->playSound();
    if (onClick_) onClick_();  // may change pages or push a screen: nothing after it
}

void GalleryTile::onMouseEnter() {
    hovered_ = true;
    if (hoverSound_) hoverSound_->playSound();
}

void GalleryTile::onMouseLeave() { hovered_ = false; }
