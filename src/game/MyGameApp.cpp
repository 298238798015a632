#include "game/MyGameApp.h"

#include "engine/EngineConfig.h"
#include "engine/GameState.h"
#include "media/LabelManager.h"
#include "media/ResourceManager.h"
#include "platform/AppDataPaths.h"
#include "platform/KeyboardHook.h"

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
    AppDataPaths::makeDirectories(AppDataPaths::root() + "/" + config.saveFolder());
    KeyboardHook::installKeyboardHook();
}

MyGameApp::~MyGameApp() {
    KeyboardHook::uninstallKeyboardHook();
    while (!states_.empty()) {
        GameState* top = states_.back();
        states_.pop_back();
        top->exit(this);
    }
    EngineConfig::destroy();
    currentGame = nullptr;
}

bool MyGameApp::init() {
    const EngineConfig& config = EngineConfig::instance();
    if (!initVideo(config.width(), config.height(), config.bitDepth(), false)) return false;
    const auto seed = options().seed ? *options().seed : static_cast<unsigned>(std::time(nullptr));
    std::srand(seed);
    // Needs the GL context for textures and the mixer for sounds.
    resourceManager()->registerGroup(ResourceGroupId::GLOBAL);
    EngineConfig::instance().setMouseCursor(0);
    if (options().fullScreen) setFullScreen(*options().fullScreen);
    if (firstScreen_) firstScreen_(*this);
    return true;
}
