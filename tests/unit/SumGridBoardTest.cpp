/*
 * Tests SumGridBoard, a 5 by 5 grid of digit tiles with two rubble tiles, on which a pirate walks
 * from START_TILE (20) to GOAL_TILE (4). Pressing a digit moves him to the orthogonal neighbour
 * whose value is his tile's value plus or minus that digit, depending on the current operation,
 * and each step changes the score. Boards come from a random source (srand then standardRandom, or
 * fixedRandom for a set sequence) or from an explicit layout passed to setLayout with its two
 * rubble indexes. The solver tests check bestPath and bestScore against a brute-force walk over
 * every up-and-right route.
 */
#include "minigames/SumGridBoard.h"
#include "support/FixedRandom.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// A board of spread-out digits that no test step matches by chance, with the
// rubble on tiles 5 and 10 unless a case says otherwise, and the listed tiles
// set to the given values.
SumGridBoard boardWith(const std::map<int, int>& values, int pirate = SumGridBoard::START_TILE, int firstRubble = 5,
                       int secondRubble = 10) {
    std::array<int, SumGridBoard::TILE_COUNT> layout{};
    layout.fill(9);
    for (const auto& [tile, value] : values) layout[static_cast<std::size_t>(tile)] = value;
    // Rubble is written after the listed values, so it overrides any value given for the same
    // tile.
    layout[static_cast<std::size_t>(firstRubble)] = SumGridBoard::RUBBLE;
    layout[static_cast<std::size_t>(secondRubble)] = SumGridBoard::RUBBLE;
    SumGridBoard board;
    board.setLayout(layout, firstRubble, secondRubble);
    // movePirate is called only when another tile is asked for; otherwise the pirate stays on the
    // start tile.
    if (pirate != SumGridBoard::START_TILE) board.movePirate(pirate);
    return board;
}

// Every way of eight steps up and right from the start, as tile lists.
void monotoneWays(int tile, std::vector<int>& way, std::vector<std::vector<int>>& out) {
    // Each complete way is recorded without the start tile, so it lists exactly the eight tiles
    // entered.
    if (tile == SumGridBoard::GOAL_TILE) {
        out.push_back(way);
        return;
    }
    const int row = tile / 5, column = tile % 5;
    // Up is tile - 5 unless already in row 0, and right is tile + 1 unless in column 4; -1 marks a
    // move off the board. From START_TILE this yields C(8,4) = 70 ways.
    for (int next : {row > 0 ? tile - 5 : -1, column < 4 ? tile + 1 : -1}) {
        if (next < 0) continue;
        way.push_back(next);
        monotoneWays(next, way, out);
        way.pop_back();
    }
}

// Whether pressing the right digits can walk the board along this way.
bool walkable(SumGridBoard board, const std::vector<int>& way) {
    // board is a copy, so trying a way never moves the caller's pirate.
    for (int to : way) {
        if (board.tile(to).value < 0) return false;
        const int from = board.currentTile();
        // Values are digits 0 to 9, so the difference's size is a single digit, and its sign picks
        // the operation.
        const int difference = board.tile(to).value - board.tile(from).value;
        board.setOperation(difference >= 0 ? SumGridBoard::ADD : SumGridBoard::SUBTRACT);
        // Fails when the press lands on no tile, or on another neighbour with the same value that
        // pressDigit chose first.
        if (board.pressDigit(std::abs(difference)) != to) return false;
    }
    return true;
}

int playPath(SumGridBoard& board, const std::vector<SumGridBoard::Step>& path) {
    for (const SumGridBoard::Step& step : path) {
        board.setOperation(step.operation);
        // Each step must land on the tile it names. The final tile is returned for the caller to
        // compare with the goal.
        EXPECT_EQ(board.pressDigit(step.digit), step.tile);
    }
    return board.currentTile();
}

