/*
 * Makes a findable item. A left click on an enabled item completes its found goal and starts the
 * pick-up; a click on a disabled item counts as a miss. On load, the picture already decoded is
 * copied once and used to build both the reach and the white silhouette. If that copy fails, the
 * silhouette is decoded from the file and the reach is built at the first reaches call. Mirroring
 * changes both the click tests and the drawer.
 */
#include "scene/CollectableItem.h"

#include "media/Color.h"
#include "media/GLTexture.h"
#include "media/LoadStages.h"
#include "media/SDLSurfaceImage.h"
#include "media/SilhouetteImageFilter.h"
#include "media/Texture.h"
#include "platform/Layout.h"
#include "scene/MirrorObjectDrawer.h"
#include "scene/Scene.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace {

// The filter is applied once, when a texture is built; one serves every item.
SilhouetteImageFilter& silhouetteFilter() {
    // A function-local static, so one filter object is built on first use and shared by all items.
    static SilhouetteImageFilter filter;
    return filter;
}

// The picture's own part of a decoded texture (alpha included), unpadded.
std::unique_ptr<SDLSurfaceImage> pictureOf(const Texture& texture) {
    // The time spent in this function is counted under the COPY load stage.
    LoadStages::Timer timer(LoadStages::COPY);
    const SDLSurfaceImage* decoded = texture.getImage();
    SDL_Surface* source = decoded ? decoded->surface() : nullptr;
    // Returns null for a texture with no decoded surface or an empty picture, and callers fall
    // back.
    if (!source || texture.imageWidth() <= 0 || texture.imageHeight() <= 0) return nullptr;
    auto copy = std::make_unique<SDLSurfaceImage>(texture.imageWidth(), texture.imageHeight());
    if (!copy->surface()) return nullptr;
    // Blending is switched off for the blit so the source alpha is copied as it is rather than
    // blended onto the new surface. The old mode is restored afterwards.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(source, &mode);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_Rect area{0, 0, texture.imageWidth(), texture.imageHeight()};
    // SDL_BlitSurface returns 0 on success; on failure the copy is dropped.
    const bool copied = SDL_BlitSurface(source, &area, copy->surface(), nullptr) == 0;
    SDL_SetSurfaceBlendMode(source, mode);
    return copied ? std::move(copy) : nullptr;
}

// The pixels of a picture that take clicks (alpha of at least HIT_ALPHA), row by row.
std::vector<std::uint8_t> paintedPixels(const SDLSurfaceImage& picture) {
    const int w = picture.width(), h = picture.height();
    // One flag per pixel, w × h of them, all unset at first.
    std::vector<std::uint8_t> painted(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    SDL_Surface* surface = picture.surface();
    // For RGBA32 the fourth byte of each pixel is alpha, so rows are read directly, stepping by
    // pitch between rows.
    if (surface && surface->format->format == SDL_PIXELFORMAT_RGBA32) {
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        for (int y = 0; y < h; ++y) {
            const Uint8* pixel = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < w; ++x, pixel += 4)
                painted[static_cast<std::size_t>(y) * w + x] = pixel[3] >= SceneObject::HIT_ALPHA;
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        return painted;
    }
    // Any other pixel format goes through getPixel, one pixel at a time.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            painted[static_cast<std::size_t>(y) * w + x] = picture.getPixel(x, y).a >= SceneObject::HIT_ALPHA;
    return painted;
}

// The silhouette shows the item as a click finds it: its holes filled.
void fillHoles(SDLSurfaceImage& picture, const std::vector<std::uint8_t>& painted, const ItemReach& reach) {
    // A pixel the reach counts as filled but whose own alpha is below HIT_ALPHA becomes opaque
    // white. Painted pixels keep their colour for the filter.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!painted[static_cast<std::size_t>(y) * picture.width() + x] && reach.filled(x, y))
                picture.setPixel(x, y, Color(255, 255, 255, 255));
}

}  // namespace

// Starts disabled, so every click counts as a miss until the item is enabled.
CollectableItem::CollectableItem() : SceneObject(ClassKey::COLLECTABLE) { setEnabled(false); }

