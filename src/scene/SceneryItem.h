#pragma once

#include "scene/SceneObject.h"

// A piece of the painted scene: it takes clicks (a click on it is a miss) and
// can be mirrored with the rest of the scene.
class SceneryItem : public SceneObject {
public:
    SceneryItem() : SceneObject(ClassKey::SCENERY) {}

    // Left button alone: counts the click and reports a miss.
    void onMouseDown(int x, int y, int button) override;
    bool hitTest(int x, int y) const override;
    void onClicked() override {}

    // Mirrored flags get a mirroring drawer, none a plain one.
    void setMirror(bool mirrorX, bool mirrorY);
    bool mirrorX() const { return mirrorX_; }
    bool mirrorY() const { return mirrorY_; }
    std::int32_t clickCount() const { return clickCount_; }

private:
    bool mirrorX_ = false;
    bool mirrorY_ = false;
    std::int32_t clickCount_ = 0;
};
