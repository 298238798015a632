/*
 * Steps through the frames of a vertical strip image as time passes and draws the current frame at
 * the object's position and colour.
 */
#include "scene/AnimatedSceneObjectDrawer.h"

#include "media/Graphics.h"
#include "scene/SceneObject.h"

#include <algorithm>
#include <cmath>

AnimatedSceneObjectDrawer::AnimatedSceneObjectDrawer(std::int32_t frameCount, std::int32_t framePeriod)
    : frameCount_(std::max<std::int32_t>(frameCount, 1)), framePeriod_(framePeriod) {}

void AnimatedSceneObjectDrawer::advance(float dt) {
    const double sum = elapsed_ + static_cast<double>(dt);
    // The sum is clamped to int range; a negative or NaN sum resets to 0.
    elapsed_ = sum >= 2147483647.0 ? 2147483647 : sum <= 0 || std::isnan(sum) ? 0 : static_cast<std::int32_t>(sum);
    // Moves at most one frame per call, however large dt is, and the leftover time is dropped.
    if (elapsed_ > framePeriod_) {
        elapsed_ = 0;
        if (++frame_ >= frameCount_) frame_ = 0;
    }
}

void AnimatedSceneObjectDrawer::draw(Graphics* g) {
    SceneObject* o = object();
    if (!o || !o->image()) return;
    g->drawImageFrameV(o->x(), o->y(), frameCount_, frame_, o->image(), o->color());
}
