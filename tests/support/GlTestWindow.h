#pragma once

#include "media/Color.h"
#include "media/GLGraphics.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
typedef void* SDL_GLContext;

// A real 1024 x 768 window with an OpenGL context (under Xvfb in the test run)
// and a renderer set up as the game sets it up.
class GlTestWindow {
public:
    GlTestWindow();
    ~GlTestWindow();

    bool ok() const { return context_ != nullptr; }
    GLGraphics& graphics() { return graphics_; }
    // Clears to opaque black and resets the transform.
    void begin();
    // A pixel of the back buffer in layout coordinates (top-left origin).
    Color pixel(int x, int y) const;
    // The whole back buffer, row by row from the top, read at once.
    std::vector<Color> pixels() const;
    // The whole back buffer as a PNG, for people to look at what a test drew.
    bool savePng(const std::string& path) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GLGraphics graphics_;
};
