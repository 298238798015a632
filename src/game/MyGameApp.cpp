/*
 * Builds the game application in two stages: the constructor reads the configuration, opens or
 * repairs the save store, picks the language and, for the game proper, loads the scene catalogue;
 * init then restores stored settings, opens video and sound, registers the global resources and
 * shows the first screen. Settings live as typed entries in the save store, read and written
 * through the intSetting, charSetting and setCharSetting helpers. Play time grows each frame and
 * is written back in onExit with the profile's progress, the unfinished scene and the window
 * place. Losing focus mutes the sound; regaining it restores the stored volumes.
 */
#include "game/MyGameApp.h"

#include "anim/AnimationFile.h"
#include "engine/EngineConfig.h"
#include "engine/ExtensionEntry.h"
#include "engine/FileSaveGame.h"
#include "engine/GameState.h"
#include "engine/GenericEntry.h"
#include "engine/Language.h"
#include "game/ScreenBuilder.h"
#include "gui/ScreenBase.h"
#include "media/FontData.h"
#include "media/LabelManager.h"
#include "media/PicturePrefetch.h"
#include "media/ResourceManager.h"
#include "media/ResourceTables.h"
#include "media/SoundSystem.h"
#include "menus/MainMenu.h"
#include "menus/QuitDialogScreen.h"
#include "platform/AppDataPaths.h"
#include "platform/ContentResolver.h"
#include "platform/KeyboardHook.h"
#include "platform/Log.h"
#include "play/GameScene.h"
#include "progress/DailyBests.h"
#include "progress/ProfileContainer.h"
#include "progress/ProgressFlow.h"
#include "progress/SceneCatalogue.h"
#include "progress/SceneCatalogueFile.h"
#include "progress/ScoreHistory.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
constexpr const char* CONFIG_FILE = "content/config/config.xml";

// Never over an earlier one: that may hold the only copy.
bool keepAside(const std::string& path, const std::string& bytes) {
    // The x mode makes fopen fail when the file already exists, so an earlier kept copy is left
    // untouched and false is returned.
    FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file) return false;
    // Success needs every byte written and a clean close; a short write still closes the file.
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}
}  // namespace

MyGameApp::MyGameApp(const LaunchOptions& options, const std::string& contentFolder)
    : SDLGameApp(options, contentFolder) {
    // Loaded first: the caption, the save folder and file name, and the configured language all
    // come from it.
    EngineConfig& config = this->config();
    config.load(resolver(), CONFIG_FILE);
    if (!config.windowCaption().empty()) setCaption(config.windowCaption());
    // The store comes before the language, which may be read from the extension entry's language
    // record.
    createSaveStore();
    std::string stored;
    if (const ExtensionEntry* extension = ExtensionEntry::in(saveStore()))
        stored = extension->record(Settings::LANGUAGE_RECORD).value_or("");
    // Four candidates go to Language::choose: the launch option, the stored record (empty when
    // absent), the desktop's language and the configured one.
    loadLanguage(Language::choose(options.language, stored, Language::fromDesktop(std::getenv), config.language()));
    // The game cannot go on without its catalogue, whose reader has named the
    // file and the fault; the gallery and the input test screen need none.
    if (playsGame()) {
        catalogue_ = std::make_unique<SceneCatalogue>();
        // The daily scene is kept beside the save file.
        catalogue_->dailyScene().setFolder(saveDirectory_ + "/" + DAILY_FOLDER, resolver());
        // On failure no progress is restored; init later stops before opening a window whenever
        // exitStatus() is non-zero.
        if (!catalogue_->load(resolver(), SceneCatalogueFile::PATH)) exitWithError();
        else if (ProfileContainer* players = profiles(); players && players->currentProfile())
            ProgressFlow(*players, *catalogue_).restoreCurrent();
    }
    // Gets the catalogue pointer, null outside the game, and the address of currentGameScene_, the
    // slot in which the scene being played is recorded.
    screens_ = std::make_unique<ScreenBuilder>(*this, catalogue_.get(), &currentGameScene_);
    // Uninstalled again in the destructor.
    KeyboardHook::installKeyboardHook();
}

