#include "engine/FileSaveGame.h"
#include "engine/InputEvents.h"
#include "gui/MessageDialogSimple.h"
#include "gui/SimpleImageButton.h"
#include "gui/WidgetManager.h"
#include "media/LabelManager.h"
#include "media/ResourceManager.h"
#include "platform/ContentResolver.h"
#include "play/GameScene.h"
#include "play/SceneGUI.h"
#include "play/TimerWidget.h"
#include "progress/Navigator.h"
#include "progress/Profile.h"
#include "progress/ProfileContainer.h"
#include "progress/SceneCatalogue.h"
#include "scene/CollectableItem.h"
#include "scene/SceneRenderer.h"
#include "support/CatalogueEntries.h"
#include "support/GlTestWindow.h"
#include "support/PackCopy.h"
#include "support/RecordingNavigator.h"
#include "support/TestSupport.h"
#include "unit/GuiTestScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

// The game scene's rules on the generated pack (A01 and a small scene made
// here), shown by its screen in a windowless application.
namespace {

class GameSceneGlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.ok());
        useBase(SEEKWISE_BUILD_DIR);
        catalogue.load(app.resolver(), "content/config/scenes.xml");
        ASSERT_GT(catalogue.count(), 0);
    }
    void useBase(const std::string& base) {
        app.resolver().setBaseFolder(base);
        app.resolver().clearCache();
        app.resourceManager()->registerGroup(ResourceGroupId::GLOBAL);
        app.labelManager()->loadLabels(app.resolver(), "content/config/labels_en.xml");
    }
    GameSceneSetup setup(Profile* profile = nullptr) {
        GameSceneSetup s;
        s.navigator = &navigator;
        s.catalogue = &catalogue;
        s.profile = profile;
        s.hintsEnabled = false;
        s.current = &current;
        s.resolver = &app.resolver();
        s.textures = &app.textures();
        return s;
    }
    GameSceneSetup standalone(int mode, int limit) {
        GameSceneSetup s = setup();
        s.standalone = true;
        s.mode = mode;
        s.timeLimit = limit;
        return s;
    }
    // Shown, faded in and playing (no tutorial: hints are off).
    GameScene* start(GameSceneSetup s, const std::string& folder = "A01", int mechanic = 3) {
        auto scene = std::make_unique<GameScene>(mechanic, 0, s);
        scene->setSceneFile("content/scenes/" + folder + "/", "Scene.xml");
        GameScene* shown = scene.get();
        app.show(std::make_unique<SceneRenderer>(std::move(scene)));
        for (int i = 0; i < 30; ++i) app.frame(20);
        return shown;
    }
    int idOfFirst(GameScene* scene, bool collectable) {
        for (SceneObject* object : scene->objects().objects())
            if ((dynamic_cast<CollectableItem*>(object) != nullptr) == collectable &&
                object->attributes().typeId == 0 && object->image())
                return object->id();
        return -1;
    }
    // Clicks every target at its own position (the click the item itself
    // reports) as soon as the panel lets it be found.
    void findAll(GameScene* scene) {
        for (int round = 0; round < 300; ++round) {
            bool left = false;
            for (int id : scene->targetIds()) {
                auto* item = dynamic_cast<CollectableItem*>(scene->objects().findById(id));
                ASSERT_NE(item, nullptr);
                if (item->isClicked()) continue;
                left = true;
                if (item->isEnabled()) item->onMouseDown(item->x() + 1, item->y() + 1, 1);
            }
            if (!left) break;
            app.frame(100);
        }
        for (int i = 0; i < 40; ++i) app.frame(100);
    }

    void releaseEscape() {
        KeyEvent escape;
        escape.key = 27;
        escape.type = KeyEvent::KEY_RELEASED;
        app.key(&escape);
    }
    // The scene's dialog of this id once its OK button is up; null if none comes.
    MessageDialogSimple* openDialog(GameScene* scene, int id) {
        for (int i = 0; i < 200; ++i) {
            for (Widget* widget : scene->screen()->widgetManager()->widgets())
                if (auto* d = dynamic_cast<MessageDialogSimple*>(widget);
                    d && d->dialogId() == id && d->isContentVisible())
                    return d;
            app.frame(20);
        }
        return nullptr;
    }
    // Clicks OK where the player would and lets the closing play to its end.
    void pressOk(GameScene* scene, int id) {
        MessageDialogSimple* d = openDialog(scene, id);
        ASSERT_NE(d, nullptr) << "dialog " << id;
        const WidgetRect& r = d->okButton()->getRect();
        click(app, r.x + r.width / 2, r.y + r.height / 2);
        for (int i = 0; i < 100 && scene->dialogOpen(); ++i) app.frame(20);
        app.frame(20);
    }

    GlTestWindow window;
    TestApp app;
    SceneCatalogue catalogue;
    RecordingNavigator navigator;
    GameScene* current = nullptr;
};

