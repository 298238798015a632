/*
 * Holds one note game's state without drawing or sound: nextTurn deals a melody, startMelody and
 * melodyEnded bracket its playing, and press and release take the answer note by note.
 */
#include "minigames/NoteSequenceRound.h"

int NoteSequenceRound::melodyLength(int turn) {
    // Turns 1–2 give 2 notes up to turns 9–10 giving 6: 40 notes in all, 400 points at 10 each.
    if (turn >= 9) return 6;
    if (turn >= 7) return 5;
    if (turn >= 5) return 4;
    if (turn >= 3) return 3;
    return 2;
}

bool NoteSequenceRound::nextTurn(const RandomSource& random) {
    if (turn_ >= TURNS) {
        finished_ = true;
        locked_ = true;
        return false;
    }
    ++turn_;
    locked_ = true;
    answerPos_ = 0;
    melody_.clear();
    for (int i = 0; i < melodyLength(turn_); ++i) melody_.push_back(random() % KEYS);
    scored_.assign(melody_.size(), false);
    return true;
}

bool NoteSequenceRound::startMelody() {
    if (turn_ == 0 || playing_ || finished_ || melody_.empty()) return false;
    playing_ = true;
    locked_ = true;
    return true;
}

void NoteSequenceRound::melodyEnded() {
    if (!playing_) return;
    playing_ = false;
    locked_ = false;
    answerPos_ = 0;
}

NoteSequenceRound::Press NoteSequenceRound::press(int key) {
    if (locked_ || answerPos_ >= static_cast<int>(melody_.size())) return Press::IGNORED;
    // The place advances even on a wrong key, so the next press answers the next note.
    const std::size_t at = static_cast<std::size_t>(answerPos_++);
    if (key != melody_[at]) return Press::WRONG;
    if (!scored_[at]) {
        scored_[at] = true;
        score_ += POINTS_PER_NOTE;
    }
    return Press::RIGHT;
}

bool NoteSequenceRound::release() {
    if (locked_ || answerPos_ < static_cast<int>(melody_.size())) return false;
    locked_ = true;
    return true;
}
