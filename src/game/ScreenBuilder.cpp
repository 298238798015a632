/*
 * Builds every concrete screen and pushes it onto the application. The object serves as the
 * navigator that screens call and as the catalogue's scene and minigame factory. The constructor
 * registers it with the catalogue and the destructor unregisters it, so a non-null catalogue must
 * outlive the builder. Each scene screen starts from sceneSetup(), and standalone and daily scenes
 * then override parts of it. Minigames are chosen by type in buildMinigame, and showFirstScreen
 * picks a single start path from the launch options in a fixed priority.
 */
#include "game/ScreenBuilder.h"

#include <algorithm>

#include "engine/EngineConfig.h"
#include "engine/GameApp.h"
#include "engine/GameState.h"
#include "engine/LaunchOptions.h"
#include "gallery/GalleryScreen.h"
#include "game/LogoSeqManager.h"
#include "game/SandboxState.h"
#include "menus/MainMenu.h"
#include "menus/PauseMenu.h"
#include "menus/PlayerProfilesMenu.h"
#include "menus/StatisticsMenu.h"
#include "minigames/MgComicBook.h"
#include "minigames/MgDoubleFocus.h"
#include "minigames/MgMemoryMatrix.h"
#include "minigames/MgNoteSequence.h"
#include "minigames/MgRhythmNotes.h"
#include "minigames/MgShapeMatch.h"
#include "minigames/MgSumGrid.h"
#include "minigames/MgTriangleOrientation.h"
#include "platform/Log.h"
#include "play/GameScene.h"
#include "progress/DailyScene.h"
#include "progress/Profile.h"
#include "progress/ProfileContainer.h"
#include "progress/SceneCatalogue.h"
#include "progress/SceneMechanics.h"
#include "scene/SceneFile.h"
#include "scene/SceneRenderer.h"

namespace {

// The daily scene's countdown is that of this catalogue position.
constexpr int DAILY_CLOCK_POSITION = 30;

}  // namespace

ScreenBuilder::ScreenBuilder(GameApp& app, SceneCatalogue* catalogue, GameScene** currentScene)
    : app_(app), catalogue_(catalogue), currentScene_(currentScene) {
    // Without a catalogue there is nothing to register with, and the destructor makes the same
    // check.
    if (!catalogue_) return;
    catalogue_->setSceneFactory(this);
    catalogue_->setMinigameFactory(this);
}

ScreenBuilder::~ScreenBuilder() {
    if (!catalogue_) return;
    // Clearing both factories stops the catalogue from calling back into a destroyed builder.
    catalogue_->setSceneFactory(nullptr);
    catalogue_->setMinigameFactory(nullptr);
}

void ScreenBuilder::show(std::unique_ptr<GameState> screen) {
    // A null screen, such as one from buildMinigame for an unknown type, is dropped silently, so a
    // factory result can be passed straight through.
    if (screen) app_.showScreen(std::move(screen));
}

void ScreenBuilder::showFirstScreen(const LaunchOptions& options, const std::vector<LogoScreenEntry>& logos) {
    // The gallery beats the sandbox, which beats a lone minigame, which beats a named scene. The
    // normal start (logos, then the main menu) runs only when none of these is set.
    if (options.gallery) {
        show(std::make_unique<GalleryScreen>());
        return;
    }
    if (options.sandbox) {
        show(std::make_unique<SandboxState>());
        return;
    }
    if (options.minigameType >= 0) {
        showMinigameAlone(options.minigameType, options.minigameVariant);
        return;
    }
    if (!options.scene.empty()) {
        show(createStandaloneScene(options));
        return;
    }
    // With logos, the main menu is made by the callback handed to LogoSeqManager. That callback
    // captures this, so it depends on the builder still existing.
    if (logos.empty()) openMainMenu();
    else
        show(std::make_unique<LogoSeqManager>(app_.resolver(), app_.textures(), logos,
                                              [this] { return std::make_unique<MainMenu>(*this, catalogue_); }));
}

void ScreenBuilder::showResults(const Statistics& statistics, int kind, PlayedScene* scene) {
    show(std::make_unique<StatisticsMenu>(&statistics, scene, kind));
}

