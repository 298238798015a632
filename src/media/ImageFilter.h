#pragma once

#include "media/ReferenceCountable.h"

class Image;

// Transforms a picture once, when its texture is built.
class ImageFilter : public ReferenceCountable {
public:
    virtual void apply(Image* image) = 0;
};
