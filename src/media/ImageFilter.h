#pragma once

class Image;

// Transforms a picture once, when its texture is built.
class ImageFilter {
public:
    virtual ~ImageFilter() = default;
    virtual void apply(Image* image) = 0;
};