TEST(SumGridBoardTest, BuildDealsTwoFullSetsOfDigitsAndRubbleInTheRightRows) {
    for (unsigned seed : {1u, 2u, 3u, 17u, 99u, 12345u}) {
        std::srand(seed);
        SumGridBoard board;
        board.build(standardRandom());
        std::map<int, int> counts;
        // Counts per value, RUBBLE included, across all 25 tiles.
        for (const SumGridTile& t : board.tiles()) ++counts[t.value];
        const auto [first, second] = board.rubble();
        // The first rubble lies in row 1 (tiles 5 to 9), the second in rows 2 and 3 (tiles 10 to
        // 19).
        EXPECT_GE(first, 5) << seed;
        EXPECT_LT(first, 10) << seed;
        EXPECT_GE(second, 10) << seed;
        EXPECT_LT(second, 20) << seed;
        EXPECT_EQ(counts[SumGridBoard::RUBBLE], 2) << seed;
        EXPECT_EQ(board.tile(first).value, SumGridBoard::RUBBLE);
        EXPECT_EQ(board.tile(second).value, SumGridBoard::RUBBLE);
        // Two rubble tiles replace two digits of the 25 dealt: at least two of each digit but two.
        int short_ = 0;
        // Sums each digit's shortfall below two copies. Two rubble tiles can replace at most two
        // digits, so the total shortfall is at most 2.
        for (int digit = 0; digit < 10; ++digit) short_ += std::max(0, 2 - counts[digit]);
        EXPECT_LE(short_, 2) << seed;
        EXPECT_EQ(board.currentTile(), SumGridBoard::START_TILE);
        EXPECT_EQ(board.score(), 0);
        EXPECT_EQ(board.operation(), SumGridBoard::ADD);
    }
}

TEST(SumGridBoardTest, ADealFollowsTheRandomSourceInOrder) {
    // Five extra digits of 0, a shuffle that always swaps with the head, then rubble 5 + 2 and 10 + 3.
    std::vector<int> draws(5, 10);
    draws.insert(draws.end(), 24, 0);
    draws.push_back(2);
    draws.push_back(3);
    SumGridBoard board;
    board.deal(fixedRandom(draws));
    EXPECT_EQ(board.rubble()[0], 7);
    EXPECT_EQ(board.rubble()[1], 13);
    // Swapping each element with the head leaves the last one dealt at the head.
    EXPECT_EQ(board.tile(0).value, 0);
    EXPECT_EQ(board.tile(1).value, 0);
    EXPECT_EQ(board.tile(24).value, 0);
    EXPECT_EQ(board.tile(2).value, 1);
}

TEST(SumGridBoardTest, ABoardWithoutAWayHomeIsDealtAgain) {
    // Rubble above the goal, and the tile left of the goal's neighbour holds
    // the goal's digit: pressing for the goal always takes the pirate left.
    SumGridBoard trapped = boardWith({{2, 4}, {4, 4}, {3, 1}}, SumGridBoard::START_TILE, 9, 12);
    EXPECT_FALSE(trapped.hasWayHome());
    EXPECT_TRUE(trapped.bestPath().empty());
    trapped.movePirate(3);
    trapped.setOperation(SumGridBoard::ADD);
    // Tile 3's neighbours 2 and 4 both hold 4 = 1 + 3, and the left one wins. The goal's only
    // other neighbour, 9, is rubble, so the goal can never be entered.
    EXPECT_EQ(trapped.targetFor(3), 2);
    // With a different digit there the same board can be finished.
    EXPECT_TRUE(boardWith({{2, 5}, {4, 4}, {3, 1}}, SumGridBoard::START_TILE, 9, 12).hasWayHome());

    // A seed whose first deal is such a board: the board played is another one.
    int trappedSeeds = 0;
    // Reseeding before both deal and build makes them see the same draws, so build's first deal
    // equals first.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::srand(seed);
        SumGridBoard first;
        first.deal(standardRandom());
        std::srand(seed);
        SumGridBoard played;
        played.build(standardRandom());
        EXPECT_TRUE(played.hasWayHome()) << seed;
        if (first.hasWayHome()) {
            // A good first deal is kept as dealt.
            for (int k = 0; k < SumGridBoard::TILE_COUNT; ++k)
                EXPECT_EQ(played.tile(k).value, first.tile(k).value) << seed;
        } else {
            ++trappedSeeds;
        }
    }
    // Makes sure the redeal branch ran for at least one seed.
    EXPECT_GT(trappedSeeds, 0) << "some first deals have no way home";
}

TEST(SumGridBoardTest, TilesSitOnA65PixelPitch) {
    const SumGridBoard board;
    // x = 350 + 65 * column and y = 219 + 65 * row, with 64-pixel tiles. Tile 13 (row 2, column 3)
    // sits at 350 + 195 = 545 and 219 + 130 = 349.
    EXPECT_EQ(board.tile(0).rect, (WidgetRect{350, 219, 0, 64, 64}));
    EXPECT_EQ(board.tile(4).rect, (WidgetRect{610, 219, 0, 64, 64}));
    EXPECT_EQ(board.tile(20).rect, (WidgetRect{350, 479, 0, 64, 64}));
    EXPECT_EQ(board.tile(13).rect, (WidgetRect{545, 349, 0, 64, 64}));
}

