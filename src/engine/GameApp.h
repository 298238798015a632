#pragma once

#include "engine/AppClock.h"
#include "engine/GameIdentity.h"
#include "engine/KeyboardPointer.h"
#include "media/TextureCache.h"
#include "platform/ContentResolver.h"

#include <memory>
#include <string>
#include <vector>

struct KeyEvent;
struct MouseEvent;
class FullScreenControl;
class GameState;
class Graphics;
class LabelManager;
class LanguageControl;
class ResourceManager;
class SaveGame;
class SoundSystem;
class TickSource;

struct Point {
    int x = 0, y = 0;
};

// The platform-neutral core of the application: the state stack, the clock, the
// global managers and the quit flags. One exists per process.
class GameApp : public GameIdentity {
public:
    // contentFolder: the folder that holds content/, where every content file is found.
    explicit GameApp(std::unique_ptr<TickSource> ticks, const std::string& contentFolder = ".");
    ~GameApp() override;

    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    virtual bool init() = 0;
    virtual unsigned char translateUnicode(int unicode) = 0;
    virtual void run() = 0;
    virtual Point getMousePosition() = 0;
    virtual void setMousePosition(Point position) = 0;
    virtual bool confirmQuit() { return true; }
    virtual void onExit() {}
    const char* getGameIdentifier() override { return "UNIMPLEMENTED"; }
    virtual void saveScreenshot(const char* /*path*/) {}

    // Every screen change starts here: the state registers its resources now
    // and its push is requested.
    void showScreen(std::unique_ptr<GameState> state);
    // Requests, applied in order once the current dispatch or update is over
    // (at once between frames): no state leaves the stack while it is running.
    void pushState(std::unique_ptr<GameState> state);
    // Pops whatever is on top when the request is applied; the stack destroys
    // the state after its exit(). On an empty stack nothing happens.
    void popState();
    GameState* topState() const;
    std::size_t stateCount() const { return states_.size(); }
    GameState* stateAt(std::size_t index) const { return states_[index].get(); }
    // Push and pop requests not applied yet.
    std::size_t pendingStateChanges() const { return stackRequests_.size(); }

    SaveGame* saveStore() const { return saveStore_.get(); }
    void setSaveStore(std::unique_ptr<SaveGame> store);
    LabelManager* labelManager() const { return labels_.get(); }
    ResourceManager* resourceManager() const { return resources_.get(); }
    // Finds the content files; handed to whatever loads them.
    ContentResolver& resolver() { return resolver_; }
    const ContentResolver& resolver() const { return resolver_; }
    // Pictures shared by the animations read through that resolver.
    TextureCache& textures() { return textures_; }
    SoundSystem* soundSystem() const { return soundSystem_.get(); }
    AppClock* clock() { return &clock_; }
    TickSource* tickSource() const { return ticks_.get(); }
    // Whether the scenes offer hints: the player's setting, applied when the
    // options menu closes.
    // The window's full screen; null where there is no window to switch.
    virtual FullScreenControl* fullScreenControl() { return nullptr; }
    // The spoken language; null where the texts cannot be exchanged.
    virtual LanguageControl* languageControl() { return nullptr; }
    bool hintsEnabled() const { return hintsEnabled_; }
    void setHintsEnabled(bool on) { hintsEnabled_ = on; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    int createSharedResourceManager();
    void destroySharedResourceManager(int index);
    ResourceManager* sharedResourceManager(int index) const;

    void requestExit(bool force);
    bool isQuitRequested() const { return quitRequested_; }
    // For a file the game cannot go on without, once its loader has named the
    // file and the fault: the run ends after this frame through the usual exit
    // (which saves the settings) and the process exits with status 1.
    void exitWithError();
    int exitStatus() const { return exitStatus_; }

protected:
    // Every state leaves, top first, and is destroyed; requests not applied yet
    // are dropped. Each layer's destructor calls it while what the states
    // still use (textures, the game's data) is alive.
    void exitAllStates();
    void setSoundSystem(std::unique_ptr<SoundSystem> system);
    // Hands the event to every active state, top first.
    void dispatchKey(KeyEvent* event);
    void dispatchMouse(MouseEvent* event);
    // The frame clock starts counting from now.
    void startFrames();
    // One frame: the milliseconds the application clock moved since the last
    // frame go to onFrameTime and down through every active state's update.
    // This is the only way time reaches the states.
    int updateFrame();
    virtual void onFrameTime(int& /*ms*/) {}
    // Updates every active state, bottom first.
    void updateStates(int ms);
    // Draws every state that can show, bottom first, active or paused.
    void drawStates(Graphics* graphics);

    // Declared first: everything below may still read content as it goes.
    ContentResolver resolver_;
    TextureCache textures_;
    std::unique_ptr<SaveGame> saveStore_;
    bool quitRequested_ = false;
    bool hintsEnabled_ = true;
    bool exitNow_ = false;
    int exitStatus_ = 0;
    std::vector<std::unique_ptr<GameState>> states_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    std::unique_ptr<TickSource> ticks_;
    AppClock clock_;
    int lastFrameMs_ = 0;
    std::unique_ptr<ResourceManager> resources_;
    std::unique_ptr<LabelManager> labels_;
    std::vector<std::unique_ptr<ResourceManager>> sharedResourceManagers_;
    std::unique_ptr<SoundSystem> soundSystem_;

private:
    // Holds stack changes back while states run; the outermost one applies them.
    class StackLock;
    struct StackRequest {
        std::unique_ptr<GameState> push;  // null: a pop
    };
    void applyStackRequests();
    bool drawStatesFrom(std::vector<std::unique_ptr<GameState>>::iterator first, Graphics* graphics);
    void push(std::unique_ptr<GameState> state);
    void pop();

    // The pointer moves and clicks a key made; false for a key the states get.
    bool movePointerByKey(const KeyEvent& event);

    std::vector<StackRequest> stackRequests_;
    KeyboardPointer keyboardPointer_;
    // The topmost state that covered the layout in the last frame; compared, never followed.
    const GameState* coveringState_ = nullptr;
    // The states the last frame drew over, to find one shown since.
    std::vector<const GameState*> drawnStates_;
    int stackLocks_ = 0;
};
