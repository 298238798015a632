/*
 * Holds the memory grid's rules. build lays out the tiles once; then, each turn, prepare,
 * chooseTargets and startAnswering run in that order before clicks count. chooseTargets shuffles
 * the tile list itself, so this turn's targets are always its first tileCount_ entries, which
 * click and targets rely on.
 */
#include "minigames/MatrixBoard.h"

#include <algorithm>

// For example, a turn that begins after 5 started turns has 4 targets.
int MatrixBoard::tileCountFor(int started) {
    if (started >= 8) return 6;
    if (started >= 6) return 5;
    if (started >= 4) return 4;
    if (started >= 2) return 3;
    return 2;
}

void MatrixBoard::build(int tileWidth, int tileHeight) {
    if (built()) return;
    // The column is the outer loop, so before the first shuffle an index is column × 5 + row. The
    // +1 leaves a one-pixel gap between tiles, and a click there hits none.
    for (int column = 0; column < SIDE; ++column)
        for (int row = 0; row < SIDE; ++row)
            tiles_.push_back(
                {LEFT + (tileWidth + 1) * column, TOP + (tileHeight + 1) * row, tileWidth, tileHeight, false, false});
}

void MatrixBoard::prepare() {
    for (MatrixTile& tile : tiles_) tile.revealed = tile.target = false;
    answered_ = 0;
    answering_ = false;
}

void MatrixBoard::chooseTargets(int count, const RandomSource& random) {
    // The shuffle moves whole tiles with their positions, so a tile's index changes from turn to
    // turn.
    shuffleWithRandom(tiles_, random);
    tileCount_ = std::min(count, static_cast<int>(tiles_.size()));
    for (int i = 0; i < tileCount_; ++i) tiles_[static_cast<std::size_t>(i)].target = true;
}

void MatrixBoard::startAnswering() {
    answered_ = 0;
    answering_ = true;
}

int MatrixBoard::tileAt(int x, int y) const {
    // This searches from the end, so where two tiles hold the point, the later one in the list
    // wins.
    for (int i = static_cast<int>(tiles_.size()) - 1; i >= 0; --i) {
        const MatrixTile& tile = tiles_[static_cast<std::size_t>(i)];
        if (x >= tile.x && x < tile.x + tile.width && y >= tile.y && y < tile.y + tile.height) return i;
    }
    return -1;
}

MatrixBoard::Click MatrixBoard::click(int x, int y) {
    Click result;
    if (!answering_) return result;
    const int at = tileAt(x, y);
    if (at < 0) return result;
    MatrixTile& tile = tiles_[static_cast<std::size_t>(at)];
    // A target that is already open is counted neither as a hit nor as an answer, and the turn
    // goes on.
    if (tile.target && tile.revealed) {
        result.kind = Click::ALREADY_OPEN;
        return result;
    }
    if (tile.target) {
        tile.revealed = true;
        score_ += POINTS_PER_TILE;
        result.kind = Click::HIT;
        result.opens.push_back(at);
    } else {
        result.kind = Click::MISS;
        // The targets sit at the front of the list, so only the first tileCount_ tiles are
        // scanned; those already opened by hits are skipped.
        for (int i = 0; i < tileCount_; ++i) {
            MatrixTile& missed = tiles_[static_cast<std::size_t>(i)];
            if (!missed.target || missed.revealed) continue;
            missed.revealed = true;
            result.opens.push_back(i);
        }
    }
    answered_ += static_cast<int>(result.opens.size());
    // A miss ends the turn at once. Hits end it once every target is open: with 3 targets, the
    // third hit brings answered_ to 3.
    result.turnOver = result.kind == Click::MISS || answered_ >= tileCount_;
    if (result.turnOver) answering_ = false;
    return result;
}

std::vector<int> MatrixBoard::targets() const {
    std::vector<int> found;
    for (int i = 0; i < tileCount_ && i < static_cast<int>(tiles_.size()); ++i)
        if (tiles_[static_cast<std::size_t>(i)].target) found.push_back(i);
    return found;
}
