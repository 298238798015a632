/*
 * An abstract in-memory picture shared by reference count, whose subclasses do the pixel access
 * and set width_ and height_; getGraphics gives an ImageGraphics that draws into it.
 */
#pragma once

#include "media/Color.h"
#include "media/ReferenceCountable.h"

#include <memory>

class ImageGraphics;

// A picture in memory, RGBA unless its owner says otherwise.
class Image : public ReferenceCountable {
public:
    virtual std::unique_ptr<Image> clone() const = 0;
    virtual bool isTransparent(int x, int y) const = 0;
    virtual Color getPixel(int x, int y) const = 0;
    virtual void setPixel(int x, int y, Color color) = 0;
    virtual ImageGraphics* getGraphics() = 0;

    int width() const { return width_; }
    int height() const { return height_; }

protected:
    int width_ = 0;
    int height_ = 0;
};