TEST_F(GameSceneGlTest, RebuildingASavedSceneSkipsIdsThatNameNoFindableItem) {
    Profile profile;
    GameScene* probe = start(setup());
    const int scenery = idOfFirst(probe, false);
    std::vector<int> items;
    for (SceneObject* object : probe->objects().objects())
        if (dynamic_cast<CollectableItem*>(object) && object->attributes().typeId == 0 && items.size() < 3)
            items.push_back(object->id());
    ASSERT_EQ(items.size(), 3u);
    ASSERT_GE(scenery, 0);
    app.popState();
    app.frame(20);

    struct Case {
        std::vector<SceneState::Item> saved;
        std::vector<int> expected;  // empty: new targets are chosen
        int hits;
    };
    const std::vector<Case> cases = {
        {{{998, 1}, {scenery, 0}, {items[0], 0}, {items[1], 1}, {items[2], 0}}, {items[0], items[1], items[2]}, 1},
        {{{998, 0}, {scenery, 1}, {-5, 1}}, {}, 0},
    };
    for (const Case& c : cases) {
        profile.sceneState().reset();
        profile.sceneState().inProgress = true;
        profile.sceneState().score = 300;
        profile.sceneState().items = c.saved;
        GameScene* scene = start(setup(&profile));
        std::vector<int> targets = scene->targetIds();
        std::sort(targets.begin(), targets.end());
        std::set<std::string> groups;
        for (SceneObject* object : scene->objects().objects())
            if (object->attributes().typeId == 13) groups.insert(object->attributes().name);
        if (c.expected.empty()) {
            // Twenty drawn; each multi-part item takes the place of one, and the list does not ask for those.
            EXPECT_EQ(targets.size(), 20u - groups.size());
            EXPECT_EQ(scene->score(), 0) << "a fresh start";
            EXPECT_TRUE(profile.sceneState().inProgress);
            EXPECT_GE(profile.sceneState().items.size(), 20u - groups.size())
                << "the new targets are what a later start rebuilds";
        } else {
            EXPECT_EQ(targets, c.expected);
            EXPECT_EQ(scene->score(), 300);
        }
        EXPECT_EQ(scene->itemsToFind(), static_cast<int>(targets.size()));
        EXPECT_EQ(scene->hits(), c.hits);
        app.popState();
        app.frame(20);
    }
}

