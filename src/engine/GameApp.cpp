#include "engine/GameApp.h"

#include "engine/GameState.h"
#include "engine/SaveGame.h"
#include "media/LabelManager.h"
#include "media/ResourceManager.h"
#include "media/SoundSystem.h"
#include "platform/TickSource.h"

namespace {
GameApp* currentApp = nullptr;
}

GameApp* GameApp::instance() { return currentApp; }

GameApp::GameApp(std::unique_ptr<TickSource> ticks) : ticks_(std::move(ticks)), clock_(ticks_.get()) {
    labels_ = std::make_unique<LabelManager>();
    clock_.reset();
    currentApp = this;
    resources_ = std::make_unique<ResourceManager>();
}

GameApp::~GameApp() {
    exitAllStates();
    saveStore_.reset();
    sharedResourceManagers_.clear();
    resources_.reset();
    labels_.reset();
    if (currentApp == this) currentApp = nullptr;
}

void GameApp::exitAllStates() {
    while (!states_.empty()) {
        GameState* top = states_.back();
        states_.pop_back();
        top->exit(this);
    }
}

void GameApp::showScreen(GameState* state) {
    if (state) state->show(this);
}

void GameApp::pushState(GameState* state) {
    if (!state) return;
    if (!states_.empty()) states_.back()->pause(this);
    states_.push_back(state);
    state->enter(this);
}

void GameApp::popState() {
    if (states_.empty()) return;
    GameState* top = states_.back();
    states_.pop_back();
    top->exit(this);
    if (!states_.empty()) states_.back()->resume(this);
}

GameState* GameApp::topState() const { return states_.empty() ? nullptr : states_.back(); }

void GameApp::setSaveStore(std::unique_ptr<SaveGame> store) { saveStore_ = std::move(store); }

void GameApp::setSoundSystem(std::unique_ptr<SoundSystem> system) { soundSystem_ = std::move(system); }

int GameApp::createSharedResourceManager() {
    sharedResourceManagers_.push_back(std::make_unique<ResourceManager>());
    return static_cast<int>(sharedResourceManagers_.size()) - 1;
}

void GameApp::destroySharedResourceManager(int index) {
    if (index >= 0 && index < static_cast<int>(sharedResourceManagers_.size())) sharedResourceManagers_[index].reset();
}

ResourceManager* GameApp::sharedResourceManager(int index) const {
    if (index < 0 || index >= static_cast<int>(sharedResourceManagers_.size())) return nullptr;
    return sharedResourceManagers_[index].get();
}

// A forced exit stays forced: a later plain quit request must not turn it
// into a question.
void GameApp::requestExit(bool force) {
    quitRequested_ = true;
    exitNow_ = exitNow_ || force;
}

void GameApp::exitWithError() {
    exitStatus_ = 1;
    requestExit(true);
}

// Iterates over a copy: a state may push or pop while handling input.
void GameApp::dispatchKey(KeyEvent* event) {
    const std::vector<GameState*> snapshot = states_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (isStillStacked(*it) && (*it)->isActive()) (*it)->onKeyEvent(event);
}

void GameApp::dispatchMouse(MouseEvent* event) {
    const std::vector<GameState*> snapshot = states_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (isStillStacked(*it) && (*it)->isActive()) (*it)->onMouseEvent(event);
}

void GameApp::updateStates(int ms) {
    const std::vector<GameState*> snapshot = states_;
    for (GameState* state : snapshot)
        if (isStillStacked(state) && state->isActive()) state->update(ms);
}

bool GameApp::isStillStacked(GameState* state) const {
    for (GameState* s : states_)
        if (s == state) return true;
    return false;
}
