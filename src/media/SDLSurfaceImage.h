#pragma once

#include "media/Image.h"

#include <memory>
#include <string>

struct SDL_Surface;
class SDLImageGraphics;

// An image held in an SDL surface. New surfaces are 32-bit with the bytes red,
// green, blue, alpha in memory.
class SDLSurfaceImage : public Image {
public:
    SDLSurfaceImage();
    SDLSurfaceImage(int width, int height);
    explicit SDLSurfaceImage(SDL_Surface* surface);  // takes ownership
    explicit SDLSurfaceImage(const std::string& path);
    ~SDLSurfaceImage() override;

    SDLSurfaceImage(const SDLSurfaceImage&) = delete;
    SDLSurfaceImage& operator=(const SDLSurfaceImage&) = delete;

    std::unique_ptr<Image> clone() const override;
    bool isTransparent(int x, int y) const override;
    Color getPixel(int x, int y) const override;
    void setPixel(int x, int y, Color color) override;
    ImageGraphics* getGraphics() override;

    SDL_Surface* surface() const { return surface_; }

    // An RGBA surface of the given size with the masks every image here uses.
    static SDL_Surface* createRgbaSurface(int width, int height);

private:
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<SDLImageGraphics> graphics_;
};
