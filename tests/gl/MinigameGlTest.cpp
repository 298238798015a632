/*
 * Plays the shape match, double focus and sum grid minigames through the minigame fixture and
 * checks what the shared minigame base does around them. That covers the tutorial and help
 * dialogs, the clock that stands while a frame dialog is up, skip and Escape, the finished
 * messages and the scores they store. Each game is started alone or in normal play over a short
 * catalogue, driven with clicks and frames, and read back through its accessors. The player file
 * and drawn pixels are also checked.
 */
#include "gl/MinigameGlFixture.h"
#include "gui/ImageWidget.h"
#include "media/AngelFont.h"
#include "media/ResourceHandles.h"
#include "minigames/MgDoubleFocus.h"
#include "minigames/MgShapeMatch.h"
#include "minigames/MgSumGrid.h"
#include "support/SaveFileBytes.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST_F(MinigameGlTest, TheTutorialComesFirstAndTheClockRunsOnlyWhileNoFrameDialogIsUp) {
    MgShapeMatch* game = startAlone<MgShapeMatch>(true);
    ASSERT_NE(openDialog(game, MiniGameBase::DIALOG_TUTORIAL), nullptr);
    // Ten 50 ms frames with the tutorial open must leave the played time at 0.
    frames(10);
    EXPECT_EQ(game->playedMs(), 0);
    pressOk(game, MiniGameBase::DIALOG_TUTORIAL);
    ASSERT_TRUE(framesUntil([&] { return game->clockRunning(); }));
    frames(10);
    const int played = game->playedMs();
    // Ten more frames are 500 ms of running clock, and at least 400 ms of it must count.
    EXPECT_GE(played, 400);

    clickOn(game->helpButton());
    // Help stops the clock within the same click, before its dialog has finished opening.
    EXPECT_FALSE(game->clockRunning());
    ASSERT_NE(openDialog(game, MiniGameBase::DIALOG_TUTORIAL), nullptr) << "help reopens the tutorial";
    frames(10);
    EXPECT_EQ(game->playedMs(), played) << "the clock stands while help is open";
    pressOk(game, MiniGameBase::DIALOG_TUTORIAL);
    ASSERT_TRUE(framesUntil([&] { return game->clockRunning(); }));
    frames(5);
    EXPECT_GT(game->playedMs(), played);
}

TEST_F(MinigameGlTest, WithoutTheTutorialPlayAndItsClockStartAtOnce) {
    MgShapeMatch* match = startAlone<MgShapeMatch>(false);
    EXPECT_TRUE(dialogs<MessageDialogSimple>(match).empty());
    EXPECT_TRUE(match->clockRunning());
    // startAlone ran twelve 50 ms frames, 600 ms, and at least 500 of them must count with no
    // tutorial.
    EXPECT_GE(match->playedMs(), 500);
    // The game is popped so the next one starts alone over the base screen.
    app.popState();
    frames(1);

    MgDoubleFocus* focus = startAlone<MgDoubleFocus>(false);
    EXPECT_TRUE(focus->clockRunning());
    EXPECT_EQ(focus->turn(), 0) << "the first turn starts as soon as the screen is built";
}

TEST_F(MinigameGlTest, EscapeAsksOnceAndNeverWhileTheScreenCloses) {
    MgShapeMatch* game = startAlone<MgShapeMatch>(false);
    escape();
    // A second Escape before the first question has appeared must not raise another one.
    escape();
    ASSERT_NE(openDialog(game, MiniGameBase::DIALOG_SKIP), nullptr);
    escape();
    EXPECT_EQ(dialogs<MessageQuestionDialogSimple>(game).size(), 1u) << "no skip question over the first";
    EXPECT_FALSE(game->clockRunning()) << "Escape stops the clock as the skip button does";
    answerSkip(game, true);
    // A Yes starts the screen's leaving transition, and a further Escape meanwhile asks nothing.
    ASSERT_TRUE(framesUntil([&] { return game->transitionState() == ScreenBase::STATE_LEAVING; }));
    escape();
    EXPECT_TRUE(dialogs<MessageQuestionDialogSimple>(game).empty()) << "no question over a closing screen";
    ASSERT_TRUE(framesUntil([&] { return !stacked(game); }));
    EXPECT_EQ(app.topState(), base) << "quick play goes back to the main menu";
    EXPECT_FALSE(catalogue->isQuickPlay());
}

