#include "gl/MinigameGlFixture.h"
#include "minigames/MgDoubleFocus.h"
#include "minigames/MgMemoryMatrix.h"
#include "minigames/MgNoteSequence.h"
#include "minigames/MgRhythmNotes.h"
#include "minigames/MgShapeMatch.h"
#include "minigames/MgSumGrid.h"
#include "minigames/MgTriangleOrientation.h"
#include "platform/KeyMap.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int STEP = 10;

class BrainGameAccessGlTest : public MinigameGlTest {
protected:
    // Milliseconds of frames until done holds; -1 if it never does.
    int msUntil(const std::function<bool()>& done, int limit = 4000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i * STEP;
            app.frame(STEP);
        }
        return -1;
    }
    template <class T>
    T* startGame(bool moreTime) {
        AccessChoices access;
        access.moreTime = moreTime;
        std::srand(11);
        return startAlone<T>(false, true, 0, access);
    }
    void press(int key) {
        KeyEvent down{key, KeyEvent::KEY_PRESSED, key < 128 ? key : 0, static_cast<unsigned char>(key < 128 ? key : 0)};
        app.key(&down);
        KeyEvent up{key, KeyEvent::KEY_RELEASED};
        app.key(&up);
    }
    void leave() {
        app.popState();
        frames(1);
    }
};

// What each brain game shows or allows, measured in one game without and one
// with more time: the parts that are showings or limits double, the rest
// (animations, the waits between turns) stays.
TEST_F(BrainGameAccessGlTest, MoreTimeDoublesEveryShowingAndLimitOfTheBrainGames) {
    struct Measured {
        int plain = 0, relaxed = 0;
    };
    const auto both = [&](const std::function<int(bool)>& measure) { return Measured{measure(false), measure(true)}; };

    // Memory matrix: the tiles stay open 250 ms after the last has opened.
    const Measured matrix = both([&](bool more) {
        MgMemoryMatrix* game = startGame<MgMemoryMatrix>(more);
        EXPECT_GE(msUntil([&] { return game->phase() == MgMemoryMatrix::PHASE_SHOWING; }), 0);
        const int ms = msUntil([&] { return game->phase() == MgMemoryMatrix::PHASE_ANSWERING; });
        leave();
        return ms;
    });
    EXPECT_NEAR(matrix.relaxed - matrix.plain, 250, STEP) << matrix.plain << " / " << matrix.relaxed;

    // Double focus: 2 s of "get ready" stay; the target's 500 ms flash and its 100 ms fade double.
    const Measured focus = both([&](bool more) {
        MgDoubleFocus* game = startGame<MgDoubleFocus>(more);
        const int ms = msUntil([&] { return !game->inputLocked(); });
        leave();
        return ms;
    });
    EXPECT_NEAR(focus.relaxed - focus.plain, 600, 2 * STEP) << focus.plain << " / " << focus.relaxed;

    // Note sequence: the melody (lead-in and every note) plays at half the speed.
    const Measured melody = both([&](bool more) {
        MgNoteSequence* game = startGame<MgNoteSequence>(more);
        clickOn(game->startButton());
        const int ms = msUntil([&] { return !game->round().locked(); });
        leave();
        return ms;
    });
    // The first melody has two notes, each a gap before and a gap lit.
    const int melodyMs = MgNoteSequence::MELODY_TIMING.leadMs + 2 * 2 * MgNoteSequence::MELODY_TIMING.gapMs;
    EXPECT_NEAR(melody.relaxed - melody.plain, melodyMs, 2 * STEP) << melody.plain << " / " << melody.relaxed;

    // Rhythm notes: the rhythm plays at half the speed and the answer timer runs twice as long.
    Measured rhythm, timer;
    for (bool more : {false, true}) {
        MgRhythmNotes* game = startGame<MgRhythmNotes>(more);
        clickOn(game->startButton());
        (more ? rhythm.relaxed : rhythm.plain) = msUntil([&] { return !game->inputLocked(); });
        (more ? timer.relaxed : timer.plain) = msUntil([&] { return game->turn() == 2; });
        leave();
    }
    // The first rhythm has two beats.
    const int rhythmMs = MgRhythmNotes::RHYTHM_TIMING.leadMs + 2 * 2 * MgRhythmNotes::RHYTHM_TIMING.gapMs;
    EXPECT_NEAR(rhythm.relaxed - rhythm.plain, rhythmMs, 2 * STEP) << rhythm.plain << " / " << rhythm.relaxed;
    EXPECT_NEAR(timer.plain, MgRhythmNotes::TIMER_MS, 2 * STEP);
    EXPECT_NEAR(timer.relaxed, 2 * MgRhythmNotes::TIMER_MS, 2 * STEP);
}

