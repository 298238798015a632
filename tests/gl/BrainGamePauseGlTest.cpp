// What stands behind a brain game's questions: the help and the skip
// question, however they are opened, hold the game's own turn, and closing
// them lets it go on from where it stood. Also the skip question on the
// catalogue's last step and the orientation game's pause between figures.
#include "anim/AnimationElement2D.h"
#include "gl/MinigameGlFixture.h"
#include "gui/Animation2D.h"
#include "gui/AnimationPlayer.h"
#include "minigames/MgMemoryMatrix.h"
#include "minigames/MgNoteSequence.h"
#include "minigames/MgRhythmNotes.h"
#include "minigames/MgTriangleOrientation.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// Shared helpers open and close a brain game's question or help in one of three ways, so each
// pause test can run every way through the same two calls.
class BrainGamePauseGlTest : public MinigameGlTest {
protected:
    // The three ways a pause is asked for; open and close must agree on which dialog each way
    // raises.
    enum class Way { ESCAPE, SKIP_BUTTON, HELP_BUTTON };

    // Names each way for SCOPED_TRACE; the empty string after the switch only satisfies the
    // compiler, since the switch covers every value.
    static const char* nameOf(Way way) {
        switch (way) {
        case Way::ESCAPE: return "Escape";
        case Way::SKIP_BUTTON: return "skip button";
        case Way::HELP_BUTTON: return "help button";
        }
        return "";
    }
    void open(MiniGameBase* game, Way way) {
        // Escape goes through the fixture's key handling; the other two ways click the game's own
        // button.
        if (way == Way::ESCAPE) escape();
        else clickOn(way == Way::HELP_BUTTON ? game->helpButton() : game->skipButton());
    }
    // No to the question, OK to the help.
    void close(MiniGameBase* game, Way way) {
        // Escape and the skip button are both closed with answerSkip, so both are treated as
        // raising the skip question.
        if (way == Way::HELP_BUTTON) pressOk(game, MiniGameBase::DIALOG_TUTORIAL);
        else answerSkip(game, false);
    }
};

// A game brought to the middle of a turn, and a picture of that turn's state
// that changes whenever the turn moves on.
struct PauseCase {
    // Label shown in the trace.
    const char* name;
    // Starts a fresh game and plays it into the middle of a turn; its EXPECTs cannot abort the
    // test, so the loop checks HasFailure right after it.
    std::function<MiniGameBase*()> start;
    // Snapshot of the turn as a string: equal strings mean the turn has not moved.
    std::function<std::string(MiniGameBase*)> state;
};

// Puts a space after each value, so {1, 20} and {12, 0} give different strings; bools arrive as 0
// or 1.
std::string join(std::initializer_list<long> values) {
    std::ostringstream out;
    for (long v : values) out << v << ' ';
    return out.str();
}

