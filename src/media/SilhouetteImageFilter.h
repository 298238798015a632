#pragma once

#include "media/ImageFilter.h"

// Every visible pixel becomes white with its own alpha: the picture's
// silhouette with soft edges.
class SilhouetteImageFilter : public ImageFilter {
public:
    void apply(Image* image) override;
};
