#include "media/FontData.h"

#include "platform/ContentWarnings.h"
#include "platform/ContentXml.h"
#include "platform/Log.h"

#include <algorithm>
#include <climits>
#include <tinyxml2.h>

FontData::FontData() : glyphs_(256) {}

std::string FontData::folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool FontData::load(const std::string& path) {
    folder_ = folderOf(path);
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* font = ContentXml::load(path, document, "font", "font file");
    return font && read(*font, path);
}

std::vector<std::string> FontData::pagesNamed(const std::string& path) {
    std::vector<std::string> pages;
    tinyxml2::XMLDocument document;
    if (!ContentXml::problem(path, document, "font", "font file").empty()) return pages;
    const auto* list = document.RootElement()->FirstChildElement("pages");
    for (const auto* page = list ? list->FirstChildElement("page") : nullptr; page && pages.size() < MAX_PAGES;
         page = page->NextSiblingElement("page"))
        if (const char* file = page->Attribute("file"); file && *file) pages.push_back(folderOf(path) + file);
    return pages;
}

bool FontData::parse(const std::string& xml, const std::string& name) {
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* font = ContentXml::parse(xml, name, document, "font");
    return font && read(*font, name);
}

bool FontData::read(const tinyxml2::XMLElement& fontElement, const std::string& name) {
    const tinyxml2::XMLElement* font = &fontElement;
    if (const auto* common = font->FirstChildElement("common")) {
        common->QueryIntAttribute("lineHeight", &lineHeight_);
        // Pages of no size cannot hold a glyph.
        for (const char* side : {"scaleW", "scaleH"}) {
            int size = 1;
            common->QueryIntAttribute(side, &size);
            if (size <= 0) {
                Log::error(name + ": page size " + side + "=" + std::to_string(size) + " is not above zero");
                return false;
            }
        }
    }
    // Every line of text advances by it; without one, lists show no rows.
    if (lineHeight_ <= 0) {
        Log::error(name + ": line height " + std::to_string(lineHeight_) + " is not above zero");
        lineHeight_ = 0;
    }
    if (const auto* pages = font->FirstChildElement("pages")) {
        for (const auto* page = pages->FirstChildElement("page"); page; page = page->NextSiblingElement("page")) {
            if (pageFiles_.size() >= MAX_PAGES) {
                Log::error(name + ": more than " + std::to_string(MAX_PAGES) + " pages");
                return false;
            }
            const char* file = page->Attribute("file");
            if (!file) ContentWarnings::note(name, "<page> without a \"file\" attribute");
            pageFiles_.emplace_back(file ? file : "");
        }
    }
    int clamped = 0;
    if (const auto* chars = font->FirstChildElement("chars")) {
        for (const auto* c = chars->FirstChildElement("char"); c; c = c->NextSiblingElement("char")) {
            int id = -1;
            c->QueryIntAttribute("id", &id);
            if (id < 0 || id > 255) continue;  // beyond a byte: never drawn
            GlyphInfo& g = glyphs_[id];
            g.id = id;
            c->QueryIntAttribute("x", &g.x);
            c->QueryIntAttribute("y", &g.y);
            c->QueryIntAttribute("width", &g.width);
            c->QueryIntAttribute("height", &g.height);
            c->QueryIntAttribute("xoffset", &g.xoffset);
            c->QueryIntAttribute("yoffset", &g.yoffset);
            c->QueryIntAttribute("xadvance", &g.xadvance);
            c->QueryIntAttribute("page", &g.page);
            // Widths are summed over whole texts: keep each term small.
            for (int* metric : {&g.x, &g.y, &g.width, &g.height, &g.xoffset, &g.yoffset, &g.xadvance}) {
                if (*metric < -MAX_GLYPH_METRIC || *metric > MAX_GLYPH_METRIC) {
                    *metric = std::clamp(*metric, -MAX_GLYPH_METRIC, MAX_GLYPH_METRIC);
                    ++clamped;
                }
            }
        }
    }
    if (clamped > 0)
        ContentWarnings::note(name, std::to_string(clamped) + " glyph measure(s) beyond " +
                     std::to_string(MAX_GLYPH_METRIC) + " pixels; clamped");
    if (const auto* kernings = font->FirstChildElement("kernings")) {
        for (const auto* k = kernings->FirstChildElement("kerning"); k; k = k->NextSiblingElement("kerning")) {
            int first = -1, second = -1, amount = 0;
            k->QueryIntAttribute("first", &first);
            k->QueryIntAttribute("second", &second);
            k->QueryIntAttribute("amount", &amount);
            if (first < 0 || first > 255 || second < 0 || second > 255) continue;
            glyphs_[first].kerning[second] = static_cast<std::int16_t>(amount);
        }
    }
    return true;
}

int FontData::textWidth(const std::string& text) const {
    long long width = 0;
    int previous = -1;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b != '\r' && b != '\n' && hasGlyph(b)) {
            width += glyphs_[b].xadvance - glyphs_[b].xoffset;
            if (previous >= 0) width += glyphs_[previous].kerning[b];
            previous = b;
        } else {
            previous = -1;
        }
    }
    return static_cast<int>(std::clamp<long long>(width, INT_MIN, INT_MAX));
}

int FontData::glyphCount() const {
    int count = 0;
    for (int b = 0; b < 256; ++b) count += hasGlyph(static_cast<unsigned char>(b)) ? 1 : 0;
    return count;
}
