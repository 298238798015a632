/*
 * Tagged keyframe data: getType returns one of the four constants, which is what lets callers
 * downcast with static_cast, and clone returns an owned copy. Image and music kinds copy their
 * fields; the anim and sound kinds carry none and clone as fresh objects.
 */
#pragma once

#include <memory>
#include <string>

// What a keyframe sets. Only image keyframes carry data; the other kinds
// exist in files but play nothing.
class KeyFrameProperties {
public:
    // A new kind needs its own distinct value here and a getType that returns it, or the
    // static_cast in KeyFrame::image goes wrong.
    static constexpr int IMAGE = 0;
    static constexpr int ANIM = 1;
    static constexpr int SOUND_EFFECT = 2;
    static constexpr int MUSIC = 3;

    virtual ~KeyFrameProperties() = default;
    virtual int getType() const = 0;
    virtual std::unique_ptr<KeyFrameProperties> clone() const = 0;
};

class KeyFramePropertiesImage : public KeyFrameProperties {
public:
    int getType() const override { return IMAGE; }
    std::unique_ptr<KeyFrameProperties> clone() const override {
        return std::make_unique<KeyFramePropertiesImage>(*this);
    }

    std::string file = "still not loaded";
    float x = -1, y = -1, z = -1;
    // 100 in both means the image is drawn at its natural size.
    float scaleX = 100, scaleY = 100;  // percent
    float angle = 0;                   // degrees, as the renderer turns
    int red = 255, green = 255, blue = 255, alpha = 255;
};

class KeyFramePropertiesAnim : public KeyFrameProperties {
public:
    int getType() const override { return ANIM; }
    // Carries no fields, so a fresh object is already a full copy.
    std::unique_ptr<KeyFrameProperties> clone() const override { return std::make_unique<KeyFramePropertiesAnim>(); }
};

class KeyFramePropertiesSoundEffect : public KeyFrameProperties {
public:
    int getType() const override { return SOUND_EFFECT; }
    std::unique_ptr<KeyFrameProperties> clone() const override {
        return std::make_unique<KeyFramePropertiesSoundEffect>();
    }
};

class KeyFramePropertiesMusic : public KeyFrameProperties {
public:
    int getType() const override { return MUSIC; }
    std::unique_ptr<KeyFrameProperties> clone() const override {
        return std::make_unique<KeyFramePropertiesMusic>(*this);
    }

    int first = 0, second = 0;
};
