/*
 * Parses BMFont XML into a 256-slot glyph table indexed by byte, a kerning row per glyph, the page
 * file names and the line height. load reads a content file and parse reads a string, and both go
 * through read; pagesNamed only lists page paths and keeps nothing. Every number is read through
 * ContentNumbers with a per-attribute rule. textWidth sums advances and kerning in a long long and
 * clamps the total to int.
 */
#include "media/FontData.h"

#include "platform/ContentNumbers.h"
#include "platform/ContentResolver.h"
#include "platform/ContentWarnings.h"
#include "platform/ContentXml.h"
#include "platform/Log.h"

#include <algorithm>
#include <climits>
#include <tinyxml2.h>

// One slot for each byte value, so a byte indexes its glyph directly.
FontData::FontData() : glyphs_(256) {}

std::string FontData::folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // The slash is kept so folder + file joins directly: "fonts/a.fnt" gives "fonts/", and a path
    // without a slash gives "".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool FontData::load(const ContentResolver& resolver, const std::string& path) {
    // The folder is set before parsing, so it holds even when the load fails.
    folder_ = folderOf(path);
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* font = ContentXml::load(resolver, path, document, "font", "font file");
    return font && read(*font, path);
}

std::vector<std::string> FontData::pagesNamed(const ContentResolver& resolver, const std::string& path) {
    std::vector<std::string> pages;
    tinyxml2::XMLDocument document;
    // Any reported problem yields an empty list.
    if (!ContentXml::problem(resolver, path, document, "font", "font file").empty()) return pages;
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

namespace {

// What a sensible font keeps to; glyph measures are summed over whole texts,
// so each term stays small.
constexpr double METRIC = FontData::MAX_GLYPH_METRIC;
// lineHeight may pass this rule as zero or negative; read rejects that afterwards.
const NumberRule COMMON_NUMBERS[] = {
    {"lineHeight", -METRIC, METRIC, 0, true},
    {"base", -METRIC, METRIC, 0, true},
    {"scaleW", -METRIC, METRIC, 1, true},
    {"scaleH", -METRIC, METRIC, 1, true},
};
const NumberRule CHAR_NUMBERS[] = {
    {"id", -1, 0x10FFFF, -1, true},
    {"x", -METRIC, METRIC, 0, true},
    {"y", -METRIC, METRIC, 0, true},
    {"width", -METRIC, METRIC, 0, true},
    {"height", -METRIC, METRIC, 0, true},
    {"xoffset", -METRIC, METRIC, 0, true},
    {"yoffset", -METRIC, METRIC, 0, true},
    {"xadvance", -METRIC, METRIC, 0, true},
    {"page", 0, FontData::MAX_PAGES - 1, 0, true},
};
const NumberRule KERNING_NUMBERS[] = {
    {"first", -1, 0x10FFFF, -1, true},
    {"second", -1, 0x10FFFF, -1, true},
    {"amount", -METRIC, METRIC, 0, true},
};

// The attribute's number by its rule, `value` left alone when the attribute is absent.
template <std::size_t N>
void readNumber(const tinyxml2::XMLElement& e, const std::string& file, const std::string& element,
                const NumberRule (&rules)[N], const char* attribute, int& value) {
    const char* text = e.Attribute(attribute);
    if (!text) return;
    // The value is replaced only when the attribute is present.
    value = ContentNumbers::checkedInteger(file, element, *ContentNumbers::find(rules, attribute), text);
}

}  // namespace

bool FontData::read(const tinyxml2::XMLElement& fontElement, const std::string& name) {
    const tinyxml2::XMLElement* font = &fontElement;
    if (const auto* common = font->FirstChildElement("common")) {
        readNumber(*common, name, "common", COMMON_NUMBERS, "lineHeight", lineHeight_);
        int base = 0;
        readNumber(*common, name, "common", COMMON_NUMBERS, "base", base);
        // Pages of no size cannot hold a glyph.
        for (const char* side : {"scaleW", "scaleH"}) {
            // Starting at 1 lets a missing size pass.
            int size = 1;
            readNumber(*common, name, "common", COMMON_NUMBERS, side, size);
            if (size <= 0) {
                Log::error(name + ": page size " + side + "=" + std::to_string(size) + " is not above zero");
                return false;
            }
        }
    }
    // Every line of text advances by it; without one, lists show no rows.
    if (lineHeight_ <= 0) {
        Log::error(name + ": line height " + std::to_string(lineHeight_) + " is not above zero");
        // A bad line height is logged and set to 0, but loading goes on and can still succeed.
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
            // A page without a file name still takes an empty slot, so page indices stay aligned.
            pageFiles_.emplace_back(file ? file : "");
        }
    }
    if (const auto* chars = font->FirstChildElement("chars")) {
        int index = 0;
        for (const auto* c = chars->FirstChildElement("char"); c; c = c->NextSiblingElement("char"), ++index) {
            int id = -1;
            readNumber(*c, name, "char " + std::to_string(index), CHAR_NUMBERS, "id", id);
            if (id < 0 || id > 255) continue;  // beyond a byte: never drawn
            const std::string element = "char " + std::to_string(id);
            // A later char with the same id overwrites the fields it gives; fields it omits keep
            // their earlier values.
            GlyphInfo& g = glyphs_[id];
            g.id = id;
            readNumber(*c, name, element, CHAR_NUMBERS, "x", g.x);
            readNumber(*c, name, element, CHAR_NUMBERS, "y", g.y);
            readNumber(*c, name, element, CHAR_NUMBERS, "width", g.width);
            readNumber(*c, name, element, CHAR_NUMBERS, "height", g.height);
            readNumber(*c, name, element, CHAR_NUMBERS, "xoffset", g.xoffset);
            readNumber(*c, name, element, CHAR_NUMBERS, "yoffset", g.yoffset);
            readNumber(*c, name, element, CHAR_NUMBERS, "xadvance", g.xadvance);
            readNumber(*c, name, element, CHAR_NUMBERS, "page", g.page);
        }
    }
    if (const auto* kernings = font->FirstChildElement("kernings")) {
        int index = 0;
        for (const auto* k = kernings->FirstChildElement("kerning"); k; k = k->NextSiblingElement("kerning"), ++index) {
            const std::string element = "kerning " + std::to_string(index);
            int first = -1, second = -1, amount = 0;
            readNumber(*k, name, element, KERNING_NUMBERS, "first", first);
            readNumber(*k, name, element, KERNING_NUMBERS, "second", second);
            readNumber(*k, name, element, KERNING_NUMBERS, "amount", amount);
            // Pairs outside the byte range are dropped, and a later duplicate pair overwrites the
            // earlier amount.
            if (first < 0 || first > 255 || second < 0 || second > 255) continue;
            glyphs_[first].kerning[second] = static_cast<std::int16_t>(amount);
        }
    }
    return true;
}

int FontData::textWidth(const std::string& text) const {
    // A long long holds the sum, so long texts cannot overflow before the clamp.
    long long width = 0;
    int previous = -1;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // Line breaks and bytes without a glyph add nothing and break the kerning chain, as in
        // AngelFont::drawText.
        if (b != '\r' && b != '\n' && hasGlyph(b)) {
            // Glyph A with advance 10 and offset 1, V with advance 11 and offset 0, and a kerning
            // of -2 for the pair make "AV" 9 + 11 - 2 = 18 wide.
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
    // The count runs over all 256 slots with hasGlyph's test.
    for (int b = 0; b < 256; ++b) count += hasGlyph(static_cast<unsigned char>(b)) ? 1 : 0;
    return count;
}