TEST_F(MinigameGlTest, SkipWithYesMovesOnWithoutScoreAndWithNoPlaysOn) {
    MgShapeMatch* game = startNormalPlay<MgShapeMatch>(
        {catalogueEntry("A01", -1, MgShapeMatch::TYPE), catalogueEntry("A02", -1, MgDoubleFocus::TYPE)});
    ASSERT_NE(game, nullptr);
    pressOk(game, MiniGameBase::DIALOG_TUTORIAL);
    clickOn(game->startButton());
    // The start button plays the first answer's slide, and the game is past it at turn 2.
    ASSERT_TRUE(framesUntil([&] { return game->turn() == 2; }));

    clickOn(game->skipButton());
    EXPECT_FALSE(game->clockRunning()) << "the skip button stops the clock";
    answerSkip(game, false);
    // No closes the question and the clock starts again.
    ASSERT_TRUE(framesUntil([&] { return game->clockRunning(); }));
    frames(10);
    EXPECT_EQ(app.topState(), game);
    EXPECT_EQ(game->turn(), 2) << "No keeps the game as it was";

    clickOn(game->skipButton());
    answerSkip(game, true);
    // Yes in normal play moves on to the catalogue's next entry, the double focus game.
    ASSERT_TRUE(framesUntil([&] { return dynamic_cast<MgDoubleFocus*>(app.topState()) != nullptr; }));
    EXPECT_EQ(player().statistics().speed, 0) << "a skipped game scores nothing";
    // The skipped game adds nothing to speed, but its played time is still stored.
    EXPECT_GT(player().statistics().playTime, 0) << "its play time still counts";
    EXPECT_EQ(catalogue->currentIndex(), 1);
}

TEST_F(MinigameGlTest, TheLastMinigameEndsInAGameFinishedMessageThatTakesItsClick) {
    // The disabled entry behind keeps this from being the final step: the
    // finished message closes the screen first, and only then does the
    // catalogue turn out to be over.
    MgShapeMatch* game = startNormalPlay<MgShapeMatch>(
        {catalogueEntry("A01", -1, MgShapeMatch::TYPE), catalogueEntry("A02", 2, -1, false)});
    ASSERT_NE(game, nullptr);
    pressOk(game, MiniGameBase::DIALOG_TUTORIAL);
    // Ten right answers give 100, and all of it goes into speed.
    playShapeMatch(game, true);
    EXPECT_EQ(game->score(), 100);
    EXPECT_EQ(player().statistics().speed, 100);
    pressOk(game, MiniGameBase::DIALOG_FINISHED);
    MessageDialogSimple* finished = openDialog(game, MiniGameBase::DIALOG_GAME_FINISHED);
    ASSERT_NE(finished, nullptr);
    // The manager still takes input, so the dialog can take its OK click.
    EXPECT_TRUE(game->widgetManager()->isInputEnabled());
    EXPECT_TRUE(player().gameFinished());
    escape();
    // Escape over the game-finished message raises no skip question.
    EXPECT_TRUE(dialogs<MessageQuestionDialogSimple>(game).empty());
    clickOn(finished->okButton());
    ASSERT_TRUE(framesUntil([&] { return !stacked(game); }));
    EXPECT_EQ(app.topState(), base);

    // The file as written, read field by field here: the points are speed's.
    app.saveStore()->save();
    // The file starts with a length-prefixed game identifier, then the profile count, the current
    // index and a name field of 15 bytes padded with zeros.
    SaveFileReader file(readFile(dir.path() + "/player.sav"));
    const int idLength = file.i32();  // the test application's own game identifier
    EXPECT_EQ(file.raw(static_cast<std::size_t>(idLength)), app.getGameIdentifier());
    EXPECT_EQ(file.i32(), 1) << "one profile";
    EXPECT_EQ(file.i32(), 0) << "current";
    EXPECT_EQ(file.raw(15), std::string("Ann") + std::string(12, '\0'));
    // Skips 19 bytes of fields this test does not check, up to the game-finished byte.
    file.raw(4 + 4 + 1 + 4 + 4 + 1 + 1);
    EXPECT_EQ(file.u8(), 1) << "game finished";
    EXPECT_EQ(file.i32(), 0) << "attention";
    EXPECT_EQ(file.i32(), 0) << "memory";
    EXPECT_EQ(file.i32(), 0) << "problem solving";
    EXPECT_EQ(file.i32(), 100) << "speed";
    EXPECT_GT(file.i32(), 0) << "play time";
}

