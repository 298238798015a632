#pragma once

#include "scene/SceneObjectDrawer.h"

// Plays a sprite strip: the picture is a vertical strip of equal frames.
class AnimatedSceneObjectDrawer : public SceneObjectDrawer {
public:
    // A frame count below 1 plays one frame: the whole picture, standing still.
    AnimatedSceneObjectDrawer(std::int32_t frameCount, std::int32_t framePeriod);

    void draw(Graphics* g) override;
    // A new frame once more than a period has passed; the remainder is dropped.
    void advance(float dt) override;
    std::int32_t kind() const override { return KIND_ANIMATED; }

    std::int32_t frameCount() const { return frameCount_; }
    std::int32_t frame() const { return frame_; }

private:
    std::int32_t frameCount_;
    std::int32_t framePeriod_;
    std::int32_t elapsed_ = 0;
    std::int32_t frame_ = 0;
};
