#pragma once

#include "minigames/MinigameRandom.h"
#include "minigames/TriangleFigure.h"

// The rules of the orientation game without drawing: ten turns, each placing
// the figure somewhere new; an arrow matching the centre triangle earns 10.
class TriangleRound {
public:
    static constexpr int TURNS = 10;
    static constexpr int POINTS_PER_ANSWER = 10;

    // Where the figure goes next, its new angles and layout.
    void nextTurn(const RandomSource& random);
    // A turn is shown and not yet answered.
    bool acceptsAnswer() const { return answered_ < turn_; }
    // The player's arrow for the current turn. True when it was right; an
    // answer with no turn waiting counts nothing.
    bool answer(int arrow);
    // Every turn has been answered: time to commit the score.
    bool finished() const { return answered_ >= TURNS; }
    // The answer after this one starts a new turn (the last one commits).
    bool moreTurns() const { return turn_ < TURNS; }

    int score() const { return score_; }
    int turn() const { return turn_; }
    int x() const { return x_; }
    int y() const { return y_; }
    TriangleFigure& figure() { return figure_; }
    const TriangleFigure& figure() const { return figure_; }

private:
    TriangleFigure figure_;
    int score_ = 0;
    int turn_ = 0;
    int answered_ = 0;
    int x_ = 400;
    int y_ = 200;
};
