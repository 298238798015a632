#pragma once

#include "anim/KeyFrame.h"

#include <map>
#include <memory>
#include <string>

class Action;
class Animation2D;
class Graphics;
class Texture;

// One "Object" of an animation file: a picture and its timeline. Playback
// turns the timeline into actions that write the current values.
class AnimationElement2D {
public:
    struct Values {
        float x = 0, y = 0, z = 0, angle = 0, scaleX = 100, scaleY = 100;
        float red = 255, green = 255, blue = 255, alpha = 255;
    };

    AnimationElement2D(int elementType, Animation2D* owner) : elementType_(elementType), owner_(owner) {}
    virtual ~AnimationElement2D() = default;

    // Draws the picture rotated and scaled about its centre, at origin + (x, y).
    virtual void draw(Graphics* graphics, int originX, int originY);
    virtual void onFrame() {}

    // The first keyframe read under a timestamp wins.
    void addKeyFrame(std::unique_ptr<KeyFrame> keyFrame);
    void updateLastTimestamp();
    // The next keyframe after timestamp, up to the last one; null at the end.
    KeyFrame* nextKeyFrame(int timestamp) const;
    void applyProperties(const KeyFrameProperties* properties);
    void restoreFirstKeyFrame();
    // Reduced motion: every keyframe takes the place, size and turn of the
    // element at rest (where an opening ends, where a closing starts, else
    // the last keyframe where it is most opaque), so only its colour and
    // alpha still change: a move becomes a fade.
    void holdStill();
    // One parallel of ten value tracks (wrapped in an endless loop when
    // looping); null for an element without keyframes. Every track lasts
    // until lengthMs so that all elements end together.
    std::unique_ptr<Action> buildAction(int zOffset, bool looping, int lengthMs);

    const Values& values() const { return values_; }
    int elementType() const { return elementType_; }
    const std::string& file() const { return file_; }
    void setFile(const std::string& file) { file_ = file; }
    Texture* image() const { return image_; }
    void setImage(Texture* image) { image_ = image; }
    int lastTimestamp() const { return lastTimestamp_; }
    int keyFrameCount() const { return static_cast<int>(keyframes_.size()); }
    Animation2D* owner() const { return owner_; }

private:
    Values values_;
    Texture* image_ = nullptr;
    std::unique_ptr<KeyFrameProperties> baseProperties_;
    int lastTimestamp_ = 0;
    std::string file_;
    int elementType_;
    std::map<int, std::unique_ptr<KeyFrame>> keyframes_;
    Animation2D* owner_;
};
