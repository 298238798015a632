/*
 * Plays the note sequence and memory matrix minigames through the shared minigame fixture, sending
 * mouse events to the app and reading each game's round or board. pressKey aims at one key and
 * sends a move, a press and, unless told otherwise, a release, so a test can leave the release
 * out. Tests wait with framesUntil on the round's lock and on the matrix phase, because keys and
 * tiles take input only at certain points. The last test plays a whole matrix game in normal play
 * to check the points stored in memory and the move to the catalogue's next step.
 */
#include "gl/MinigameGlFixture.h"
#include "minigames/MgMemoryMatrix.h"
#include "minigames/MgNoteSequence.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using MemoryGamesGlTest = MinigameGlTest;

// Sets the app's mouse position and sends a move before the button down, so the key sees the
// pointer over it; with release false the key is left held.
void pressKey(TestApp& app, const MgNoteSequence* game, int key, bool release = true) {
    const WidgetRect& area = game->keyArea(key);
    // The point is the key's horizontal middle, 20 pixels above its bottom edge: a key at x 100,
    // width 60, y 600, height 140 is pressed at (130, 720).
    const int x = area.x + area.width / 2, y = area.y + area.height - 20;
    app.setMousePosition({x, y});
    MouseEvent move = mouseEvent(MouseEvent::MOUSE_MOVE, x, y, 0);
    app.mouse(&move);
    MouseEvent down = mouseEvent(MouseEvent::MOUSE_BUTTON_DOWN, x, y);
    app.mouse(&down);
    if (!release) return;
    MouseEvent up = mouseEvent(MouseEvent::MOUSE_BUTTON_UP, x, y);
    app.mouse(&up);
}

TEST_F(MemoryGamesGlTest, NoteSequenceRepeatDoesNothingBeforeTheFirstMelody) {
    MgNoteSequence* game = startAlone<MgNoteSequence>(false, false);
    clickOn(game->repeatButton());
    frames(40);  // longer than an empty melody would take
    // Every key is pressed once, and none of them may start a turn.
    for (int key = 0; key < NoteSequenceRound::KEYS; ++key) pressKey(app, game, key);
    EXPECT_EQ(game->round().turn(), 0) << "no key starts a turn";
    EXPECT_TRUE(game->round().locked());
    clickOn(game->startButton());
    EXPECT_EQ(game->round().turn(), 1) << "the start button still starts the game";
    clickOn(game->startButton());
    EXPECT_EQ(game->round().turn(), 1) << "and only once";
}

TEST_F(MemoryGamesGlTest, NoteSequenceKeysAreLockedWhileTheRepeatPlaysAndANoteScoresOnce) {
    MgNoteSequence* game = startAlone<MgNoteSequence>(false, false);
    clickOn(game->startButton());
    // The first melody plays with the keys locked; once they unlock, it has two notes.
    ASSERT_TRUE(framesUntil([&] { return !game->round().locked(); }));
    const std::vector<int> melody = game->round().melody();
    ASSERT_EQ(melody.size(), 2u);

    // A right first note scores 10.
    pressKey(app, game, melody[0]);
    EXPECT_EQ(game->round().score(), 10);
    clickOn(game->repeatButton());
    EXPECT_TRUE(game->round().locked()) << "the repeat locks the keys";
    frames(25);  // into the notes of the repeat
    std::vector<int> lit;
    // The whole melody pressed while locked must neither answer nor score.
    for (int note : melody) pressKey(app, game, note);
    EXPECT_EQ(game->round().turn(), 1) << "the whole melody pressed during the repeat answers nothing";
    EXPECT_EQ(game->round().score(), 10);
    clickOn(game->repeatButton());
    // Records each lit key while waiting for the repeat to end, adding a key only when it differs
    // from the last one recorded.
    ASSERT_TRUE(framesUntil([&] {
        if (game->litKey() >= 0 && (lit.empty() || lit.back() != game->litKey())) lit.push_back(game->litKey());
        return !game->round().locked();
    }));
    EXPECT_FALSE(lit.empty()) << "the repeat still lights its keys";
    EXPECT_EQ(game->round().answerPos(), 0) << "after the repeat, from the first note";
    // The answer restarts from note one: the first note, already scored, adds nothing and the
    // second brings 20, which ends turn 1.
    for (int note : melody) pressKey(app, game, note);
    EXPECT_EQ(game->round().score(), 20) << "the first note counted once";
    EXPECT_EQ(game->round().turn(), 2);
}

