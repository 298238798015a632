/*
 * Checks MatrixBoard, a 5 by 5 grid of tiles. build lays the tiles out. prepare clears the targets
 * and stops answering. chooseTargets shuffles the tiles with a RandomSource and flags targets,
 * which come out as indices 0 to count-1 in these tests. startAnswering lets clicks count, and
 * click scores hits, reports misses and ends the turn. The tests depend on the call order build,
 * prepare, chooseTargets, startAnswering; a click outside that window reports NOTHING.
 */
#include "minigames/MatrixBoard.h"
#include "support/FixedRandom.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Never swapping keeps the tiles in build order: column by column.
RandomSource inOrder() {
    // The counter lives in a shared_ptr, so every copy of the returned callable advances one
    // shared sequence 1, 2, 3, and so on.
    auto next = std::make_shared<int>(0);
    return [next] { return ++*next; };
}

// Runs the whole setup in the required order, so tiles 0 to count-1 are the targets and clicks
// already count.
MatrixBoard answeringBoard(int count) {
    MatrixBoard board;
    board.build(64, 64);
    board.prepare();
    board.chooseTargets(count, inOrder());
    board.startAnswering();
    return board;
}

// Clicking a tile's centre keeps these tests clear of the edge and gap rules checked below.
int centreX(const MatrixTile& tile) { return tile.x + tile.width / 2; }
int centreY(const MatrixTile& tile) { return tile.y + tile.height / 2; }

// The step between tiles is the tile size plus one: 65 across and 61 down from the origin (350,
// 219). Index i sits in column i/5 and row i%5, so tile 24 is at (350+260, 219+244).
TEST(MatrixBoardTest, TilesGoColumnByColumnOnePixelApart) {
    MatrixBoard board;
    board.build(64, 60);
    ASSERT_EQ(board.tiles().size(), 25u);
    EXPECT_EQ(board.tiles()[0].x, 350);
    EXPECT_EQ(board.tiles()[0].y, 219);
    EXPECT_EQ(board.tiles()[1].x, 350) << "down the first column";
    EXPECT_EQ(board.tiles()[1].y, 280);
    EXPECT_EQ(board.tiles()[5].x, 415);
    EXPECT_EQ(board.tiles()[24].x, 350 + 65 * 4);
    EXPECT_EQ(board.tiles()[24].y, 219 + 61 * 4);
    board.build(10, 10);
    EXPECT_EQ(board.tiles().size(), 25u) << "built once";
}

