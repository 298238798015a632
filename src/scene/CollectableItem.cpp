#include "scene/CollectableItem.h"

#include "media/GLTexture.h"
#include "media/LoadStages.h"
#include "media/SDLSurfaceImage.h"
#include "media/SilhouetteImageFilter.h"
#include "media/Texture.h"
#include "scene/MirrorObjectDrawer.h"
#include "scene/Scene.h"

#include <SDL.h>

namespace {

// The filter is applied once, when a texture is built; one serves every item.
SilhouetteImageFilter& silhouetteFilter() {
    static SilhouetteImageFilter filter;
    return filter;
}

// The picture's own part of a decoded texture (alpha included), unpadded.
std::unique_ptr<SDLSurfaceImage> pictureOf(const Texture& texture) {
    LoadStages::Timer timer(LoadStages::COPY);
    const SDLSurfaceImage* decoded = texture.getImage();
    SDL_Surface* source = decoded ? decoded->surface() : nullptr;
    if (!source || texture.imageWidth() <= 0 || texture.imageHeight() <= 0) return nullptr;
    auto copy = std::make_unique<SDLSurfaceImage>(texture.imageWidth(), texture.imageHeight());
    if (!copy->surface()) return nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(source, &mode);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_Rect area{0, 0, texture.imageWidth(), texture.imageHeight()};
    const bool copied = SDL_BlitSurface(source, &area, copy->surface(), nullptr) == 0;
    SDL_SetSurfaceBlendMode(source, mode);
    return copied ? std::move(copy) : nullptr;
}

}  // namespace

CollectableItem::CollectableItem() : SceneObject(ClassKey::COLLECTABLE) { setEnabled(false); }

void CollectableItem::onMouseDown(int x, int y, int button) {
    if (button != 1) return;
    if (!isEnabled()) {
        if (scene()) scene()->recordClick(false, x, y);
        ++missCount_;
        return;
    }
    if (clicked_) return;
    clicked_ = true;
    if (foundGoalId_ < 0 || !scene()) return;
    pickUpPending_ = true;
    if (!scene()->completeGoal(foundGoalId_)) return;
    scene()->recordClick(true, x, y);
    ++hitCount_;
}

bool CollectableItem::hitTest(int x, int y) const {
    return opaqueAtMirrored(x, y, mirrorX_, mirrorY_);
}

void CollectableItem::onPickUpFinished(bool aborted) {
    if (aborted) return;
    setPosition(1025, 769);
    setVisible(false);
    if (collectedGoalId_ >= 0 && scene()) scene()->completeGoal(collectedGoalId_);
    pickUpPending_ = false;
    setDrawer(nullptr);
}

void CollectableItem::assignGoal(int which, std::int32_t goalId) {
    if (which == 0) foundGoalId_ = goalId;
    else if (which == 1) collectedGoalId_ = goalId;
}

void CollectableItem::onLoaded() {
    if (attributes().image.empty()) return;
    // Made from the picture already decoded: decoding it a second time was
    // half of a scene's loading.
    if (image())
        if (std::unique_ptr<SDLSurfaceImage> picture = pictureOf(*image())) {
            silhouette_ = keep(std::make_unique<GLTexture>(std::move(picture), &silhouetteFilter()));
            return;
        }
    silhouette_ = keep(std::make_unique<GLTexture>(imagePath() + attributes().image, &silhouetteFilter()));
}

void CollectableItem::setMirror(bool mirrorX, bool mirrorY) {
    mirrorX_ = mirrorX;
    mirrorY_ = mirrorY;
    setDrawer(mirroredDrawer(mirrorX, mirrorY));
}
