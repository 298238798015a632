#include "game/ScreenBuilder.h"

#include "engine/EngineConfig.h"
#include "engine/GameApp.h"
#include "engine/GameState.h"
#include "engine/LaunchOptions.h"
#include "game/LogoSeqManager.h"
#include "game/SandboxState.h"
#include "menus/GalleryScreen.h"
#include "menus/MainMenu.h"
#include "menus/PauseMenu.h"
#include "menus/PlayerProfilesMenu.h"
#include "menus/StatisticsMenu.h"
#include "platform/Log.h"
#include "progress/ProfileContainer.h"
#include "progress/SceneCatalogue.h"

ScreenBuilder::ScreenBuilder(GameApp& app, SceneCatalogue* catalogue) : app_(app), catalogue_(catalogue) {
    if (!catalogue_) return;
    catalogue_->setSceneFactory(this);
    catalogue_->setMinigameFactory(this);
}

ScreenBuilder::~ScreenBuilder() {
    if (!catalogue_) return;
    catalogue_->setSceneFactory(nullptr);
    catalogue_->setMinigameFactory(nullptr);
}

void ScreenBuilder::show(std::unique_ptr<GameState> screen) {
    if (screen) app_.showScreen(std::move(screen));
}

void ScreenBuilder::showFirstScreen(const LaunchOptions& options) {
    if (options.gallery) {
        show(std::make_unique<GalleryScreen>());
        return;
    }
    if (options.sandbox) {
        show(std::make_unique<SandboxState>());
        return;
    }
    const std::vector<LogoScreenEntry>& logos = EngineConfig::instance().logoScreens();
    if (logos.empty()) openMainMenu();
    else show(std::make_unique<LogoSeqManager>(logos, [this] { return std::make_unique<MainMenu>(*this); }));
}

void ScreenBuilder::showResults(const Statistics& statistics, int kind, PlayedScene* scene) {
    show(std::make_unique<StatisticsMenu>(&statistics, scene, kind));
}

void ScreenBuilder::openPause(PlayedScene& scene, const Statistics* running, int kind) {
    if (!pauseOpen_) show(std::make_unique<PauseMenu>(scene, running, kind == FOCUS_RESULTS, pauseOpen_));
}

bool ScreenBuilder::startNextStep() {
    if (!catalogue_) return false;
    // Each of these clears its own mode when it has nothing to show.
    std::unique_ptr<GameState> next = catalogue_->isQuickPlay() ? catalogue_->nextQuickPlay() : catalogue_->next();
    if (!next) return false;
    show(std::move(next));
    return true;
}

void ScreenBuilder::openProfileMenu(bool firstRun) {
    ProfileContainer* profiles = ProfileContainer::in(app_.saveStore());
    if (!profiles) {
        Log::diag() << "ScreenBuilder: no profiles without a settings store";
        return;
    }
    show(std::make_unique<PlayerProfilesMenu>(firstRun, *profiles, catalogue_ ? *catalogue_ : SceneCatalogue::instance()));
}

bool ScreenBuilder::openMinigame(int type, int variant) {
    std::unique_ptr<GameState> screen = createMinigame(type, variant);
    if (!screen) return false;
    show(std::move(screen));
    return true;
}

void ScreenBuilder::openMainMenu() { show(std::make_unique<MainMenu>(*this)); }

// The same way as closing the window: the application asks first where it should.
void ScreenBuilder::askToQuit() { app_.requestExit(false); }

std::unique_ptr<GameState> ScreenBuilder::createScene(int mechanic, int index, const std::string& folder,
                                                      const std::string& file) {
    Log::diag() << "ScreenBuilder: no scene screen yet (" << folder << file << ", mechanic " << mechanic
                << ", position " << index << ")";
    return nullptr;
}

std::unique_ptr<GameState> ScreenBuilder::createMinigame(int type, int variant) {
    Log::diag() << "ScreenBuilder: no minigame screen yet (type " << type << ", variant " << variant << ")";
    return nullptr;
}
