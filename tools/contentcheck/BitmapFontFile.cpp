#include "BitmapFontFile.h"

#include <tinyxml2.h>

bool BitmapFontFile::load(const std::string& diskPath) {
    tinyxml2::XMLDocument document;
    if (document.LoadFile(diskPath.c_str()) != tinyxml2::XML_SUCCESS) {
        error_ = document.ErrorStr() ? document.ErrorStr() : "cannot parse";
        return false;
    }
    const tinyxml2::XMLElement* font = document.FirstChildElement("font");
    const tinyxml2::XMLElement* common = font ? font->FirstChildElement("common") : nullptr;
    const tinyxml2::XMLElement* pages = font ? font->FirstChildElement("pages") : nullptr;
    const tinyxml2::XMLElement* chars = font ? font->FirstChildElement("chars") : nullptr;
    if (!common || !pages || !chars) {
        error_ = "not a BMFont file (needs <font> with <common>, <pages> and <chars>)";
        return false;
    }
    if (common->QueryIntAttribute("lineHeight", &lineHeight_) != tinyxml2::XML_SUCCESS || lineHeight_ <= 0) {
        error_ = "<common> has no positive lineHeight";
        return false;
    }
    for (auto* page = pages->FirstChildElement("page"); page; page = page->NextSiblingElement("page")) {
        const char* file = page->Attribute("file");
        if (!file || !*file) {
            error_ = "a <page> has no file";
            return false;
        }
        pages_.push_back(file);
    }
    if (pages_.empty()) {
        error_ = "no pages";
        return false;
    }
    int count = 0;
    for (auto* c = chars->FirstChildElement("char"); c; c = c->NextSiblingElement("char")) {
        int id = -1;
        c->QueryIntAttribute("id", &id);
        if (id < 0 || id > 255) {
            error_ = "char id " + std::to_string(id) + " outside 0..255";
            return false;
        }
        Glyph& glyph = glyphs_[id];
        glyph.id = id;
        c->QueryIntAttribute("xoffset", &glyph.xoffset);
        c->QueryIntAttribute("xadvance", &glyph.xadvance);
        c->QueryIntAttribute("page", &glyph.page);
        if (glyph.page < 0 || glyph.page >= static_cast<int>(pages_.size())) {
            error_ = "char " + std::to_string(id) + " on page " + std::to_string(glyph.page) + " of " +
                     std::to_string(pages_.size());
            return false;
        }
        ++count;
    }
    if (count == 0) {
        error_ = "no chars";
        return false;
    }
    if (auto* kernings = font->FirstChildElement("kernings")) {
        for (auto* k = kernings->FirstChildElement("kerning"); k; k = k->NextSiblingElement("kerning")) {
            int first = -1, second = -1, amount = 0;
            k->QueryIntAttribute("first", &first);
            k->QueryIntAttribute("second", &second);
            k->QueryIntAttribute("amount", &amount);
            if (first < 0 || first > 255 || second < 0 || second > 255) {
                error_ = "kerning pair outside 0..255";
                return false;
            }
            kerning_[first * 256 + second] = static_cast<std::int16_t>(amount);
        }
    }
    return true;
}

int BitmapFontFile::textWidth(const std::string& text) const {
    int width = 0;
    int previous = -1;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte != '\r' && byte != '\n' && glyphs_[byte].id == byte) {
            width += glyphs_[byte].xadvance - glyphs_[byte].xoffset;
            if (previous >= 0) width += kerning_[previous * 256 + byte];
            previous = byte;
        } else {
            previous = -1;
        }
    }
    return width;
}

std::vector<std::string> BitmapFontFile::splitText(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            if (start < text.size() || pieces.empty()) pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return pieces;
}

std::string BitmapFontFile::wrapText(const std::string& text, int maxWidth) const {
    const std::vector<std::string> words = splitText(text, ' ');
    if (words.size() <= 1) return text;
    std::vector<std::string> lines;
    std::size_t next = 0;
    while (next < words.size()) {
        std::string line;
        std::size_t kept = 0;
        std::size_t taken = 0;
        // A line ends on the first word that makes it too wide; that word moves on.
        while (textWidth(line) <= maxWidth && next < words.size()) {
            kept = line.size();
            if (taken > 0) line += ' ';
            line += words[next++];
            ++taken;
        }
        if (textWidth(line) > maxWidth && taken > 1) {
            line.resize(kept);
            --next;
        }
        lines.push_back(line);
    }
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
    return joined;
}
