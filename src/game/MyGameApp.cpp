#include "game/MyGameApp.h"

#include "engine/EngineConfig.h"
#include "engine/FileSaveGame.h"
#include "engine/GameState.h"
#include "engine/GenericEntry.h"
#include "media/LabelManager.h"
#include "media/ResourceManager.h"
#include "media/SoundSystem.h"
#include "platform/AppDataPaths.h"
#include "platform/KeyboardHook.h"
#include "platform/Log.h"
#include "progress/ProfileContainer.h"
#include "progress/ProgressFlow.h"
#include "progress/SceneCatalogue.h"

#include <cstdlib>
#include <ctime>

namespace {
MyGameApp* currentGame = nullptr;
constexpr const char* CONFIG_FILE = "content/config/config.xml";
}  // namespace

MyGameApp* MyGameApp::instance() { return currentGame; }

MyGameApp::MyGameApp(const LaunchOptions& options, FirstScreen firstScreen)
    : SDLGameApp(options), firstScreen_(std::move(firstScreen)) {
    currentGame = this;
    EngineConfig& config = EngineConfig::instance();
    config.load(CONFIG_FILE);
    if (!config.labelsFile().empty()) labelManager()->loadLabels(config.labelsFile());
    if (!config.windowCaption().empty()) setCaption(config.windowCaption());
    createSaveStore();
    // The catalogue is read only when a profile needs its position.
    if (ProfileContainer* players = profiles(); players && players->currentProfile())
        ProgressFlow(*players, SceneCatalogue::instance()).restoreCurrent();
    KeyboardHook::installKeyboardHook();
}

void MyGameApp::createSaveStore() {
    const EngineConfig& config = EngineConfig::instance();
    std::string folder = config.saveFolder();
    std::string name = config.saveFileName();
    // Without a configured place the settings still need a home.
    if (folder.empty() || name.empty()) {
        Log::warning(std::string(CONFIG_FILE) + ": no save folder or file name; using \"Seekwise/settings.sav\"");
        folder = "Seekwise";
        name = "settings.sav";
    }
    const std::string directory = AppDataPaths::root() + "/" + folder;
    AppDataPaths::makeDirectories(directory);
    auto store = std::make_unique<FileSaveGame>(directory + "/" + name, this);
    addSettingEntries(*store);
    if (!store->load()) store->save();
    setSaveStore(std::move(store));
}

void MyGameApp::addSettingEntries(SaveGame& store) {
    store.addEntry(std::make_unique<GenericEntry<int>>(100), Settings::SOUND_VOLUME);
    store.addEntry(std::make_unique<GenericEntry<int>>(64), Settings::MUSIC_VOLUME);
    store.addEntry(std::make_unique<GenericEntry<char>>(1), Settings::FULL_SCREEN);
    store.addEntry(std::make_unique<GenericEntry<char>>(1), Settings::HINTS);
    store.addEntry(std::make_unique<GenericEntry<int>>(0), Settings::PLAY_TIME);
    store.addEntry(std::make_unique<ProfileContainer>(), ProfileContainer::KEY);
}

ProfileContainer* MyGameApp::profiles() const { return ProfileContainer::in(saveStore()); }

MyGameApp::~MyGameApp() {
    KeyboardHook::uninstallKeyboardHook();
    exitAllStates();
    EngineConfig::destroy();
    currentGame = nullptr;
}

int MyGameApp::intSetting(const char* key) const {
    auto* entry = saveStore() ? saveStore()->entryAs<GenericEntry<int>>(key) : nullptr;
    return entry ? entry->getValue() : 0;
}

char MyGameApp::charSetting(const char* key) const {
    auto* entry = saveStore() ? saveStore()->entryAs<GenericEntry<char>>(key) : nullptr;
    return entry ? entry->getValue() : 0;
}

void MyGameApp::setCharSetting(const char* key, char value) {
    if (auto* entry = saveStore() ? saveStore()->entryAs<GenericEntry<char>>(key) : nullptr) entry->setValue(value);
}

bool MyGameApp::init() {
    const EngineConfig& config = EngineConfig::instance();
    const bool storedFullScreen = charSetting(Settings::FULL_SCREEN) != 0;
    hintsEnabled_ = charSetting(Settings::HINTS) != 0;
    playTimeMs_ = intSetting(Settings::PLAY_TIME);
    if (!initVideo(config.width(), config.height(), config.bitDepth(), false)) return false;
    const auto seed = options().seed ? *options().seed : static_cast<unsigned>(std::time(nullptr));
    std::srand(seed);
    if (soundSystem()) {
        soundSystem()->setChannelVolume(-1, intSetting(Settings::SOUND_VOLUME));
        soundSystem()->setMusicVolume(intSetting(Settings::MUSIC_VOLUME));
    }
    // Needs the GL context for textures and the mixer for sounds.
    resourceManager()->registerGroup(ResourceGroupId::GLOBAL);
    EngineConfig::instance().setMouseCursor(this, 0);
    // --windowed and --fullscreen hold for this run only: the stored choice stays.
    setFullScreen(options().fullScreen.value_or(storedFullScreen));
    setCharSetting(Settings::FULL_SCREEN, storedFullScreen ? 1 : 0);
    if (firstScreen_) firstScreen_(*this);
    return true;
}

bool MyGameApp::confirmQuit() {
    if (options().gallery || options().sandbox || !quitQuestion_) return true;
    askToQuit();
    return false;
}

void MyGameApp::askToQuit() {
    if (!quitDialogOpen_ && quitQuestion_) quitQuestion_(*this, quitDialogOpen_);
}

void MyGameApp::onExit() {
    if (auto* entry = saveStore() ? saveStore()->entryAs<GenericEntry<int>>(Settings::PLAY_TIME) : nullptr)
        entry->setValue(playTimeMs_);
    if (ProfileContainer* players = profiles(); players && players->currentProfile())
        ProgressFlow(*players, SceneCatalogue::instance()).storeCurrent();
    // Saved in every mode: settings, play time and profile edits are never lost.
    if (saveStore()) saveStore()->save();
}

void MyGameApp::onActivated() {
    if (!soundSystem()) return;
    soundSystem()->setMusicVolume(intSetting(Settings::MUSIC_VOLUME));
    soundSystem()->setChannelVolume(-1, intSetting(Settings::SOUND_VOLUME));
}

void MyGameApp::onDeactivated() {
    if (!soundSystem()) return;
    soundSystem()->setMusicVolume(0);
    soundSystem()->setChannelVolume(-1, 0);
}

bool MyGameApp::onVideoModeChanged(int /*width*/, int /*height*/, bool fullScreen) {
    setCharSetting(Settings::FULL_SCREEN, fullScreen ? 1 : 0);
    KeyboardHook::setEnableKeyboardHook(fullScreen);
    return true;
}

void MyGameApp::onFullScreenRegained() { KeyboardHook::setEnableKeyboardHook(true); }

// Losing focus drops out of full screen without the player choosing windowed:
// keep the stored choice.
void MyGameApp::onFullScreenLeft() {
    setCharSetting(Settings::FULL_SCREEN, 1);
    KeyboardHook::setEnableKeyboardHook(false);
}
