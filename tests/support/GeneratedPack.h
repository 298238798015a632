#pragma once

#include <string>

class GameApp;
class GameState;

// Points the content resolver at the generated pack while it lives and back
// where it was afterwards, so tests sharing a process never leak their folder.
class GeneratedPack {
public:
    GeneratedPack();
    ~GeneratedPack();
    GeneratedPack(const GeneratedPack&) = delete;
    GeneratedPack& operator=(const GeneratedPack&) = delete;

    // What every screen of the game expects before it is shown: the global
    // resources and the English labels.
    static void loadBasics(GameApp& app);

private:
    std::string previous_;
};

// Whether the state is anywhere on the application's stack, not only on top.
bool isStacked(const GameApp& app, const GameState* state);
