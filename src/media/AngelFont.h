#pragma once

#include "media/Font.h"
#include "media/FontData.h"

#include <memory>
#include <string>
#include <vector>

class ContentResolver;
class Texture;

// A BMFont XML font: glyph metrics and kerning from the .fnt file, page
// pictures beside it. An unreadable file gives one error line and an empty
// font that measures every text as 0 wide and draws nothing.
class AngelFont : public Font {
public:
    // Loads the content file and its pages at once (needs a GL context).
    AngelFont(const ContentResolver& resolver, const std::string& path);
    // Metrics only, no pages: measures and lays out, draws nothing.
    explicit AngelFont(FontData data);
    ~AngelFont() override;

    int getTextWidth(const std::string& text) override;
    void drawText(Graphics* g, int x, int y, const std::string& text, Color color) override;
    void reload() override;
    void unload() override;
    // An empty font (its file did not load) refuses nothing.
    bool canShow(unsigned char byte) const override { return isEmpty() || data_.hasGlyph(byte); }

    const FontData& data() const { return data_; }
    bool isEmpty() const { return data_.glyphCount() == 0; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    Texture* page(int index) const;

private:
    void loadPages(const ContentResolver& resolver);

    // Names the font in error lines about its pages.
    std::string path_;
    FontData data_;
    std::vector<std::unique_ptr<Texture>> pages_;
};
