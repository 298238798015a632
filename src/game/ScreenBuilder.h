#pragma once

#include "progress/MinigameFactory.h"
#include "progress/Navigator.h"
#include "progress/SceneFactory.h"

#include <memory>
#include <string>
#include <vector>

class GameApp;
class GameScene;
class GameState;
class SceneCatalogue;
struct GameSceneSetup;
struct LaunchOptions;
struct LogoScreenEntry;

// The one place that names the concrete screens together: every screen that
// opens another asks this through Navigator, and the catalogue builds scenes
// and minigames through it. A screen that does not exist yet is a diagnostic
// line and nothing on screen.
class ScreenBuilder : public Navigator, public SceneFactory, public MinigameFactory {
public:
    // Becomes the catalogue's scene and minigame factory while it lives; no
    // catalogue (the gallery, the input test screen): nothing comes next.
    // currentScene is the application's slot for the scene being played
    // (stored at exit); null keeps none.
    ScreenBuilder(GameApp& app, SceneCatalogue* catalogue, GameScene** currentScene = nullptr);
    ~ScreenBuilder() override;
    ScreenBuilder(const ScreenBuilder&) = delete;
    ScreenBuilder& operator=(const ScreenBuilder&) = delete;

    // The screen the launch options ask for: the gallery, the input test
    // screen, or the game.
    void showFirstScreen(const LaunchOptions& options, const std::vector<LogoScreenEntry>& logos);

    void showResults(const Statistics& statistics, int kind, PlayedScene* scene) override;
    void openPause(PlayedScene& scene, const Statistics* running, int kind = SCENE_RESULTS) override;
    bool startNextStep(bool replaceTop = false) override;
    void openProfileMenu(bool firstRun) override;
    bool openMinigame(int type, int variant) override;
    void openMainMenu() override;
    void askToQuit() override;

    std::unique_ptr<GameState> createScene(int mechanic, int index, const std::string& folder,
                                           const std::string& file) override;
    std::unique_ptr<GameState> createDailyScene(int day, int mechanic, const std::string& sceneFile) override;
    std::unique_ptr<GameState> createMinigame(int type, int variant) override;

private:
    void show(std::unique_ptr<GameState> screen);
    void showMinigameAlone(int type, int variant);
    // recordsNothing: an author's or a test's minigame, nobody's statistics.
    std::unique_ptr<GameState> buildMinigame(int type, int variant, bool recordsNothing);
    // What every scene is played with: this navigator, the catalogue, the current player.
    GameSceneSetup sceneSetup();
    std::unique_ptr<GameState> sceneScreen(int mechanic, int index, const std::string& folder, const std::string& file,
                                           const GameSceneSetup& setup);
    std::unique_ptr<GameState> createStandaloneScene(const LaunchOptions& options);

    GameApp& app_;
    SceneCatalogue* catalogue_;
    GameScene** currentScene_ = nullptr;
    bool pauseOpen_ = false;
};
