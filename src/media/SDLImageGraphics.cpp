/*
 * Draws in software on the SDL surface of the target image: fills, blits and per-channel
 * arithmetic between two images. Any image that is not an SDLSurfaceImage, and any empty surface,
 * turns a call into a no-op. combineChannels works in place on 4-byte pixels. blendChannels first
 * copies both regions into fresh RGBA surfaces through drawImage, combines the copies and then
 * blits the result back.
 */
#include "media/SDLImageGraphics.h"

#include "media/SDLSurfaceImage.h"

#include <SDL.h>
#include <algorithm>

namespace {

SDL_Surface* surfaceOf(Image* image) {
    auto* sdlImage = dynamic_cast<SDLSurfaceImage*>(image);
    return sdlImage ? sdlImage->surface() : nullptr;
}

// Works on one byte. Example with target 200 and source 100: add gives 300, clamped to 255;
// subtract gives 100; with replace, add gives 100 and subtract gives -100, clamped to 0.
int combineByte(int target, int source, bool selected, bool replace, bool subtract) {
    if (!selected) return target;
    const int keep = replace ? 0 : 1;
    const int value = subtract ? target * keep - source : target * keep + source;
    return std::clamp(value, 0, 255);
}

}  // namespace

void SDLImageGraphics::fillRect(int x, int y, int w, int h, Color color) {
    SDL_Surface* target = target_->surface();
    if (!target) return;
    SDL_Rect area{x, y, w, h};
    SDL_FillRect(target, &area, SDL_MapRGBA(target->format, color.r, color.g, color.b, color.a));
}

void SDLImageGraphics::drawImage(int x, int y, Image* image, const Rect& source, bool useAlpha) {
    SDL_Surface* target = target_->surface();
    SDL_Surface* from = surfaceOf(image);
    if (!target || !from) return;
    // Without alpha the pixels, alpha included, are copied.
    SDL_SetSurfaceBlendMode(from, useAlpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_Rect src{static_cast<int>(source.x1), static_cast<int>(source.y1), static_cast<int>(source.width()),
                 static_cast<int>(source.height())};
    SDL_Rect dst{x, y, 0, 0};
    SDL_BlitSurface(from, &src, target, &dst);
}

void SDLImageGraphics::combineChannels(int x, int y, Image* image, const Rect& source, bool useR, bool useG, bool useB,
                                       bool useA, bool replace, bool subtract) {
    SDL_Surface* target = target_->surface();
    SDL_Surface* from = surfaceOf(image);
    if (!target || !from || target->format->BytesPerPixel != 4 || from->format->BytesPerPixel != 4) return;
    int x1 = static_cast<int>(source.x1);
    int y1 = static_cast<int>(source.y1);
    int w = static_cast<int>(source.width());
    int h = static_cast<int>(source.height());
    // Clips at the left: x = -3 with w = 10 moves the source start right by 3 and leaves w = 7 at
    // x = 0; the top is clipped the same way.
    if (x < 0) {
        x1 -= x;
        w += x;
        x = 0;
    }
    if (y < 0) {
        y1 -= y;
        h += y;
        y = 0;
    }
    if (w <= 0 || h <= 0) return;
    if (x1 < 0 || y1 < 0 || x1 >= from->w || y1 >= from->h || x >= target->w || y >= target->h) return;
    // Then the width and height shrink to what is left in both the source and the target.
    w = std::min({w, from->w - x1, target->w - x});
    h = std::min({h, from->h - y1, target->h - y});
    const bool use[4] = {useR, useG, useB, useA};
    for (int row = 0; row < h; ++row) {
        Uint8* t = static_cast<Uint8*>(target->pixels) + (y + row) * target->pitch + x * 4;
        const Uint8* s = static_cast<const Uint8*>(from->pixels) + (y1 + row) * from->pitch + x1 * 4;
        // use[i % 4] selects by byte position within each 4-byte pixel.
        for (int i = 0; i < w * 4; ++i)
            t[i] = static_cast<Uint8>(combineByte(t[i], s[i], use[i % 4], replace, subtract));
    }
}

void SDLImageGraphics::blendChannels(int x, int y, Image* image, const Rect& source, bool useR, bool useG, bool useB,
                                     bool useA, bool replace) {
    SDL_Surface* target = target_->surface();
    SDL_Surface* from = surfaceOf(image);
    if (!target || !from || target->format->BytesPerPixel != 4 || from->format->BytesPerPixel != 4) return;
    const int w = static_cast<int>(source.width());
    const int h = static_cast<int>(source.height());
    if (w <= 0 || h <= 0) return;
    // Working on copies brings both regions into the RGBA layout of createRgbaSurface before the
    // byte-wise combine; a copy that cannot be created ends the call.
    SDLSurfaceImage targetCopy(w, h);
    SDLSurfaceImage sourceCopy(w, h);
    if (!targetCopy.surface() || !sourceCopy.surface()) return;
    // Copied without alpha, so the copies hold the raw pixels instead of a blend onto empty
    // surfaces.
    targetCopy.getGraphics()->drawImage(0, 0, target_, Rect(x, y, x + w, y + h), false);
    sourceCopy.getGraphics()->drawImage(0, 0, image, source, false);
    const bool use[4] = {useR, useG, useB, useA};
    SDL_Surface* a = targetCopy.surface();
    SDL_Surface* b = sourceCopy.surface();
    Uint8* t = static_cast<Uint8*>(a->pixels);
    const Uint8* s = static_cast<const Uint8*>(b->pixels);
    for (int i = 0; i < b->pitch * b->h; ++i)
        t[i] = static_cast<Uint8>(combineByte(t[i], s[i], use[i % 4], replace, false));
    // Written back without blending, so the combined bytes, alpha included, replace the target's
    // area.
    drawImage(x, y, &targetCopy, Rect(0, 0, w, h), false);
}