void MyGameApp::createSaveStore() {
    std::string folder = config().saveFolder();
    std::string name = config().saveFileName();
    // Without a usable place the settings still need a home, and it is
    // always below the player's data folder.
    std::string problem;
    // For example "a/b", "..\\x", "." and ".." all fail the plain-name check; any one problem
    // replaces both folder and name, not only the bad part.
    if (folder.empty() || name.empty()) problem = "no save folder or file name";
    else if (ContentResolver::leavesBase(folder)) problem = "save folder \"" + folder + "\" leaves the data folder";
    else if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
        problem = "save file name \"" + name + "\" is not a plain file name";
    if (!problem.empty()) {
        Log::warning(std::string(CONFIG_FILE) + ": " + problem + "; using \"Seekwise/settings.sav\"");
        folder = "Seekwise";
        name = "settings.sav";
    }
    const std::string directory = AppDataPaths::root() + "/" + folder;
    AppDataPaths::makeDirectories(directory);
    saveDirectory_ = directory;
    auto store = std::make_unique<FileSaveGame>(directory + "/" + name, this);
    addSettingEntries(*store);
    // A store that cannot be loaded, such as on a first run with no file, is written at once with
    // the defaults just registered.
    if (!store->load()) store->save();
    std::string damage, damaged;
    // Only the history starts again: the profiles and settings beside it
    // are whole, and the damaged bytes are kept in a file of their own.
    if (!ScoreHistory::checkStored(store.get(), damage, damaged)) {
        const std::string aside = store->path() + ".history.bad";
        // A failed keep only drops the file's mention from the warning; the history still starts
        // again.
        const bool kept = keepAside(aside, damaged);
        Log::warning(store->path() + ": brain-score history damaged (" + damage + "); it starts again empty" +
                     (kept ? ", the damaged record kept as " + aside : "") + ", the rest of the file is kept");
    }
    if (!DailyBests::checkStored(store.get(), damage, damaged)) {
        const std::string aside = store->path() + ".daily.bad";
        const bool kept = keepAside(aside, damaged);
        Log::warning(store->path() + ": daily-scene bests damaged (" + damage + "); they start again empty" +
                     (kept ? ", the damaged record kept as " + aside : "") + ", the rest of the file is kept");
    }
    // Handed to the app only after both records are checked.
    setSaveStore(std::move(store));
}

void MyGameApp::addSettingEntries(SaveGame& store) {
    // Defaults: sound volume 100, music 64, full screen and hints on, play time 0.
    store.addEntry(std::make_unique<GenericEntry<int>>(100), Settings::SOUND_VOLUME);
    store.addEntry(std::make_unique<GenericEntry<int>>(64), Settings::MUSIC_VOLUME);
    store.addEntry(std::make_unique<GenericEntry<char>>(1), Settings::FULL_SCREEN);
    store.addEntry(std::make_unique<GenericEntry<char>>(1), Settings::HINTS);
    store.addEntry(std::make_unique<GenericEntry<int>>(0), Settings::PLAY_TIME);
    store.addEntry(std::make_unique<ProfileContainer>(), ProfileContainer::KEY);
    store.addEntry(std::make_unique<ExtensionEntry>(), ExtensionEntry::KEY);
}

void MyGameApp::loadLanguage(const std::string& code) {
    const std::string& configured = config().labelsFile();
    // No configured labels file: nothing is loaded and language_ stays as it was.
    if (configured.empty()) return;
    language_ = code;
    const bool asConfigured = code == config().language();
    // The configured language uses the configured file itself; any other code gets a path that
    // Language::labelsPath derives from it.
    const std::string path = asConfigured ? configured : Language::labelsPath(configured, code);
    // The fallback applies only to another language; when the configured file itself fails there
    // is no retry and language_ keeps the code.
    if (!labelManager()->loadLabels(resolver(), path) && !asConfigured) {
        Log::warning(path + ": cannot be read; the texts of " + configured + " are shown");
        labelManager()->loadLabels(resolver(), configured);
        language_ = config().language();
    }
    // Follows language_, which may have fallen back to the configured language.
    resolver().setPictureLanguage(language_);
    Log::diag() << "event: language code=" << language_;
}