void ScreenBuilder::openPause(PlayedScene& scene, const Statistics* running, int kind) {
    // A second pause menu is refused while pauseOpen_ is true. This method never sets the flag
    // itself; it hands it to PauseMenu, and turns kind into a bool by comparing it with
    // FOCUS_RESULTS.
    if (!pauseOpen_) show(std::make_unique<PauseMenu>(scene, running, kind == FOCUS_RESULTS, pauseOpen_));
}

bool ScreenBuilder::startNextStep(bool replaceTop) {
    if (!catalogue_) return false;
    // Each of these clears its own mode when it has nothing to show.
    std::unique_ptr<GameState> next = catalogue_->isQuickPlay() ? catalogue_->nextQuickPlay() : catalogue_->next();
    if (!next) return false;
    // The top screen is popped only after a next screen exists, so a false return leaves the stack
    // untouched.
    if (replaceTop) app_.popState();
    show(std::move(next));
    return true;
}

void ScreenBuilder::openProfileMenu(bool firstRun) {
    ProfileContainer* profiles = ProfileContainer::in(app_.saveStore());
    if (!profiles || !catalogue_) {
        Log::diag() << "ScreenBuilder: no profiles without a settings store and a catalogue";
        return;
    }
    show(std::make_unique<PlayerProfilesMenu>(firstRun, *profiles, *catalogue_));
}

bool ScreenBuilder::openMinigame(int type, int variant) {
    std::unique_ptr<GameState> screen = createMinigame(type, variant);
    if (!screen) return false;
    show(std::move(screen));
    return true;
}

void ScreenBuilder::openMainMenu() { show(std::make_unique<MainMenu>(*this, catalogue_)); }

// The same way as closing the window: the application asks first where it should.
void ScreenBuilder::askToQuit() { app_.requestExit(false); }

GameSceneSetup ScreenBuilder::sceneSetup() {
    GameSceneSetup setup;
    setup.navigator = this;
    setup.catalogue = catalogue_;
    setup.store = app_.saveStore();
    // Without a profile container, profile keeps whatever default GameSceneSetup gives it.
    if (ProfileContainer* profiles = ProfileContainer::in(app_.saveStore())) setup.profile = profiles->currentProfile();
    setup.hintsEnabled = app_.hintsEnabled();
    // The application's slot for the scene being played goes to every scene and may be null.
    setup.current = currentScene_;
    setup.resolver = &app_.resolver();
    setup.textures = &app_.textures();
    return setup;
}

std::unique_ptr<GameState> ScreenBuilder::sceneScreen(int mechanic, int index, const std::string& folder,
                                                      const std::string& file, const GameSceneSetup& setup) {
    auto scene = std::make_unique<GameScene>(mechanic, index, setup);
    scene->setSceneFile(folder, file);
    // The GameScene is moved into a SceneRenderer, and the renderer is the screen that gets shown.
    return std::make_unique<SceneRenderer>(std::move(scene));
}

std::unique_ptr<GameState> ScreenBuilder::createScene(int mechanic, int index, const std::string& folder,
                                                      const std::string& file) {
    return sceneScreen(mechanic, index, folder, file, sceneSetup());
}

// The daily scene: the current player's, with the clock of a scene halfway
// through the catalogue; nothing of the catalogue's place moves.
std::unique_ptr<GameState> ScreenBuilder::createDailyScene(int day, int mechanic, const std::string& sceneFile) {
    GameSceneSetup setup = sceneSetup();
    setup.standalone = true;
    setup.dailyDay = day;
    setup.mode = Profile::MODE_NORMAL;
    // The time limit is always that of catalogue position 30, whatever the day or the mechanic.
    setup.timeLimit = SceneCatalogue::timeLimitFor(DAILY_CLOCK_POSITION);
    // Index -1 keeps the daily scene off every catalogue position. Its picture folder comes from
    // DailyScene and its scene file from the path on disk.
    auto scene = std::make_unique<GameScene>(mechanic, -1, setup);
    scene->setSceneFile(DailyScene::IMAGE_FOLDER, SceneFile::FILE_NAME);
    scene->setSceneFileOnDisk(sceneFile);
    return std::make_unique<SceneRenderer>(std::move(scene));
}

