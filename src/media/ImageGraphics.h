/*
 * The software drawing interface an Image hands out: filled rectangles, copies of a region of
 * another Image, and per-channel combining of one into this picture.
 */
#pragma once

#include "media/Color.h"
#include "media/Rect.h"

class Image;

// Software drawing into an in-memory image.
class ImageGraphics {
public:
    virtual ~ImageGraphics() = default;
    virtual void fillRect(int x, int y, int w, int h, Color color) = 0;
    virtual void drawImage(int x, int y, Image* image, const Rect& source, bool useAlpha) = 0;
    virtual void combineChannels(int x, int y, Image* image, const Rect& source, bool useR, bool useG, bool useB,
                                 bool useA, bool replace, bool subtract) = 0;
};