void MyGameApp::setLanguage(const std::string& code) {
    // Unknown codes change nothing, not even the stored record.
    if (!Language::known(code)) return;
    if (code != language_) {
        loadLanguage(code);
        // Painted captions change at once on the screens still open beneath the options.
        if (resourceManager()) resourceManager()->followPictureLanguage();
        // Every open state is walked, not only the top one; only ScreenBase states with a resource
        // manager are updated.
        for (std::size_t i = 0; i < stateCount(); ++i)
            if (auto* screen = dynamic_cast<ScreenBase*>(stateAt(i)); screen && screen->resourceManager())
                screen->resourceManager()->followPictureLanguage();
    }
    // Written even when the code equals the current language.
    if (ExtensionEntry* extension = ExtensionEntry::in(saveStore()))
        extension->setRecord(Settings::LANGUAGE_RECORD, code);
}

ProfileContainer* MyGameApp::profiles() const { return ProfileContainer::in(saveStore()); }

MyGameApp::~MyGameApp() {
    KeyboardHook::uninstallKeyboardHook();
    // States exit while the screen builder still exists; it is released only afterwards.
    exitAllStates();
    screens_.reset();
}

int MyGameApp::intSetting(const char* key) const {
    // A missing store, or no int entry under the key, gives 0.
    auto* entry = saveStore() ? saveStore()->entryAs<GenericEntry<int>>(key) : nullptr;
    return entry ? entry->getValue() : 0;
}

char MyGameApp::charSetting(const char* key) const {
    auto* entry = saveStore() ? saveStore()->entryAs<GenericEntry<char>>(key) : nullptr;
    return entry ? entry->getValue() : 0;
}

void MyGameApp::setCharSetting(const char* key, char value) {
    // Does nothing without a store or a char entry under the key.
    if (auto* entry = saveStore() ? saveStore()->entryAs<GenericEntry<char>>(key) : nullptr) entry->setValue(value);
}

bool MyGameApp::init() {
    // Read before the video opens: a launch option may override it for this run.
    const bool storedFullScreen = charSetting(Settings::FULL_SCREEN) != 0;
    setHintsEnabled(charSetting(Settings::HINTS) != 0);
    playTimeMs_ = intSetting(Settings::PLAY_TIME);
    // Nothing to play: no window, and the settings saved as at any exit.
    if (exitStatus() != 0) {
        onExit();
        return false;
    }
    // Starts before initVideo so pictures decode while the window opens; onFrameTime releases it
    // once all are taken.
    startupPictures_ = std::make_unique<PicturePrefetch>(resolver(), startupPictures());
    if (const ExtensionEntry* extension = ExtensionEntry::in(saveStore()))
        if (const auto bytes = extension->record(Settings::WINDOW_PLACE_RECORD))
            setRememberedPlace(WindowPlacing::fromBytes(*bytes));
    if (!initVideo(config().width(), config().height(), config().bitDepth(), false)) return false;
    // A seed from the launch options makes rand repeatable; otherwise the current time seeds it.
    const auto seed = options().seed ? *options().seed : static_cast<unsigned>(std::time(nullptr));
    std::srand(seed);
    if (soundSystem()) {
        // Stored volumes pass through clampedVolume before they reach the mixer.
        soundSystem()->setChannelVolume(-1, Settings::clampedVolume(intSetting(Settings::SOUND_VOLUME)));
        soundSystem()->setMusicVolume(Settings::clampedVolume(intSetting(Settings::MUSIC_VOLUME)));
    }
    // Needs the GL context for textures and the mixer for sounds.
    resourceManager()->registerGroup(ResourceGroupId::GLOBAL);
    config().setMouseCursor(this, 0);
    // --windowed and --fullscreen hold for this run only: the stored choice stays.
    applyingLaunchMode_ = true;
    setFullScreen(options().fullScreen.value_or(storedFullScreen));
    applyingLaunchMode_ = false;
    screens_->showFirstScreen(options(), config().logoScreens());
    return true;
}

