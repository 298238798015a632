#include "scene/SceneObjectDrawer.h"

#include "media/Graphics.h"
#include "media/Texture.h"
#include "scene/SceneObject.h"

void SceneObjectDrawer::attach(SceneObject* object) {
    object_ = object;
    onAttached();
}

void SceneObjectDrawer::draw(Graphics* g) {
    // Not uploaded yet: nothing to draw, and its size would wait for the decoding.
    if (!object_ || !object_->image() || !object_->image()->isReady()) return;
    Texture* image = object_->image();
    g->drawImageRegion(object_->x(), object_->y(), image,
                       Rect(0, 0, static_cast<float>(image->imageWidth()), static_cast<float>(image->imageHeight())),
                       object_->color());
}
