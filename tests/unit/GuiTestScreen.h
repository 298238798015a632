#pragma once

#include "engine/InputEvents.h"
#include "gui/ScreenBase.h"
#include "media/Sound.h"
#include "media/Texture.h"
#include "media/TextureCache.h"
#include "platform/ContentResolver.h"
#include "support/TestSupport.h"

#include <string>

// A screen with nothing of its own, for widgets under test.
class GuiTestScreen : public ScreenBase {
public:
    GuiTestScreen() : ScreenBase("test") {}
    void registerResources() override {}
    void createContent() override {}
};

// A picture of a given size without a GPU copy: enough for layout and hit tests.
class SizedTexture : public Texture {
public:
    SizedTexture(int width, int height) {
        imageWidth_ = textureWidth_ = width;
        imageHeight_ = textureHeight_ = height;
        loaded_ = true;
    }
    void bind() override {}
    void reload() override {}
    void unload() override {}
};

// Counts its plays: no audio device is needed to know a sound was asked for.
class CountingSound : public Sound {
public:
    void playSound() override { ++plays; }
    void playSoundLooped(int) override { ++plays; }
    void stopSound() override {}
    bool isPlaying() override { return false; }
    int plays = 0;
};

// Content below a temporary folder for the length of a test, read through
// the fixture's own resolver and texture cache or, given one, the application's.
class ContentFixture {
public:
    ContentFixture() : own_(dir_.path()), used_(&own_), textures_(&ownTextures_) {}
    explicit ContentFixture(GameApp& app) : used_(&app.resolver()), textures_(&app.textures()) {
        used_->setBaseFolder(dir_.path());
    }
    ContentFixture(const ContentFixture&) = delete;
    ContentFixture& operator=(const ContentFixture&) = delete;
    std::string write(const std::string& relative, const std::string& bytes) {
        dir_.write(relative, bytes);
        used_->clearCache();
        return relative;
    }
    const TempDir& dir() const { return dir_; }
    ContentResolver& resolver() { return *used_; }
    TextureCache& textures() { return *textures_; }

private:
    TempDir dir_;
    ContentResolver own_;
    ContentResolver* used_;
    TextureCache ownTextures_;
    TextureCache* textures_;
};

// An animation of one picture-less element moving x from 0 to 100 over
// lengthMs (type 1 elements have no picture, so no window is needed).
inline std::string movingAnimation(int lengthMs, bool loop = false) {
    return "<Scene name=\"m\" loop=\"" + std::string(loop ? "1" : "0") + "\" length=\"" + std::to_string(lengthMs) +
           "\"><Object file=\"a.png\" type=\"1\">"
           "<KeyFrame TimeStamp=\"0\" TypeInterpolator=\"0\" Type=\"0\" x=\"0\" y=\"0\" z=\"1\" ScaleX=\"100\" "
           "ScaleY=\"100\" Angle=\"0\" Red=\"255\" Green=\"255\" Blue=\"255\" Alpha=\"255\"/>"
           "<KeyFrame TimeStamp=\"" +
           std::to_string(lengthMs) +
           "\" TypeInterpolator=\"0\" Type=\"0\" x=\"100\" y=\"0\" z=\"1\" ScaleX=\"100\" "
           "ScaleY=\"100\" Angle=\"0\" Red=\"255\" Green=\"255\" Blue=\"255\" Alpha=\"255\"/>"
           "</Object></Scene>";
}

inline MouseEvent mouseEvent(int type, int x, int y, int buttons = MouseEvent::BUTTON_LEFT) {
    MouseEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.buttons = buttons;
    return event;
}

// Moves, presses and releases the left button at (x, y) through the application.
inline void click(TestApp& app, int x, int y) {
    app.setMousePosition({x, y});
    MouseEvent move = mouseEvent(MouseEvent::MOUSE_MOVE, x, y, 0);
    app.mouse(&move);
    MouseEvent down = mouseEvent(MouseEvent::MOUSE_BUTTON_DOWN, x, y);
    app.mouse(&down);
    MouseEvent up = mouseEvent(MouseEvent::MOUSE_BUTTON_UP, x, y);
    app.mouse(&up);
}
