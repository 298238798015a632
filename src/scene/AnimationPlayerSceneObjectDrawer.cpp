/*
 * Draws a keyframed animation at its object's place, using the animation pointer it copies from
 * the object when attached.
 */
#include "scene/AnimationPlayerSceneObjectDrawer.h"

#include "gui/Animation2D.h"
#include "media/Graphics.h"
#include "platform/Layout.h"
#include "scene/AnimationPlayerSceneObject.h"

void AnimationPlayerSceneObjectDrawer::onAttached() {
    if (auto* keyframed = dynamic_cast<AnimationPlayerSceneObject*>(object())) animation_ = keyframed->animation();
}

void AnimationPlayerSceneObjectDrawer::draw(Graphics* g) {
    if (!animation_ || !object()) return;
    const ItemAttributes& a = object()->attributes();
    // Subtracting the show position moves the origin onto the object. For example, x 100 shifts by
    // 100 − 1024 = −924.
    g->translate(a.x - Layout::WIDTH, a.y - Layout::HEIGHT);
    animation_->drawElements(g);
}
