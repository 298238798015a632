/*
 * Tracks which placed footprints cover each CELL-square cell of the layout, integer division
 * dropping any partial last row or column. place samples a picture at cell centres and accepts it
 * only while neither it nor any footprint it lands on gets more than MAX_COVERED of its cells
 * covered; reserve blocks a rectangle outright, and crowding measures how full an area already is.
 */
#include "scenegen/ScenePlacer.h"

#include "platform/Layout.h"

#include <algorithm>
#include <map>

ScenePlacer::ScenePlacer() : columns_(Layout::WIDTH / CELL), rows_(Layout::HEIGHT / CELL), owners_(columns_ * rows_) {}

std::vector<int> ScenePlacer::opaqueCells(const AlphaView& picture, int x, int y) const {
    const int w = picture.width, h = picture.height;
    std::vector<int> cells;
    for (int cy = std::max(0, y / CELL); cy <= std::min(rows_ - 1, (y + h) / CELL); ++cy)
        for (int cx = std::max(0, x / CELL); cx <= std::min(columns_ - 1, (x + w) / CELL); ++cx) {
            // A cell is taken when the picture's pixel at the cell centre passes SOLID_ALPHA, so
            // thin parts lying between centres count as nothing.
            const int px = cx * CELL + CELL / 2 - x, py = cy * CELL + CELL / 2 - y;
            if (px < 0 || py < 0 || px >= w || py >= h) continue;
            if (picture.at(px, py) > SOLID_ALPHA) cells.push_back(cy * columns_ + cx);
        }
    return cells;
}

bool ScenePlacer::place(const AlphaView& picture, int x, int y, bool commit, bool force) {
    const std::vector<int> cells = opaqueCells(picture, x, y);
    if (cells.empty()) return false;
    std::map<int, int> hits;
    int overlapped = 0;
    for (int cell : cells) {
        if (owners_[cell].empty()) continue;
        ++overlapped;
        for (int owner : owners_[cell]) ++hits[owner];
    }
    // For example 10 cells of which 3 are owned fail when 3 exceeds MAX_COVERED times 10; force
    // skips this and the per-owner checks, but not the empty-picture refusal.
    if (!force && overlapped > MAX_COVERED * cells.size()) return false;
    for (const auto& [owner, count] : hits) {
        if (force) break;
        const Footprint& other = footprints_[owner];
        // A reserved footprint has cells -1 and refuses any overlap.
        if (other.cells < 0) return false;
        if (other.covered + count > MAX_COVERED * other.cells) return false;
    }
    // With commit false this only tests; nothing changes.
    if (!commit) return true;
    for (const auto& [owner, count] : hits) footprints_[owner].covered += count;
    const int index = static_cast<int>(footprints_.size());
    footprints_.push_back({static_cast<int>(cells.size()), overlapped});
    for (int cell : cells) owners_[cell].push_back(index);
    return true;
}

void ScenePlacer::reserve(int x, int y, int w, int h) {
    const int index = static_cast<int>(footprints_.size());
    footprints_.push_back({-1, 0});  // nothing may come over it
    for (int cy = std::max(0, y / CELL); cy <= std::min(rows_ - 1, (y + h) / CELL); ++cy)
        for (int cx = std::max(0, x / CELL); cx <= std::min(columns_ - 1, (x + w) / CELL); ++cx)
            owners_[cy * columns_ + cx].push_back(index);
}

double ScenePlacer::crowding(int x, int y, int w, int h, int marginX, int marginY) const {
    int cells = 0, covered = 0;
    for (int cy = std::max(0, (y - marginY) / CELL); cy <= std::min(rows_ - 1, (y + h + marginY) / CELL); ++cy)
        for (int cx = std::max(0, (x - marginX) / CELL); cx <= std::min(columns_ - 1, (x + w + marginX) / CELL); ++cx) {
            ++cells;
            if (!owners_[cy * columns_ + cx].empty()) ++covered;
        }
    // An area with no cells in range counts as full.
    return cells ? static_cast<double>(covered) / cells : 1.0;
}
