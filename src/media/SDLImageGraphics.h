/*
 * Software ImageGraphics for SDLSurfaceImage, which creates and owns its instance.
 */
#pragma once

#include "media/ImageGraphics.h"

class SDLSurfaceImage;

// Software drawing on the surface of one SDLSurfaceImage.
class SDLImageGraphics : public ImageGraphics {
public:
    explicit SDLImageGraphics(SDLSurfaceImage* target) : target_(target) {}

    void fillRect(int x, int y, int w, int h, Color color) override;
    void drawImage(int x, int y, Image* image, const Rect& source, bool useAlpha) override;
    void combineChannels(int x, int y, Image* image, const Rect& source, bool useR, bool useG, bool useB, bool useA,
                         bool replace, bool subtract) override;
    // Like combineChannels without subtract, but it works on RGBA copies of both areas.
    void blendChannels(int x, int y, Image* image, const Rect& source, bool useR, bool useG, bool useB, bool useA,
                       bool replace);

private:
    // Not owned: it points back at the image that owns this object.
    SDLSurfaceImage* target_;
};