void CollectableItem::onMouseDown(int x, int y, int button) {
    if (button != 1) return;
    // A miss is counted even when there is no scene to record it.
    if (!isEnabled()) {
        if (scene()) scene()->recordClick(false, x, y);
        ++missCount_;
        return;
    }
    // clicked_ is set before the goal checks, so an item with no found goal or no scene still
    // ignores later clicks.
    if (clicked_) return;
    clicked_ = true;
    if (foundGoalId_ < 0 || !scene()) return;
    // The pick-up is marked pending before completeGoal. If the scene refuses the goal, the click
    // is neither recorded nor counted as a hit.
    pickUpPending_ = true;
    if (!scene()->completeGoal(foundGoalId_)) return;
    scene()->recordClick(true, x, y);
    ++hitCount_;
}

bool CollectableItem::hitTest(int x, int y) const { return opaqueAtMirrored(x, y, mirrorX_, mirrorY_); }

bool CollectableItem::reaches(int x, int y) const {
    // Once the item is disabled or found, only its own opaque pixels take clicks.
    if (!isEnabled() || clicked_) return hitTest(x, y);
    // A picture still being decoded at load has its reach made at the first test, once.
    if (reach_.empty()) const_cast<CollectableItem*>(this)->buildReach();
    // The reach stays empty without an image or a successful copy, so the test falls back to the
    // pixels.
    if (reach_.empty()) return hitTest(x, y);
    // A mirrored screen point is reflected, for example x 10 becomes 1024 − 1 − 10 = 1013. The
    // point is then made relative to the item's position.
    const int px = mirrorX_ ? Layout::WIDTH - 1 - x : x;
    const int py = mirrorY_ ? Layout::HEIGHT - 1 - y : y;
    return reach_.contains(px - this->x(), py - this->y());
}

void CollectableItem::onPickUpFinished(bool aborted) {
    if (aborted) return;
    // 1025 and 769 lie just beyond the 1024 × 768 layout, so the item is off screen.
    setPosition(1025, 769);
    setVisible(false);
    if (collectedGoalId_ >= 0 && scene()) scene()->completeGoal(collectedGoalId_);
    pickUpPending_ = false;
    setDrawer(nullptr);
}

// Slot 0 is the found goal and slot 1 the collected goal; any other value is ignored.
void CollectableItem::assignGoal(int which, std::int32_t goalId) {
    if (which == 0) foundGoalId_ = goalId;
    else if (which == 1) collectedGoalId_ = goalId;
}

void CollectableItem::onLoaded() {
    // Without an image attribute there is no silhouette, and the reach stays empty.
    if (attributes().image.empty()) return;
    // Made from the picture already decoded: decoding it a second time was
    // half of a scene's loading.
    if (image())
        if (std::unique_ptr<SDLSurfaceImage> picture = pictureOf(*image())) {
            // The painted flags are worked out once and serve both the reach and the hole filling.
            const std::vector<std::uint8_t> painted = paintedPixels(*picture);
            reach_ = ItemReach(painted, picture->width(), picture->height());
            fillHoles(*picture, painted, reach_);
            // The filter is applied while this texture is built; the pointer that keep returns is
            // stored.
            silhouette_ = keep(std::make_unique<GLTexture>(std::move(picture), &silhouetteFilter()));
            return;
        }
    // This fallback leaves the reach empty, so reaches builds it on its first call.
    if (resolver())
        silhouette_ =
            keep(std::make_unique<GLTexture>(*resolver(), imagePath() + attributes().image, &silhouetteFilter()));
}

void CollectableItem::buildReach() {
    if (!image()) return;
    // Builds the reach only; the hole filling belongs to the silhouette.
    if (std::unique_ptr<SDLSurfaceImage> picture = pictureOf(*image()))
        reach_ = ItemReach(paintedPixels(*picture), picture->width(), picture->height());
}

void CollectableItem::setMirror(bool mirrorX, bool mirrorY) {
    mirrorX_ = mirrorX;
    mirrorY_ = mirrorY;
    // The drawer is replaced so that drawing matches the new mirror flags.
    setDrawer(mirroredDrawer(mirrorX, mirrorY));
}
