#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ContentResolver;

namespace tinyxml2 {
class XMLElement;
}

// One byte's glyph: where it sits on its page, how it is placed and how far it
// advances, and the extra advance before each following byte.
struct GlyphInfo {
    int id = -1;  // -1: the byte has no glyph
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xoffset = 0;
    int yoffset = 0;
    int page = 0;
    int xadvance = 0;
    std::array<std::int16_t, 256> kerning{};
};

// The metrics of a bitmap font read from a BMFont XML file, without its page
// pictures: what measuring and layout need, testable without a window.
class FontData {
public:
    // Each page is a picture in memory: far more than a byte font needs.
    static constexpr std::size_t MAX_PAGES = 64;
    // No glyph measure is larger than the largest page.
    static constexpr int MAX_GLYPH_METRIC = 8192;

    FontData();

    // Reads a content path ("content/fonts/Message.fnt"). False, with one error
    // line naming the file, when it cannot be read; the data then stays empty.
    bool load(const ContentResolver& resolver, const std::string& path);
    // Reads the XML text itself; `name` is used in error lines.
    bool parse(const std::string& xml, const std::string& name);

    // The width of one line: line feeds and carriage returns add nothing, and
    // they and bytes without a glyph break kerning.
    int textWidth(const std::string& text) const;
    bool hasGlyph(unsigned char byte) const { return glyphs_[byte].id == byte; }

    const GlyphInfo& glyph(unsigned char byte) const { return glyphs_[byte]; }
    GlyphInfo& glyph(unsigned char byte) { return glyphs_[byte]; }
    int lineHeight() const { return lineHeight_; }
    void setLineHeight(int height) { lineHeight_ = height; }
    // Page file names as written in the file, in the order of the page elements.
    const std::vector<std::string>& pageFiles() const { return pageFiles_; }
    // The folder of the font file with a trailing "/", or empty.
    const std::string& folder() const { return folder_; }
    int glyphCount() const;

    static std::string folderOf(const std::string& path);
    // The content paths of a font file's pages, read without reporting
    // anything: a list to decode ahead, where a damaged file means none.
    static std::vector<std::string> pagesNamed(const ContentResolver& resolver, const std::string& path);

private:
    bool read(const tinyxml2::XMLElement& font, const std::string& name);

    std::vector<GlyphInfo> glyphs_;
    int lineHeight_ = 0;
    std::vector<std::string> pageFiles_;
    std::string folder_;
};
