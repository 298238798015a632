#pragma once

#include "engine/FileSaveGame.h"
#include "engine/FullScreenControl.h"
#include "engine/GlobalEventManager.h"
#include "game/MyGameApp.h"
#include "gui/ScreenBase.h"
#include "gui/Widget.h"
#include "gui/WidgetManager.h"
#include "media/LabelManager.h"
#include "media/ResourceManager.h"
#include "media/ResourceTables.h"
#include "media/SoundSystem.h"
#include "platform/ContentResolver.h"
#include "progress/ProfileContainer.h"
#include "support/GeneratedPack.h"
#include "support/GlTestWindow.h"
#include "unit/GuiTestScreen.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Writes down the volumes it is given instead of playing anything.
struct RecordingSound : SoundSystem {
    void setMusicVolume(int volume) override { music.push_back(volume); }
    void setChannelVolume(int channel, int volume) override {
        if (channel == -1) effects.push_back(volume);
    }
    std::vector<int> music, effects;
};

// The windowless application with what the game's own adds for menus: its
// event manager (full-screen news), with no window to switch, and a sound
// system that records.
class MenuTestApp : public TestApp, public GlobalEventManager, public FullScreenControl {
public:
    FullScreenControl* fullScreenControl() override { return this; }
    void setFullScreen(bool on) override { fullScreen = on; }
    bool isFullScreenMode() const override { return fullScreen; }
    bool fullScreen = true;
    GlobalEventManager& videoModeEvents() override { return *this; }
    MenuTestApp() {
        auto recorder = std::make_unique<RecordingSound>();
        sound = recorder.get();
        setSoundSystem(std::move(recorder));
    }
    ~MenuTestApp() override { exitAllStates(); }
    RecordingSound* sound = nullptr;
};

// Stands for the screen under a menu (the main menu, a scene) and writes
// down the commands it is handed.
class UnderScreen : public ScreenBase {
public:
    UnderScreen() : ScreenBase("under") {}
    void registerResources() override {}
    void createContent() override {}
    void onHidden(int action) override { commands.push_back(action); }
    std::vector<int> commands;
};

// The menus on the generated pack, over a stand-in screen, with the game's
// settings entries in a store of their own.
class MenuGlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.ok());
        GeneratedPack::loadBasics(app);
        auto store = std::make_unique<FileSaveGame>(saves.path() + "/test.sav", &app);
        MyGameApp::addSettingEntries(*store);
        app.setSaveStore(std::move(store));
        under = app.show(std::make_unique<UnderScreen>());
        app.frame(20);
    }
    ProfileContainer& profiles() { return *ProfileContainer::in(app.saveStore()); }
    Profile& addProfile(const std::string& name) {
        auto profile = std::make_unique<Profile>();
        profile->setName(name);
        Profile& added = *profile;
        profiles().add(std::move(profile));
        profiles().setCurrentIndex(profiles().count() - 1);
        return added;
    }
    template <class Condition>
    bool framesUntil(Condition done, int limit = 100, int ms = 50) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            app.frame(ms);
        }
        return done();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) app.frame(50);
    }
    bool stacked(const GameState* state) const { return isStacked(app, state); }
    void clickOn(const Widget* widget) {
        ASSERT_NE(widget, nullptr);
        const WidgetRect& r = widget->getRect();
        click(app, r.x + r.width / 2, r.y + r.height / 2);
    }
    // Widgets of a kind on the screen's manager.
    template <class T>
    std::vector<T*> shown(const ScreenBase* screen) const {
        std::vector<T*> found;
        for (Widget* w : screen->widgetManager()->widgets())
            if (auto* t = dynamic_cast<T*>(w)) found.push_back(t);
        return found;
    }

    GlTestWindow window;
    TempDir saves;
    GeneratedPack pack;
    MenuTestApp app;
    UnderScreen* under = nullptr;
};
