#pragma once

#include "media/ImageFilter.h"

// White with the mean of the colour channels as alpha: turns white-on-black
// glyph pages into white glyphs.
class IntensityAsAlphaImageFilter : public ImageFilter {
public:
    void apply(Image* image) override;
};
