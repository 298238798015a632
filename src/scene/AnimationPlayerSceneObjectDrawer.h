#pragma once

#include "scene/SceneObjectDrawer.h"

class Animation2D;

// Draws a keyframed animation at its object's place. The object showed the
// animation at (1024, 768), so the drawer moves that origin to the object.
class AnimationPlayerSceneObjectDrawer : public SceneObjectDrawer {
public:
    void draw(Graphics* g) override;
    void onAttached() override;
    std::int32_t kind() const override { return KIND_ANIMATED; }

    Animation2D* animation() const { return animation_; }

private:
    Animation2D* animation_ = nullptr;
};
