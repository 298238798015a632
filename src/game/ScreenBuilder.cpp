#include "game/ScreenBuilder.h"

#include "engine/EngineConfig.h"
#include "engine/GameApp.h"
#include "engine/GameState.h"
#include "engine/LaunchOptions.h"
#include "game/LogoSeqManager.h"
#include "game/MyGameApp.h"
#include "game/SandboxState.h"
#include "menus/GalleryScreen.h"
#include "menus/MainMenu.h"
#include "menus/PlayerProfilesMenu.h"
#include "minigames/MgDoubleFocus.h"
#include "minigames/MgShapeMatch.h"
#include "minigames/MgSumGrid.h"
#include "minigames/MgTriangleOrientation.h"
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
    if (options.minigameType >= 0) {
        showMinigameAlone(options.minigameType, options.minigameVariant);
        return;
    }
    const std::vector<LogoScreenEntry>& logos = EngineConfig::instance().logoScreens();
    if (logos.empty()) openMainMenu();
    else show(std::make_unique<LogoSeqManager>(logos, [this] { return std::make_unique<MainMenu>(*this); }));
}

void ScreenBuilder::showResults(const Statistics&, int kind, PlayedScene*) {
    Log::diag() << "ScreenBuilder: no results screen yet (kind " << kind << ")";
}

void ScreenBuilder::openPause(PlayedScene&, const Statistics*) {
    Log::diag() << "ScreenBuilder: no pause menu yet";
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

// Over the main menu, as quick play leaves it: no profile needed, nothing
// recorded, and the main menu once it ends.
void ScreenBuilder::showMinigameAlone(int type, int variant) {
    openMainMenu();
    if (!catalogue_) return;
    catalogue_->setQuickPlay(true);
    if (!openMinigame(type, variant)) {
        catalogue_->setQuickPlay(false);
        Log::warning("--minigame " + std::to_string(type) + ": this minigame is not built yet");
    }
}

std::unique_ptr<GameState> ScreenBuilder::createMinigame(int type, int variant) {
    if (!catalogue_) return nullptr;
    auto* game = dynamic_cast<MyGameApp*>(&app_);
    const MinigameSetup setup{*catalogue_, game ? game->hintsEnabled() : true, variant};
    switch (type) {
        case MgShapeMatch::TYPE: return std::make_unique<MgShapeMatch>(setup);
        case MgDoubleFocus::TYPE: return std::make_unique<MgDoubleFocus>(setup);
        case MgSumGrid::TYPE: return std::make_unique<MgSumGrid>(setup);
        case MgTriangleOrientation::TYPE: return std::make_unique<MgTriangleOrientation>(setup);
        default: break;
    }
    Log::diag() << "ScreenBuilder: no minigame screen yet (type " << type << ", variant " << variant << ")";
    return nullptr;
}