// A catalogue scene whose file will not load (gone, or not XML) changes
// nothing of the player's: no after-load step writes a fresh scene over the
// unfinished one, nothing is stored when it goes, and its entry is left out.
// The doctor says so, and OK leads back to the menu.
TEST_F(GameSceneGlTest, AnUnreadableSceneFileLeavesTheProfileAsItWas) {
    TempDir dir;
    const std::string base = linkedPackCopy(dir);
    const std::string broken = base + "/content/scenes/BROKEN";
    std::filesystem::create_directories(broken);
    { std::ofstream(broken + "/Scene.xml") << "<Scene><Item name=\"x\" </Scene>"; }
    useBase(base);
    for (const char* folder : {"GONE", "BROKEN"}) {
        SCOPED_TRACE(folder);
        Profile profile;
        profile.setSavedIndex(0);
        profile.setSavedPhase(1);
        profile.sceneState().inProgress = true;
        profile.sceneState().score = 300;
        profile.sceneState().timerValue = 45000;
        profile.sceneState().items = {{4, 0}, {6, 1}, {9, 0}};
        const auto saved = [&profile] {
            std::vector<std::pair<int, int>> items;
            for (const SceneState::Item& item : profile.sceneState().items) items.push_back({item.itemId, item.found});
            return items;
        };
        const auto before = saved();
        SceneCatalogue steps({catalogueEntry(folder, 3, 0), catalogueEntry("A02", 3, 1)});
        GameSceneSetup s = setup(&profile);
        s.catalogue = &steps;
        testing::internal::CaptureStderr();
        GameScene* scene = start(s, folder);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(std::string("error: content/scenes/") + folder + "/Scene.xml: "), std::string::npos) << err;
        EXPECT_TRUE(scene->isUnreadable());
        EXPECT_FALSE(app.exitForced()) << "the game goes on";
        EXPECT_EQ(current, nullptr) << "nothing to store at exit";
        EXPECT_TRUE(steps.entries()[0].sceneUnreadable);
        EXPECT_FALSE(steps.entries()[0].sceneDone);
        EXPECT_EQ(saved(), before);
        EXPECT_EQ(profile.sceneState().score, 300);
        EXPECT_EQ(profile.sceneState().timerValue, 45000);
        EXPECT_TRUE(profile.sceneState().inProgress);
        pressOk(scene, GameScene::DIALOG_SCENE_UNREADABLE);
        for (int i = 0; i < 60 && app.stateCount() > 0; ++i) app.frame(20);
        EXPECT_EQ(app.stateCount(), 0) << "the scene closed";
        EXPECT_EQ(navigator.mainMenus, 1) << "nothing was under it: the main menu comes";
        navigator.mainMenus = 0;
        EXPECT_EQ(saved(), before);
        EXPECT_EQ(profile.savedIndex(), 0);
        EXPECT_EQ(profile.savedPhase(), 1);
    }
}

// A scene with fewer eligible items than twenty asks for those it has and
// counts them as the items to find.
TEST_F(GameSceneGlTest, ASmallSceneAsksForTheItemsItHas) {
    TempDir dir;
    const std::string base = linkedPackCopy(dir);
    std::string xml =
        "<Scene>\n<Item name=\"\" image=\"scene.jpg\" layer=\"0\" x=\"0\" y=\"0\" A=\"255\" type=\"0\" typeId=\"0\"/>\n";
    const std::vector<std::string> pictures = {"BOWL", "BACON", "BAGUETTE"};
    for (int i = 0; i < 15; ++i)
        xml += "<Item name=\"THING " + std::to_string(i) + "\" image=\"" + pictures[i % 3] + ".jpg\" layer=\"1\" x=\"" +
               std::to_string(20 + 50 * i) +
               "\" y=\"300\" R=\"255\" G=\"255\" B=\"255\" A=\"255\" type=\"1\" typeId=\"0\"/>\n";
    xml += "</Scene>\n";
    const std::string folder = base + "/content/scenes/SMALL";
    std::filesystem::create_directories(folder);
    for (const char* name :
         {"scene.jpg", "BOWL.jpg", "BOWL_.JPG", "BACON.jpg", "BACON_.JPG", "BAGUETTE.jpg", "BAGUETTE_.JPG"})
        std::filesystem::copy_file(packFile(base, std::string("content/scenes/A01/") + name), folder + "/" + name);
    { std::ofstream(folder + "/Scene.xml") << xml; }
    useBase(base);
    GameScene* scene = start(standalone(Profile::MODE_NORMAL, 360000), "SMALL");
    EXPECT_EQ(scene->itemsToFind(), 15);
    EXPECT_EQ(scene->targetIds().size(), 15u);
    findAll(scene);
    EXPECT_TRUE(scene->isFinished());
    EXPECT_EQ(navigator.lastItemsToFind, 15) << "the results read 15/15";
}

