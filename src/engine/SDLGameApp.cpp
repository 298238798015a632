/*
 * Runs the game on SDL with an OpenGL 2.1 compatibility context: it opens the window and audio,
 * turns SDL events into the engine's key and mouse events in layout pixels, and drives the frame
 * loop. Each pass of run plays any script input, polls events, advances a manual clock on a fixed
 * step, updates and draws the states, and paces frames to the display or the recording's step. The
 * window's place settles during its first moments, full screen is left while the focus is away and
 * restored on its return, and a recorder, when present, hears each key, move, button and quit with
 * its frame number.
 */
#include "engine/SDLGameApp.h"

#include "engine/EngineConfig.h"
#include "engine/GameState.h"
#include "engine/ScriptPlayer.h"
#include "engine/SessionRecorder.h"
#include "media/GLGraphics.h"
#include "media/GLTexture.h"
#include "media/ResourceManager.h"
#include "media/SDLSoundSystem.h"
#include "media/Texture.h"
#include "platform/AppDataPaths.h"
#include "platform/ContentResolver.h"
#include "platform/ExitSignals.h"
#include "platform/KeyMap.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/PlayDate.h"
#include "platform/ScreenshotShelf.h"
#include "platform/TickSource.h"
#include "platform/Utf8.h"
#include "platform/WindowId.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// A few milliseconds of a software renderer's copying: a scene's pictures
// (about 16 MB with the in-game panels) are up within the first four frames
// of its fade, while the veil still hides most of them.
constexpr long long UPLOAD_BYTES_PER_FRAME = 4LL * 1024 * 1024;

// A fixed step swaps the real clock for a manual one, which run advances by the step each frame,
// so game time no longer depends on how fast the machine draws.
std::unique_ptr<TickSource> makeTickSource(const LaunchOptions& options) {
    if (options.fixedStepMs > 0) return std::make_unique<ManualTickSource>();
    return std::make_unique<SdlTickSource>();
}

// Maps SDL's button numbers to the engine's bit flags; any other button gives 0.
int buttonFlag(int sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return MouseEvent::BUTTON_LEFT;
    case SDL_BUTTON_RIGHT: return MouseEvent::BUTTON_RIGHT;
    case SDL_BUTTON_MIDDLE: return MouseEvent::BUTTON_MIDDLE;
    default: return 0;
    }
}

}  // namespace

// The pacer gets a millisecond clock from SDL's performance counter and a sleep through SDL_Delay,
// which drops the fraction of a millisecond.
SDLGameApp::SDLGameApp(const LaunchOptions& options, const std::string& contentFolder)
    : GameApp(makeTickSource(options), contentFolder), options_(options), graphics_(std::make_unique<GLGraphics>()),
      pacer_(
          [] {
              return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
                     static_cast<double>(SDL_GetPerformanceFrequency());
          },
          [](double ms) { SDL_Delay(static_cast<Uint32>(ms)); }) {
    // A scripted run on a fixed step draws the same frames every time; a player's frames never wait for a decoder.
    GLTexture::setUploadsWaitForPictures(options.fixedStepMs > 0);
    setSoundSystem(std::make_unique<SDLSoundSystem>());
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    Mix_Init(MIX_INIT_OGG);
    // The commands were parsed with the options; a player is made only when there are some.
    if (!options_.script.empty()) script_ = std::make_unique<ScriptPlayer>(options_.script);
    if (!options_.recordPath.empty()) {
        // The replay needs the seed this run plays with.
        if (!options_.seed) options_.seed = static_cast<unsigned>(std::time(nullptr));
        recorder_ = std::make_unique<SessionRecorder>();
        std::string problem;
        if (!recorder_->open(options_.recordPath, problem)) {
            Log::error(options_.recordPath + ": cannot write the recording (" + problem + ")");
            recorder_.reset();
            exitWithError();
        }
    }
}

