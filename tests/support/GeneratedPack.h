#pragma once

#include "platform/ContentResolver.h"

class GameApp;
class GameState;

// The pack the build generated, read through a resolver of the test's own.
class GeneratedPack {
public:
    GeneratedPack();
    GeneratedPack(const GeneratedPack&) = delete;
    GeneratedPack& operator=(const GeneratedPack&) = delete;

    ContentResolver& resolver() { return resolver_; }

    // What every screen of the game expects before it is shown: the
    // application reading the generated pack, the global resources and the
    // English labels.
    static void loadBasics(GameApp& app);

private:
    ContentResolver resolver_;
};

// Whether the state is anywhere on the application's stack, not only on top.
bool isStacked(const GameApp& app, const GameState* state);
