#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A BMFont XML file read for measuring: glyph advances, kerning and line
// height, laid out exactly as the game's fonts measure and wrap text.
class BitmapFontFile {
public:
    // Reads the file at `diskPath`; false with `error()` set when it is not a font.
    bool load(const std::string& diskPath);
    const std::string& error() const { return error_; }

    int lineHeight() const { return lineHeight_; }
    // Page file names as written in the file, relative to the font's folder.
    const std::vector<std::string>& pages() const { return pages_; }
    bool defines(unsigned char byte) const { return glyphs_[byte].id >= 0; }

    // One line's width: line feeds and carriage returns add nothing.
    int textWidth(const std::string& text) const;
    // Word wrapping at blanks to `maxWidth`, lines joined by line feeds.
    std::string wrapText(const std::string& text, int maxWidth) const;
    // The pieces between separators; a final empty piece is dropped.
    static std::vector<std::string> splitText(const std::string& text, char separator);

private:
    struct Glyph {
        int id = -1;
        int xoffset = 0;
        int xadvance = 0;
        int page = 0;
    };
    std::array<Glyph, 256> glyphs_{};
    std::vector<std::int16_t> kerning_ = std::vector<std::int16_t>(256 * 256, 0);
    std::vector<std::string> pages_;
    int lineHeight_ = 0;
    std::string error_;
};