SDLGameApp::~SDLGameApp() {
    // States may still hold textures: let them go while the context lives.
    exitAllStates();
    // Released in this order so textures, resource managers and the graphics object go while the
    // OpenGL context still exists; the context, the window, the image and mixer libraries and SDL
    // itself follow.
    cursor_.reset();
    resources_.reset();
    sharedResourceManagers_.clear();
    graphics_.reset();
    setSoundSystem(nullptr);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    Mix_Quit();
    // SDL_Quit only after SDL_Init succeeded in initVideo.
    if (sdlStarted_) SDL_Quit();
}

unsigned char SDLGameApp::translateUnicode(int unicode) {
    // Code points 0 to 255 are their own Latin-1 byte; anything else, negatives included, becomes
    // 0.
    return unicode >= 0 && unicode < 256 ? static_cast<unsigned char>(unicode) : 0;
}

bool SDLGameApp::initVideo(int width, int height, int bitDepth, bool fullScreen) {
    (void)bitDepth;  // the desktop's depth is used: no video mode changes
    // The requested size is the layout size that Letterbox later scales to the window.
    fullScreen_ = fullScreen;
    screenWidth_ = width;
    screenHeight_ = height;
    // SDL would turn a terminate signal into a close request, which asks first.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ExitSignals::install();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        Log::error(std::string("cannot start video: ") + SDL_GetError());
        return false;
    }
    sdlStarted_ = true;

    // No sound is no reason not to play: warn once and go on silently.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024) != 0) {
        Log::warning(std::string("Unable to open audio! (") + SDL_GetError() + "); the game runs silently");
        // Called on either failure, so the audio subsystem does not stay initialised when the
        // mixer could not open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        Mix_AllocateChannels(16);
        audioOpen_ = true;
    }
    // SDLSoundSystem learns the outcome in both cases.
    SDLSoundSystem::setAudioOpen(audioOpen_);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::string problem;
    // The first attempt uses the desktop's usable area and any remembered place; the 1024 x 768
    // fallback passes no remembered place.
    if (!openWindow(WindowPlacing::first(width, height, usableArea(0), rememberedPlace_), flags, problem)) {
        // Every screen is laid out for 1024 x 768: a size the desktop refuses
        // falls back to it.
        if (width == Layout::WIDTH && height == Layout::HEIGHT) {
            Log::error(problem);
            return false;
        }
        Log::warning(config_.source() + ": screen size " + std::to_string(width) + "x" + std::to_string(height) +
                     " cannot be opened (" + problem + "); 1024x768 is used");
        // Both the locals and the members change, so the viewport and graphics_->initialize below
        // use 1024 x 768.
        width = screenWidth_ = Layout::WIDTH;
        height = screenHeight_ = Layout::HEIGHT;
        if (!openWindow(WindowPlacing::first(width, height, usableArea(0), std::nullopt), flags, problem)) {
            Log::error(problem);
            return false;
        }
    }
    // Vsync is off on a fixed step so scripted runs are not held to the display's rate, and on
    // otherwise.
    SDL_GL_SetSwapInterval(options_.fixedStepMs > 0 ? 0 : 1);
    SDL_StartTextInput();
    graphics_->setWindow(window_);
    updateViewport();
    graphics_->initialize(width, height, 1000);
    // An idle screen costs no drawing: a frame like the last is not drawn again.
    graphics_->setSkipStillFrames(true);
    return true;
}

