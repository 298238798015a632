/*
 * Holds the change counter and change listener shared by every texture, and builds a texture's
 * grid of visible cells from its RGBA pixels. There is one counter and one listener for all
 * textures.
 */
#include "media/Texture.h"

#include "media/SDLSurfaceImage.h"

#include <algorithm>
#include <cstddef>

Texture::Texture() = default;
Texture::~Texture() = default;

namespace {
unsigned long textureChanges = 0;
void (*changeListener)(void*) = nullptr;
void* changeContext = nullptr;
}  // namespace

unsigned long Texture::changes() { return textureChanges; }

// A second call replaces the first listener; there is only ever one.
void Texture::setChangeListener(void (*listener)(void* context), void* context) {
    changeListener = listener;
    changeContext = context;
}

void Texture::noteChange() {
    ++textureChanges;
    if (changeListener) changeListener(changeContext);
}

// Each texel row marks the columns it touches in rowCells, then ORs them into every cell row
// within MARGIN texels of it.
void Texture::findHiddenCells(const unsigned char* rgba, int width, int height, int pitch) {
    visibleCells_.clear();
    // Rounded up: a width of 100 texels gives 7 columns, the last one only partly covered.
    cellColumns_ = (width + CELL - 1) / CELL;
    cellRows_ = (height + CELL - 1) / CELL;
    // Small pictures and text glyphs gain nothing from being drawn in pieces.
    if (cellColumns_ < 4 || cellRows_ < 4) return;
    // Two texels either way: a linear filter reads one beside its sample.
    constexpr int MARGIN = 2;
    std::vector<unsigned char> cells(static_cast<std::size_t>(cellColumns_) * cellRows_, 0);
    std::vector<unsigned char> rowCells(static_cast<std::size_t>(cellColumns_));
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
        bool any = false;
        std::fill(rowCells.begin(), rowCells.end(), 0);
        for (int x = 0; x < width; ++x) {
            if (row[4 * x + 3] == 0) continue;
            any = true;
            // A texel at x = 17 marks columns (17 - 2) / 16 = 0 through (17 + 2) / 16 = 1.
            const int last = std::min(width - 1, x + MARGIN) / CELL;
            for (int c = std::max(0, x - MARGIN) / CELL; c <= last; ++c) rowCells[static_cast<std::size_t>(c)] = 1;
        }
        if (!any) continue;
        const int lastRow = std::min(height - 1, y + MARGIN) / CELL;
        for (int r = std::max(0, y - MARGIN) / CELL; r <= lastRow; ++r)
            for (int c = 0; c < cellColumns_; ++c)
                cells[static_cast<std::size_t>(r) * cellColumns_ + c] |= rowCells[static_cast<std::size_t>(c)];
    }
    // Worth keeping only when a good part of the texture can be left out.
    const auto visible = std::count(cells.begin(), cells.end(), 1);
    // The grid is kept only when at most three quarters of the cells are visible. On a 10 x 10
    // grid, 75 visible cells keep it; 76 leave visibleCells_ empty.
    if (visible * 4 > static_cast<long>(cells.size()) * 3) return;
    visibleCells_ = std::move(cells);
}
