#pragma once

#include "engine/SDLGameApp.h"

#include <functional>

class ProfileContainer;

// Keys of the settings store.
namespace Settings {
constexpr const char* SOUND_VOLUME = "SOUND_VOLUME";
constexpr const char* MUSIC_VOLUME = "MUSIC_VOLUME";
constexpr const char* FULL_SCREEN = "FULL_SCREEN";
constexpr const char* HINTS = "HINTS";
constexpr const char* PLAY_TIME = "PLAY_TIME";
}  // namespace Settings

// The game's application: reads the configuration and labels, opens the
// window from the stored settings and shows the first screen.
class MyGameApp : public SDLGameApp {
public:
    // Shows the first screen once the window is open; the top of the program
    // chooses it, since the screens live above this layer.
    using FirstScreen = std::function<void(MyGameApp&)>;

    MyGameApp(const LaunchOptions& options, FirstScreen firstScreen);
    ~MyGameApp() override;

    static MyGameApp* instance();
    // Registers the settings entries with their defaults, the profiles among them.
    static void addSettingEntries(SaveGame& store);

    bool init() override;
    // Asks first (once at a time) unless a tool screen runs: the gallery and
    // the input test screen quit at once.
    bool confirmQuit() override;
    void onExit() override;
    const char* getGameIdentifier() override { return "LSTD_BW001"; }
    void onActivated() override;
    void onDeactivated() override;
    bool onVideoModeChanged(int width, int height, bool fullScreen) override;
    void onFullScreenRegained() override;
    void onFullScreenLeft() override;

    // Opens the quit question over the top screen; the top of the program
    // gives it, since the screens live above this layer.
    using QuitQuestion = std::function<void(MyGameApp&, bool& dialogOpen)>;
    void setQuitQuestion(QuitQuestion question) { quitQuestion_ = std::move(question); }
    // The quit question, unless one is up already.
    void askToQuit();
    bool quitDialogOpen() const { return quitDialogOpen_; }

    bool hintsEnabled() const { return hintsEnabled_; }
    void setHintsEnabled(bool on) { hintsEnabled_ = on; }
    int playTimeMs() const { return playTimeMs_; }
    // The "PROFILES" entry of the settings store.
    ProfileContainer* profiles() const;

protected:
    void onFrameTime(int& ms) override { playTimeMs_ += ms; }

private:
    void createSaveStore();
    int intSetting(const char* key) const;
    char charSetting(const char* key) const;
    void setCharSetting(const char* key, char value);

    FirstScreen firstScreen_;
    QuitQuestion quitQuestion_;
    bool quitDialogOpen_ = false;
    bool hintsEnabled_ = true;
    int playTimeMs_ = 0;
};