// An author's or a test's scene: the clock of its catalogue place, nobody's progress.
std::unique_ptr<GameState> ScreenBuilder::createStandaloneScene(const LaunchOptions& options) {
    int index = -1;
    int mechanic = Mechanic::STACKED_LIST;
    if (catalogue_) {
        // The first entry whose folder equals the option wins. An unmatched name keeps index -1
        // and the STACKED_LIST mechanic.
        for (int i = 0; i < catalogue_->count(); ++i) {
            const SceneEntry& entry = catalogue_->entries()[static_cast<std::size_t>(i)];
            if (entry.folder != options.scene) continue;
            index = i;
            mechanic = entry.mechanics;
            break;
        }
    }
    // A nonzero mechanic option overrides the catalogue's, even when the scene was found.
    if (options.mechanic != 0) mechanic = options.mechanic;
    GameSceneSetup setup = sceneSetup();
    // The profile that sceneSetup filled in is cleared here, so no player's progress is touched.
    setup.profile = nullptr;
    setup.standalone = true;
    setup.mode = options.relax ? Profile::MODE_RELAX : Profile::MODE_NORMAL;
    // Relax mode has no clock (-1). Otherwise an unknown scene's index of -1 is clamped, so
    // timeLimitFor(0) is used.
    setup.timeLimit = options.relax ? -1 : SceneCatalogue::timeLimitFor(std::max(index, 0));
    // For example, scene "forest" is read from content/scenes/forest/ as Scene.xml.
    return sceneScreen(mechanic, index, "content/scenes/" + options.scene + "/", "Scene.xml", setup);
}

// Over the main menu, as quick play leaves it: no profile needed, nothing
// recorded, and the main menu once it ends.
void ScreenBuilder::showMinigameAlone(int type, int variant) {
    // The main menu goes on the stack first, so it sits beneath the minigame.
    auto menu = std::make_unique<MainMenu>(*this, catalogue_);
    menu->askForFirstPlayerLater();
    show(std::move(menu));
    if (!catalogue_) return;
    // Quick play is switched on before the build and back off if no screen comes out, so an
    // unknown type leaves the catalogue's mode as it was.
    catalogue_->setQuickPlay(true);
    std::unique_ptr<GameState> screen = buildMinigame(type, variant, true);
    if (screen) {
        show(std::move(screen));
    } else {
        catalogue_->setQuickPlay(false);
        Log::warning("--minigame " + std::to_string(type) + ": this minigame cannot be opened");
    }
}

std::unique_ptr<GameState> ScreenBuilder::createMinigame(int type, int variant) {
    return buildMinigame(type, variant, false);
}

std::unique_ptr<GameState> ScreenBuilder::buildMinigame(int type, int variant, bool recordsNothing) {
    if (!catalogue_) return nullptr;
    // Access choices are read from the save store afresh for each minigame built.
    const MinigameSetup setup{*catalogue_,
                              app_.resolver(),
                              app_.hintsEnabled(),
                              variant,
                              this,
                              recordsNothing,
                              AccessChoices::readFrom(app_.saveStore())};
    // Type is matched against each minigame's TYPE constant. Any other value falls through to the
    // diagnostic and a null, which show() ignores.
    switch (type) {
    case MgShapeMatch::TYPE: return std::make_unique<MgShapeMatch>(setup);
    case MgDoubleFocus::TYPE: return std::make_unique<MgDoubleFocus>(setup);
    case MgSumGrid::TYPE: return std::make_unique<MgSumGrid>(setup);
    case MgTriangleOrientation::TYPE: return std::make_unique<MgTriangleOrientation>(setup);
    case MgNoteSequence::TYPE: return std::make_unique<MgNoteSequence>(setup);
    case MgMemoryMatrix::TYPE: return std::make_unique<MgMemoryMatrix>(setup);
    case MgRhythmNotes::TYPE: return std::make_unique<MgRhythmNotes>(setup);
    case MgComicBook::TYPE: return std::make_unique<MgComicBook>(setup);
    default: break;
    }
    Log::diag() << "ScreenBuilder: no minigame screen yet (type " << type << ", variant " << variant << ")";
    return nullptr;
}