// What start-up decodes, in the order it asks: the global pictures (and
// their fonts' pages), then, when the game opens on its menus, the main menu's.
std::vector<PicturePrefetch::Wanted> MyGameApp::startupPictures() const {
    std::vector<PicturePrefetch::Wanted> paths;
    const auto addGroup = [&](ResourceGroupId group) {
        for (const ResourceRow& row : resourceRows(group)) {
            if (row.kind == ResourceKind::TEXTURE) paths.push_back({row.path, false});
            // Font pages are marked true and listed only when the file exists.
            if (row.kind == ResourceKind::FONT)
                for (const std::string& page : FontData::pagesNamed(resolver(), row.path))
                    if (resolver().exists(page)) paths.push_back({page, true});
        }
    };
    addGroup(ResourceGroupId::GLOBAL);
    const LaunchOptions& launch = options();
    // The gallery, the sandbox, a minigame or a named scene skip the main menu, so only the global
    // group is prefetched.
    if (launch.gallery || launch.sandbox || launch.minigameType >= 0 || !launch.scene.empty()) return paths;
    addGroup(ResourceGroupId::MAINMENU);
    for (const char* animation : MainMenu::ANIMATION_FILES)
        for (const std::string& picture : AnimationFile::picturesNamed(resolver(), animation))
            if (resolver().exists(picture)) paths.push_back({picture, false});
    return paths;
}

void MyGameApp::onFrameTime(int& ms) {
    // addSaturating keeps the total from wrapping past the int limit on a long session.
    playTimeMs_ = addSaturating(playTimeMs_, ms);
    if (startupPictures_ && startupPictures_->allTaken()) startupPictures_.reset();
}

bool MyGameApp::confirmQuit() {
    // Tool modes quit at once; the game shows the question instead and refuses this request.
    if (!playsGame()) return true;
    askToQuit();
    return false;
}

void MyGameApp::askToQuit() {
    // The flag is handed to the dialog by reference; while it is set, another request opens
    // nothing.
    if (!quitDialogOpen_) showScreen(std::make_unique<QuitDialogScreen>(*this, quitDialogOpen_));
}

void MyGameApp::onExit() {
    if (auto* entry = saveStore() ? saveStore()->entryAs<GenericEntry<int>>(Settings::PLAY_TIME) : nullptr)
        entry->setValue(playTimeMs_);
    // Progress is stored only with a catalogue and a current profile.
    if (ProfileContainer* players = profiles(); catalogue_ && players && players->currentProfile())
        ProgressFlow(*players, *catalogue_).storeCurrent();
    // The scene left unfinished comes back on the next start; stored once.
    if (currentGameScene_) currentGameScene_->storeSceneState();
    currentGameScene_ = nullptr;
    // Only a place the player chose is written; otherwise the earlier record stays.
    if (const auto place = placeChosenByPlayer())
        if (ExtensionEntry* extension = ExtensionEntry::in(saveStore()))
            extension->setRecord(Settings::WINDOW_PLACE_RECORD, WindowPlacing::toBytes(*place));
    // Saved in every mode: settings, play time and profile edits are never lost.
    if (saveStore()) saveStore()->save();
}

void MyGameApp::onActivated() {
    if (!soundSystem()) return;
    // Restored from the stored settings, so changes made while muted are not lost.
    soundSystem()->setMusicVolume(Settings::clampedVolume(intSetting(Settings::MUSIC_VOLUME)));
    soundSystem()->setChannelVolume(-1, Settings::clampedVolume(intSetting(Settings::SOUND_VOLUME)));
}

void MyGameApp::onDeactivated() {
    if (!soundSystem()) return;
    // Mutes by volume only; the stored settings keep their values for onActivated.
    soundSystem()->setMusicVolume(0);
    soundSystem()->setChannelVolume(-1, 0);
}

// Only the player's own switch is kept: not the launch option, and not the
// desktop taking full screen away with the focus and giving it back.
bool MyGameApp::onVideoModeChanged(int /*width*/, int /*height*/, bool fullScreen) {
    // Example: a launch option or a focus switch leaves the stored setting alone; the player's own
    // toggle writes 1 or 0.
    if (!applyingLaunchMode_ && !isFocusSwitch()) setCharSetting(Settings::FULL_SCREEN, fullScreen ? 1 : 0);
    // The keyboard hook runs only in full screen; listeners then hear VIDEO_MODE_CHANGED.
    KeyboardHook::setEnableKeyboardHook(fullScreen);
    broadcast(VIDEO_MODE_CHANGED, 0);
    return true;
}

// Full screen returning or leaving with the focus switches the hook without touching the stored
// setting.
void MyGameApp::onFullScreenRegained() { KeyboardHook::setEnableKeyboardHook(true); }

void MyGameApp::onFullScreenLeft() { KeyboardHook::setEnableKeyboardHook(false); }

void MyGameApp::setWindowIcon() { setWindowIconFile("content/Icon/Icon.bmp"); }
