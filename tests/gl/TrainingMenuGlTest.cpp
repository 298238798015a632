/*
 * Tests the training menu: which entries a profile's progress enables and preselects, the single
 * marker that follows the chosen button, and the game-mode menu opened for a new game. Each test
 * adds a profile, then shows TrainingMenu over the fixture's `under` state through the app and
 * steps frames until its controls show. It then clicks buttons and steps frames until the closing
 * animation has taken the menu off the stack. Only then are the commands recorded by `under`
 * checked, because none arrive earlier. The game-mode menu is reached as the app's top state while
 * it is shown.
 */
#include "gl/MenuGlFixture.h"
#include "gui/Animation2D.h"
#include "gui/SimpleButtonListener.h"
#include "gui/SimpleImageButton.h"
#include "menus/GameModeMenu.h"
#include "menus/TrainingMenu.h"
#include "progress/ProgressFlow.h"

#include <algorithm>

namespace {

class TrainingMenuGl : public MenuGlFixture {
protected:
    // Waits until the controls are shown, then runs two more frames before any click lands.
    TrainingMenu* openTraining() {
        training = app.show(std::make_unique<TrainingMenu>(*under));
        EXPECT_TRUE(framesUntil([&] { return training->controlsShown(); }));
        frames(2);
        return training;
    }
    // Null whenever the top state is anything other than a game-mode menu, including the training
    // menu itself.
    GameModeMenu* gameMode() const { return dynamic_cast<GameModeMenu*>(app.topState()); }
    GameModeMenu* waitForGameMode() {
        EXPECT_TRUE(framesUntil([&] { return gameMode() && gameMode()->controlsShown(); }));
        frames(2);
        return gameMode();
    }
    // True once the training menu has left the stack, and false if framesUntil gives up first.
    bool trainingGone() {
        return framesUntil([&] { return !stacked(training); });
    }
    // Animations standing where markers stand (the panel's lie further left).
    std::vector<Animation2D*> markerAnimations(const ScreenBase* screen) const {
        std::vector<Animation2D*> found;
        // Only animations whose x is exactly 27 to the right of the panel's edge count, the same
        // column the marker rectangles are checked at below.
        for (Animation2D* a : shown<Animation2D>(screen))
            if (a->getRect().x == ChoiceMenu::panel().x + 27) found.push_back(a);
        return found;
    }
    std::size_t markers(const ScreenBase* screen) const { return markerAnimations(screen).size(); }