TEST_F(MinigameGlTest, ShapeMatchScoresEachAnswerAndIgnoresAnswersDuringASlide) {
    struct Case {
        bool right;
        int score;
    };
    for (const Case c : {Case{true, 100}, Case{false, 0}}) {
        SCOPED_TRACE(c.right ? "right answers" : "wrong answers");
        MgShapeMatch* game = startAlone<MgShapeMatch>(false, false);
        clickOn(game->startButton());
        // Six 50 ms frames land inside the slide that start begins, so the offset is above zero.
        frames(6);
        ASSERT_GT(game->slideOffset(), 0);
        // Both answer buttons are pressed during the slide, and neither may count.
        clickOn(game->matchButton());
        clickOn(game->noMatchButton());
        EXPECT_EQ(game->turn(), 1) << "answers during a slide do nothing";
        ASSERT_TRUE(framesUntil([&] { return game->turn() == 2; }));
        EXPECT_EQ(game->score(), 0);
        playShapeMatch(game, c.right);  // restarts nothing: start is gone
        // Ten answers move the turn from 1 to 11, and wrong answers score nothing.
        EXPECT_EQ(game->turn(), 11);
        EXPECT_EQ(game->score(), c.score);
        ASSERT_NE(openDialog(game, MiniGameBase::DIALOG_FINISHED), nullptr);
        // The game is popped so the next case starts on a fresh board.
        app.popState();
        frames(1);
    }
}

TEST_F(MinigameGlTest, DoubleFocusClicksReachTheGameThroughTheCrosshairAndOnlyDigitsAnswer) {
    MgDoubleFocus* game = startAlone<MgDoubleFocus>(false, false);
    ASSERT_TRUE(framesUntil([&] { return !game->inputLocked(); }));
    // Each target is aimed at half the width of the focus centre image in from its corner.
    const int mark = Res::MG_DOUBLEFOCUS_FOCUS_CENTER->imageWidth() / 2;
    const MgDoubleFocus::Target target = game->targets()[0];
    MouseEvent move = mouseEvent(MouseEvent::MOUSE_MOVE, target.x + mark, target.y + mark, 0);
    app.mouse(&move);
    const WidgetRect& cross = game->crosshair()->getRect();
    // The crosshair sits 32 pixels left of the pointer: a pointer at x 300 puts it at 268.
    ASSERT_EQ(cross.x, target.x + mark - 32) << "the crosshair follows the pointer";
    click(app, target.x + mark, target.y + mark);
    // The hit is worth 5 and opens the keypad for the digit.
    EXPECT_EQ(game->score(), 5) << "a click on the crosshair is a click on the picture";
    EXPECT_TRUE(game->keypadEnabled());

    clickOn(game->helpButton());
    pressOk(game, MiniGameBase::DIALOG_TUTORIAL);
    EXPECT_EQ(game->score(), 5) << "help is not a wrong digit";
    EXPECT_EQ(game->turn(), 0) << "nor does it end the turn";
    ASSERT_TRUE(game->keypadEnabled());
    // The right digit adds 5 more, making 10, and ends turn 0.
    clickOn(game->keypadButton(game->digits()[0]));
    EXPECT_EQ(game->score(), 10);
    ASSERT_EQ(game->turn(), 1);
    ASSERT_TRUE(framesUntil([&] { return !game->inputLocked(); }));
    const MgDoubleFocus::Target second = game->targets()[1];
    // The second target is hit, so the keypad waits for the second digit.
    click(app, second.x + mark, second.y + mark);
    ASSERT_TRUE(game->keypadEnabled());
    clickOn(game->skipButton());
    answerSkip(game, false);
    ASSERT_TRUE(framesUntil([&] { return game->clockRunning(); }));
    EXPECT_TRUE(game->keypadEnabled()) << "skip is not a digit either";
    EXPECT_EQ(game->turn(), 1);
    clickOn(game->keypadButton(game->digits()[1]));
    EXPECT_EQ(game->score(), 20);
    EXPECT_EQ(game->turn(), 2);
}

