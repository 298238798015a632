#pragma once

#include "media/WidgetRect.h"
#include "minigames/MinigameRandom.h"

#include <array>
#include <string>
#include <vector>

// One cell of the sum grid.
struct SumGridTile {
    WidgetRect rect{0, 0, 0, 64, 64};
    bool current = false;
    bool reachable = false;
    int value = 0;  // 0..9, or RUBBLE
};

// The rules of the sum grid without drawing: a 5 x 5 grid of digits, a pirate
// who starts bottom left and steps to the orthogonal neighbour whose digit is
// his own plus or minus the chosen digit, and the score of his steps.
class SumGridBoard {
public:
    static constexpr int COLUMNS = 5;
    static constexpr int TILE_COUNT = 25;
    static constexpr int START_TILE = 20;
    static constexpr int GOAL_TILE = 4;
    static constexpr int RUBBLE = -1;
    static constexpr int ADD = 0;
    static constexpr int SUBTRACT = 1;
    static constexpr int GOOD_STEP_POINTS = 15;
    static constexpr int BAD_STEP_POINTS = 20;

    // One press of the calculator on the way: the operation, then the digit.
    struct Step {
        int operation = ADD;
        int digit = 0;
        int tile = 0;  // where the pirate lands
    };

    SumGridBoard();

    // Draws a board that can be finished: a dealt board without a way home is
    // dealt again (at most MAX_DEALS times).
    static constexpr int MAX_DEALS = 64;

    // A fresh random board: the digits 0..9 twice and five more, shuffled,
    // then one rubble tile in row 1 and one in row 2 or 3. Pirate on the start.
    void build(const RandomSource& random);
    // One deal as above, whether or not the goal can be reached.
    void deal(const RandomSource& random);
    // Some presses take the pirate from where he stands to the goal.
    bool hasWayHome() const;
    // A board given whole (tests, replays): 25 values in grid order with
    // exactly the two rubble tiles set to RUBBLE; the first is the one drawn
    // with the first rubble picture. Pirate on the start.
    void setLayout(const std::array<int, TILE_COUNT>& values, int firstRubble, int secondRubble);

    const std::vector<SumGridTile>& tiles() const { return tiles_; }
    const SumGridTile& tile(int index) const { return tiles_[static_cast<std::size_t>(index)]; }
    // Tile indices of the two rubble tiles, first then second.
    const std::array<int, 2>& rubble() const { return rubble_; }

    int score() const { return score_; }
    int operation() const { return operation_; }
    void setOperation(int operation) { operation_ = operation == SUBTRACT ? SUBTRACT : ADD; }

    // Index of the last tile in grid order the pirate stands on, -1 none.
    int currentTile() const;
    // The tiles marked reachable, in grid order.
    std::vector<int> reachableTiles() const;
    void updateReachable();
    // A step up or to the right.
    static bool isGoodMove(const SumGridTile& from, const SumGridTile& to);
    // +15 for a good step, -20 for a bad one, never below 0.
    void adjustScore(bool good);
    // The tile a press of this digit would move the pirate to, -1 if none.
    int targetFor(int digit) const;
    // Moves the pirate; true when he reached the goal.
    bool movePirate(int tile);
    // The whole press of a digit: score step and move. The tile moved to, -1 if none.
    int pressDigit(int digit);

    // The presses that take the pirate from where he stands to the goal with
    // the highest final score (the shortest such way); empty at the goal or
    // when no way exists.
    std::vector<Step> bestPath() const;
    // The score the best path ends with (the current score when there is none).
    int bestScore() const;

    // The calculator display: the pirate's digit and the chosen operation, "7+".
    std::string displayText() const;

    // "+3,-2,+0" for a path.
    static std::string pathText(const std::vector<Step>& path);

private:
    std::vector<int> reachableFrom(int tile) const;
    int chooseAmong(const std::vector<int>& reachable, int wanted) const;
    static int adjustedScore(int score, bool good);
    void placePirateOnStart();
    std::vector<Step> searchBest(int* finalScore) const;

    std::vector<SumGridTile> tiles_;
    std::array<int, 2> rubble_{-1, -1};
    int score_ = 0;
    int operation_ = ADD;
};