// Four cases times three ways make twelve runs, each on a game started afresh and popped at the
// end.
TEST_F(BrainGamePauseGlTest, EveryWayOfAskingHoldsTheTurnAndClosingGoesOnFromWhereItStood) {
    const std::vector<PauseCase> cases = {
        {"rhythm timer",
         [this]() -> MiniGameBase* {
             auto* game = startAlone<MgRhythmNotes>(false, false);
             clickOn(game->startButton());
             EXPECT_TRUE(framesUntil([&] { return !game->inputLocked(); }));
             // Four frames after the lock lifts, the answer timer has started counting, so a held
             // timer shows in timeLeft.
             frames(4);
             return game;
         },
         [](MiniGameBase* g) {
             auto* game = static_cast<MgRhythmNotes*>(g);
             return join({game->turn(), game->timeLeft(), game->inputLocked()});
         }},
        {"memory matrix tiles",
         [this]() -> MiniGameBase* {
             auto* game = startAlone<MgMemoryMatrix>(false, false);
             EXPECT_TRUE(framesUntil([&] { return game->phase() == MgMemoryMatrix::PHASE_SHOWING; }));
             frames(2);
             return game;
         },
         [](MiniGameBase* g) {
             auto* game = static_cast<MgMemoryMatrix*>(g);
             // The first tile's opening, halfway when the question comes.
             const Animation2D* first = game->player()->find(0);
             // Rounded scale of the first tile's first element, or -1 when no tile animation is
             // found, so the snapshot stays comparable.
             const long scale =
                 first && first->elementCount() > 0 ? std::lround(first->element(0).values().scaleX) : -1;
             return join({game->turn(), game->phase(), scale});
         }},
        {"double focus presentation",
         [this]() -> MiniGameBase* {
             auto* game = startAlone<MgDoubleFocus>(false, false);
             frames(10);  // inside the first turn's wait
             return game;
         },
         [](MiniGameBase* g) {
             auto* game = static_cast<MgDoubleFocus*>(g);
             return join({game->turn(), game->inputLocked(), game->shownDigit()});
         }},
        {"note sequence melody",
         [this]() -> MiniGameBase* {
             auto* game = startAlone<MgNoteSequence>(false, false);
             clickOn(game->startButton());
             // A few frames into the melody, so it is playing when the question arrives.
             frames(4);
             return game;
         },
         [](MiniGameBase* g) {
             auto* game = static_cast<MgNoteSequence*>(g);
             return join({game->round().turn(), game->round().locked(), game->round().playing()});
         }},
    };
    for (const PauseCase& c : cases) {
        for (Way way : {Way::ESCAPE, Way::SKIP_BUTTON, Way::HELP_BUTTON}) {
            SCOPED_TRACE(std::string(c.name) + ", " + nameOf(way));
            MiniGameBase* game = c.start();
            // Stops here if start's EXPECTs already failed, rather than pausing a game that never
            // reached its turn.
            ASSERT_FALSE(HasFailure());
            open(game, way);
            EXPECT_TRUE(game->turnPaused());
            EXPECT_FALSE(game->clockRunning()) << "the play clock stands with the turn";
            // Play time and state are captured right after opening, before any frame runs behind
            // the dialog.
            const int played = game->playedMs();
            const std::string before = c.state(game);
            // Waits until the dialog is up and its content shown, so the held frames are counted
            // with the question visible.
            ASSERT_TRUE(framesUntil([&] {
                return game->frameDialogOpen() && !dialogs<MessageDialogSimple>(game).empty() &&
                       dialogs<MessageDialogSimple>(game).front()->isContentVisible();
            }));
            frames(80);  // four seconds: longer than any presentation, timer step or tile showing
            EXPECT_EQ(c.state(game), before) << "the turn stands behind the question";
            EXPECT_EQ(game->playedMs(), played);
            close(game, way);
            EXPECT_FALSE(game->turnPaused());
            EXPECT_EQ(app.topState(), game);
            // Allows up to 400 frames for the turn to move again after closing.
            EXPECT_TRUE(framesUntil([&] { return c.state(game) != before; }, 400)) << "and goes on once it closes";
            // Popping the game and running one frame leaves the app clear for the next case's
            // fresh start.
            app.popState();
            frames(1);
        }
    }
}

TEST_F(BrainGamePauseGlTest, DoubleFocusHelpKeepsTheTurnItInterrupted) {
    MgDoubleFocus* game = startAlone<MgDoubleFocus>(false, false);
    ASSERT_TRUE(framesUntil([&] { return !game->inputLocked(); }));
    // Half the focus mark's width, added to the target's corner, puts the click on the target's
    // middle.
    const int mark = Res::MG_DOUBLEFOCUS_FOCUS_CENTER->imageWidth() / 2;
    const MgDoubleFocus::Target target = game->targets()[0];
    clickOn(game->helpButton());
    // The crosshair is parked at OFF_SCREEN_X while the help is up, so it does not draw over the
    // help.
    EXPECT_EQ(game->crosshair()->getRect().x, MgDoubleFocus::OFF_SCREEN_X) << "no crosshair over the help";
    click(app, target.x + mark, target.y + mark);
    EXPECT_EQ(game->score(), 0) << "no answer while the help is up";
    pressOk(game, MiniGameBase::DIALOG_TUTORIAL);
    // After OK the same turn 0 is still open and unlocked, so the hit and the digit below score
    // it.
    EXPECT_EQ(game->turn(), 0) << "the help forfeits nothing";
    EXPECT_FALSE(game->inputLocked());
    click(app, target.x + mark, target.y + mark);
    EXPECT_EQ(game->score(), 5);
    clickOn(game->keypadButton(game->digits()[0]));
    // A hit gives 5 and the right digit another 5; only then does the turn advance to 1.
    EXPECT_EQ(game->score(), 10);
    EXPECT_EQ(game->turn(), 1);
}