// Four quick misses cost ten seconds only where a countdown runs.
TEST_F(GameSceneGlTest, TheRapidClickRuleNeedsACountdown) {
    struct Case {
        int mode;
        int limit;
        bool warned;
        int limitAfter;
    };
    for (const Case c : {Case{Profile::MODE_NORMAL, 360000, true, 350000}, Case{Profile::MODE_RELAX, -1, false, -1},
                         Case{Profile::MODE_NORMAL, -1, false, -1}}) {
        GameScene* scene = start(standalone(c.mode, c.limit));
        ASSERT_TRUE(scene->isPlaying());
        for (int i = 0; i < 4; ++i) {
            scene->recordClick(false, 100 + i, 700);
            app.frame(100);
        }
        EXPECT_EQ(scene->misses(), 4);
        EXPECT_EQ(scene->sceneGui()->timeLimit(), c.limitAfter);
        // The warning is a dialog: nobody plays under it.
        EXPECT_EQ(scene->isPlaying(), !c.warned);
        app.popState();
        app.frame(20);
    }
}

TEST_F(GameSceneGlTest, AClickAtTheCornerIsARealClick) {
    GameScene* scene = start(standalone(Profile::MODE_NORMAL, 360000));
    scene->recordClick(true, 0, 0);
    EXPECT_EQ(scene->score(), 100) << "only a saved scene's replay goes unscored";
    scene->recordClick(false, 0, 0);
    EXPECT_EQ(scene->misses(), 1);
    EXPECT_EQ(scene->score(), 90);
}

TEST_F(GameSceneGlTest, NobodyPlaysUnderTheHelpDialog) {
    GameScene* scene = start(standalone(Profile::MODE_NORMAL, 360000));
    ASSERT_TRUE(scene->isPlaying());
    scene->onButtonEvent(GameScene::BUTTON_HELP, SimpleButtonListener::BTN_EVENT_UP);
    EXPECT_FALSE(scene->isPlaying());
    EXPECT_FALSE(scene->sceneGui()->isRunning()) << "the clock stops too";
    scene->onDialogClosed(GameScene::DIALOG_TUTORIAL, 1);
    EXPECT_TRUE(scene->isPlaying());
    EXPECT_TRUE(scene->sceneGui()->isRunning());
}

// A dialog holds play until it closes: a resume asked for under it (a panel,
// the pause menu) starts no clock, and Escape or the menu button open no
// pause menu over it.
TEST_F(GameSceneGlTest, PlayWaitsUntilNoDialogIsLeft) {
    for (const int dialog : {GameScene::DIALOG_TUTORIAL, GameScene::DIALOG_TOO_MANY_CLICKS}) {
        navigator = RecordingNavigator{};
        GameScene* scene = start(standalone(Profile::MODE_NORMAL, 360000));
        ASSERT_TRUE(scene->isPlaying());
        if (dialog == GameScene::DIALOG_TUTORIAL) {
            scene->onButtonEvent(GameScene::BUTTON_HELP, SimpleButtonListener::BTN_EVENT_UP);
        } else {
            for (int i = 0; i < 4; ++i) scene->recordClick(false, 100 + i, 700);
        }
        ASSERT_NE(openDialog(scene, dialog), nullptr);
        const int elapsed = scene->sceneGui()->elapsed();
        scene->resumePlay();
        EXPECT_FALSE(scene->isPlaying()) << "dialog " << dialog;
        EXPECT_FALSE(scene->sceneGui()->isRunning());
        for (int i = 0; i < 10; ++i) app.frame(100);
        EXPECT_EQ(scene->sceneGui()->elapsed(), elapsed) << "the clock stands under the dialog";
        releaseEscape();
        scene->onButtonEvent(GameScene::BUTTON_MENU, SimpleButtonListener::BTN_EVENT_UP);
        scene->onButtonEvent(GameScene::BUTTON_HELP, SimpleButtonListener::BTN_EVENT_UP);
        EXPECT_EQ(navigator.pauses, 0) << "no pause menu over dialog " << dialog;
        pressOk(scene, dialog);
        EXPECT_FALSE(scene->dialogOpen()) << "no second tutorial was stacked";
        EXPECT_TRUE(scene->isPlaying());
        EXPECT_TRUE(scene->sceneGui()->isRunning());
        releaseEscape();
        EXPECT_EQ(navigator.pauses, 1) << "with no dialog left Escape pauses";
        app.popState();
        app.frame(20);
    }
}

