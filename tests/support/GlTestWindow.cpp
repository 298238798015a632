/*
 * Opens a 1024 x 768 SDL window with an OpenGL 2.1 compatibility context, binds the game's
 * GLGraphics to it, and reads the back buffer back for tests. The constructor stops at the first
 * failed step and leaves context_ null, so ok() is false. Each reader reads GL_BACK, so it sees
 * what was drawn before any buffer swap.
 */
#include "support/GlTestWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

GlTestWindow::GlTestWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow("gl test", 0, 0, 1024, 768, SDL_WINDOW_OPENGL);
    if (!window_) return;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return;
    graphics_.setWindow(window_);
    // The layout size and the window size are the same here.
    graphics_.setViewport(Letterbox::fit(1024, 768, 1024, 768));
    graphics_.initialize(1024, 768, 1000);
}

GlTestWindow::~GlTestWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlTestWindow::begin() {
    // The clear colour is set here, ahead of graphics_.clear().
    glClearColor(0, 0, 0, 1);
    graphics_.beginFrame();
    graphics_.clear();
}

Color GlTestWindow::pixel(int x, int y) const {
    unsigned char rgba[4] = {0, 0, 0, 0};
    glReadBuffer(GL_BACK);
    // GL's origin is bottom-left: layout y 0 reads GL row 767.
    glReadPixels(x, 768 - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return Color(rgba[0], rgba[1], rgba[2], rgba[3]);
}

std::vector<Color> GlTestWindow::pixels() const {
    std::vector<unsigned char> rgba(1024 * 768 * 4);
    glReadBuffer(GL_BACK);
    // Each row is 1024 × 4 = 4096 bytes, a multiple of 4, so the rows carry no padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<Color> out(1024 * 768);
    // GL rows run bottom up.
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            // Output row y comes from GL row 767 - y, so output row 0 holds GL's top row.
            const unsigned char* p = &rgba[(static_cast<std::size_t>(767 - y) * 1024 + x) * 4];
            out[static_cast<std::size_t>(y) * 1024 + x] = Color(p[0], p[1], p[2], p[3]);
        }
    return out;
}

bool GlTestWindow::savePng(const std::string& path) const {
    // RGBA32 keeps the bytes in R, G, B, A order, as GL_RGBA writes them.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // GL rows run bottom up.
    for (int y = 0; y < 768; ++y)
        glReadPixels(0, 768 - 1 - y, 1024, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
    const bool saved = IMG_SavePNG(shot, path.c_str()) == 0;
    // The surface is freed whether or not the save succeeded.
    SDL_FreeSurface(shot);
    return saved;
}
