#pragma once

#include "anim/Action.h"

#include <functional>

// Moves rows by a number of pixels over a time (at the first progress for a
// length of 0). It hands each step's change to its owner, which moves the
// rows still there: a row removed while it moves is never written to.
class RowsMove : public Action {
public:
    RowsMove(int lengthMs, int delta, std::function<void(int step)> apply);

    void start(ActionListener* listener, int id) override;
    void advance(int ms) override;
    std::unique_ptr<Action> clone() const override;

private:
    int lengthMs_;
    int delta_;
    std::function<void(int)> apply_;
    int elapsed_ = 0;
    int applied_ = 0;
};
