/*
 * Drives the main menu on the generated pack through the test app, with a RecordingNavigator in
 * place of the screens the menu links to, so each link the menu follows ends up as a string in
 * opened. SetUp loads the basic resources and gives the app a file save store in a temporary
 * folder, holding the game's settings entries. It also loads the scene catalogue before any menu
 * is shown. Tests add profiles before showMenu, advance the app in 20 ms frames and click at
 * screen positions. visitAnotherScreen hides and resumes the menu so it reads the current profile
 * again.
 */
#include "engine/AccessChoices.h"
#include "engine/FileSaveGame.h"
#include "game/MyGameApp.h"
#include "gui/SimpleImageButton.h"
#include "gui/TextLabel.h"
#include "gui/WidgetManager.h"
#include "media/LabelManager.h"
#include "media/ResourceManager.h"
#include "media/ResourceTables.h"
#include "menus/AnimatedGrass.h"
#include "menus/MainMenu.h"
#include "platform/ContentResolver.h"
#include "progress/Navigator.h"
#include "progress/ProfileContainer.h"
#include "progress/SceneCatalogue.h"
#include "progress/SceneCatalogueFile.h"
#include "support/GeneratedPack.h"
#include "support/GlTestWindow.h"
#include "support/RecordingNavigator.h"
#include "unit/GuiTestScreen.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The main menu on the generated pack, with the links to the screens beside
// it recorded instead of followed.
class MainMenuGl : public ::testing::Test {
protected:
    // A bad window ends the test before anything loads; the store gets its settings entries before
    // the app takes ownership of it, and the catalogue is read through the app's resolver.
    void SetUp() override {
        ASSERT_TRUE(window.ok());
        GeneratedPack::loadBasics(app);
        auto store = std::make_unique<FileSaveGame>(saves.path() + "/test.sav", nullptr);
        MyGameApp::addSettingEntries(*store);
        app.setSaveStore(std::move(store));
        catalogue.load(app.resolver(), SceneCatalogueFile::PATH);
    }
    ProfileContainer& profiles() { return *ProfileContainer::in(app.saveStore()); }
    // The new profile is last, at count() - 1, so it becomes current; the reference is taken
    // before the unique_ptr moves into the container, so it still names the profile the container
    // now holds.
    Profile& addProfile(const std::string& name, int memory = 0) {
        auto profile = std::make_unique<Profile>();
        profile->setName(name);
        profile->statistics().memory = memory;
        Profile& added = *profile;
        profiles().add(std::move(profile));
        profiles().setCurrentIndex(profiles().count() - 1);
        return added;
    }
    // The returned pointer is what the tests keep to query the menu while the app owns it.
    MainMenu* showMenu() { return app.show(std::make_unique<MainMenu>(navigator, &catalogue)); }
    // A screen pushed over the menu and popped again: the menu resumes.
    void visitAnotherScreen() {
        app.pushState(std::make_unique<GuiTestScreen>());
        // One 20 ms frame lets the pushed screen run before it is popped, so the menu really is
        // hidden and resumed.
        app.frame(20);
        app.popState();
    }

    GlTestWindow window;
    TempDir saves;
    GeneratedPack pack;
    TestApp app;
    RecordingNavigator navigator;
    SceneCatalogue catalogue;
    // Declared after navigator, so it binds to a record that already exists; tests compare it as a
    // plain vector.
    std::vector<std::string>& opened = navigator.opened;
};

