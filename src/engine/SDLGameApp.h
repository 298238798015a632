#pragma once

#include "engine/EngineConfig.h"
#include "engine/FramePacer.h"
#include "engine/GameApp.h"
#include "engine/LaunchOptions.h"
#include "platform/Letterbox.h"
#include "platform/WindowPlace.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class GLGraphics;
class ScriptPlayer;
class SessionRecorder;
class Texture;
union SDL_Event;
struct SDL_Window;
typedef void* SDL_GLContext;

// The application on SDL2 and OpenGL: window, events, the main loop,
// full-screen switching, screenshots and the drawn cursor. The 1024 x 768
// layout is scaled into any window size with letterboxing; states see layout
// coordinates only.
class SDLGameApp : public GameApp {
public:
    SDLGameApp(const LaunchOptions& options, const std::string& contentFolder);
    ~SDLGameApp() override;

    bool init() override { return true; }
    unsigned char translateUnicode(int unicode) override;
    void run() override;
    Point getMousePosition() override { return mouse_; }
    void setMousePosition(Point position) override { mouse_ = position; }
    // Writes the drawn layout area of the back buffer as a BMP.
    void saveScreenshot(const char* path) override;

    virtual void setWindowIcon() {}
    virtual void onActivated() {}
    virtual void onDeactivated() {}
    virtual bool onVideoModeChanged(int /*width*/, int /*height*/, bool /*fullScreen*/) { return true; }
    virtual void onFullScreenRegained() {}
    virtual void onFullScreenLeft() {}
    virtual void showCursorImage() { drawCursor_ = true; }
    virtual void hideCursorImage() { drawCursor_ = false; }

    // Opens the window (and audio, which may fail without stopping the game).
    // False, with an error line, when there is no window.
    bool initVideo(int width, int height, int bitDepth, bool fullScreen);
    // Where the window stood when the player last left it; used by initVideo
    // while it still lies on the desktop.
    void setRememberedPlace(const std::optional<WindowPlace>& place) { rememberedPlace_ = place; }
    // The window's place when the player moved or resized it this run.
    std::optional<WindowPlace> placeChosenByPlayer() const;
    void setFullScreen(bool on);
    bool isFullScreen() const { return fullScreen_; }
    // Out of full screen only until the focus comes back.
    bool fullScreenLeftForFocus() const { return restoreFullScreenOnFocus_; }
    // True while the desktop's focus change, not the player, switches full screen.
    bool isFocusSwitch() const { return focusSwitch_; }
    // Whether the desktop's own pointer shows (over the letterbox bars, where
    // the drawn one cannot reach).
    bool isSystemPointerShown() const { return systemPointerShown_; }
    void setCaption(const std::string& caption);
    const std::string& caption() const { return caption_; }
    // The previous cursor texture is deleted; null shows the desktop's pointer.
    void setCursorImage(std::unique_ptr<Texture> texture);
    void setMouseInputEnabled(bool enabled) { mouseInputEnabled_ = enabled; }

    GLGraphics* graphics() const { return graphics_.get(); }
    SDL_Window* window() const { return window_; }
    bool isAudioOpen() const { return audioOpen_; }
    int frameCount() const { return frames_; }
    const LaunchOptions& options() const { return options_; }
    // What "content/config/config.xml" says; the defaults until the game reads it.
    EngineConfig& config() { return config_; }
    const EngineConfig& config() const { return config_; }

    // The name F8 uses next: ScrShot<n>.bmp in the save folder's ScreenShots,
    // the oldest removed beyond the last hundred; empty after a warning when
    // the disk is nearly full.
    std::string nextScreenshotPath() const;

protected:
    // The window icon from a BMP of the content; a missing file keeps the default.
    void setWindowIconFile(const std::string& contentPath);
    void pollEvents();
    void renderFrame();

private:
    void handleWindowEvent(const SDL_Event& event);
    void handleKey(SDL_Event& event);
    void handleText(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void updateViewport();
    // Window and OpenGL context at this size; false with the reason.
    bool openWindow(const WindowPlace& place, unsigned flags, std::string& problem);
    // Once the window manager has framed the window: the frame brought inside
    // the desktop, then the place the game gave the window noted.
    void settleWindow();
    WindowPlace currentPlace() const;
    WindowPlace usableArea(int display) const;
    void showSystemPointer(bool shown);
    void switchFullScreenForFocus(bool on);
    bool windowActive() const;
    void reportFrameRate();
    // The recording's header: how to replay it.
    std::vector<std::string> replayNotes() const;
    // The display's refresh rate for the window, 0 when it does not say.
    int displayRate() const;

    LaunchOptions options_;
    EngineConfig config_;
    std::string caption_ = "LarkspurGameEngine app";
    bool fullScreen_ = false;
    std::unique_ptr<GLGraphics> graphics_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<Texture> cursor_;
    bool restoreFullScreenOnFocus_ = false;
    bool focusSwitch_ = false;
    bool systemPointerShown_ = true;
    Point mouse_;
    bool drawCursor_ = true;
    bool mouseInputEnabled_ = true;
    bool audioOpen_ = false;
    bool sdlStarted_ = false;
    Letterbox mouseBox_;  // layout in window coordinates, for pointer positions
    int frames_ = 0;
    int stillFrames_ = 0;  // passes whose frame was like the last, so not drawn again
    std::string pendingScreenshot_;

    std::unique_ptr<ScriptPlayer> script_;
    std::unique_ptr<SessionRecorder> recorder_;  // --record

    std::optional<WindowPlace> rememberedPlace_;
    unsigned openedTicks_ = 0;
    bool frameFitted_ = false;
    bool windowSettled_ = false;
    std::optional<WindowPlace> settledPlace_;

    FramePacer pacer_;
    unsigned rateTicks_ = 0;
    int rateFrames_ = 0;
};