// The first of "all found" and "time up" ends the scene; the other is ignored.
TEST_F(GameSceneGlTest, ASceneEndsOnce) {
    for (const bool timeFirst : {false, true}) {
        navigator = RecordingNavigator{};
        GameScene* scene = start(standalone(Profile::MODE_NORMAL, 360000));
        if (timeFirst) scene->onTimeUp();
        else findAll(scene);
        ASSERT_TRUE(scene->hasEnded());
        if (timeFirst) findAll(scene);
        else scene->onTimeUp();
        scene->onGoalCompleted(100000);
        EXPECT_EQ(scene->isFinished(), !timeFirst);
        // The time-expired message comes before the results; without it the results come at once.
        if (timeFirst) scene->onDialogClosed(GameScene::DIALOG_TIME_EXPIRED, 1);
        EXPECT_EQ(navigator.results, 1);
        EXPECT_EQ(current, nullptr) << "an ended scene is nothing to keep";
        app.popState();
        app.frame(20);
    }
}

// The clock running out while the last finds still play their pick-up
// effect ends nothing: the scene finishes as found.
TEST_F(GameSceneGlTest, TimeUpWaitsForItemsAlreadyClicked) {
    GameScene* scene = start(standalone(Profile::MODE_NORMAL, 360000), "A01", 3);
    // Each target as soon as the list offers it; no frame after the last click.
    for (int id : scene->targetIds()) {
        SceneObject* item = scene->objects().findById(id);
        for (int i = 0; i < 100 && !item->isEnabled(); ++i) app.frame(100);
        ASSERT_TRUE(item->isEnabled()) << id;
        item->onMouseDown(item->x() + 1, item->y() + 1, 1);
    }
    ASSERT_FALSE(scene->hasEnded()) << "the pick-up effects still run";
    scene->onTimeUp();
    EXPECT_FALSE(scene->hasEnded());
    for (int i = 0; i < 40; ++i) app.frame(100);
    EXPECT_TRUE(scene->isFinished());
    EXPECT_EQ(navigator.results, 1);
}

// Quick play after the player was deleted: no countdown, nothing written.
TEST_F(GameSceneGlTest, QuickPlayWithoutAPlayerHasNoCountdown) {
    catalogue.setQuickPlay(true);
    GameScene* scene = start(setup(nullptr));
    EXPECT_FALSE(scene->sceneGui()->hasCountdown());
    EXPECT_FALSE(scene->timer()->isClockVisible());
    for (int i = 0; i < 4; ++i) {
        scene->recordClick(false, 100 + i, 700);
        app.frame(100);
    }
    EXPECT_TRUE(scene->isPlaying()) << "no warning in quick play";
    findAll(scene);
    EXPECT_TRUE(scene->isFinished());
    catalogue.setQuickPlay(false);
}

// Time fight's results read what its panel asked for ("18/18"), not twenty.
TEST_F(GameSceneGlTest, TimeFightResultsCountWhatThePanelAskedFor) {
    Profile profile;
    catalogue.setTimeFight(true);
    GameScene* scene = start(setup(&profile));
    ASSERT_TRUE(scene->timeFight());
    const int asked = static_cast<int>(scene->targetIds().size());
    ASSERT_LT(asked, 20) << "A01 has multi-part items the list leaves out";
    findAll(scene);
    ASSERT_TRUE(scene->isFinished());
    EXPECT_EQ(navigator.lastItemsToFind, asked);
    EXPECT_EQ(profile.timeFightStatistics().itemsToFind, asked);
    catalogue.setTimeFight(false);
    app.popState();
    app.frame(20);
}