// With no profile, the first frames call the navigator's first-run link, and the hook shows its
// own screen on top of the menu.
TEST_F(MainMenuGl, FirstRunAsksForAProfileOverTheFinishedMenu) {
    GuiTestScreen* asked = nullptr;
    navigator.onProfiles = [&] {
        auto screen = std::make_unique<GuiTestScreen>();
        asked = screen.get();
        app.showScreen(std::move(screen));
    };
    MainMenu* menu = showMenu();
    app.frame(20);
    app.frame(20);
    EXPECT_EQ(opened, std::vector<std::string>{"profiles first run"});
    ASSERT_EQ(app.topState(), asked);
    EXPECT_FALSE(menu->isActive()) << "the menu underneath takes no input while the name is asked";
    EXPECT_EQ(menu->button(MainMenu::BUTTON_PROFILE)->getManager(), menu->widgetManager()) << "built whole first";
    // The menu below the profile screen takes no click, so the record stays at one entry.
    click(app, 100, 750);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(MainMenuGl, WithAProfileNothingOpensAtStart) {
    addProfile("Ann");
    showMenu();
    app.frame(20);
    app.frame(20);
    EXPECT_TRUE(opened.empty());
}

// Ann, added last, is current: branch 0 follows memory and branch 2 follows attention, while
// branch 1 stays empty.
TEST_F(MainMenuGl, WelcomeLineAndBranchesFollowTheCurrentProfile) {
    addProfile("Bo", 0);
    Profile& ann = addProfile("Ann", 3200);
    ann.statistics().attention = 1700;
    MainMenu* menu = showMenu();
    app.frame(20);
    EXPECT_EQ(menu->welcomeLabel()->text(), "Welcome,\nAnn");
    // Half of pointCount uses integer division, e.g. 10 points show 5 at 3200 memory.
    const int redPoints = menu->branch(0)->pointCount();
    ASSERT_GT(redPoints, 2);
    EXPECT_EQ(menu->branch(0)->visibleCount(), redPoints / 2) << "memory 3200 of 6400";
    EXPECT_EQ(menu->branch(1)->visibleCount(), 0);
    EXPECT_EQ(menu->branch(2)->visibleCount(), menu->branch(2)->pointCount()) << "attention 1700 of 1700";

    // Coming back after the profile was renamed, switched, or deleted.
    ann.setName("Annie");
    visitAnotherScreen();
    EXPECT_EQ(menu->welcomeLabel()->text(), "Welcome,\nAnnie");
    // Index 0 is Bo, added with memory 0, so his red branch shows nothing.
    profiles().setCurrentIndex(0);
    visitAnotherScreen();
    EXPECT_EQ(menu->welcomeLabel()->text(), "Welcome,\nBo");
    EXPECT_EQ(menu->branch(0)->visibleCount(), 0);
    profiles().setCurrentIndex(1);
    visitAnotherScreen();
    // Removing the current profile leaves the index at -1, and on resume the menu must clear the
    // welcome line and every branch.
    profiles().remove(1);
    ASSERT_EQ(profiles().currentIndex(), -1);
    visitAnotherScreen();
    EXPECT_EQ(menu->welcomeLabel()->text(), "") << "nobody is playing";
    for (int i = 0; i < MainMenu::BRANCH_COUNT; ++i) EXPECT_EQ(menu->branch(i)->visibleCount(), 0) << i;
}

// With nobody current, the click opens the profile menu; once Ann is chosen, the same click goes
// somewhere the recording navigator does not list, so the record keeps its one entry.
TEST_F(MainMenuGl, TrainingWithNobodyChosenOpensTheProfileMenu) {
    addProfile("Ann");
    profiles().setCurrentIndex(-1);
    showMenu();
    app.frame(20);
    click(app, 100, 750);
    EXPECT_EQ(opened, std::vector<std::string>{"profiles"});
    profiles().setCurrentIndex(0);
    click(app, 100, 750);
    EXPECT_EQ(opened, std::vector<std::string>{"profiles"}) << "a chosen player goes on to training";
}

TEST_F(MainMenuGl, TheProfileButtonTakesClicksOnTheWelcomeLine) {
    addProfile("Ann");
    showMenu();
    app.frame(20);
    // The click on the welcome line is recorded as a profiles link, and the next click as quit.
    click(app, 900, 40);
    EXPECT_EQ(opened, std::vector<std::string>{"profiles"});
    click(app, 920, 750);
    EXPECT_EQ(opened, (std::vector<std::string>{"profiles", "quit"}));
}

// Command 1 is sent as a real click and the others straight to onHidden; after each one the menu
// must still be on top, with the catalogue in neither quick play nor time fight.
TEST_F(MainMenuGl, StartsWithNothingToStartLeaveTheMenuAndNoModeBehind) {
    // Time fight is unlocked for Ann, so these checks run with that mode open to her.
    addProfile("Ann").setTimeFightUnlocked(true);
    MainMenu* menu = showMenu();
    app.frame(20);
    for (const int command : {1, 55, 56, 57}) {
        SCOPED_TRACE(command);
        if (command == 1) click(app, 300, 750);
        else menu->onHidden(command);
        app.frame(20);
        EXPECT_EQ(app.topState(), menu);
        EXPECT_FALSE(catalogue.isQuickPlay());
        EXPECT_FALSE(catalogue.isTimeFight());
    }
}

TEST_F(MainMenuGl, AMissingBranchFileEndsTheRunWithAnError) {
    // A pack of its own: the real one with the red branch taken away is too large to copy.
    TempDir pack;
    // Every branch file whose name lacks Red gets a minimal branch of one coordinate, so only the
    // red branch is missing.
    for (const char* file : MainMenu::BRANCH_FILES)
        if (std::string(file).find("Red") == std::string::npos)
            pack.write(file, "<Branch><Coordinate x=\"1\" y=\"2\"/></Branch>");
    app.resolver().setBaseFolder(pack.path());
    // stderr is captured around showMenu, because the error is printed while the menu is built.
    testing::internal::CaptureStderr();
    showMenu();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("error: content/GUI/Menus/Main/Red.xml: branch file not found"), std::string::npos) << err;
    EXPECT_EQ(app.exitStatus(), 1);
    EXPECT_TRUE(app.isQuitRequested());
}

// Reduced motion: the grass stands as drawn; without it every tuft sways.
TEST_F(MainMenuGl, TheGrassStandsStillWithReducedMotionAndSwaysWithout) {
    addProfile("Ann");
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced);
        AccessChoices choices;
        choices.reducedMotion = reduced;
        // The choice goes into the save store before the menu is shown, so the menu is built with
        // it.
        choices.writeTo(app.saveStore());
        MainMenu* menu = showMenu();
        app.frame(20);
        std::vector<AnimatedGrass*> grass;
        for (Widget* w : menu->widgetManager()->widgets())
            if (auto* g = dynamic_cast<AnimatedGrass*>(w)) grass.push_back(g);
        ASSERT_EQ(grass.size(), 8u);
        std::vector<std::pair<float, float>> before;
        for (const AnimatedGrass* g : grass) before.push_back({g->phaseA(), g->bend()});
        // Thirty 20 ms frames, 600 ms in all, give every swaying tuft time to change.
        for (int i = 0; i < 30; ++i) app.frame(20);
        for (std::size_t i = 0; i < grass.size(); ++i) {
            // A tuft counts as moved if either its phase or its bend differs from the first
            // reading.
            const bool moved = grass[i]->phaseA() != before[i].first || grass[i]->bend() != before[i].second;
            EXPECT_EQ(moved, !reduced) << "tuft " << i;
        }
        // The menu is popped so the next pass builds a fresh one with the other choice.
        app.popState();
        app.frame(20);
    }
}

}  // namespace
