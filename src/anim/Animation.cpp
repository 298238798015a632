/*
 * Cuts frames from a texture grid and steps through them as a loop, a ping-pong or a single pass.
 * advance adds up the given time and steps at most one frame per call. draw copies the current
 * frame's region of the texture to a position.
 */
#include "anim/Animation.h"

#include "media/Color.h"
#include "media/Graphics.h"

#include <algorithm>

Animation::Animation(Texture* texture, int frameWidth, int frameHeight, int columns, int rows, int frameCount,
                     int frameTimeMs)
    : texture_(texture), frameTimeMs_(frameTimeMs) {
    // With 4 columns, 2 rows and frameCount 10, the grid holds only 8 frames, so 8 are cut. A
    // negative count gives no frames.
    const int wanted = std::max(0, std::min(frameCount, columns * rows));
    for (int c = 0; c < columns && static_cast<int>(frames_.size()) < wanted; ++c)
        for (int r = 0; r < rows && static_cast<int>(frames_.size()) < wanted; ++r) {
            const float x = static_cast<float>(c * frameWidth), y = static_cast<float>(r * frameHeight);
            frames_.push_back({Rect(x, y, x + frameWidth, y + frameHeight), 0, 0});
        }
    frameCount_ = static_cast<int>(frames_.size());
}

void Animation::setCurrentFrame(int frame) {
    // A frame index outside 0..frameCount-1 is ignored.
    if (frame >= 0 && frame < frameCount_) currentFrame_ = frame;
}

void Animation::advance(int ms) {
    elapsedMs_ += ms;
    if (frameCount_ == 0 || elapsedMs_ < frameTimeMs_) return;
    // Leftover time is kept. With a frame time of 100 and 250 ms accumulated, one step leaves 150,
    // so the next call steps again even if it passes 0 ms.
    elapsedMs_ -= frameTimeMs_;
    stepFrame();
}

void Animation::stepFrame() {
    const int last = frameCount_ - 1;
    switch (mode_) {
    case PING_PONG:
        if (frameCount_ == 1) {
            currentFrame_ = 0;
            break;
        }
        currentFrame_ += step_;
        // The direction flips on reaching an end. With 3 frames, stepping from 1 by +1 lands on 2,
        // the last frame, and the step becomes -1, so each end frame shows once per pass.
        if (step_ > 0 && currentFrame_ >= last) {
            currentFrame_ = last;
            step_ = -1;
        } else if (step_ < 0 && currentFrame_ <= 0) {
            currentFrame_ = 0;
            step_ = 1;
        }
        break;
    // Forward only, whatever direction a ping-pong left behind.
    case ONCE: currentFrame_ = std::clamp(currentFrame_ + 1, 0, last); break;
    // The double modulo keeps the index non-negative when a ping-pong left the step at -1. For
    // example, (0 - 1) % 3 is -1, and (-1 + 3) % 3 is 2.
    default: currentFrame_ = ((currentFrame_ + step_) % frameCount_ + frameCount_) % frameCount_; break;
    }
}

void Animation::draw(Graphics* graphics, PointF position) {
    if (!graphics || !texture_ || frameCount_ == 0) return;
    const Frame& f = frames_[static_cast<std::size_t>(currentFrame_)];
    Rect source = f.source;
    // When mirrored, the source rectangle's left and right edges are swapped.
    if (mirrored_) std::swap(source.x1, source.x2);
    graphics->drawImageRegion(static_cast<int>(position.x) + f.offsetX, static_cast<int>(position.y) + f.offsetY,
                              texture_, source, Color::white());
}
