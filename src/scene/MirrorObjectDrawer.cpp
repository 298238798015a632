/*
 * Draws an object flipped on either axis by moving the origin to the mirrored position and scaling
 * by -1, so the image extends left or up from there. mirroredDrawer picks this drawer only when a
 * flip is wanted.
 */
#include "scene/MirrorObjectDrawer.h"

#include "media/Graphics.h"
#include "media/Texture.h"
#include "platform/Layout.h"
#include "scene/SceneObject.h"

void MirrorObjectDrawer::draw(Graphics* g) {
    SceneObject* o = object();
    // Not uploaded yet: nothing to draw, and its size would wait for the decoding.
    if (!o || !o->image() || !o->image()->isReady()) return;
    float x = static_cast<float>(o->x()), y = static_cast<float>(o->y());
    float fx = 1, fy = 1;
    if (mirrorX_) {
        fx = -1;
        // With screen width W, an object at x = 100 is drawn from W - 100 leftwards.
        x = Layout::WIDTH - x;
    }
    if (mirrorY_) {
        fy = -1;
        y = Layout::HEIGHT - y;
    }
    Texture* image = o->image();
    g->translate(x, y);
    g->scale(fx, fy);
    g->drawImageRegion(0, 0, image,
                       Rect(0, 0, static_cast<float>(image->imageWidth()), static_cast<float>(image->imageHeight())),
                       o->color());
}

std::unique_ptr<SceneObjectDrawer> mirroredDrawer(bool mirrorX, bool mirrorY) {
    if (mirrorX || mirrorY) return std::make_unique<MirrorObjectDrawer>(mirrorX, mirrorY);
    return std::make_unique<SceneObjectDrawer>();
}
