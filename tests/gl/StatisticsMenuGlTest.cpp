#include "game/ScreenBuilder.h"
#include "gl/MenuGlFixture.h"
#include "gui/MessageDialogSimple.h"
#include "gui/SimpleImageButton.h"
#include "gui/SimpleTextButton.h"
#include "media/AngelFont.h"
#include "media/ResourceHandles.h"
#include "menus/OptionsMenu.h"
#include "menus/PauseMenu.h"
#include "menus/StatisticsMenu.h"
#include "progress/Navigator.h"
#include "progress/PlayedScene.h"
#include "progress/StatisticsText.h"

namespace {

// The scene under the results and the pause menu, counting its calls back.
struct CountingScene : PlayedScene {
    void resumePlay() override { ++resumed; }
    void leavePlay() override { ++left; }
    void afterStatistics() override { ++after; }
    int resumed = 0, left = 0, after = 0;
};

class StatisticsMenuGl : public MenuGlFixture {
protected:
    template <class Menu, class... Args>
    Menu* open(Args&&... args) {
        Menu* menu = app.show(std::make_unique<Menu>(std::forward<Args>(args)...));
        EXPECT_TRUE(framesUntil([&] { return menu->controlsShown(); }));
        frames(2);
        return menu;
    }
    bool gone(const GameState* state) {
        return framesUntil([&] { return !stacked(state); });
    }
    MessageDialogSimple* explanation(ScreenBase* screen) {
        MessageDialogSimple* found = nullptr;
        framesUntil([&] {
            for (MessageDialogSimple* d : shown<MessageDialogSimple>(screen))
                if (d->okButton()) found = d;
            return found != nullptr;
        });
        return found;
    }

