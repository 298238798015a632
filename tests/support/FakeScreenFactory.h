#pragma once

#include "engine/GameState.h"
#include "progress/MinigameFactory.h"
#include "progress/SceneFactory.h"

#include <memory>
#include <string>
#include <vector>

// A screen that stands for whatever a factory built; it only carries a name.
class NamedScreen : public GameState {
public:
    explicit NamedScreen(std::string name) : name(std::move(name)) {}
    void show(GameApp*) override {}
    void enter(GameApp*) override {}
    void exit(GameApp*) override {}
    void pause(GameApp*) override {}
    void resume(GameApp*) override {}
    void draw(Graphics*) override {}
    void update(int) override {}
    void releaseVideoResources() override {}
    void restoreVideoResources() override {}
    void onKeyEvent(KeyEvent*) override {}
    void onMouseEvent(MouseEvent*) override {}

    std::string name;
};

// Builds named screens and remembers every request: "scene <mechanic> <index>
// <folder><file>", "daily <day> <mechanic> <file>" and "minigame <type> <variant>". Kinds listed in refuse
// ("scene", "minigame") get no screen, nor calls that begin with a listed
// prefix ("minigame 3").
class FakeScreenFactory : public SceneFactory, public MinigameFactory {
public:
    std::unique_ptr<GameState> createScene(int mechanic, int index, const std::string& folder,
                                           const std::string& file) override {
        return record("scene " + std::to_string(mechanic) + " " + std::to_string(index) + " " + folder + file, "scene");
    }
    std::unique_ptr<GameState> createDailyScene(int day, int mechanic, const std::string& sceneFile) override {
        return record("daily " + std::to_string(day) + " " + std::to_string(mechanic) + " " + sceneFile, "daily");
    }
    std::unique_ptr<GameState> createMinigame(int type, int variant) override {
        return record("minigame " + std::to_string(type) + " " + std::to_string(variant), "minigame");
    }

    std::vector<std::string> calls;
    std::vector<std::string> refuse;

private:
    std::unique_ptr<GameState> record(const std::string& call, const std::string& kind) {
        calls.push_back(call);
        for (const std::string& refused : refuse)
            if (refused == kind || call.rfind(refused + " ", 0) == 0) return nullptr;
        return std::make_unique<NamedScreen>(call);
    }
};

// The name of a screen a factory built, "" for none.
inline std::string screenName(const std::unique_ptr<GameState>& screen) {
    auto* named = dynamic_cast<NamedScreen*>(screen.get());
    return named ? named->name : "";
}
