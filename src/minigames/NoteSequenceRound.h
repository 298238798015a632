#pragma once

#include "minigames/MinigameRandom.h"

#include <vector>

// The rules of the note game without drawing or sound: ten melodies of two to
// six notes on seven keys; each note played back right is worth 10 points,
// once, however often the melody is repeated.
class NoteSequenceRound {
public:
    static constexpr int TURNS = 10;
    static constexpr int KEYS = 7;
    static constexpr int POINTS_PER_NOTE = 10;
    static constexpr int MAX_SCORE = 400;

    // What a key press did.
    enum class Press { IGNORED, RIGHT, WRONG };

    // Notes in the melody of turn 1 to 10.
    static int melodyLength(int turn);

    // The next melody, its keys locked until it has been played. False when
    // all ten turns are over (time to commit the score).
    bool nextTurn(const RandomSource& random);
    // The melody (first playing or a repeat) begins: keys locked. False, and
    // nothing changes, before the first melody, while one plays or once the
    // game is over.
    bool startMelody();
    // The melody has been played: the player answers from its first note.
    void melodyEnded();
    // A key pressed. Ignored while locked and past the melody's end; a right
    // note scores only the first time its place in the melody is answered.
    Press press(int key);
    // The button released: true when the last note was just answered, and
    // the keys lock until the next melody.
    bool release();

    // The tenth melody has been answered.
    bool finished() const { return finished_; }
    bool locked() const { return locked_; }
    bool playing() const { return playing_; }
    int turn() const { return turn_; }
    int score() const { return score_; }
    int answerPos() const { return answerPos_; }
    const std::vector<int>& melody() const { return melody_; }

private:
    std::vector<int> melody_;
    std::vector<bool> scored_;
    int turn_ = 0;
    int score_ = 0;
    int answerPos_ = 0;
    bool locked_ = true;
    bool playing_ = false;
    bool finished_ = false;
};