    CountingScene scene;
};

TEST_F(StatisticsMenuGl, ThePlayersTotalsAreNineButtonsEndingAtOneEdgeEachWithItsExplanation) {
    Profile& ann = addProfile("Ann");
    Statistics& s = ann.statistics();
    s.score = 4200;
    s.memory = 3200;
    s.playTime = 3725000;
    s.hits = 30;
    s.misses = 10;
    auto* menu = open<StatisticsMenu>(nullptr, nullptr, Navigator::PLAYER_TOTALS);
    EXPECT_EQ(menu->valuesText(), StatisticsText::totalsValues(s));
    EXPECT_NE(menu->valuesText().find("1:02:05"), std::string::npos);
    EXPECT_EQ(menu->labelsText(), "") << "the buttons are the labels";
    Font* font = Res::FONT_DIALOG_WINDOW;
    for (int line = 1; line <= StatisticsMenu::INFO_COUNT; ++line) {
        SCOPED_TRACE(line);
        SimpleTextButton* info = menu->infoButton(line);
        ASSERT_NE(info, nullptr);
        const auto& keys = StatisticsText::TOTALS[static_cast<std::size_t>(line - 1)];
        EXPECT_EQ(info->text(), app.labelManager()->getLabel(keys.labelKey) + ":");
        const WidgetRect r = info->getRect();
        EXPECT_EQ(r.x + r.width, StatisticsMenu::INFO_RIGHT);
        EXPECT_EQ(r.y, StatisticsMenu::INFO_Y[static_cast<std::size_t>(line - 1)]);
        EXPECT_EQ(r.height, font->getLineHeight());
        EXPECT_GT(r.width, 0);

        clickOn(info);
        MessageDialogSimple* dialog = explanation(menu);
        ASSERT_NE(dialog, nullptr) << "the button explains its figure";
        EXPECT_EQ(dialog->dialogId(), StatisticsMenu::EXPLANATION_ID);
        EXPECT_EQ(dialog->params().message, app.labelManager()->getLabel(keys.explanationKey));
        clickOn(menu->continueButton());
        EXPECT_TRUE(stacked(menu)) << "the explanation takes every click";
        clickOn(dialog->okButton());
        ASSERT_TRUE(framesUntil([&] { return shown<MessageDialogSimple>(menu).empty(); }));
        frames(1);
    }
    clickOn(menu->continueButton());
    EXPECT_EQ(menu->valuesText(), "") << "the texts go with the controls";
    ASSERT_TRUE(gone(menu));
    EXPECT_EQ(app.topState(), under);
}

TEST_F(StatisticsMenuGl, WithNobodyPlayingTheTotalsAreEmpty) {
    auto* menu = open<StatisticsMenu>(nullptr, nullptr, Navigator::PLAYER_TOTALS);
    EXPECT_EQ(menu->infoButton(1), nullptr);
    EXPECT_EQ(menu->valuesText(), "");
    clickOn(menu->continueButton());
    EXPECT_TRUE(gone(menu));
}

TEST_F(StatisticsMenuGl, SceneResultsCloseIntoTheScenesNextStepOnce) {
    Statistics record;
    record.hits = 17;
    record.misses = 3;
    record.itemsToFind = 20;
    record.sceneTime = 95000;
    record.sceneScore = 1670;
    record.score = 9000;
    const struct {
        int kind;
        StatisticsText::Columns expected;
    } cases[] = {
        {Navigator::SCENE_RESULTS, StatisticsText::sceneResults(record, *app.labelManager())},
        {Navigator::FOCUS_RESULTS, StatisticsText::focusResults(record, *app.labelManager())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        scene.after = 0;
        auto* menu = open<StatisticsMenu>(&record, &scene, c.kind);
        EXPECT_EQ(menu->labelsText(), c.expected.labels);
        EXPECT_EQ(menu->valuesText(), c.expected.values);
        EXPECT_EQ(menu->infoButton(1), nullptr) << "only the totals explain themselves";
        clickOn(menu->continueButton());
        clickOn(menu->continueButton());
        frames(1);
        EXPECT_EQ(scene.after, 0) << "not before the closing animation has played";
        ASSERT_TRUE(gone(menu));
        frames(2);
        EXPECT_EQ(scene.after, 1);
    }
    EXPECT_NE(StatisticsText::sceneResults(record, *app.labelManager()).values.find("17/20"), std::string::npos);
}

TEST_F(StatisticsMenuGl, ThePauseShowsTheSceneSoFarAndResumesOnlyOnceClosed) {
    Statistics running;
    running.hits = 4;
    running.misses = 1;
    running.itemsToFind = 20;
    running.sceneTime = 42000;
    bool pauseOpen = false;
    auto* pause = open<PauseMenu>(scene, &running, false, pauseOpen);
    EXPECT_TRUE(pauseOpen);
    const StatisticsText::Columns figures = StatisticsText::pauseFigures(running, false, *app.labelManager());
    EXPECT_EQ(pause->labelsText(), figures.labels);
    EXPECT_EQ(pause->valuesText(), figures.values);
    EXPECT_NE(pause->valuesText().find("4/20"), std::string::npos);

    clickOn(pause->button(PauseMenu::OPTIONS_ID));
    OptionsMenu* options = nullptr;
    ASSERT_TRUE(framesUntil(
        [&] { return (options = dynamic_cast<OptionsMenu*>(app.topState())) && options->controlsShown(); }));
    frames(2);
    clickOn(options->button(OptionsMenu::OK_ID));
    ASSERT_TRUE(gone(options));
    EXPECT_EQ(app.topState(), pause);

    clickOn(pause->button(PauseMenu::RESUME_ID));
    EXPECT_EQ(pause->valuesText(), "");
    frames(1);
    EXPECT_EQ(scene.resumed, 0) << "the scene waits for the panel to close";
    ASSERT_TRUE(gone(pause));
    EXPECT_EQ(scene.resumed, 1);
    EXPECT_EQ(scene.left, 0);
    EXPECT_FALSE(pauseOpen);
}

TEST_F(StatisticsMenuGl, MainMenuFromThePauseLeavesTheScene) {
    Statistics running;
    running.sceneTime = 8000;
    bool pauseOpen = false;
    auto* pause = open<PauseMenu>(scene, &running, true, pauseOpen);
    EXPECT_EQ(pause->labelsText(), StatisticsText::pauseFigures(running, true, *app.labelManager()).labels)
        << "the focus mechanic shows its time only";
    clickOn(pause->button(PauseMenu::MAIN_MENU_ID));
    ASSERT_TRUE(gone(pause));
    EXPECT_EQ(scene.left, 1);
    EXPECT_EQ(scene.resumed, 0);
}

TEST_F(StatisticsMenuGl, TheBuilderOpensOnePauseAtATimeAndTheResultsOverTheScene) {
    ScreenBuilder builder(app, nullptr);
    Statistics running;
    builder.openPause(scene, &running);
    builder.openPause(scene, &running);
    frames(1);
    ASSERT_NE(dynamic_cast<PauseMenu*>(app.topState()), nullptr);
    EXPECT_EQ(app.stateCount(), 2u) << "a second Escape opens no second pause";
    auto* pause = static_cast<PauseMenu*>(app.topState());
    ASSERT_TRUE(framesUntil([&] { return pause->controlsShown(); }));
    clickOn(pause->button(PauseMenu::RESUME_ID));
    ASSERT_TRUE(gone(pause));
    builder.openPause(scene, &running);
    frames(1);
    EXPECT_NE(dynamic_cast<PauseMenu*>(app.topState()), nullptr) << "the next pause opens again";
    app.popState();
    frames(1);

    Statistics record;
    builder.showResults(record, Navigator::SCENE_RESULTS, &scene);
    frames(1);
    auto* results = dynamic_cast<StatisticsMenu*>(app.topState());
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->mode(), Navigator::SCENE_RESULTS);
}

}  // namespace