// Reduced motion: the right-or-wrong mark stands steady for as long as the
// flash lasts, and the turn scores as without it.
TEST_F(BrainGameAccessGlTest, ReducedMotionShowsTheFeedbackAsASteadyMark) {
    int shown[2] = {};
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced);
        AccessChoices access;
        access.reducedMotion = reduced;
        std::srand(11);
        MgDoubleFocus* game = startAlone<MgDoubleFocus>(false, false, 0, access);
        ASSERT_TRUE(framesUntil([&] { return !game->inputLocked(); }));
        const int mark = Res::MG_DOUBLEFOCUS_FOCUS_CENTER->imageWidth() / 2;
        const MgDoubleFocus::Target target = game->targets()[0];
        MouseEvent move = mouseEvent(MouseEvent::MOUSE_MOVE, target.x + mark, target.y + mark, 0);
        app.mouse(&move);
        click(app, target.x + mark, target.y + mark);
        ASSERT_EQ(game->score(), 5) << "a hit scores as always";
        // The mark's steps run with the next frames.
        ASSERT_GE(msUntil([&] { return game->showsCorrect(); }, 5), 0);
        int shownMs = 0, lowest = 255;
        while (game->showsCorrect() && shownMs < 5000) {
            lowest = std::min(lowest, game->feedbackAlpha());
            app.frame(STEP);
            shownMs += STEP;
        }
        shown[reduced ? 1 : 0] = shownMs;
        if (reduced) EXPECT_EQ(lowest, 255) << "no fade";
        else EXPECT_LT(lowest, 128) << "the flash fades";
        leave();
    }
    EXPECT_NEAR(shown[0], 600, 5 * STEP);
    EXPECT_NEAR(shown[1], shown[0], 2 * STEP) << "shown as long as the flash";
}

// Shape match and triangle orientation played to the end from the keyboard
// alone: Return starts, Left says "same" and Right "different"; the arrow
// keys answer as the arrows they name.
TEST_F(BrainGameAccessGlTest, ShapeMatchAndTriangleArePlayedToTheEndWithKeys) {
    MgShapeMatch* match = startAlone<MgShapeMatch>(false, false);
    press(KeyMap::KEY_RETURN);
    for (int answer = 0; answer < MgShapeMatch::ANSWERS; ++answer) {
        frames(40);  // the symbol slides in
        ASSERT_EQ(match->turn(), answer + 2);
        const std::vector<int>& order = match->symbolOrder();
        const bool same = order[static_cast<std::size_t>(answer)] == order[static_cast<std::size_t>(answer + 1)];
        press(same ? KeyMap::KEY_LEFT : KeyMap::KEY_RIGHT);
    }
    EXPECT_EQ(match->score(), 100);
    EXPECT_NE(openDialog(match, MiniGameBase::DIALOG_FINISHED), nullptr);
    leave();

    MgTriangleOrientation* triangle = startAlone<MgTriangleOrientation>(false, false);
    const int keys[4] = {KeyMap::KEY_UP, KeyMap::KEY_LEFT, KeyMap::KEY_DOWN, KeyMap::KEY_RIGHT};
    for (int turn = 1; turn <= 10; ++turn) {
        ASSERT_TRUE(framesUntil([&] { return triangle->round().acceptsAnswer() && !triangle->answersHeld(); }));
        press(keys[triangle->round().figure().answer()]);
    }
    EXPECT_EQ(triangle->round().score(), 100);
    EXPECT_TRUE(triangle->round().finished());
    leave();
}

// The sum grid's calculator and double focus's keypad take the digit keys,
// + and -: the pirate walks home by its best path typed on the keyboard.
TEST_F(BrainGameAccessGlTest, TheDigitKeysPressTheCalculatorAndTheKeypad) {
    MgSumGrid* grid = startAlone<MgSumGrid>(false, false);
    const std::vector<SumGridBoard::Step> path = grid->board().bestPath();
    ASSERT_FALSE(path.empty());
    for (const SumGridBoard::Step& step : path) {
        press(step.operation == SumGridBoard::SUBTRACT ? '-' : '+');
        press('0' + step.digit);
    }
    EXPECT_EQ(grid->board().currentTile(), SumGridBoard::GOAL_TILE) << "home by the keyboard";
    EXPECT_NE(openDialog(grid, MiniGameBase::DIALOG_FINISHED), nullptr);
    leave();

    MgDoubleFocus* focus = startAlone<MgDoubleFocus>(false, false);
    ASSERT_TRUE(framesUntil([&] { return !focus->inputLocked(); }));
    const int mark = Res::MG_DOUBLEFOCUS_FOCUS_CENTER->imageWidth() / 2;
    const MgDoubleFocus::Target target = focus->targets()[0];
    click(app, target.x + mark, target.y + mark);
    ASSERT_TRUE(focus->keypadEnabled());
    press('0' + focus->digits()[0]);
    EXPECT_EQ(focus->score(), 10) << "the mark and the digit typed";
    EXPECT_EQ(focus->turn(), 1);
    leave();
}

}  // namespace
