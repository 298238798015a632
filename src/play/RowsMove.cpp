/*
 * Spreads a move of delta pixels over lengthMs, handing the owner each advance's change rather
 * than a position.
 */
#include "play/RowsMove.h"

RowsMove::RowsMove(int lengthMs, int delta, std::function<void(int step)> apply)
    : lengthMs_(lengthMs), delta_(delta), apply_(std::move(apply)) {}

void RowsMove::start(ActionListener* listener, int id) {
    elapsed_ = 0;
    applied_ = 0;
    Action::start(listener, id);
}

void RowsMove::advance(int ms) {
    if (!isRunning()) return;
    elapsed_ += ms;
    // Example: length 300, delta 10, after 100 ms the target is 3 and the step is 3; the last
    // advance lands on delta exactly, and a length of 0 or less finishes at the first advance.
    const bool done = lengthMs_ <= 0 || elapsed_ >= lengthMs_;
    // Truncated toward zero, as every other int change moves.
    const int target = done ? delta_ : static_cast<int>(static_cast<double>(elapsed_) / lengthMs_ * delta_);
    if (target != applied_ && apply_) apply_(target - applied_);
    applied_ = target;
    if (done) finish();
}

std::unique_ptr<Action> RowsMove::clone() const { return std::make_unique<RowsMove>(*this); }
