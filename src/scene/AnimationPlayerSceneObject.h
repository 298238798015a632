#pragma once

#include "scene/SceneObject.h"

class Animation2D;
class AnimationPlayer;

// A keyframed animation placed in the scene; its file is named by infoTip.
// Never clicked.
class AnimationPlayerSceneObject : public SceneObject {
public:
    AnimationPlayerSceneObject() : SceneObject(ClassKey::ANIMATION_PLAYER) {}

    bool hitTest(int /*x*/, int /*y*/) const override { return false; }
    // As for any object, except that "image" loads no picture.
    void setAttribute(const std::string& name, const std::string& value) override;
    // Refuses the drawer given. The first time, when the scene has a screen
    // and an animation player, loads the animation under the object's id,
    // shows it at (1024, 768) and draws it through its own drawer.
    void setDrawer(std::unique_ptr<SceneObjectDrawer> drawer) override;

    Animation2D* animation() const { return animation_; }
    AnimationPlayer* player() const { return player_; }

private:
    Animation2D* animation_ = nullptr;
    AnimationPlayer* player_ = nullptr;
};