TEST(SumGridBoardTest, ReachableAreTheOrthogonalNeighboursThatAreNotRubble) {
    struct Case {
        int pirate, firstRubble, secondRubble;
        std::vector<int> reachable;
    };
    const std::vector<Case> cases = {
        {12, 5, 10, {7, 11, 13, 17}},  // middle: above, left, right, below
        {20, 5, 10, {15, 21}},         // start
        {4, 5, 10, {3, 9}},            // goal corner
        {0, 5, 10, {1}},               // top left, rubble below
        {12, 7, 17, {11, 13}},         // rubble above and below
        {14, 9, 19, {13}},             // right edge: nothing wraps round to the next row
        {15, 9, 10, {16, 20}},         // left edge, rubble above
    };
    for (const Case& c : cases) {
        const SumGridBoard board = boardWith({}, c.pirate, c.firstRubble, c.secondRubble);
        EXPECT_EQ(board.currentTile(), c.pirate);
        // Reachable tiles come in the order above, left, right, below, with rubble and off-board
        // tiles left out.
        EXPECT_EQ(board.reachableTiles(), c.reachable) << "pirate on " << c.pirate;
    }
}

TEST(SumGridBoardTest, GoodMovesGoUpOrRight) {
    const SumGridBoard board;
    struct Case {
        int from, to;
        bool good;
    };
    const std::vector<Case> cases = {{12, 7, true}, {12, 13, true}, {12, 17, false}, {12, 11, false},
                                     {12, 2, true}, {12, 6, false}, {20, 4, false}};
    for (const Case& c : cases) {
        // A good move stays in the same column going up, or in the same row going right, however
        // far. So 12 to 2 is good, while 12 to 6 and 20 to 4 change both row and column and are
        // not.
        EXPECT_EQ(SumGridBoard::isGoodMove(board.tile(c.from), board.tile(c.to)), c.good) << c.from << "->" << c.to;
    }
}

TEST(SumGridBoardTest, ScoreStepsNeverDropBelowZero) {
    struct Case {
        std::vector<bool> steps;
        int score;
    };
    const std::vector<Case> cases = {
        {{false}, 0},
        {{true}, 15},
        {{true, false}, 0},
        {{true, true, false}, 10},
        {{false, true, true}, 30},
        {{true, true, true, false, false}, 5},
    };
    for (const Case& c : cases) {
        SumGridBoard board;
        for (bool good : c.steps) board.adjustScore(good);
        // A good step adds 15 and a bad one subtracts 20, floored at zero: true, true, true,
        // false, false goes 15, 30, 45, 25, 5.
        EXPECT_EQ(board.score(), c.score);
    }
}

TEST(SumGridBoardTest, ADigitMovesToTheNeighbourHoldingTheSumOrDifference) {
    struct Case {
        const char* what;
        std::map<int, int> values;
        int pirate, operation, digit;
        int expected;  // tile, -1 nothing moves
    };
    const int ADD = SumGridBoard::ADD, SUB = SumGridBoard::SUBTRACT;
    // 3 - 4 and 0 - 1 both give -1, which must match neither a tile nor rubble. The tie cases fix
    // which matching neighbour wins: up over right, left over below, right over below. Between
    // left and right, the top row gives left while row 2 gives right.
    const std::vector<Case> cases = {
        {"add up", {{12, 3}, {7, 5}}, 12, ADD, 2, 7},
        {"subtract right", {{12, 3}, {13, 1}}, 12, SUB, 2, 13},
        {"no neighbour holds it", {{12, 3}, {7, 5}}, 12, ADD, 3, -1},
        {"minus past zero finds nothing", {{12, 3}, {7, 0}, {11, 1}}, 12, SUB, 4, -1},
        {"rubble is never the -1 wanted", {{6, 0}}, 6, SUB, 1, -1},
        {"digit 0 takes the same digit", {{12, 4}, {17, 4}}, 12, ADD, 0, 17},
        {"top row, left and right match, nothing above: left", {{2, 5}, {1, 7}, {3, 7}, {7, 0}}, 2, ADD, 2, 1},
        {"above does not match, left and right do: right", {{12, 5}, {11, 7}, {13, 7}, {7, 0}}, 12, ADD, 2, 13},
        {"above and right match: up", {{12, 5}, {7, 7}, {13, 7}}, 12, ADD, 2, 7},
        {"left and below match: left", {{12, 5}, {11, 7}, {17, 7}, {7, 0}}, 12, ADD, 2, 11},
        {"right and below match: right", {{12, 5}, {13, 7}, {17, 7}, {7, 0}}, 12, ADD, 2, 13},
    };
    for (const Case& c : cases) {
        SumGridBoard board = boardWith(c.values, c.pirate);
        board.setOperation(c.operation);
        EXPECT_EQ(board.targetFor(c.digit), c.expected) << c.what;
        // targetFor predicts the move without making it; pressDigit then makes the same move.
        EXPECT_EQ(board.pressDigit(c.digit), c.expected) << c.what;
        EXPECT_EQ(board.currentTile(), c.expected < 0 ? c.pirate : c.expected) << c.what;
        EXPECT_EQ(board.reachableTiles().empty(), false) << c.what;
    }
}

