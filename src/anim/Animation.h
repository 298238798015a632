#pragma once

#include "media/Rect.h"

#include <vector>

class Graphics;
class Texture;

// A strip of equal-sized frames cut from one texture, stepped at a fixed frame time.
class Animation {
public:
    static constexpr int LOOP = 0;
    static constexpr int PING_PONG = 1;
    static constexpr int ONCE = 2;

    struct Frame {
        Rect source;
        int offsetX = 0, offsetY = 0;
    };

    // Frames are cut column by column: frame c * rows + r is column c, row r.
    Animation(Texture* texture, int frameWidth, int frameHeight, int columns, int rows, int frameCount,
              int frameTimeMs);
    virtual ~Animation() = default;

    // At most one frame step per call.
    void advance(int ms);
    void draw(Graphics* graphics, PointF position);

    void setMode(int mode) { mode_ = mode; }
    int getMode() const { return mode_; }
    int getCurrentFrame() const { return currentFrame_; }
    void setCurrentFrame(int frame);
    int getFrameCount() const { return frameCount_; }
    void setMirrored(bool mirrored) { mirrored_ = mirrored; }
    const Frame& frame(int index) const { return frames_[static_cast<std::size_t>(index)]; }

private:
    void stepFrame();

    int elapsedMs_ = 0;
    std::vector<Frame> frames_;
    Texture* texture_;
    int step_ = 1;
    int frameCount_ = 0;
    int mode_ = LOOP;
    int currentFrame_ = 0;
    bool mirrored_ = false;
    int frameTimeMs_;
};
