#include "engine/GameApp.h"

#include "engine/GameState.h"
#include "engine/SaveGame.h"
#include "media/Graphics.h"
#include "media/LabelManager.h"
#include "media/ResourceManager.h"
#include "media/SoundSystem.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/TickSource.h"

#include <algorithm>

GameApp::GameApp(std::unique_ptr<TickSource> ticks, const std::string& contentFolder)
    : resolver_(contentFolder), ticks_(std::move(ticks)), clock_(ticks_.get()) {
    labels_ = std::make_unique<LabelManager>();
    clock_.reset();
    resources_ = std::make_unique<ResourceManager>(&resolver_);
}

GameApp::~GameApp() {
    exitAllStates();
    saveStore_.reset();
    sharedResourceManagers_.clear();
    resources_.reset();
    labels_.reset();
}

class GameApp::StackLock {
public:
    explicit StackLock(GameApp& app) : app_(app) { ++app_.stackLocks_; }
    ~StackLock() {
        if (--app_.stackLocks_ == 0 && !app_.stackRequests_.empty()) app_.applyStackRequests();
    }
    StackLock(const StackLock&) = delete;
    StackLock& operator=(const StackLock&) = delete;

private:
    GameApp& app_;
};

void GameApp::exitAllStates() {
    stackRequests_.clear();
    ++stackLocks_;  // a state leaving may still ask for changes: they are dropped
    while (!states_.empty()) {
        std::unique_ptr<GameState> top = std::move(states_.back());
        states_.pop_back();
        top->exit(this);
    }
    stackRequests_.clear();
    --stackLocks_;
}

void GameApp::showScreen(std::unique_ptr<GameState> state) {
    if (!state) return;
    state->show(this);
    pushState(std::move(state));
}

void GameApp::pushState(std::unique_ptr<GameState> state) {
    if (!state) return;
    stackRequests_.push_back({std::move(state)});
    if (stackLocks_ == 0) applyStackRequests();
}

void GameApp::popState() {
    stackRequests_.push_back({nullptr});
    if (stackLocks_ == 0) applyStackRequests();
}

// Requests made while one is applied (a screen that opens another as it
// enters) join the end of the queue.
void GameApp::applyStackRequests() {
    ++stackLocks_;
    for (std::size_t i = 0; i < stackRequests_.size(); ++i) {
        std::unique_ptr<GameState> state = std::move(stackRequests_[i].push);
        if (state) push(std::move(state));
        else pop();
    }
    stackRequests_.clear();
    --stackLocks_;
}

void GameApp::push(std::unique_ptr<GameState> state) {
    if (!states_.empty()) states_.back()->pause(this);
    states_.push_back(std::move(state));
    states_.back()->enter(this);
}

void GameApp::pop() {
    if (states_.empty()) return;
    std::unique_ptr<GameState> top = std::move(states_.back());
    states_.pop_back();
    top->exit(this);
    top.reset();
    if (!states_.empty()) states_.back()->resume(this);
}

GameState* GameApp::topState() const { return states_.empty() ? nullptr : states_.back().get(); }

void GameApp::setSaveStore(std::unique_ptr<SaveGame> store) { saveStore_ = std::move(store); }

void GameApp::setSoundSystem(std::unique_ptr<SoundSystem> system) { soundSystem_ = std::move(system); }

int GameApp::createSharedResourceManager() {
    sharedResourceManagers_.push_back(std::make_unique<ResourceManager>(&resolver_));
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

// The stack stands still while states run: changes they ask for wait for the lock's end.
void GameApp::dispatchKey(KeyEvent* event) {
    StackLock lock(*this);
    if (event && movePointerByKey(*event)) return;
    for (auto it = states_.rbegin(); it != states_.rend(); ++it)
        if ((*it)->isActive()) (*it)->onKeyEvent(event);
}

bool GameApp::movePointerByKey(const KeyEvent& event) {
    auto top = std::find_if(states_.rbegin(), states_.rend(), [](const auto& state) { return state->isActive(); });
    const bool wanted = top != states_.rend() && (*top)->takesKeyboardPointer();
    if (!wanted && !(keyboardPointer_.holding() && event.type == KeyEvent::KEY_RELEASED)) return false;
    const Point at = getMousePosition();
    std::vector<MouseEvent> made;
    const int width = screenWidth_ > 0 ? screenWidth_ : Layout::WIDTH;
    const int height = screenHeight_ > 0 ? screenHeight_ : Layout::HEIGHT;
    if (!keyboardPointer_.translate(event, at.x, at.y, width, height, made)) return false;
    for (MouseEvent& mouse : made) {
        if (mouse.type == MouseEvent::MOUSE_MOVE) {
            setMousePosition({mouse.x, mouse.y});
            Log::diag() << "event: pointer x=" << mouse.x << " y=" << mouse.y;
        }
        dispatchMouse(&mouse);
    }
    return true;
}

void GameApp::dispatchMouse(MouseEvent* event) {
    StackLock lock(*this);
    for (auto it = states_.rbegin(); it != states_.rend(); ++it)
        if ((*it)->isActive()) (*it)->onMouseEvent(event);
}

void GameApp::updateStates(int ms) {
    StackLock lock(*this);
    for (auto& state : states_)
        if (state->isActive()) state->update(ms);
}

void GameApp::startFrames() { lastFrameMs_ = clock_.now(); }

int GameApp::updateFrame() {
    const int now = clock_.now();
    int ms = now - lastFrameMs_;
    lastFrameMs_ = now;
    onFrameTime(ms);
    updateStates(ms);
    return ms;
}

// States under one that painted the whole layout cannot show: the frame starts
// at the topmost state that covered the last one, or at the lowest state not
// drawn in the last frame when that is higher (a scene or a brain game just
// shown usually covers at once, and drawing the screens beneath it as well
// doubles its first frame). Should nothing drawn cover, the frame is drawn
// again from the bottom.
void GameApp::drawStates(Graphics* graphics) {
    StackLock lock(*this);
    auto covering = std::find_if(states_.begin(), states_.end(),
                                 [this](const auto& state) { return state.get() == coveringState_; });
    if (covering == states_.end()) covering = states_.begin();
    const auto fresh = std::find_if(covering, states_.end(), [this](const auto& state) {
        return std::find(drawnStates_.begin(), drawnStates_.end(), state.get()) == drawnStates_.end();
    });
    const bool tryFresh = !drawnStates_.empty() && fresh != states_.end() && fresh != covering;
    drawnStates_.clear();
    for (const auto& state : states_) drawnStates_.push_back(state.get());
    if (tryFresh && drawStatesFrom(fresh, graphics)) return;
    if (tryFresh) graphics->clear();
    if (!drawStatesFrom(covering, graphics) && covering != states_.begin()) {
        graphics->clear();
        drawStatesFrom(states_.begin(), graphics);
    }
}

// Whether a state drawn covered the layout: everything beneath it is hidden.
bool GameApp::drawStatesFrom(std::vector<std::unique_ptr<GameState>>::iterator first, Graphics* graphics) {
    coveringState_ = nullptr;
    graphics->takeLayoutCovered();
    bool covered = false;
    for (auto state = first; state != states_.end(); ++state) {
        (*state)->draw(graphics);
        if (graphics->takeLayoutCovered()) {
            coveringState_ = state->get();
            covered = true;
        }
    }
    return covered;
}
