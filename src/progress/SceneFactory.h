#pragma once

#include <memory>
#include <string>

class GameState;

// Builds the screen that plays one hidden-object scene. The catalogue asks it;
// the game's top layer implements it, since the screens live above this layer.
class SceneFactory {
public:
    virtual ~SceneFactory() = default;
    // folder is "content/scenes/<folder>/", file the scene file in it; index is
    // the catalogue position (in time fight, the position in its list). Null
    // when no such screen can be built.
    virtual std::unique_ptr<GameState> createScene(int mechanic, int index, const std::string& folder,
                                                   const std::string& file) = 0;
    // The daily scene of a day (PlayDate), its scene file on disk; played as
    // quick play plays, its score kept as the day's best. Null when it cannot be built.
    virtual std::unique_ptr<GameState> createDailyScene(int day, int mechanic, const std::string& sceneFile) = 0;
};
