#pragma once

#include "engine/FileSaveGame.h"
#include "game/MyGameApp.h"
#include "progress/ProfileContainer.h"
#include "support/SaveFileBytes.h"
#include "support/TestSupport.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

// The game's settings store in a temporary folder, with the game's entries,
// for tests of the records the extension entry carries.
namespace settings_store {

class IdentifiedApp : public TestApp {
public:
    const char* getGameIdentifier() override { return "LSTD_BW001"; }
};

inline std::string i32s(std::initializer_list<std::int32_t> values) {
    SaveFileWriter w;
    for (std::int32_t v : values) w.i32(v);
    return w.bytes;
}

inline std::string extensionRecord(const std::string& tag, const std::string& data) {
    return tag + i32s({static_cast<std::int32_t>(data.size())}) + data;
}

// Two profiles, the second current, as the game wrote files before any extension record.
inline std::string twoPlayersBefore() {
    SaveFileWriter w;
    w.settings().i32(2).i32(1).fixedPart("Ann", 0, 0).sceneState(0, 0).fixedPart("Bo", 3, 1).sceneState(0, 0).volume();
    return w.bytes;
}

class StoreTest : public ::testing::Test {
protected:
    StoreTest() : store(dir.path() + "/player.sav", &app) { MyGameApp::addSettingEntries(store); }
    std::string saved() {
        store.save();
        return readFile(store.path());
    }
    ProfileContainer& profiles() { return *ProfileContainer::in(&store); }

    TempDir dir;
    IdentifiedApp app;
    FileSaveGame store;
};

}  // namespace settings_store
