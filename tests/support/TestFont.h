#pragma once

#include <string>

class TempDir;

// A small BMFont font for tests: printable ASCII (32..126) as solid blocks
// 8 x 16 on a 128 x 128 grey page, advance 10, y offset 2, line height 20,
// blank for the space, kerning (A, V) = -2. Glyph `c` sits at
// x = ((c - 32) % 12) * 10, y = ((c - 32) / 12) * 16 on the page.
namespace TestFont {

constexpr int ADVANCE = 10;
constexpr int GLYPH_WIDTH = 8;
constexpr int GLYPH_HEIGHT = 16;
constexpr int Y_OFFSET = 2;
constexpr int LINE_HEIGHT = 20;

std::string xml(const std::string& pageFile);
// Writes the .fnt (relative to the folder) and its page "<name>_0.png" beside
// it; the page is 8-bit grey when `grey`, else RGBA white on transparent.
void write(const TempDir& folder, const std::string& fntRelative, bool grey = true);

}  // namespace TestFont
