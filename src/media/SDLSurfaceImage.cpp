/*
 * Wraps one owned SDL surface as an Image, built empty, at a given size, from an existing surface
 * or by decoding a file. Every accessor first checks for a null surface, so an image whose
 * creation or decoding failed still answers safely. Each instance carries an SDLImageGraphics that
 * draws on it.
 */
#include "media/SDLSurfaceImage.h"

#include "media/PictureDecoder.h"
#include "media/SDLImageGraphics.h"

#include <SDL.h>

// The masks place red in the lowest byte of each 32-bit pixel.
SDL_Surface* SDLSurfaceImage::createRgbaSurface(int width, int height) {
    return SDL_CreateRGBSurface(0, width, height, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
}

// No surface: pixel reads give transparent black and the drawing calls do nothing.
SDLSurfaceImage::SDLSurfaceImage() : graphics_(std::make_unique<SDLImageGraphics>(this)) {}

SDLSurfaceImage::SDLSurfaceImage(int width, int height)
    : surface_(createRgbaSurface(width, height)), graphics_(std::make_unique<SDLImageGraphics>(this)) {
    width_ = width;
    height_ = height;
}

SDLSurfaceImage::SDLSurfaceImage(SDL_Surface* surface)
    : surface_(surface), graphics_(std::make_unique<SDLImageGraphics>(this)) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

SDLSurfaceImage::SDLSurfaceImage(const std::string& path)
    : surface_(PictureDecoder::decode(path, path)), graphics_(std::make_unique<SDLImageGraphics>(this)) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

SDLSurfaceImage::~SDLSurfaceImage() {
    if (surface_) SDL_FreeSurface(surface_);
}

// An empty source, or a copy that cannot be created, gives an empty image.
std::unique_ptr<Image> SDLSurfaceImage::clone() const {
    if (!surface_) return std::make_unique<SDLSurfaceImage>();
    const SDL_PixelFormat* f = surface_->format;
    SDL_Surface* copy =
        SDL_CreateRGBSurface(0, surface_->w, surface_->h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
    if (!copy) return std::make_unique<SDLSurfaceImage>();
    SDL_BlendMode mode;
    SDL_GetSurfaceBlendMode(surface_, &mode);
    // With blending off the blit copies the pixels, alpha included, instead of compositing them
    // onto the new surface. The source's own mode is then restored and given to the copy.
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface_, nullptr, copy, nullptr);
    SDL_SetSurfaceBlendMode(surface_, mode);
    SDL_SetSurfaceBlendMode(copy, mode);
    return std::make_unique<SDLSurfaceImage>(copy);
}

Color SDLSurfaceImage::getPixel(int x, int y) const {
    // Off the image, or with no surface, the result is transparent black (0,0,0,0).
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color(0, 0, 0, 0);
    const bool mustLock = SDL_MUSTLOCK(surface_);
    if (mustLock) SDL_LockSurface(surface_);
    const int bpp = surface_->format->BytesPerPixel;
    const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * bpp;
    Uint32 value = 0;
    switch (bpp) {
    case 1: value = *p; break;
    case 2: value = *reinterpret_cast<const Uint16*>(p); break;
    // 3-byte pixels are assembled with the first byte lowest, and setPixel writes them in the same
    // order.
    case 3: value = p[0] | (p[1] << 8) | (p[2] << 16); break;
    default: value = *reinterpret_cast<const Uint32*>(p); break;
    }
    Color c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    if (mustLock) SDL_UnlockSurface(surface_);
    return c;
}

void SDLSurfaceImage::setPixel(int x, int y, Color color) {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return;
    const Uint32 value = SDL_MapRGBA(surface_->format, color.r, color.g, color.b, color.a);
    const int bpp = surface_->format->BytesPerPixel;
    Uint8* p = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch + x * bpp;
    switch (bpp) {
    case 1: *p = static_cast<Uint8>(value); break;
    case 2: *reinterpret_cast<Uint16*>(p) = static_cast<Uint16>(value); break;
    case 3:
        p[0] = value & 0xFF;
        p[1] = (value >> 8) & 0xFF;
        p[2] = (value >> 16) & 0xFF;
        break;
    default: *reinterpret_cast<Uint32*>(p) = value; break;
    }
}

// Points off the image, or on an empty one, count as transparent.
bool SDLSurfaceImage::isTransparent(int x, int y) const { return getPixel(x, y).a == 0; }

ImageGraphics* SDLSurfaceImage::getGraphics() { return graphics_.get(); }
