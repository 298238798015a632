#pragma once

#include <cairo.h>

// The moving things of a scene: sprite strips (frames stacked vertically)
// and the pictures of keyframed animations.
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
};
