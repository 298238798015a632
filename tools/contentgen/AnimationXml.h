#pragma once

#include "platform/XmlEscape.h"  // Required for: xmlEscaped()

#include <string>
#include <vector>

// One keyframe's picture state: top-left corner of the unscaled picture relative
// to the animation's position, depth, scale in percent (about the picture's
// centre), rotation in degrees, colour multiplier and opacity.
struct AnimKey {
    double x = 0, y = 0, z = 0;
    double scaleX = 100, scaleY = 100;
    double angle = 0;
    int red = 255, green = 255, blue = 255, alpha = 255;

    AnimKey at(double nx, double ny) const {
        AnimKey k = *this;
        k.x = nx;
        k.y = ny;
        return k;
    }
    AnimKey moved(double dx, double dy) const { return at(x + dx, y + dy); }
    AnimKey scaled(double percent) const {
        AnimKey k = *this;
        k.scaleX = k.scaleY = percent;
        return k;
    }
    AnimKey scaled(double sx, double sy) const {
        AnimKey k = *this;
        k.scaleX = sx;
        k.scaleY = sy;
        return k;
    }
    AnimKey turned(double degrees) const {
        AnimKey k = *this;
        k.angle = degrees;
        return k;
    }
    AnimKey faded(int opacity) const {
        AnimKey k = *this;
        k.alpha = opacity;
        return k;
    }
    AnimKey depth(double d) const {
        AnimKey k = *this;
        k.z = d;
        return k;
    }
    AnimKey tinted(int r, int g, int b) const {
        AnimKey k = *this;
        k.red = r;
        k.green = g;
        k.blue = b;
        return k;
    }
};

// Builds an animation file in the game's keyframe format: a "Scene" with its
// length, optional "Screen" size, and one "Object" per picture with its
// "KeyFrame" timeline. Every keyframe carries every attribute the loader reads.
class AnimationXml {
public:
    AnimationXml(std::string name, int lengthMs, bool looping);

    void screen(int width, int height);
    // Writes x, y and the angle with exactly `places` decimals ("-16.0") instead of
    // the short form ("-16"); the scenes' moving pictures have always been written so.
    void motionDecimals(int places) { motionPlaces_ = places; }
    // Starts a new element showing `file`, a picture beside the animation file.
    AnimationXml& object(const std::string& file);
    // A keyframe of the element started last; times must grow.
    AnimationXml& key(int ms, const AnimKey& state);

    int lengthMs() const { return length_; }
    std::string text() const;

private:
    struct Frame {
        int ms;
        AnimKey state;
    };
    struct Element {
        std::string file;
        std::vector<Frame> frames;
    };
    std::string name_;
    int length_;
    bool looping_;
    int screenWidth_ = 0, screenHeight_ = 0;
    int motionPlaces_ = 0;
    std::vector<Element> elements_;
};
