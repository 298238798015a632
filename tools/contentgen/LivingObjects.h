#pragma once

#include <cairo.h>
#include <string>
#include <vector>

// The moving things of a scene: sprite strips (frames stacked vertically)
// and the pictures and keyframe files of keyframed animations.
class LivingObjects {
public:
    static constexpr int CANDLE_FRAMES = 8;
    static constexpr int CANDLE_WIDTH = 40;
    static constexpr int CANDLE_HEIGHT = 96;
    static constexpr int BEACON_FRAMES = 6;
    static constexpr int BEACON_WIDTH = 44;
    static constexpr int BEACON_HEIGHT = 64;
    static constexpr int PENDULUM_LENGTH = 110;

    // A flickering candle in its holder, CANDLE_FRAMES frames.
    static cairo_surface_t* candleStrip();
    // A warning lamp that pulses, BEACON_FRAMES frames.
    static cairo_surface_t* beaconStrip();
    // A pendulum whose pivot is the picture's centre, so that turning the
    // picture about its centre swings it.
    static cairo_surface_t* pendulum();

    struct Key {
        int time;
        double x, y, angle;
    };
    // The keyframe file of one looping picture moving through `keys`.
    static std::string animationXml(const std::string& name, const std::string& imageFile, int lengthMs,
                                    const std::vector<Key>& keys);
};