    // Set by openTraining, and left pointing at the last menu opened after it has gone.
    TrainingMenu* training = nullptr;
};

// A new profile has nothing started, so the menu asks for a mode straight away without waiting for
// OK.
TEST_F(TrainingMenuGl, AFirstGameAsksTheModeAtOnceAndRelaxStartsANewGameWithoutAClock) {
    Profile& ann = addProfile("Ann");
    openTraining();
    GameModeMenu* mode = waitForGameMode();
    ASSERT_NE(mode, nullptr) << "the game-mode menu opens at once";
    EXPECT_EQ(training->selection(), TrainingMenu::NEW_GAME_ID);
    EXPECT_FALSE(training->button(TrainingMenu::OK_ID)->isEnabled());
    EXPECT_FALSE(training->button(TrainingMenu::CONTINUE_ID)->isEnabled());
    EXPECT_EQ(training->markerRect().x, -1) << "new game preselected without a marker";
    EXPECT_FALSE(mode->button(GameModeMenu::OK_ID)->isEnabled()) << "no mode chosen yet";

    clickOn(mode->button(GameModeMenu::RELAX_ID));
    EXPECT_EQ(mode->selection(), Profile::MODE_RELAX);
    EXPECT_TRUE(mode->button(GameModeMenu::OK_ID)->isEnabled());
    const WidgetRect at = ChoiceMenu::panel();
    // The Relax marker stands at panel offset (27,130).
    EXPECT_EQ(mode->markerRect().x, at.x + 27);
    EXPECT_EQ(mode->markerRect().y, at.y + 130);
    clickOn(mode->button(GameModeMenu::OK_ID));
    // The command is held back until the menu's closing animation ends, so it is checked only
    // after trainingGone.
    EXPECT_TRUE(under->commands.empty()) << "not before the closing animation has played";
    ASSERT_TRUE(trainingGone());
    EXPECT_EQ(under->commands, std::vector<int>{ProgressFlow::NEW_GAME});
    EXPECT_EQ(ann.mode(), Profile::MODE_RELAX);
    // A time limit of -1 is the no-clock state, the same value a profile keeps when no mode is
    // applied.
    EXPECT_EQ(ann.timeLimit(), -1);
    EXPECT_EQ(app.topState(), under);
}

TEST_F(TrainingMenuGl, WhatTheProfileHasDoneDecidesTheEntries) {
    const struct {
        const char* name;
        bool started, finished, unlocked;
        bool continueOn, timeFightOn;
        int selection;
        std::vector<int> okSends;
        // clang-format off
    } cases[] = {
        {"playing, time fight locked", true, false, false, true, false, TrainingMenu::CONTINUE_ID, {ProgressFlow::CONTINUE}},
        {"playing, time fight unlocked", true, false, true, true, true, TrainingMenu::CONTINUE_ID, {ProgressFlow::CONTINUE}},
        {"game finished", true, true, true, false, true, -1, {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces profile 0 with a new Ann holding only that case's flags, and clears
        // earlier commands.
        profiles().remove(0);
        Profile& player = addProfile("Ann");
        player.setGameStarted(c.started);
        player.setGameFinished(c.finished);
        player.setTimeFightUnlocked(c.unlocked);
        under->commands.clear();
        openTraining();
        // A started profile does not open the game-mode menu on its own.
        EXPECT_EQ(gameMode(), nullptr);
        EXPECT_EQ(training->button(TrainingMenu::CONTINUE_ID)->isEnabled(), c.continueOn);
        EXPECT_EQ(training->button(TrainingMenu::TIME_FIGHT_ID)->isEnabled(), c.timeFightOn);
        EXPECT_EQ(training->selection(), c.selection);
        const WidgetRect at = ChoiceMenu::panel();
        // Continue is the only entry any case preselects, and its marker stands at panel offset
        // (27,84).
        if (c.selection == TrainingMenu::CONTINUE_ID) {
            EXPECT_EQ(training->markerRect().x, at.x + 27);
            EXPECT_EQ(training->markerRect().y, at.y + 84);
        } else {
            EXPECT_EQ(training->markerRect().x, -1) << "nothing preselected";
        }
        // In the finished case nothing is selected, yet OK still closes the menu, and it sends no
        // command.
        clickOn(training->button(TrainingMenu::OK_ID));
        ASSERT_TRUE(trainingGone());
        EXPECT_EQ(under->commands, c.okSends);
    }
}

TEST_F(TrainingMenuGl, OneMarkerFollowsTheChoiceAndGoesWithTheMenu) {
    Profile& ann = addProfile("Ann");
    ann.setGameStarted(true);
    ann.setTimeFightUnlocked(true);
    openTraining();
    const WidgetRect at = ChoiceMenu::panel();
    const struct {
        int button, markerY;
    } steps[] = {{TrainingMenu::NEW_GAME_ID, 17}, {TrainingMenu::CONTINUE_ID, 84}, {TrainingMenu::TIME_FIGHT_ID, 151}};
    for (const auto& step : steps) {
        clickOn(training->button(step.button));
        frames(1);
        EXPECT_EQ(training->selection(), step.button);
        EXPECT_EQ(training->markerRect().y, at.y + step.markerY);
        EXPECT_EQ(markers(training), 1u) << "one marker at a time";
    }
    // The chosen button lies above its marker (the manager lists the top first).
    const std::vector<Widget*>& order = training->widgetManager()->widgets();
    // Index in the manager's list: a lower index is drawn above a higher one.
    const auto place = [&](const Widget* w) { return std::find(order.begin(), order.end(), w) - order.begin(); };
    EXPECT_LT(place(training->button(TrainingMenu::TIME_FIGHT_ID)), place(markerAnimations(training).front()));
    // Pressing alone chooses nothing: only the release is a click.
    training->onButtonEvent(TrainingMenu::CONTINUE_ID, SimpleButtonListener::BTN_EVENT_DOWN);
    training->onButtonEvent(TrainingMenu::CONTINUE_ID, SimpleButtonListener::BTN_EVENT_ENTER);
    EXPECT_EQ(training->selection(), TrainingMenu::TIME_FIGHT_ID);

    clickOn(training->button(TrainingMenu::CANCEL_ID));
    frames(1);
    // One frame after Cancel the marker is already gone, before the menu itself has left the
    // stack.
    EXPECT_EQ(markers(training), 0u) << "the marker goes with the controls";
    ASSERT_TRUE(trainingGone());
    EXPECT_TRUE(under->commands.empty()) << "cancel sends nothing";
}

TEST_F(TrainingMenuGl, CancellingTheModeKeepsTrainingOpenWithNothingChosen) {
    Profile& ann = addProfile("Ann");
    ann.setGameStarted(true);
    openTraining();
    clickOn(training->button(TrainingMenu::NEW_GAME_ID));
    clickOn(training->button(TrainingMenu::OK_ID));
    GameModeMenu* mode = waitForGameMode();
    ASSERT_NE(mode, nullptr) << "OK on new game asks the mode";
    // Normal is chosen and then cancelled, so nothing of that choice may reach the profile or the
    // training menu.
    clickOn(mode->button(GameModeMenu::NORMAL_ID));
    clickOn(mode->button(GameModeMenu::CANCEL_ID));
    ASSERT_TRUE(framesUntil([&] { return app.topState() == training; }));
    frames(2);
    // Cancelling the mode clears the training menu's selection and disables OK again.
    EXPECT_EQ(training->selection(), -1);
    EXPECT_FALSE(training->button(TrainingMenu::OK_ID)->isEnabled());
    EXPECT_TRUE(under->commands.empty());
    EXPECT_EQ(ann.timeLimit(), -1) << "the mode is untouched";

    // Choosing again works as before, and sends exactly one command.
    clickOn(training->button(TrainingMenu::CONTINUE_ID));
    frames(1);
    clickOn(training->button(TrainingMenu::OK_ID));
    ASSERT_TRUE(trainingGone());
    EXPECT_EQ(under->commands, std::vector<int>{ProgressFlow::CONTINUE});
}

TEST_F(TrainingMenuGl, NormalModeStartsTheCountdown) {
    Profile& ann = addProfile("Ann");
    ann.setGameStarted(true);
    // The profile starts in Relax, so the switch to Normal and its time limit can only come from
    // this OK.
    ann.setMode(Profile::MODE_RELAX);
    openTraining();
    clickOn(training->button(TrainingMenu::NEW_GAME_ID));
    clickOn(training->button(TrainingMenu::OK_ID));
    GameModeMenu* mode = waitForGameMode();
    ASSERT_NE(mode, nullptr);
    clickOn(mode->button(GameModeMenu::NORMAL_ID));
    clickOn(mode->button(GameModeMenu::OK_ID));
    ASSERT_TRUE(trainingGone());
    EXPECT_EQ(ann.mode(), Profile::MODE_NORMAL);
    EXPECT_EQ(ann.timeLimit(), Profile::NORMAL_TIME_LIMIT);
    EXPECT_EQ(under->commands, std::vector<int>{ProgressFlow::NEW_GAME});
}

}  // namespace
