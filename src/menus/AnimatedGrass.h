#pragma once

#include "gui/Widget.h"
#include "media/Graphics.h"
#include "media/Rect.h"

#include <array>
#include <vector>

class Texture;

// A tuft of grass cut into one-pixel-high strips whose corners move: in wave
// mode two sine waves run through it, in bend mode it sways from its foot.
// It is drawn as one mesh whose rows, a few pixels apart, follow the middle of
// each strip (where a 1024 x 768 window samples it): at other scales separate
// strips would leave their sheared edges as gaps and dashes. It has no size,
// so the mouse passes through it.
class AnimatedGrass : public Widget {
public:
    AnimatedGrass(Texture* image, int x, int y, int stripHeight, bool bendMode);

    void setWaveFactors(float a, float b) {
        waveFactorA_ = a;
        waveFactorB_ = b;
    }
    void setBend(float bend, float limit, float step) {
        bend_ = bend;
        bendLimit_ = limit;
        bendStep_ = step;
    }

    // Once per frame, whatever its length.
    void update(int ms, ScreenBase* screen) override;
    // Reduced motion: the grass stands as drawn.
    void setStill(bool still) { still_ = still; }
    void draw(Graphics* g, ScreenBase* screen) override;

    int stripCount() const { return static_cast<int>(strips_.size()); }
    // The corners of strip i as drawn now: top left, top right, bottom right, bottom left.
    std::array<PointF, 4> movedCorners(int strip) const;
    // How far row y of the picture (0 at its top, between rows too) moves now.
    PointF swayAt(float y) const;
    // The mesh drawn now, from the picture's top row to its bottom edge.
    const std::vector<MeshRow>& meshRows();
    // Picture rows between two mesh rows: the sway bends so gently that a
    // straight line between them strays by a few hundredths of a pixel.
    static constexpr int MESH_ROW_STEP = 8;

    float phaseA() const { return phaseA_; }
    float bend() const { return bend_; }

private:
    std::vector<std::array<PointF, 4>> strips_;
    std::vector<MeshRow> rows_;
    bool bendGrowing_ = true;
    bool bendMode_;
    int stripHeight_;
    float phaseA_ = 0, phaseB_ = 0;
    bool still_ = false;
    Texture* image_;
    float waveFactorA_ = 1, waveFactorB_ = 1;
    float phaseSpeedA_ = 0.0003f, phaseSpeedB_ = 0.0003f;
    float waveAmplitude_ = 64;
    float bend_ = -0.00001f, bendLimit_ = 0.00001f, bendStep_ = 0.0000001f;
};
