/*
 * Tests TriangleFigure and TriangleRound. The figure's two angles, combined, give an answer
 * direction, and it has a layout with a fixed arrangement. The round runs ten turns, places the
 * figure at random inside an area, accepts one answer per turn and scores 10 per right one. Random
 * draws come either from fixedRandom's scripted list or from standardRandom after std::srand, so
 * every run repeats.
 */
#include "minigames/TriangleRound.h"
#include "support/FixedRandom.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// The answer follows the sum of the two angles modulo 360: 0 right, 90 down, 180 left, 270 up. For
// example, 270 + 180 = 450, which is 90 and so down, and 90 + 180 = 270, which is up. answer()
// returns the value computeAnswer stored.
TEST(TriangleFigureTest, TheAnswerIsTheDirectionOfBothTurnsTogether) {
    struct Case {
        float base, centre;
        int answer;
    };
    const std::vector<Case> cases = {
        {0, 0, TriangleFigure::RIGHT},     {90, 0, TriangleFigure::DOWN},    {0, 90, TriangleFigure::DOWN},
        {180, 0, TriangleFigure::LEFT},    {0, 270, TriangleFigure::UP},     {270, 180, TriangleFigure::DOWN},
        {180, 180, TriangleFigure::RIGHT}, {270, 270, TriangleFigure::LEFT}, {90, 180, TriangleFigure::UP},
        {270, 90, TriangleFigure::RIGHT},
    };
    for (const Case& c : cases) {
        TriangleFigure figure;
        figure.set(c.base, c.centre, 0);
        EXPECT_EQ(figure.computeAnswer(), c.answer) << c.base << "+" << c.centre;
        EXPECT_EQ(figure.answer(), c.answer);
    }
}

// Draws 1..3 shuffle the four angles for the base and draws 4..6 for the centre; each takes the
// head of its shuffle. The seventh draw picks the layout: here 0, 5 and 4 give layouts 0, 2 and 1.
TEST(TriangleFigureTest, RandomizeTakesTheHeadOfEachShuffleThenTheLayout) {
    struct Case {
        std::vector<int> draws;
        float base, centre;
        int layout;
    };
    const std::vector<Case> cases = {
        // Never swapping keeps 0, 90, 180, 270 in order.
        {{1, 2, 3, 1, 2, 3, 0}, 0, 0, 0},
        // Swapping every element with the head leaves the last one first: 270, then 180.
        {{0, 0, 0, 0, 0, 0, 5}, 270, 180, 2},
        // Only the first swap: 90 and 0 change places, then back.
        {{0, 2, 3, 0, 2, 3, 4}, 90, 0, 1},
    };
    for (const Case& c : cases) {
        TriangleFigure figure;
        figure.randomize(fixedRandom(c.draws));
        EXPECT_EQ(figure.baseAngle(), c.base);
        EXPECT_EQ(figure.centreAngle(), c.centre);
        EXPECT_EQ(figure.layout(), c.layout);
    }
}

// Only layouts 0..2 have an arrangement; any other index gives null, and an unknown direction is
// named "none".
TEST(TriangleFigureTest, OnlyTheThreeLayoutsHaveAnArrangement) {
    EXPECT_EQ(TriangleFigure::arrangement(-1), nullptr);
    EXPECT_EQ(TriangleFigure::arrangement(3), nullptr);
    const TriangleFigure::Arrangement* row = TriangleFigure::arrangement(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->offsetX, -160);
    EXPECT_EQ(row->offsetY, -32);
    // The centre (at the offset's negation less half a triangle) sits in the gap of the row.
    EXPECT_EQ(row->outer[2][0], 192);
    ASSERT_NE(TriangleFigure::arrangement(0), nullptr);
    EXPECT_EQ(TriangleFigure::arrangement(2)->outer[3][1], 128);
    EXPECT_STREQ(TriangleFigure::directionName(TriangleFigure::DOWN), "down");
    EXPECT_STREQ(TriangleFigure::directionName(7), "none");
}

// Over 200 seeded turns, the turn counter counts up, x stays in 300..679, y in 192..395, and all
// three layouts appear. Draws of 379 and then 203 land on the largest x and y, 679 and 395, which
// shows x takes the first draw.
TEST(TriangleRoundTest, TurnsPlaceTheFigureInsideItsArea) {
    std::srand(3);
    TriangleRound round;
    std::set<int> layouts;
    for (int turn = 1; turn <= 200; ++turn) {
        round.nextTurn(standardRandom());
        EXPECT_EQ(round.turn(), turn);
        EXPECT_GE(round.x(), 300);
        EXPECT_LE(round.x(), 679);
        EXPECT_GE(round.y(), 192);
        EXPECT_LE(round.y(), 395);
        layouts.insert(round.figure().layout());
    }
    EXPECT_EQ(layouts, (std::set<int>{0, 1, 2}));
    // x is drawn before y.
    TriangleRound fixed;
    fixed.nextTurn(fixedRandom({379, 203, 0}));
    EXPECT_EQ(fixed.x(), 679);
    EXPECT_EQ(fixed.y(), 395);
}

// Each case answers ten turns. A wrong answer is made by adding one modulo 4 to the right one.
// moreTurns turns false after the tenth answer, and the turn counter then stays at 10. Five right
// answers score 50.
TEST(TriangleRoundTest, TenAnswersScoreTenEachWhenRight) {
    struct Case {
        std::vector<bool> right;
        int score;
    };
    const std::vector<Case> cases = {
        {std::vector<bool>(10, true), 100},
        {std::vector<bool>(10, false), 0},
        {{true, false, true, false, true, false, true, false, true, false}, 50},
        {{false, false, false, false, false, false, false, false, false, true}, 10},
    };
    for (const Case& c : cases) {
        std::srand(11);
        TriangleRound round;
        round.nextTurn(standardRandom());
        for (std::size_t i = 0; i < c.right.size(); ++i) {
            EXPECT_FALSE(round.finished());
            const int answer = round.figure().computeAnswer();
            EXPECT_EQ(round.answer(c.right[i] ? answer : (answer + 1) % 4), c.right[i]);
            EXPECT_EQ(round.moreTurns(), i + 1 < c.right.size());
            if (round.moreTurns()) round.nextTurn(standardRandom());
        }
        EXPECT_TRUE(round.finished());
        EXPECT_EQ(round.score(), c.score);
        EXPECT_EQ(round.turn(), 10);
    }
}

// The draws script the position and then the figure: 1,2,3 twice means no swaps and layout 0, so
// base 0 and centre 0 give RIGHT. The second answer in the same turn is rejected and the score
// stays 10.
TEST(TriangleRoundTest, OnlyOneAnswerCountsPerShownTurn) {
    TriangleRound round;
    // Before the first turn (the tutorial still open) an arrow counts nothing.
    EXPECT_FALSE(round.acceptsAnswer());
    EXPECT_FALSE(round.answer(TriangleFigure::RIGHT));
    EXPECT_EQ(round.score(), 0);
    round.nextTurn(fixedRandom({0, 0, 1, 2, 3, 1, 2, 3, 0}));
    EXPECT_TRUE(round.acceptsAnswer());
    EXPECT_TRUE(round.answer(TriangleFigure::RIGHT));
    EXPECT_FALSE(round.answer(TriangleFigure::RIGHT));
    EXPECT_EQ(round.score(), 10);
    EXPECT_FALSE(round.finished());
}

}  // namespace