TEST_F(MemoryGamesGlTest, NoteSequencePressesPastTheMelodysEndAreIgnored) {
    MgNoteSequence* game = startAlone<MgNoteSequence>(false, false);
    clickOn(game->startButton());
    ASSERT_TRUE(framesUntil([&] { return !game->round().locked(); }));
    const std::vector<int> melody = game->round().melody();
    // Presses whose releases are lost: the notes, then one key after another.
    for (int note : melody) pressKey(app, game, note, false);
    for (int key = 0; key < NoteSequenceRound::KEYS; ++key) pressKey(app, game, key, false);
    // Two right notes give 20 and the answer position stops at 2, so presses past the melody's end
    // score nothing.
    EXPECT_EQ(game->round().score(), 20);
    EXPECT_EQ(game->round().answerPos(), 2);
    // The first release after the finished melody starts turn 2, and a second release must not
    // start turn 3.
    MouseEvent up = mouseEvent(MouseEvent::MOUSE_BUTTON_UP, 300, 740);
    app.mouse(&up);
    EXPECT_EQ(game->round().turn(), 2) << "one release, one new turn";
    app.mouse(&up);
    EXPECT_EQ(game->round().turn(), 2);
}

TEST_F(MemoryGamesGlTest, MemoryMatrixIgnoresClicksUntilTheTilesHaveClosedAndHelpHoldsTheTurn) {
    MgMemoryMatrix* game = startAlone<MgMemoryMatrix>(false, false);
    ASSERT_EQ(game->turn(), 1);
    ASSERT_EQ(game->phase(), MgMemoryMatrix::PHASE_WAITING);
    // Help opens during the turn's wait, before the tiles show.
    clickOn(game->helpButton());
    ASSERT_NE(openDialog(game, MiniGameBase::DIALOG_TUTORIAL), nullptr);
    // Sixty 50 ms frames, 3 s, with help open must leave the phase where it was.
    frames(60);
    EXPECT_EQ(game->phase(), MgMemoryMatrix::PHASE_WAITING) << "the turn's wait stands while help is open";
    pressOk(game, MiniGameBase::DIALOG_TUTORIAL);
    ASSERT_TRUE(framesUntil([&] { return game->phase() == MgMemoryMatrix::PHASE_SHOWING; }));
    const std::vector<int> targets = game->board().targets();
    ASSERT_EQ(targets.size(), 2u);
    const MatrixTile first = game->board().tiles()[static_cast<std::size_t>(targets[0])];
    // A click 5 pixels inside the first target tile, sent while the tiles are still showing.
    click(app, first.x + 5, first.y + 5);
    EXPECT_EQ(game->board().score(), 0) << "clicks while the tiles show count nothing";
    ASSERT_TRUE(framesUntil([&] { return game->phase() == MgMemoryMatrix::PHASE_ANSWERING; }));
    // The closing tiles left the widget list: the mouse is heard from the next frame on.
    frames(1);
    for (int target : targets) {
        const MatrixTile tile = game->board().tiles()[static_cast<std::size_t>(target)];
        click(app, tile.x + 5, tile.y + 5);
    }
    // Both targets, 10 each, make 20.
    EXPECT_EQ(game->board().score(), 20);
    ASSERT_TRUE(framesUntil([&] { return game->turn() == 2; })) << "the next turn once both have opened";
}

TEST_F(MemoryGamesGlTest, AMemoryMatrixGameInNormalPlayScoresFourHundredIntoMemory) {
    MgMemoryMatrix* game = startNormalPlay<MgMemoryMatrix>(
        {catalogueEntry("A01", -1, MgMemoryMatrix::TYPE), catalogueEntry("A02", -1, MgNoteSequence::TYPE)});
    ASSERT_NE(game, nullptr);
    // In normal play the tutorial comes first and must be closed before play.
    pressOk(game, MiniGameBase::DIALOG_TUTORIAL);
    for (int turn = 1; turn <= MatrixBoard::TURNS; ++turn) {
        ASSERT_TRUE(framesUntil([&] {
            return game->turn() == turn && game->phase() == MgMemoryMatrix::PHASE_ANSWERING;
        })) << "turn "
            << turn;
        frames(1);
        for (int target : game->board().targets()) {
            const MatrixTile tile = game->board().tiles()[static_cast<std::size_t>(target)];
            // Clicks the tile's last pixel at the bottom right, so a hit right at the edge still
            // counts.
            click(app, tile.x + tile.width - 1, tile.y + tile.height - 1);
        }
    }
    ASSERT_NE(openDialog(game, MiniGameBase::DIALOG_FINISHED), nullptr);
    EXPECT_EQ(game->board().score(), MatrixBoard::MAX_SCORE);
    // A full board puts 400 into memory and nothing into the other three statistics.
    EXPECT_EQ(player().statistics().memory, 400);
    EXPECT_EQ(player().statistics().attention + player().statistics().speed + player().statistics().problemSolving, 0);
    pressOk(game, MiniGameBase::DIALOG_FINISHED);
    ASSERT_TRUE(framesUntil([&] { return dynamic_cast<MgNoteSequence*>(app.topState()) != nullptr; }))
        << "then the catalogue's next step";
}

}  // namespace
