/*
 * Turns the main menu's commands and the profile menu's actions into changes on the profile list
 * and the scene catalogue. start dispatches a command code to one of five starters; most of them
 * first clear catalogue mode flags, then ask the catalogue for the first screen. Profile switches
 * pair storeCurrent, which saves the catalogue position into the outgoing profile, with
 * restoreCurrent, which moves the catalogue to the incoming one.
 */
#include "progress/ProgressFlow.h"

#include "engine/GameState.h"
#include "platform/PlayDate.h"
#include "progress/ProfileContainer.h"
#include "progress/SceneCatalogue.h"

ProgressFlow::ProgressFlow(ProfileContainer& profiles, SceneCatalogue& catalogue)
    : profiles_(profiles), catalogue_(catalogue) {}

std::unique_ptr<GameState> ProgressFlow::start(int command) {
    switch (command) {
    case QUICK_PLAY: return quickPlay();
    case NEW_GAME: return newGame();
    case CONTINUE: return continueGame();
    case TIME_FIGHT: return timeFight();
    case DAILY_SCENE: return dailyScene();
    default: return nullptr;
    }
}

std::unique_ptr<GameState> ProgressFlow::newGame() {
    Profile* profile = profiles_.currentProfile();
    // A catalogue with nothing to play must not cost the player their progress.
    if (!profile || !catalogue_.hasAnythingToPlay()) return nullptr;
    // The profile is cleared only after both checks pass, so a refused start keeps its progress.
    profile->sceneState().reset();
    profile->setGameFinished(false);
    profile->setGameStarted(true);
    profile->statistics().clear();
    return catalogue_.startNewGame();
}

std::unique_ptr<GameState> ProgressFlow::continueGame() {
    if (!profiles_.currentProfile()) return nullptr;
    catalogue_.setQuickPlay(false);
    catalogue_.setTimeFight(false);
    // Continues from wherever restoreCurrent or selectProfile last placed the catalogue.
    return catalogue_.next();
}

std::unique_ptr<GameState> ProgressFlow::timeFight() {
    Profile* profile = profiles_.currentProfile();
    if (!profile || !profile->timeFightUnlocked()) return nullptr;
    catalogue_.setQuickPlay(false);
    auto screen = catalogue_.startTimeFight();
    // The time-fight statistics are cleared only when a screen was built, so a failed start keeps
    // the previous run's figures.
    if (screen) profile->timeFightStatistics().clear();
    return screen;
}

std::unique_ptr<GameState> ProgressFlow::quickPlay() {
    catalogue_.setTimeFight(false);
    catalogue_.setQuickPlay(false);
    catalogue_.setMinigameDue(false);
    return catalogue_.nextQuickPlay();
}

std::unique_ptr<GameState> ProgressFlow::dailyScene() {
    catalogue_.setTimeFight(false);
    catalogue_.setQuickPlay(false);
    catalogue_.setMinigameDue(false);
    return catalogue_.startDaily(PlayDate::today());
}

bool ProgressFlow::createProfile(const std::string& name) {
    if (name.empty()) return false;
    // The outgoing profile keeps its position before resetProgress moves the catalogue.
    storeCurrent();
    auto profile = std::make_unique<Profile>();
    profile->setName(name);
    profiles_.add(std::move(profile));
    // The new profile, now last in the list, becomes current.
    profiles_.setCurrentIndex(profiles_.count() - 1);
    catalogue_.resetProgress();
    return true;
}

void ProgressFlow::selectProfile(int index) {
    if (!profiles_.profileAt(index)) return;
    // The order matters: storing after setCurrentIndex would write the old position into the new
    // profile.
    storeCurrent();
    profiles_.setCurrentIndex(index);
    restoreCurrent();
}

void ProgressFlow::renameProfile(int index, const std::string& name) {
    if (Profile* profile = profiles_.profileAt(index); profile && !name.empty()) profile->setName(name);
}

void ProgressFlow::restoreCurrent() {
    if (const Profile* profile = profiles_.currentProfile()) profile->restoreCatalogueState(catalogue_);
}

void ProgressFlow::storeCurrent() {
    // These modes never move the catalogue's place, and an empty catalogue has none to store.
    if (catalogue_.isQuickPlay() || catalogue_.isTimeFight() || catalogue_.count() == 0) return;
    if (Profile* profile = profiles_.currentProfile()) profile->storeCatalogueState(catalogue_);
}