// Tile 0 covers x 350 to 413 and y 219 to 282, and x 414 falls in the one-pixel gap. Point (415,
// 284) is column 1, row 1, which is tile 6. Point (673, 542) is the last pixel of tile 24. Gaps
// and points off the grid give -1.
TEST(MatrixBoardTest, ThePointerFindsATileByItsLeftAndTopEdgesOnly) {
    MatrixBoard board;
    board.build(64, 64);
    struct Case {
        int x, y, tile;
    };
    const std::vector<Case> cases = {
        {350, 219, 0},  {413, 282, 0}, {414, 219, -1}, {350, 283, -1}, {415, 219, 5},  {349, 219, -1},
        {350, 218, -1}, {415, 284, 6}, {673, 542, 24}, {674, 542, -1}, {673, 543, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(board.tileAt(c.x, c.y), c.tile) << c.x << "," << c.y;
}

TEST(MatrixBoardTest, TargetCountsGrowFromTwoToSix) {
    std::vector<int> counts;
    // The expected list fits 2 + started/2; for example, started 5 gives 4 targets.
    for (int started = 0; started < 10; ++started) counts.push_back(MatrixBoard::tileCountFor(started));
    EXPECT_EQ(counts, (std::vector<int>{2, 2, 3, 3, 4, 4, 5, 5, 6, 6}));
}

// With 64 by 64 tiles, tile 24 sits at (610, 479), and the shuffle moves it to index 0. Exactly
// two tiles end up flagged as targets.
TEST(MatrixBoardTest, TheShuffleDecidesTheTargets) {
    MatrixBoard board;
    board.build(64, 64);
    // Each tile swaps with the first: the last tile ends up first.
    board.chooseTargets(2, fixedRandom({0}));
    ASSERT_EQ(board.targets(), (std::vector<int>{0, 1}));
    EXPECT_EQ(board.tiles()[0].x, 610);
    EXPECT_EQ(board.tiles()[0].y, 479);
    EXPECT_EQ(board.tiles()[1].x, 350) << "and the first one second";
    EXPECT_EQ(board.tiles()[1].y, 219);
    int targets = 0;
    for (const MatrixTile& tile : board.tiles()) targets += tile.target;
    EXPECT_EQ(targets, 2);
}

TEST(MatrixBoardTest, EveryTargetScoresOnceAndTheLastEndsTheTurn) {
    MatrixBoard board = answeringBoard(3);
    const MatrixTile first = board.tiles()[0];
    MatrixBoard::Click click = board.click(centreX(first), centreY(first));
    // Each hit adds 10 to the score. A click on an already open target changes neither the score
    // nor the turn.
    EXPECT_EQ(click.kind, MatrixBoard::Click::HIT);
    EXPECT_EQ(click.opens, std::vector<int>{0});
    EXPECT_FALSE(click.turnOver);
    EXPECT_EQ(board.click(centreX(first), centreY(first)).kind, MatrixBoard::Click::ALREADY_OPEN)
        << "an open target is neither points nor wrong";
    EXPECT_EQ(board.click(100, 100).kind, MatrixBoard::Click::NOTHING) << "outside the grid";
    EXPECT_EQ(board.score(), 10);
    board.click(centreX(board.tiles()[1]), centreY(board.tiles()[1]));
    // The third of three targets ends the turn. answered() counts all three, and answering() turns
    // false.
    click = board.click(centreX(board.tiles()[2]), centreY(board.tiles()[2]));
    EXPECT_TRUE(click.turnOver);
    EXPECT_EQ(board.score(), 30);
    EXPECT_EQ(board.answered(), 3);
    EXPECT_FALSE(board.answering());
    EXPECT_EQ(board.click(centreX(board.tiles()[5]), centreY(board.tiles()[5])).kind, MatrixBoard::Click::NOTHING)
        << "clicks after the turn count nothing";
}

TEST(MatrixBoardTest, AWrongTileEndsTheTurnAndOpensTheMissedTargets) {
    MatrixBoard board = answeringBoard(4);
    // One hit on tile 2 is followed by tile 20, which is not a target. The MISS opens the
    // remaining targets 0, 1 and 3 in index order, answered() counts all 4 targets, and the score
    // keeps only the single hit's 10.
    board.click(centreX(board.tiles()[2]), centreY(board.tiles()[2]));
    const MatrixBoard::Click click = board.click(centreX(board.tiles()[20]), centreY(board.tiles()[20]));
    EXPECT_EQ(click.kind, MatrixBoard::Click::MISS);
    EXPECT_EQ(click.opens, (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(click.turnOver);
    EXPECT_EQ(board.answered(), 4);
    EXPECT_EQ(board.score(), 10);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(board.tiles()[static_cast<std::size_t>(i)].revealed);
}

TEST(MatrixBoardTest, ClicksCountOnlyWhileAnswering) {
    MatrixBoard board;
    board.build(64, 64);
    board.prepare();
    board.chooseTargets(2, inOrder());
    EXPECT_EQ(board.click(centreX(board.tiles()[0]), centreY(board.tiles()[0])).kind, MatrixBoard::Click::NOTHING);
    board.startAnswering();
    EXPECT_EQ(board.click(centreX(board.tiles()[0]), centreY(board.tiles()[0])).kind, MatrixBoard::Click::HIT);
    // Calling prepare again stops answering and empties targets(), so a board can be reused for
    // the next turn.
    board.prepare();
    EXPECT_FALSE(board.answering());
    EXPECT_TRUE(board.targets().empty()) << "prepared: no targets until the next choice";
}

}  // namespace