TEST_F(MinigameGlTest, HelpDuringAPresentationHoldsIt) {
    MgDoubleFocus* game = startAlone<MgDoubleFocus>(false, false);
    frames(10);  // some 1100 ms into the first turn's 2000 ms wait
    ASSERT_EQ(game->turn(), 0);
    ASSERT_TRUE(game->inputLocked());
    clickOn(game->helpButton());
    ASSERT_NE(openDialog(game, MiniGameBase::DIALOG_TUTORIAL), nullptr);
    // Sixty frames, 3 s, with help open must neither unlock input nor show the digit.
    frames(60);  // longer than the whole presentation
    EXPECT_TRUE(game->inputLocked()) << "the held turn never opens for clicks";
    EXPECT_EQ(game->shownDigit(), -1) << "nor shows its digit behind the tutorial";
    pressOk(game, MiniGameBase::DIALOG_TUTORIAL);
    EXPECT_EQ(game->turn(), 0) << "the same turn goes on";
    // The held wait goes on from where it stopped, so 500 ms more is still not enough.
    frames(10);  // 500 ms more: the wait is not over yet
    EXPECT_TRUE(game->inputLocked());
    EXPECT_EQ(game->shownDigit(), -1);
    // After the wait the digit shows first, and only then does input unlock, still in turn 0.
    ASSERT_TRUE(framesUntil([&] { return game->shownDigit() != -1; }));
    ASSERT_TRUE(framesUntil([&] { return !game->inputLocked(); }));
    EXPECT_EQ(game->turn(), 0);
}

}  // namespace

namespace {

TEST_F(MinigameGlTest, DoubleFocusLeavesNoPromptNorCrosshairOnceTheGameIsOver) {
    MgDoubleFocus* game = startAlone<MgDoubleFocus>(false, false);
    for (int turn = 0; turn < MgDoubleFocus::TURNS; ++turn) {
        ASSERT_TRUE(framesUntil([&] { return !game->inputLocked(); })) << "turn " << turn;
        // A miss far from the target ends the turn with the pointer still on the picture.
        const MgDoubleFocus::Target target = game->targets()[static_cast<std::size_t>(turn)];
        // The click goes to x 900 when the target lies left of 500 and to 200 otherwise, so it is
        // always a miss far from the target.
        const int x = target.x < 500 ? 900 : 200, y = 400;
        app.setMousePosition({x, y});
        MouseEvent move = mouseEvent(MouseEvent::MOUSE_MOVE, x, y, 0);
        app.mouse(&move);
        // The prompt must be up before every miss, so its clearing at the end is a real change.
        ASSERT_FALSE(game->message().empty()) << "the prompt asks while the game runs";
        click(app, x, y);
    }
    ASSERT_TRUE(game->finished());
    ASSERT_NE(openDialog(game, MiniGameBase::DIALOG_FINISHED), nullptr);
    EXPECT_EQ(game->message(), "") << "no prompt under the finished message";
    // Once the game is over the crosshair is parked at the off-screen x.
    EXPECT_EQ(game->crosshair()->getRect().x, MgDoubleFocus::OFF_SCREEN_X) << "no crosshair either";
}

}  // namespace