bool SDLGameApp::openWindow(const WindowPlace& place, unsigned flags, std::string& problem) {
    window_ = SDL_CreateWindow(caption_.c_str(), place.x, place.y, place.width, place.height, flags);
    // openedTicks_ is taken even when creation fails; it starts settleWindow's 1500 ms of settling
    // for the window that does open.
    openedTicks_ = SDL_GetTicks();
    if (!window_) {
        problem = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        problem = std::string("cannot create an OpenGL context: ") + SDL_GetError();
        // A window without a context is destroyed and window_ cleared, so the fallback attempt
        // starts from nothing.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    setWindowIcon();
    if (const unsigned long id = nativeWindowId(window_)) Log::diag() << "Window id: " << id;
    return true;
}

WindowPlace SDLGameApp::usableArea(int display) const {
    SDL_Rect area{};
    // A failed query gives a default WindowPlace.
    if (SDL_GetDisplayUsableBounds(display, &area) != 0) return {};
    return {area.x, area.y, area.w, area.h};
}

WindowPlace SDLGameApp::currentPlace() const {
    WindowPlace place;
    if (!window_) return place;
    SDL_GetWindowPosition(window_, &place.x, &place.y);
    SDL_GetWindowSize(window_, &place.width, &place.height);
    return place;
}

// A window manager reports its frame a moment after the window maps; a
// desktop without frames never does, and the place settles all the same.
void SDLGameApp::settleWindow() {
    if (windowSettled_ || !window_) return;
    constexpr unsigned SETTLE_MS = 1500;
    // For the first 1500 ms after opening the window is still settling: each call may fit the
    // frame but fixes no settled place.
    const bool settling = SDL_GetTicks() - openedTicks_ < SETTLE_MS;
    if (!frameFitted_ && !fullScreen_) {
        WindowBorders borders;
        // Fitting is tried once, on the first call where the window manager reports a top border;
        // frameFitted_ is set then whether or not fitFramed returns a place to move to.
        if (SDL_GetWindowBordersSize(window_, &borders.top, &borders.left, &borders.bottom, &borders.right) == 0 &&
            borders.top > 0) {
            frameFitted_ = true;
            const WindowPlace usable = usableArea(std::max(0, SDL_GetWindowDisplayIndex(window_)));
            if (const auto fitted = WindowPlacing::fitFramed(currentPlace(), borders, usable)) {
                SDL_SetWindowSize(window_, fitted->width, fitted->height);
                SDL_SetWindowPosition(window_, fitted->x, fitted->y);
                Log::diag() << "Window fitted to the desktop: " << fitted->width << "x" << fitted->height << " at "
                            << fitted->x << "," << fitted->y;
            }
        }
    }
    if (settling) return;
    windowSettled_ = true;
    // The place at the end of settling, fitting included, becomes the baseline against which
    // placeChosenByPlayer spots a move or resize; in full screen none is taken.
    if (!fullScreen_) settledPlace_ = currentPlace();
}

std::optional<WindowPlace> SDLGameApp::placeChosenByPlayer() const {
    if (!window_ || fullScreen_ || !windowSettled_) return std::nullopt;
    const WindowPlace now = currentPlace();
    // A window still where it settled gives nothing, so only a place that differs from it is
    // returned.
    if (settledPlace_ && *settledPlace_ == now) return std::nullopt;
    return now;
}

void SDLGameApp::updateViewport() {
    if (!window_) return;
    int drawableW = 0, drawableH = 0, windowW = 0, windowH = 0;
    // The drawable size is in pixels and can exceed the window size on high-DPI screens: drawing
    // uses the drawable size, while mouseBox_ uses window coordinates, the ones SDL gives mouse
    // events in.
    SDL_GL_GetDrawableSize(window_, &drawableW, &drawableH);
    SDL_GetWindowSize(window_, &windowW, &windowH);
    graphics_->setViewport(Letterbox::fit(screenWidth_, screenHeight_, drawableW, drawableH));
    mouseBox_ = Letterbox::fit(screenWidth_, screenHeight_, windowW, windowH);
}

void SDLGameApp::setFullScreen(bool on) {
    // The player's own choice while the focus is away stands when it comes back.
    if (!focusSwitch_) restoreFullScreenOnFocus_ = false;
    if (on == fullScreen_ || !window_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warning(std::string("cannot switch full screen: ") + SDL_GetError());
        return;
    }
    fullScreen_ = on;
    Log::diag() << "Full screen " << (on ? "on" : "off");
    // The OpenGL context survives a desktop full-screen switch: textures stay
    // on the GPU, only the viewport changes.
    updateViewport();
    graphics_->initialize(screenWidth_, screenHeight_, 1000);
    onVideoModeChanged(screenWidth_, screenHeight_, on);
}

void SDLGameApp::switchFullScreenForFocus(bool on) {
    // focusSwitch_ is set only around this one call, which is how setFullScreen tells a focus
    // switch from the player's.
    focusSwitch_ = true;
    setFullScreen(on);
    focusSwitch_ = false;
}

void SDLGameApp::setCaption(const std::string& caption) {
    caption_ = caption;
    if (window_) SDL_SetWindowTitle(window_, caption_.c_str());
}

void SDLGameApp::setCursorImage(std::unique_ptr<Texture> texture) {
    cursor_ = std::move(texture);
    // A custom cursor hides the system pointer; passing null shows it again.
    showSystemPointer(!cursor_);
}

void SDLGameApp::showSystemPointer(bool shown) {
    // Returns early before SDL has started or when the pointer is already in that state, so the
    // calls on every mouse move change and log only real switches.
    if (!sdlStarted_ || shown == systemPointerShown_) return;
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
    systemPointerShown_ = shown;
    Log::diag() << "System pointer " << (shown ? "shown" : "hidden");
}

void SDLGameApp::setWindowIconFile(const std::string& contentPath) {
    if (!window_) return;
    const auto resolved = resolver().resolve(contentPath);
    // A path that resolves to no file and a BMP that will not load both end in the diagnostic,
    // leaving the window without an icon.
    SDL_Surface* icon = resolved ? SDL_LoadBMP(resolved->c_str()) : nullptr;
    if (!icon) {
        Log::diag() << contentPath << ": no window icon";
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

bool SDLGameApp::windowActive() const {
    if (!window_) return false;
    // A minimised or hidden window counts as inactive: run then stops updating and drawing.
    return !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

int SDLGameApp::displayRate() const {
    SDL_DisplayMode mode;
    if (!window_ || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    // 0 for a failed query; SDL also gives 0 when the rate is not specified.
    return mode.refresh_rate;
}

void SDLGameApp::run() {
    startFrames();
    // Scripted runs on a fixed step go as fast as they can; a recording is
    // played by a person, so its frames keep to the fixed step in real time.
    const bool paced = !dynamic_cast<ManualTickSource*>(ticks_.get()) || recorder_;
    // For a recording the rate is whole frames a second from the step, 1000 / 16 = 62 at the
    // default step; parseLaunchOptions always gives a recording a step above 0, which keeps the
    // divisor nonzero.
    pacer_.setRate(recorder_ ? 1000 / options_.fixedStepMs : displayRate());
    // The notes, the replay command line among them, are handed over before the loop starts.
    if (recorder_) recorder_->begin(replayNotes());
    if (paced) Log::diag() << "Frames held to " << 1000.0 / pacer_.periodMs() << " a second";
    rateTicks_ = SDL_GetTicks();
    while (true) {
        // Only passes that draw a frame count for the script's waits and frames.
        if (script_ && windowActive())
            script_->play(clock_.now(), mouseBox_, SDL_GetWindowID(window_), pendingScreenshot_);
        pollEvents();
        if (ExitSignals::received()) {
            Log::diag() << "Signal " << ExitSignals::received() << ": saving and quitting";
            break;
        }
        if (!windowActive()) {
            // A quit asked for while minimised (closing from the task bar, a
            // signal) ends the run too.
            if (exitNow_ || (quitRequested_ && confirmQuit())) break;
            // When confirmQuit refuses, the request is dropped, so the player is asked again only
            // after a new quit event.
            quitRequested_ = false;
            SDL_Delay(20);  // minimised: poll only, without spinning
            continue;
        }
        settleWindow();
        // A script's own step, once above 0, replaces --fixed-step; a script step of 0 falls back
        // to options_.fixedStepMs.
        if (auto* manual = dynamic_cast<ManualTickSource*>(ticks_.get()))
            manual->advance(
                static_cast<unsigned>(script_ && script_->stepMs() > 0 ? script_->stepMs() : options_.fixedStepMs));
        updateFrame();
        renderFrame();
        ++frames_;
        if (paced) pacer_.frameShown();
        reportFrameRate();
        // --frames works through exitNow_, so the run ends right after the frame that reaches the
        // count, by the same path as any other exit.
        if (options_.frames > 0 && frames_ >= options_.frames) exitNow_ = true;
        if (exitNow_ || (quitRequested_ && confirmQuit())) break;
        quitRequested_ = false;
    }
    Log::diag() << "Frames drawn: " << frames_;
    Log::diag() << "Frames left as they were: " << stillFrames_;
    if (recorder_) recorder_->end(frames_);
    onExit();
    // Audio is halted and closed at the end of run, before the destructor lets the sound system
    // and SDL go.
    if (audioOpen_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        audioOpen_ = false;
        SDLSoundSystem::setAudioOpen(false);
    }
}

std::vector<std::string> SDLGameApp::replayNotes() const {
    const std::string date = PlayDate::format(PlayDate::today());
    std::string launch;
    const LaunchOptions& o = options_;
    // Turns the options that shape a run into launch flags for the replay line; --script and
    // --record are not among them, the recording's own path becoming the replay's --script.
    if (!o.dataDir.empty()) launch += " --data " + o.dataDir;
    if (o.fullScreen) launch += *o.fullScreen ? " --fullscreen" : " --windowed";
    if (!o.scene.empty()) launch += " --scene " + o.scene;
    if (o.mechanic > 0) launch += " --mechanic " + std::to_string(o.mechanic);
    if (o.relax) launch += " --relax";
    // --minigame is always written with its variant, so type 4 alone appears as 4:0.
    if (o.minigameType >= 0)
        launch += " --minigame " + std::to_string(o.minigameType) + ":" + std::to_string(o.minigameVariant);
    if (o.gallery) launch += " --gallery";
    if (o.sandbox) launch += " --sandbox";
    if (o.frames > 0) launch += " --frames " + std::to_string(o.frames);
    int width = 0, height = 0;
    if (window_) SDL_GetWindowSize(window_, &width, &height);
    // For a recording the constructor has already filled options_.seed, so the value_or(0)
    // fallback never applies here.
    return {
        "Seekwise session recorded with --record on " + date + ".",
        "Replay it from the save file the session started from (the same data folder as it was then):",
        "replay: SEEKWISE_DATE=" + date + " seekwise --seed " + std::to_string(o.seed.value_or(0)) + " --fixed-step " +
            std::to_string(o.fixedStepMs) + launch + " --script " + o.recordPath,
        "window: " + std::to_string(width) + "x" + std::to_string(height) +
            (fullScreen_ ? " full screen" : " windowed") + " (pointer positions below are in the 1024 x 768 layout)",
    };
}

void SDLGameApp::reportFrameRate() {
    if (!Log::verbose()) return;
    ++rateFrames_;
    const unsigned now = SDL_GetTicks();
    // Reports once at least a second has passed: 61 frames over 1016 ms prints 61 * 1000 / 1016 =
    // 60.
    if (now - rateTicks_ >= 1000) {
        Log::diag() << "Frame rate: " << rateFrames_ * 1000 / static_cast<int>(now - rateTicks_);
        rateTicks_ = now;
        rateFrames_ = 0;
    }
}

void SDLGameApp::renderFrame() {
    // A screen's pictures go up a few at a time while it fades in (GLTexture::DeferUploads).
    GLTexture::uploadSome(UPLOAD_BYTES_PER_FRAME);
    graphics_->beginFrame();
    graphics_->clear();
    drawStates(graphics_.get());
    // The custom cursor is drawn after the states so it covers them.
    if (cursor_ && drawCursor_) graphics_->drawImage(mouse_.x, mouse_.y, cursor_.get(), Color::white());
    // Read before the swap: afterwards the back buffer is undefined.
    if (!pendingScreenshot_.empty()) {
        saveScreenshot(pendingScreenshot_.c_str());
        pendingScreenshot_.clear();
    }
    graphics_->endFrame();
    // Counts frames the graphics left as they were; the total is logged when run ends.
    if (graphics_->lastFrameSkipped()) ++stillFrames_;
}

void SDLGameApp::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            if (recorder_) recorder_->quit(frames_);
            quitRequested_ = true;
            return;  // the rest of the queue waits for the next iteration
        case SDL_WINDOWEVENT: handleWindowEvent(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event); break;
        case SDL_TEXTINPUT: handleText(event); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: handleMouse(event); break;
        default: break;
        }
        Log::diag() << "SDL Event: " << event.type;
    }
}

void SDLGameApp::handleWindowEvent(const SDL_Event& event) {
    // Exposed, shown, moved, resized: the window's pixels may be gone.
    graphics_->redrawNextFrame();
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Log::diag() << "Input focus gained";
        // Full screen comes back only if the focus loss left it and the player did not switch in
        // the meantime.
        if (restoreFullScreenOnFocus_) {
            restoreFullScreenOnFocus_ = false;
            switchFullScreenForFocus(true);
            onFullScreenRegained();
        }
        // The game clock stands still while the window has no focus and goes on when it comes
        // back.
        clock_.resume();
        onActivated();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Log::diag() << "Input focus lost";
        if (fullScreen_) {
            restoreFullScreenOnFocus_ = true;
            switchFullScreenForFocus(false);
            onFullScreenLeft();
        }
        clock_.pause();
        onDeactivated();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: updateViewport(); break;
    default: break;
    }
}

void SDLGameApp::handleKey(SDL_Event& event) {
    KeyEvent key;
    // Key and modifiers are turned into the classic symbols and bits the screens use before
    // anything else.
    const int symbol = KeyMap::toLegacyKey(event.key.keysym.sym);
    const int modifiers = KeyMap::toLegacyModifiers(event.key.keysym.mod);
    std::string typed;
    key.modifiers = modifiers;
    // A release carries only key and modifiers, no character.
    if (event.type == SDL_KEYUP) {
        key.type = KeyEvent::KEY_RELEASED;
        key.key = symbol;
    } else if (symbol == KeyMap::KEY_RETURN && (modifiers & KeyMap::MOD_ALT)) {
        setFullScreen(!isFullScreen());
    } else if (symbol == KeyMap::KEY_F4 && (modifiers & KeyMap::MOD_ALT)) {
        quitRequested_ = true;
    } else if (symbol == KeyMap::KEY_F8) {
        pendingScreenshot_ = nextScreenshotPath();
    } else {
        key.type = KeyEvent::KEY_PRESSED;
        key.key = symbol;
        // The character typed arrives as a text event right behind its key;
        // a text event further back belongs to a later key.
        SDL_Event text;
        // Only the first queued event is peeked: when it is a text event it is taken off the
        // queue, so handleText never sees it, and its first code point becomes the key's character
        // while the whole UTF-8 text goes to the recorder.
        if (SDL_PeepEvents(&text, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && text.type == SDL_TEXTINPUT &&
            SDL_PeepEvents(&text, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1) {
            key.unicode = Utf8::firstCodePoint(text.text.text);
            typed = text.text.text;
        } else if (symbol == KeyMap::KEY_RETURN || symbol == KeyMap::KEY_BACKSPACE || symbol == KeyMap::KEY_TAB ||
                   symbol == KeyMap::KEY_ESCAPE) {
            key.unicode = symbol;  // control keys carry their own code
        }
        key.character = translateUnicode(key.unicode);
    }
    // Every key event is recorded, Alt+Return, Alt+F4 and F8 included, with the press flag from
    // SDL and any typed text.
    if (recorder_) recorder_->key(frames_, event.type == SDL_KEYDOWN, symbol, typed);
    dispatchKey(&key);
}

// Text without a key in front of it (an input method, say): one event per character.
void SDLGameApp::handleText(const SDL_Event& event) {
    for (int code : Utf8::codePoints(event.text.text)) {
        KeyEvent key;
        key.unicode = code;
        key.character = translateUnicode(code);
        dispatchKey(&key);
    }
}

void SDLGameApp::handleMouse(const SDL_Event& event) {
    // With mouse input turned off, no move, button or wheel event reaches the screens or the
    // recorder.
    if (!mouseInputEnabled_) return;
    // Once a script has taken the pointer, the desktop's pointer (which moves
    // under the window when it maps, resizes or goes full screen) is ignored.
    if (script_ && script_->ownsPointer() && !ScriptPlayer::isScripted(event)) return;
    MouseEvent mouse;
    if (event.type == SDL_MOUSEMOTION) {
        const Uint32 state = event.motion.state;
        if (state & SDL_BUTTON_LMASK) mouse.buttons |= MouseEvent::BUTTON_LEFT;
        if (state & SDL_BUTTON_RMASK) mouse.buttons |= MouseEvent::BUTTON_RIGHT;
        if (state & SDL_BUTTON_MMASK) mouse.buttons |= MouseEvent::BUTTON_MIDDLE;
        mouse.type = MouseEvent::MOUSE_MOVE;
        // windowToLayout takes off the letterbox bars and the scaling; positions over the bars
        // come out below 0 or beyond the layout size, as the check below relies on.
        mouseBox_.windowToLayout(event.motion.x, event.motion.y, mouse.x, mouse.y);
        // The drawn pointer is clipped to the layout: over the bars the desktop's shows.
        if (cursor_)
            showSystemPointer(mouse.x < 0 || mouse.y < 0 || mouse.x >= screenWidth_ || mouse.y >= screenHeight_);
        const float scale = mouseBox_.scale();
        // Relative motion is divided by the window-to-layout scale: at scale 2 a 10-pixel move in
        // the window is 5 layout pixels, truncated toward zero.
        mouse.dx = static_cast<int>(event.motion.xrel / scale);
        mouse.dy = static_cast<int>(event.motion.yrel / scale);
        setMousePosition({mouse.x, mouse.y});
        Log::diag() << "Mouse move: " << mouse.x << ", " << mouse.y;
        if (recorder_) recorder_->move(frames_, mouse.x, mouse.y);
    } else if (event.type == SDL_MOUSEWHEEL) {
        // Horizontal-only wheel events are dropped; a wheel event carries no position, so x and y
        // stay 0.
        if (event.wheel.y == 0) return;
        mouse.type = event.wheel.y > 0 ? MouseEvent::MOUSE_WHEEL_UP : MouseEvent::MOUSE_WHEEL_DOWN;
    } else {
        mouse.type = event.type == SDL_MOUSEBUTTONDOWN ? MouseEvent::MOUSE_BUTTON_DOWN : MouseEvent::MOUSE_BUTTON_UP;
        mouseBox_.windowToLayout(event.button.x, event.button.y, mouse.x, mouse.y);
        // buttons holds only the button that changed, as a flag, while the recorder gets SDL's own
        // button number.
        mouse.buttons = buttonFlag(event.button.button);
        if (recorder_)
            recorder_->button(frames_, event.type == SDL_MOUSEBUTTONDOWN, mouse.x, mouse.y, event.button.button);
    }
    dispatchMouse(&mouse);
}

std::string SDLGameApp::nextScreenshotPath() const {
    // Shots go into ScreenShots under the save folder; ScreenshotShelf picks the path, and an
    // empty one means no screenshot this time.
    const std::string folder = AppDataPaths::root() + "/" + config_.saveFolder() + "/ScreenShots";
    std::string problem;
    std::string path = ScreenshotShelf(folder).makeRoom(problem);
    if (path.empty()) Log::warning(folder + ": " + problem + "; no screenshot taken");
    return path;
}

void SDLGameApp::saveScreenshot(const char* path) {
    // An empty path, as nextScreenshotPath gives on failure, takes no screenshot.
    if (!path || !*path || !window_) return;
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    if (!graphics_->readLayoutPixels(width, height, rgba)) return;
    // The masks put red in the lowest byte of each 32-bit pixel and alpha in the highest, with a
    // pitch of width * 4 bytes; the surface uses rgba's memory, which stays alive until
    // SDL_FreeSurface below.
    SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(rgba.data(), width, height, 32, width * 4, 0x000000FF, 0x0000FF00,
                                                    0x00FF0000, 0xFF000000);
    if (!surface) return;
    if (SDL_SaveBMP(surface, path) != 0) Log::warning(std::string(path) + ": cannot write screenshot");
    SDL_FreeSurface(surface);
}
