#pragma once

#include "minigames/MinigameRandom.h"

#include <vector>

// One cell of the memory grid.
struct MatrixTile {
    int x = 0, y = 0, width = 0, height = 0;
    bool revealed = false;
    bool target = false;
};

// The rules of the memory grid without drawing: 25 tiles, some of which are
// shown each turn; every one of them clicked is worth 10 points, and the
// first wrong tile ends the turn, opening the ones that were missed.
class MatrixBoard {
public:
    static constexpr int SIDE = 5;
    static constexpr int LEFT = 350;
    static constexpr int TOP = 219;
    static constexpr int TURNS = 10;
    static constexpr int POINTS_PER_TILE = 10;
    static constexpr int MAX_SCORE = 400;

    // What a click in the answer did: the tiles it opens, in order, and
    // whether the turn is over with it.
    struct Click {
        enum Kind { NOTHING, HIT, ALREADY_OPEN, MISS };
        Kind kind = NOTHING;
        std::vector<int> opens;
        bool turnOver = false;
    };

    // Targets in the turn that begins after `started` turns: 2, 2, 3, 3, ... 6, 6.
    static int tileCountFor(int started);

    // The 5 x 5 grid, column by column, from the tile picture's size; once.
    void build(int tileWidth, int tileHeight);
    bool built() const { return !tiles_.empty(); }
    // Every tile closed and no target.
    void prepare();
    // Shuffles the tiles and makes the first `count` of them this turn's targets.
    void chooseTargets(int count, const RandomSource& random);
    // Clicks count from now until the turn is over.
    void startAnswering();
    // The last tile in list order holding the point (right and bottom edges
    // outside), or -1.
    int tileAt(int x, int y) const;
    Click click(int x, int y);

    bool answering() const { return answering_; }
    int tileCount() const { return tileCount_; }
    int answered() const { return answered_; }
    int score() const { return score_; }
    const std::vector<MatrixTile>& tiles() const { return tiles_; }
    // This turn's targets, in the order they were shown.
    std::vector<int> targets() const;

private:
    std::vector<MatrixTile> tiles_;
    int tileCount_ = 2;
    int answered_ = 0;
    int score_ = 0;
    bool answering_ = false;
};