TEST(SumGridBoardTest, ScoreFollowsTheDirectionOfEachStep) {
    // Start 20 (5): right to 21 (6), up to 16 (2), down again to 21, left to 20.
    SumGridBoard board = boardWith({{20, 5}, {21, 6}, {16, 2}, {15, 0}});
    board.setOperation(SumGridBoard::SUBTRACT);
    // 5 - 5 = 0 is tile 15, straight up, so this single step scores 15.
    EXPECT_EQ(board.pressDigit(5), 15) << "a first step up scores";
    EXPECT_EQ(board.score(), 15);
    // A fresh board for the route in the comment above.
    board = boardWith({{20, 5}, {21, 6}, {16, 2}, {15, 0}});
    EXPECT_EQ(board.pressDigit(1), 21);
    EXPECT_EQ(board.score(), 15);
    board.setOperation(SumGridBoard::SUBTRACT);
    EXPECT_EQ(board.pressDigit(4), 16);
    EXPECT_EQ(board.score(), 30);
    board.setOperation(SumGridBoard::ADD);
    EXPECT_EQ(board.pressDigit(4), 21);
    // Down from 16 to 21 costs 20, so 30 - 20 = 10. The last step, left, would give -10 and stops
    // at 0.
    EXPECT_EQ(board.score(), 10);
    board.setOperation(SumGridBoard::SUBTRACT);
    EXPECT_EQ(board.pressDigit(1), 20);
    EXPECT_EQ(board.score(), 0);
}

TEST(SumGridBoardTest, AFirstStepBackLeavesTheScoreAtZero) {
    SumGridBoard board = boardWith({{21, 2}, {20, 3}, {22, 0}, {16, 0}}, 21);
    board.setOperation(SumGridBoard::ADD);
    // 2 + 1 = 3 is at tile 20, left of 21, so a bad step from 0 stays at 0.
    EXPECT_EQ(board.pressDigit(1), 20);
    EXPECT_EQ(board.score(), 0);
}

TEST(SumGridBoardTest, EightStepsUpAndRightReachTheGoalWith120) {
    // Up the left column, then along the top row: the digits climb by one.
    const std::vector<int> way = {15, 10, 5, 0, 1, 2, 3, 4};
    std::map<int, int> values{{20, 0}};
    for (std::size_t i = 0; i < way.size(); ++i) values[way[i]] = static_cast<int>(i) + 1;
    // The rubble moves to 6 and 11 because the default tiles 5 and 10 lie on this way.
    SumGridBoard board = boardWith(values, SumGridBoard::START_TILE, 6, 11);
    for (std::size_t i = 0; i < way.size(); ++i) {
        // Each press of 1 climbs one value to the next tile: 8 good steps of 15 give 120.
        EXPECT_EQ(board.pressDigit(1), way[i]);
    }
    EXPECT_EQ(board.currentTile(), SumGridBoard::GOAL_TILE);
    EXPECT_EQ(board.score(), 120);
    // At the goal no steps remain, so the path is empty.
    EXPECT_TRUE(board.bestPath().empty());
}

