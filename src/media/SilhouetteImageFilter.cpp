/*
 * Turns each pixel with nonzero alpha white and keeps that alpha. Surfaces in RGBA32 format are
 * edited in place a byte at a time; any other image goes through getPixel and setPixel for each
 * pixel. Fully transparent pixels are left untouched on both paths.
 */
#include "media/SilhouetteImageFilter.h"

#include "media/Image.h"
#include "media/SDLSurfaceImage.h"

#include <SDL.h>

void SilhouetteImageFilter::apply(Image* image) {
    if (!image) return;
    // The pictures' own surfaces, byte by byte: a call per pixel was most of
    // making a scene's silhouettes.
    if (auto* held = dynamic_cast<SDLSurfaceImage*>(image);
        held && held->surface() && held->surface()->format->format == SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* surface = held->surface();
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y) {
            // Each row starts from pitch, which skips any padding, and the pointer then steps 4
            // bytes per pixel.
            Uint8* pixel = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < surface->w; ++x, pixel += 4)
                if (pixel[3] != 0) pixel[0] = pixel[1] = pixel[2] = 255;
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        return;
    }
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) {
            const Color c = image->getPixel(x, y);
            if (c.a != 0) image->setPixel(x, y, Color(255, 255, 255, c.a));
        }
}
