#pragma once

#include "gui/ScreenBase.h"
#include "platform/ContentResolver.h"
#include "support/GlTestWindow.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <string>

// A screen with nothing of its own, shown by a windowless application and
// drawn into a real GL window; content is read from a temporary folder.
class PlainScreen : public ScreenBase {
public:
    PlainScreen() : ScreenBase("plain") {}
    void registerResources() override {}
    void createContent() override {}
};

class GlScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.ok());
        app.resolver().setBaseFolder(data.path());
        screen = app.show(std::make_unique<PlainScreen>());
    }
    // What the screen reads its content with.
    ContentResolver& resolver() { return app.resolver(); }
    TextureCache& textures() { return app.textures(); }
    // A plain picture as a BMP; returns its content path.
    std::string picture(const std::string& relative, int w, int h, Color c) {
        const std::string path = data.write(relative, "");
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
        SDL_SaveBMP(surface, path.c_str());
        SDL_FreeSurface(surface);
        app.resolver().clearCache();
        return relative;
    }
    void drawScreen() {
        window.begin();
        screen->draw(&window.graphics());
    }

    GlTestWindow window;
    TempDir data;
    TestApp app;
    PlainScreen* screen = nullptr;
};