TEST_F(BrainGamePauseGlTest, OnTheLastStepNoPlaysOnAndOnlyYesEndsTheGame) {
    MgShapeMatch* game = startNormalPlay<MgShapeMatch>({catalogueEntry("A01", -1, MgShapeMatch::TYPE)});
    ASSERT_NE(game, nullptr);
    // A single catalogue entry makes this game the final step, the case where skipping would end
    // the whole game.
    ASSERT_TRUE(catalogue->isFinalStep());
    pressOk(game, MiniGameBase::DIALOG_TUTORIAL);
    clickOn(game->skipButton());
    answerSkip(game, false);
    // Ten frames let any ending that the No might have started show itself before the checks.
    frames(10);
    EXPECT_EQ(app.topState(), game);
    EXPECT_TRUE(game->clockRunning()) << "No returns to the game";
    EXPECT_FALSE(player().gameFinished());
    EXPECT_EQ(openDialog(game, MiniGameBase::DIALOG_GAME_FINISHED), nullptr);

    playShapeMatch(game, true);
    EXPECT_EQ(player().statistics().speed, 100) << "the game's score counts";
    pressOk(game, MiniGameBase::DIALOG_FINISHED);
    ASSERT_NE(openDialog(game, MiniGameBase::DIALOG_GAME_FINISHED), nullptr);
    EXPECT_TRUE(player().gameFinished());
    pressOk(game, MiniGameBase::DIALOG_GAME_FINISHED);
    // The game leaves the state stack on its own once the finished dialog is closed.
    ASSERT_TRUE(framesUntil([&] { return !stacked(game); }));

    // Yes on the last step skips it: the game is over, nothing scored.
    player().statistics().speed = 0;
    // Reset so that the second run shows Yes finishing the game without adding a score.
    player().setGameFinished(false);
    MgShapeMatch* again = startNormalPlay<MgShapeMatch>({catalogueEntry("A01", -1, MgShapeMatch::TYPE)});
    pressOk(again, MiniGameBase::DIALOG_TUTORIAL);
    clickOn(again->skipButton());
    answerSkip(again, true);
    ASSERT_NE(openDialog(again, MiniGameBase::DIALOG_GAME_FINISHED), nullptr);
    EXPECT_TRUE(player().gameFinished());
    EXPECT_EQ(player().statistics().speed, 0);
}

TEST_F(BrainGamePauseGlTest, TriangleOrientationHoldsTheArrowsAMomentAfterEachAnswer) {
    MgTriangleOrientation* game = startAlone<MgTriangleOrientation>(false, false);
    ASSERT_EQ(game->round().turn(), 1);
    // The first answer moves straight on to turn 2 and starts the hold on the arrows.
    clickOn(game->arrowButton(0));
    EXPECT_EQ(game->round().turn(), 2);
    clickOn(game->arrowButton(0));
    // Both clicks land inside the hold, so neither of them answers turn 2.
    clickOn(game->arrowButton(1));
    EXPECT_EQ(game->round().turn(), 2) << "quick second clicks do not answer a figure not yet seen";
    EXPECT_TRUE(game->round().acceptsAnswer());
    // Frames run 50 ms each, so this waits just past the hold; a 300 ms hold would take 7 frames,
    // or 350 ms.
    frames(MgTriangleOrientation::ANSWER_HOLD_MS / 50 + 1);
    clickOn(game->arrowButton(0));
    EXPECT_EQ(game->round().turn(), 3) << "after the moment the arrows answer again";
}

}  // namespace
