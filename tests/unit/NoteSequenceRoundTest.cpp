/*
 * Tests the round of a melody-repeating minigame. nextTurn draws a melody from a fixed random
 * source, startMelody plays it with the keys locked, melodyEnded opens the keys, and press and
 * release enter the answer one note at a time. The helpers answering and playBack build the two
 * states most tests start from. The tests cover melody lengths over TURNS turns, notes taken
 * modulo KEYS, locking during playback, scoring each note at most once, and ignoring presses past
 * the melody's end.
 */
#include "minigames/NoteSequenceRound.h"
#include "support/FixedRandom.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Press = NoteSequenceRound::Press;

// A round at its first melody, played and open for answers: keys 3 then 5.
NoteSequenceRound answering() {
    NoteSequenceRound round;
    // The second value, 12, becomes key 5 because each note is the random value modulo KEYS, as
    // the test at EachNoteIsTakenFromTheRandomSourceModuloSeven expects.
    EXPECT_TRUE(round.nextTurn(fixedRandom({3, 12})));
    EXPECT_TRUE(round.startMelody());
    round.melodyEnded();
    return round;
}

// Plays the melody back, right or with every note one key off.
void playBack(NoteSequenceRound& round, bool right) {
    // Iterates over a copy of the melody, so the loop does not depend on the round's own melody
    // staying unchanged while presses and releases run.
    for (int note : std::vector<int>(round.melody())) {
        // A wrong note is the next key up, wrapping at KEYS, so note 6 becomes 0 and the key
        // always differs from the right one.
        round.press(right ? note : (note + 1) % NoteSequenceRound::KEYS);
        round.release();
    }
}

TEST(NoteSequenceRoundTest, MelodiesGrowFromTwoNotesToSixOverTenTurns) {
    NoteSequenceRound round;
    std::vector<int> lengths;
    // nextTurn returns false once every turn has been played, which ends the loop after TURNS
    // turns.
    while (round.nextTurn(fixedRandom({0, 8, 20}))) {
        lengths.push_back(static_cast<int>(round.melody().size()));
        for (int note : round.melody()) EXPECT_TRUE(note >= 0 && note < NoteSequenceRound::KEYS);
        ASSERT_TRUE(round.startMelody());
        round.melodyEnded();
        playBack(round, true);
    }
    // Each length is used for two turns, from 2 up to 6 notes, which gives the ten turns.
    EXPECT_EQ(lengths, (std::vector<int>{2, 2, 3, 3, 4, 4, 5, 5, 6, 6}));
    EXPECT_EQ(round.score(), NoteSequenceRound::MAX_SCORE);
    EXPECT_TRUE(round.finished());
    EXPECT_FALSE(round.startMelody()) << "nothing to repeat once the game is over";
}

TEST(NoteSequenceRoundTest, EachNoteIsTakenFromTheRandomSourceModuloSeven) {
    NoteSequenceRound round;
    round.nextTurn(fixedRandom({10, 6}));
    EXPECT_EQ(round.melody(), (std::vector<int>{3, 6}));
}

TEST(NoteSequenceRoundTest, AWrongNoteStillMovesOnAndTheTurnEndsAfterAsManyNotesAsTheMelodyHas) {
    NoteSequenceRound round = answering();
    // A wrong key still advances answerPos, so the second press is compared with the melody's
    // second note, 5.
    EXPECT_EQ(round.press(0), Press::WRONG);
    EXPECT_FALSE(round.release());
    EXPECT_EQ(round.answerPos(), 1);
    EXPECT_EQ(round.press(5), Press::RIGHT);
    EXPECT_TRUE(round.release()) << "two notes entered";
    EXPECT_TRUE(round.locked());
    // Only the one right note scores, which puts the worth of a note at 10.
    EXPECT_EQ(round.score(), 10);
}

TEST(NoteSequenceRoundTest, KeysAreLockedWhileAMelodyPlaysAndOpenFromItsFirstNoteAfterIt) {
    NoteSequenceRound round;
    round.nextTurn(fixedRandom({3, 5}));
    EXPECT_EQ(round.press(3), Press::IGNORED) << "before the melody";
    ASSERT_TRUE(round.startMelody());
    EXPECT_FALSE(round.startMelody()) << "no repeat while it plays";
    EXPECT_EQ(round.press(3), Press::IGNORED) << "while it plays";
    round.melodyEnded();
    EXPECT_EQ(round.press(3), Press::RIGHT);
    // A repeat in the middle of an answer: locked while it plays, then from the top.
    ASSERT_TRUE(round.startMelody());
    EXPECT_TRUE(round.locked());
    EXPECT_EQ(round.press(5), Press::IGNORED);
    EXPECT_FALSE(round.release());
    round.melodyEnded();
    // The repeat resets the answer to the melody's first note but stays on the same turn.
    EXPECT_EQ(round.answerPos(), 0);
    EXPECT_EQ(round.turn(), 1);
}

TEST(NoteSequenceRoundTest, RepeatingNeverScoresANoteTwice) {
    NoteSequenceRound round = answering();
    for (int repeat = 0; repeat < 5; ++repeat) {
        // After each repeat the answer starts again at note 0, but the first note is scored only
        // the first time.
        EXPECT_EQ(round.press(3), Press::RIGHT);
        EXPECT_FALSE(round.release());
        ASSERT_TRUE(round.startMelody());
        round.melodyEnded();
    }
    EXPECT_EQ(round.score(), 10) << "the first note, once";
    playBack(round, true);
    // The full playback adds only the second note's 10, because the first note was already scored.
    EXPECT_EQ(round.score(), 20) << "at most the melody's worth";
}

TEST(NoteSequenceRoundTest, NoRepeatBeforeTheFirstMelody) {
    NoteSequenceRound round;
    EXPECT_FALSE(round.startMelody());
    EXPECT_FALSE(round.playing());
    round.melodyEnded();
    // Calling melodyEnded without a melody having started leaves the keys locked.
    EXPECT_TRUE(round.locked()) << "an end without a melody opens nothing";
    EXPECT_EQ(round.press(0), Press::IGNORED);
    EXPECT_FALSE(round.release());
    EXPECT_EQ(round.turn(), 0);
}

TEST(NoteSequenceRoundTest, PressesPastTheMelodysEndAreIgnored) {
    NoteSequenceRound round = answering();
    // Two presses without their releases, then more.
    EXPECT_EQ(round.press(3), Press::RIGHT);
    // A press advances the answer even without a release, so two presses reach the melody's end.
    EXPECT_EQ(round.press(5), Press::RIGHT);
    for (int key = 0; key < NoteSequenceRound::KEYS; ++key) EXPECT_EQ(round.press(key), Press::IGNORED) << key;
    EXPECT_EQ(round.answerPos(), 2);
    EXPECT_EQ(round.score(), 20);
    // The release after the last note still reports that the answer is complete.
    EXPECT_TRUE(round.release());
}

TEST(NoteSequenceRoundTest, AllWrongScoresNothingAndStillEndsAfterTenTurns) {
    NoteSequenceRound round;
    int turns = 0;
    // Every note played one key off scores nothing, yet the game still ends after TURNS turns.
    while (round.nextTurn(fixedRandom({1, 2, 3, 4}))) {
        ++turns;
        round.startMelody();
        round.melodyEnded();
        playBack(round, false);
    }
    EXPECT_EQ(turns, NoteSequenceRound::TURNS);
    EXPECT_EQ(round.score(), 0);
}

}  // namespace
