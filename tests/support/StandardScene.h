#pragma once

#include "scene/ClassKeys.h"
#include "scene/Scene.h"

#include <cstdint>

// A scene that loads the game's object classes and does nothing else: for
// tests that load a scene file and look at its objects.
class StandardScene : public Scene {
public:
    void onKey(int, int, int) override {}
    void initialise(ResourceManager*) override {}
    void onScreenClosed(int) override {}
    void onShown() override {}
    void registerObjectClasses() override { registerStandardClasses(); }
    std::int32_t classKeyFor(std::int32_t type, std::int32_t typeId) const override {
        return gameClassKey(type, typeId);
    }
};
