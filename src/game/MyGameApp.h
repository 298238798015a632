#pragma once

#include "engine/FullScreenControl.h"
#include "engine/GlobalEventManager.h"
#include "engine/LanguageControl.h"
#include "engine/PlayerSettings.h"
#include "engine/SDLGameApp.h"
#include "media/PicturePrefetch.h"
#include "platform/Saturating.h"

#include <memory>
#include <string>
#include <vector>

class GameScene;
class ProfileContainer;
class SceneCatalogue;
class ScreenBuilder;

// The game's application: reads the configuration and labels, opens the
// window from the stored settings, shows the first screen the launch options
// ask for, keeps the play time, mutes the sound while the window has no focus
// and saves at exit.
class MyGameApp : public SDLGameApp, public GlobalEventManager, public FullScreenControl, public LanguageControl {
public:
    // Below the save file's folder: the daily scene of the newest day played.
    static constexpr const char* DAILY_FOLDER = "Daily";
    // contentFolder: the folder that holds content/ (found from --data-dir or beside the program).
    MyGameApp(const LaunchOptions& options, const std::string& contentFolder);
    ~MyGameApp() override;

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
    void setWindowIcon() override;
    FullScreenControl* fullScreenControl() override { return this; }
    void setFullScreen(bool on) override { SDLGameApp::setFullScreen(on); }
    bool isFullScreenMode() const override { return isFullScreen() || fullScreenLeftForFocus(); }
    GlobalEventManager& videoModeEvents() override { return *this; }
    LanguageControl* languageControl() override { return this; }
    std::string language() const override { return language_; }
    // Reloads the labels and stores the choice in the save file's extension entry.
    void setLanguage(const std::string& code) override;

    // The quit question, unless one is up already.
    void askToQuit();
    bool quitDialogOpen() const { return quitDialogOpen_; }

    int playTimeMs() const { return playTimeMs_; }
    // The hidden-object scene being played and not yet ended; its unfinished
    // state is stored at exit. The scene keeps the slot the screen builder hands it.
    GameScene* currentGameScene() const { return currentGameScene_; }
    // The "PROFILES" entry of the settings store.
    ProfileContainer* profiles() const;
    // The game's catalogue; null for the gallery and the input test screen.
    SceneCatalogue* catalogue() const { return catalogue_.get(); }
    // Builds every screen; screens reach it as their Navigator.
    ScreenBuilder& screens() { return *screens_; }

protected:
    void onFrameTime(int& ms) override;

private:
    std::string saveDirectory_;  // where the save file lives
    // Not the gallery nor the input test screen: the catalogue and the
    // profiles' places in it are in play.
    bool playsGame() const { return !options().gallery && !options().sandbox; }
    void createSaveStore();
    // Loads the labels of the language; the configured file when that one cannot be read.
    void loadLanguage(const std::string& code);
    std::vector<PicturePrefetch::Wanted> startupPictures() const;
    int intSetting(const char* key) const;
    char charSetting(const char* key) const;
    void setCharSetting(const char* key, char value);

    // The game's catalogue, read at start; none for the gallery and the input
    // test screen. Outlives the screen builder, which is its factory.
    std::unique_ptr<SceneCatalogue> catalogue_;
    std::unique_ptr<ScreenBuilder> screens_;
    std::string language_;
    // The launch option's full screen is not the player's choice to keep.
    bool applyingLaunchMode_ = false;
    bool quitDialogOpen_ = false;
    int playTimeMs_ = 0;
    GameScene* currentGameScene_ = nullptr;
    // The first screens' pictures, decoded while the window and sound open;
    // let go once all are taken.
    std::unique_ptr<PicturePrefetch> startupPictures_;
};