TEST(SumGridBoardTest, DisplayShowsThePiratesDigitAndTheOperation) {
    SumGridBoard board = boardWith({{20, 7}});
    EXPECT_EQ(board.displayText(), "7+");
    board.setOperation(SumGridBoard::SUBTRACT);
    EXPECT_EQ(board.displayText(), "7-");
    board.setOperation(42);
    // An operation that is neither ADD nor SUBTRACT shows as "+".
    EXPECT_EQ(board.displayText(), "7+");
}

TEST(SumGridBoardTest, TheBestPathReachesTheGoalWithItsScoreAnd120WheneverAStraightWayIsWalkable) {
    std::vector<std::vector<int>> ways;
    std::vector<int> way;
    monotoneWays(SumGridBoard::START_TILE, way, ways);
    // C(8,4) = 70 orderings of four ups and four rights.
    ASSERT_EQ(ways.size(), 70u);
    int straight = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::srand(seed);
        SumGridBoard board;
        board.build(standardRandom());
        // Brute force: whether any of the 70 straight ways can be walked on this board.
        const bool anyStraight =
            std::any_of(ways.begin(), ways.end(), [&](const std::vector<int>& w) { return walkable(board, w); });
        const std::vector<SumGridBoard::Step> path = board.bestPath();
        const int best = board.bestScore();
        ASSERT_FALSE(path.empty()) << seed;
        EXPECT_EQ(playPath(board, path), SumGridBoard::GOAL_TILE) << seed;
        EXPECT_EQ(board.score(), best) << seed;
        EXPECT_LE(best, 120) << seed;
        // A walkable straight way is eight good steps, 8 * 15 = 120, so the best must equal it.
        // Without one, some step is bad and the best falls short.
        if (anyStraight) {
            EXPECT_EQ(best, 120) << seed;
            EXPECT_EQ(path.size(), 8u) << seed;
            ++straight;
        } else {
            EXPECT_LT(best, 120) << seed;
        }
    }
    EXPECT_GT(straight, 0);
}

TEST(SumGridBoardTest, WhenNoStraightWayWorksTheBestPathTakesTheCheapestDetour) {
    // Few digits, many clashes: every straight way is spoilt by a neighbour
    // that holds the same digit and is chosen first.
    const std::array<int, SumGridBoard::TILE_COUNT> layout = {
        2, 1, 1,  0, 1,   //
        2, 2, -1, 2, 2,   //
        2, 1, 1,  1, 1,   //
        0, 0, 2,  1, -1,  //
        1, 0, 0,  0, 0,
    };
    SumGridBoard board;
    // Rubble at 7 and 19, matching the -1 entries in the layout.
    board.setLayout(layout, 7, 19);
    std::vector<std::vector<int>> ways;
    std::vector<int> way;
    monotoneWays(SumGridBoard::START_TILE, way, ways);
    for (const std::vector<int>& w : ways) EXPECT_FALSE(walkable(board, w));
    const std::vector<SumGridBoard::Step> path = board.bestPath();
    // Nine steps on, one back.
    EXPECT_EQ(board.bestScore(), 9 * 15 - 20);
    // Nine steps scoring 15 each and one costing 20: 135 - 20 = 115.
    ASSERT_EQ(path.size(), 10u);
    EXPECT_EQ(playPath(board, path), SumGridBoard::GOAL_TILE);
    EXPECT_EQ(board.score(), 115);
}

TEST(SumGridBoardTest, TheBestPathStartsFromWhereThePirateStandsWithHisScore) {
    std::srand(5);
    SumGridBoard board;
    board.build(standardRandom());
    const std::vector<SumGridBoard::Step> first = board.bestPath();
    ASSERT_GE(first.size(), 2u);
    board.setOperation(first[0].operation);
    board.pressDigit(first[0].digit);
    // bestPath plans from the current tile, so after its first step is taken the remainder is one
    // step shorter and still ends at the goal.
    const std::vector<SumGridBoard::Step> rest = board.bestPath();
    EXPECT_EQ(rest.size(), first.size() - 1);
    EXPECT_EQ(rest.back().tile, SumGridBoard::GOAL_TILE);
    // pathText writes each step's sign and digit, comma-separated; the tile field does not appear.
    EXPECT_EQ(
        SumGridBoard::pathText({{SumGridBoard::ADD, 3, 0}, {SumGridBoard::SUBTRACT, 2, 0}, {SumGridBoard::ADD, 0, 0}}),
        "+3,-2,+0");
}

}  // namespace
