/*
 * Builds the test font in two halves: xml writes the BMFont text with one char entry per printable
 * byte, and write saves that text together with a matching page picture so a font loader finds
 * both. The page blocks and the char entries use the same grid formula, so each entry's rectangle
 * lands on a filled block.
 */
#include "support/TestFont.h"

#include "support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <sstream>

namespace TestFont {

std::string xml(const std::string& pageFile) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\"?>\n<font>\n  <info face=\"Blocks\" size=\"16\"/>\n"
        << "  <common lineHeight=\"" << LINE_HEIGHT << "\" base=\"16\" scaleW=\"128\" scaleH=\"128\" pages=\"1\"/>\n"
        << "  <pages><page id=\"0\" file=\"" << pageFile << "\"/></pages>\n  <chars count=\"95\">\n";
    // Twelve glyphs per row, each 10 px apart and 16 px high: 'A' (65) is index 33, so x = 9 * 10
    // = 90 and y = 2 * 16 = 32. The 95 glyphs fill eight rows, ending at y = 128.
    for (int c = 32; c <= 126; ++c)
        out << "    <char id=\"" << c << "\" x=\"" << ((c - 32) % 12) * 10 << "\" y=\"" << ((c - 32) / 12) * 16
            << "\" width=\"" << GLYPH_WIDTH << "\" height=\"" << GLYPH_HEIGHT << "\" xoffset=\"0\" yoffset=\""
            << Y_OFFSET << "\" xadvance=\"" << ADVANCE << "\" page=\"0\" chnl=\"15\"/>\n";
    // The single kerning pair is first 65, second 86, so "AV" is drawn 2 px tighter.
    out << "  </chars>\n  <kernings count=\"1\"><kerning first=\"65\" second=\"86\" amount=\"-2\"/></kernings>\n</font>\n";
    return out.str();
}

void write(const TempDir& folder, const std::string& fntRelative, bool grey) {
    const std::filesystem::path fnt(fntRelative);
    // For "fonts/Test.fnt" the page is named "Test_0.png" and lies in fonts/, the same name the
    // xml gives its page.
    const std::string pageName = fnt.stem().string() + "_0.png";
    folder.write(fntRelative, xml(pageName));
    const std::string pagePath = (std::filesystem::path(folder.path()) / fnt.parent_path() / pageName).string();

    SDL_Surface* page = grey ? SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 8, SDL_PIXELFORMAT_INDEX8)
                             : SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_ABGR8888);
    if (grey) {
        SDL_Color shades[256];
        // Palette entry i is grey i, so index 0 is black and index 255 is white.
        for (int i = 0; i < 256; ++i)
            shades[i] = {static_cast<Uint8>(i), static_cast<Uint8>(i), static_cast<Uint8>(i), 255};
        SDL_SetPaletteColors(page->format->palette, shades, 0, 256);
    }
    // Clearing to 0 gives black in the grey page and all-zero, fully transparent pixels in the
    // RGBA page.
    SDL_FillRect(page, nullptr, 0);
    const Uint32 white = grey ? 255 : SDL_MapRGBA(page->format, 255, 255, 255, 255);
    // Starts at 33 so the space (32) keeps an empty block.
    for (int c = 33; c <= 126; ++c) {
        SDL_Rect block{((c - 32) % 12) * 10, ((c - 32) / 12) * 16, GLYPH_WIDTH, GLYPH_HEIGHT};
        SDL_FillRect(page, &block, white);
    }
    IMG_SavePNG(page, pagePath.c_str());
    SDL_FreeSurface(page);
}

}  // namespace TestFont
