/*
 * Advances turns, places the figure at random, and scores each turn's single answer against the
 * figure's computed arrow.
 */
#include "minigames/TriangleRound.h"

void TriangleRound::nextTurn(const RandomSource& random) {
    ++turn_;
    // The figure's centre stays inside x 300..679, y 192..395.
    x_ = random() % 380 + 300;
    y_ = random() % 204 + 192;
    figure_.randomize(random);
}

bool TriangleRound::answer(int arrow) {
    // A second answer on the same turn is refused.
    if (!acceptsAnswer()) return false;
    ++answered_;
    const bool correct = arrow == figure_.computeAnswer();
    if (correct) score_ += POINTS_PER_ANSWER;
    return correct;
}