// The focus mechanic's pause shows the time alone, from Escape and from the Menu button.
TEST_F(GameSceneGlTest, TheFocusPauseShowsItsTimeAlone) {
    for (const int mechanic : {8, 3}) {
        navigator = RecordingNavigator{};
        GameScene* scene = start(standalone(Profile::MODE_NORMAL, 360000), mechanic == 8 ? "C02" : "A01", mechanic);
        ASSERT_TRUE(scene->isPlaying());
        const int expected = mechanic == 8 ? Navigator::FOCUS_RESULTS : Navigator::SCENE_RESULTS;
        releaseEscape();
        EXPECT_EQ(navigator.lastPauseKind, expected) << "Escape, mechanic " << mechanic;
        navigator.lastPauseKind = -1;
        scene->onButtonEvent(GameScene::BUTTON_MENU, SimpleButtonListener::BTN_EVENT_UP);
        EXPECT_EQ(navigator.lastPauseKind, expected) << "Menu button, mechanic " << mechanic;
        app.popState();
        app.frame(20);
    }
}

// Any scene's results may unlock time fight, quick play's too.
TEST_F(GameSceneGlTest, AQuickPlaySceneCanUnlockTimeFight) {
    Profile profile;
    profile.statistics().playTime = 2400000;
    catalogue.setQuickPlay(true);
    GameScene* scene = start(setup(&profile));
    findAll(scene);
    ASSERT_TRUE(scene->isFinished());
    scene->afterStatistics();
    EXPECT_TRUE(profile.timeFightUnlocked());
    EXPECT_NE(openDialog(scene, GameScene::DIALOG_TIME_FIGHT_UNLOCKED), nullptr) << "the player is told";
    catalogue.setQuickPlay(false);
    app.popState();
    app.frame(20);
}

// A find counts from its click: the game left during the pick-up effect
// keeps the item found (and its hundred points), and the scene taken up
// again cannot score it twice.
TEST_F(GameSceneGlTest, AnItemCountsAsFoundFromItsClick) {
    Profile profile;
    catalogue.setCurrentIndex(2);
    catalogue.restorePhase(SceneCatalogue::PHASE_SCENE);
    GameScene* scene = start(setup(&profile));
    SceneObject* found = nullptr;
    for (int id : scene->targetIds())
        if (SceneObject* item = scene->objects().findById(id); item && item->isEnabled() && !found) found = item;
    ASSERT_NE(found, nullptr);
    const int id = found->id();
    found->onMouseDown(found->x() + 1, found->y() + 1, 1);
    ASSERT_EQ(scene->score(), 100);
    // Left at once, as a quit does: no frame lets the effect end.
    scene->storeSceneState();
    app.popState();
    app.frame(20);
    const SceneState& state = profile.sceneState();
    ASSERT_TRUE(state.inProgress);
    EXPECT_EQ(state.score, 100);
    const auto saved = std::find_if(state.items.begin(), state.items.end(),
                                    [id](const SceneState::Item& i) { return i.itemId == id; });
    ASSERT_NE(saved, state.items.end());
    EXPECT_EQ(saved->found, 1);

    GameScene* again = start(setup(&profile));
    EXPECT_EQ(again->score(), 100);
    EXPECT_EQ(again->hits(), 1);
    SceneObject* item = again->objects().findById(id);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled()) << "nothing left to find there";
    // Gone before the player it writes to.
    app.popState();
    app.frame(20);
}

// A time-out is counted when the clock runs out, not when its message
// closes: a quit under the message keeps it.
TEST_F(GameSceneGlTest, ATimeOutCountsTheMomentItHappens) {
    Profile profile;
    catalogue.setCurrentIndex(2);
    catalogue.restorePhase(SceneCatalogue::PHASE_SCENE);
    GameScene* scene = start(setup(&profile));
    scene->recordClick(false, 100, 700);
    ASSERT_TRUE(profile.sceneState().inProgress);
    scene->onTimeUp();
    ASSERT_NE(openDialog(scene, GameScene::DIALOG_TIME_EXPIRED), nullptr);
    EXPECT_FALSE(profile.sceneState().inProgress) << "nothing unfinished to take up";
    EXPECT_TRUE(catalogue.entries()[2].sceneDone);
    EXPECT_EQ(profile.statistics().misses, 1) << "the scene's figures are in the totals";
    // The window closed under the message.
    scene->storeSceneState();
    app.popState();
    app.frame(20);
    EXPECT_FALSE(profile.sceneState().inProgress);
    EXPECT_EQ(profile.statistics().misses, 1);
    EXPECT_EQ(navigator.results, 0) << "the results never showed";
}

}  // namespace
