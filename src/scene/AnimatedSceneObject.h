#pragma once

#include "scene/SceneObject.h"

// A sprite strip playing in place (a candle, a pendulum). Never clicked.
class AnimatedSceneObject : public SceneObject {
public:
    AnimatedSceneObject() : SceneObject(ClassKey::ANIMATED) {}

    bool hitTest(int /*x*/, int /*y*/) const override { return false; }
    // Refuses the drawer given: makes its own strip drawer from the record
    // (frames in majorGroupID, period in minorGroupID) the first time.
    void setDrawer(std::unique_ptr<SceneObjectDrawer> drawer) override;
};