namespace {

// The plaque's right part, beside "SCORE:" and the number, with nothing of its own drawn over it.
bool plaqueSame(const std::vector<Color>& a, const std::vector<Color>& b) {
    // Compares the block at x 125 to 165 and y 14 to 85, row by row, with rows 1024 pixels long,
    // so pixel (130, 20) is at 20 * 1024 + 130.
    for (int y = 14; y < 86; ++y)
        for (int x = 125; x < 166; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * 1024 + x);
            if (!(a[at] == b[at])) return false;
        }
    return true;
}

TEST_F(MinigameGlTest, TheFinishedMessageKeepsItsScoreLineWholeAndTheScorePlaqueInView) {
    MgShapeMatch* game = startAlone<MgShapeMatch>(false, false);
    // The frame drawn before play gives the plaque as it looks with no message over it.
    window.begin();
    game->draw(&window.graphics());
    const std::vector<Color> playing = window.pixels();
    playShapeMatch(game, true);
    MessageDialogSimple* finished = openDialog(game, MiniGameBase::DIALOG_FINISHED);
    ASSERT_NE(finished, nullptr);
    frames(20);  // the box has settled
    window.begin();
    game->draw(&window.graphics());
    // The drawn frame is written under the build folder for a person to look at; nothing below
    // reads it.
    window.savePng(std::string(SEEKWISE_BUILD_DIR) + "/screenshots/gl-minigame-finished.png");
    EXPECT_TRUE(plaqueSame(playing, window.pixels())) << "the message box leaves the score plaque alone";

    const DialogParams& params = finished->params();
    ASSERT_NE(params.font, nullptr);
    // Wraps the message at the message rectangle's width with the dialog's own font and keeps the
    // text after the last line break; with no break, rfind gives npos and npos + 1 is 0, so the
    // whole text is kept.
    const std::string laidOut = params.font->wrapText(params.message, params.messageRect.width);
    const std::string last = laidOut.substr(laidOut.rfind('\n') + 1);
    EXPECT_EQ(last, "Your score: 100 points") << laidOut;
}

}  // namespace

namespace {

TEST_F(MinigameGlTest, SumGridDigitsStayReadableAroundThePirate) {
    MgSumGrid* game = startAlone<MgSumGrid>(false, false);
    const SumGridBoard& board = game->board();
    const int at = board.currentTile();
    ASSERT_EQ(at, SumGridBoard::START_TILE);
    // He stands 54 pixels tall into the tile above, a step the player may need.
    const SumGridTile& above = board.tile(at - SumGridBoard::COLUMNS);
    // The pirate stands into the tile above the start, so that tile has to hold a reachable digit
    // for the test to mean anything.
    ASSERT_GE(above.value, 0) << "this seed puts rubble above the start";
    ASSERT_TRUE(above.reachable);
    window.begin();
    game->draw(&window.graphics());
    window.savePng(std::string(SEEKWISE_BUILD_DIR) + "/screenshots/gl-sumgrid-pirate.png");
    // Counts strongly green pixels, green above 200 with red and blue below 80, in a 46 by 52 area
    // set 14 pixels in from the tile's left and 4 down from its top.
    const auto greenIn = [&](const SumGridTile& tile) {
        int green = 0;
        for (int y = tile.rect.y + 4; y < tile.rect.y + 56; ++y)
            for (int x = tile.rect.x + 14; x < tile.rect.x + 60; ++x) {
                const Color c = window.pixel(x, y);
                green += c.g > 200 && c.r < 80 && c.b < 80;
            }
        return green;
    };
    int free = 0;  // a reachable digit nobody stands near, for comparison
    for (int k : board.reachableTiles())
        if (k != at - SumGridBoard::COLUMNS) free = std::max(free, greenIn(board.tile(k)));
    // More than 40 green pixels in the best free tile give a baseline that is not near zero.
    ASSERT_GT(free, 40);
    // The digit next to the pirate must keep more than half as many green pixels as that baseline.
    EXPECT_GT(greenIn(above), free / 2) << "the digit above the pirate shows as the others do";
}

}  // namespace
