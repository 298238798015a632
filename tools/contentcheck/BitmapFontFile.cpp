/*
 * Checks a BMFont XML file in two passes and keeps the first failure in error_. tinyxml2 first
 * checks the structure: a <font> with <common>, <pages> and <chars>, a positive lineHeight, a file
 * on every page, at least one char, and char ids, char pages and kerning pairs in range. Only then
 * is the file's raw text handed to FontData::parse, which holds the metrics the checker later
 * reads.
 */
#include "BitmapFontFile.h"

#include "platform/ContentResolver.h"

#include <tinyxml2.h>

#include <fstream>
#include <iterator>

bool BitmapFontFile::load(const std::string& diskPath, const std::string& packFolder) {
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
    int lineHeight = 0;
    // A missing or unreadable attribute fails the query, and zero or negative heights fail the
    // second test.
    if (common->QueryIntAttribute("lineHeight", &lineHeight) != tinyxml2::XML_SUCCESS || lineHeight <= 0) {
        error_ = "<common> has no positive lineHeight";
        return false;
    }
    std::size_t pageCount = 0;
    // Pages are only counted here, and each char's page index must fall in 0..pageCount-1. With
    // two pages, page="2" is refused.
    for (auto* page = pages->FirstChildElement("page"); page; page = page->NextSiblingElement("page")) {
        const char* file = page->Attribute("file");
        if (!file || !*file) {
            error_ = "a <page> has no file";
            return false;
        }
        ++pageCount;
    }
    if (pageCount == 0) {
        error_ = "no pages";
        return false;
    }
    int count = 0;
    for (auto* c = chars->FirstChildElement("char"); c; c = c->NextSiblingElement("char")) {
        // The -1 default makes a char without a readable id fail the range test. A char without a
        // page attribute counts as page 0.
        int id = -1;
        c->QueryIntAttribute("id", &id);
        if (id < 0 || id > 255) {
            error_ = "char id " + std::to_string(id) + " outside 0..255";
            return false;
        }
        int page = 0;
        c->QueryIntAttribute("page", &page);
        if (page < 0 || page >= static_cast<int>(pageCount)) {
            error_ =
                "char " + std::to_string(id) + " on page " + std::to_string(page) + " of " + std::to_string(pageCount);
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
            int first = -1, second = -1;
            k->QueryIntAttribute("first", &first);
            k->QueryIntAttribute("second", &second);
            // Kerning is optional. When it is present, a pair missing either attribute keeps -1
            // and is refused.
            if (first < 0 || first > 255 || second < 0 || second > 255) {
                error_ = "kerning pair outside 0..255";
                return false;
            }
        }
    }
    // Sound as far as the checker sees: the game's own reader takes the metrics.
    std::ifstream file(diskPath, std::ios::binary);
    const std::string xml((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Named as the game names it, so that its warnings read the same.
    const std::string& base = packFolder;
    // A disk path under packFolder is named by the part after its slash: with packFolder "/pack",
    // "/pack/content/fonts/a.fnt" becomes "content/fonts/a.fnt". The size test requires at least
    // one character after that slash. Any other path is passed whole.
    const bool inPack = diskPath.size() > base.size() + 1 && diskPath.compare(0, base.size(), base) == 0 &&
                        diskPath[base.size()] == '/';
    if (!metrics_.parse(xml, inPack ? diskPath.substr(base.size() + 1) : diskPath)) {
        error_ = "the game's font reader refuses it";
        return false;
    }
    return true;
}
