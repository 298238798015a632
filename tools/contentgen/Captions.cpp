/*
 * Supplies translated caption words while pictures are painted, and checks that each caption has
 * every translation and fits its box. The translation book is read once from labels/captions.xml.
 * inEveryLanguage repaints a picture per language with a thread-local Painting record set;
 * translate and fitted read that record and add problems to it. After each painting, the collected
 * problems are joined and thrown, so generation stops with every missing or overflowing caption of
 * that picture listed.
 */
#include "Captions.h"

#include "Pack.h"
#include "engine/Language.h"
#include "platform/ContentResolver.h"

#include <tinyxml2.h>

#include <cctype>
#include <cmath>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Captions {

namespace {

constexpr const char* SOURCE = "labels/captions.xml";

// English caption -> language code -> words.
std::map<std::string, std::map<std::string, std::string>> book;
// call_once runs readBook at most once. If it throws, the flag stays unset and the next caller
// retries the read.
std::once_flag bookRead;

// Each Caption element must carry a non-empty en attribute, and every other attribute name is
// taken as a language code. A repeated English caption merges into the same entry, with later
// attributes replacing earlier ones for the same code.
void readBook(const Pack& pack) {
    tinyxml2::XMLDocument document;
    const std::string text = pack.readSource(SOURCE);
    if (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        throw std::runtime_error(std::string(SOURCE) + ": " + document.ErrorStr());
    for (const tinyxml2::XMLElement* caption = document.RootElement()->FirstChildElement("Caption"); caption;
         caption = caption->NextSiblingElement("Caption")) {
        const char* english = caption->Attribute("en");
        if (!english || !*english)
            throw std::runtime_error(std::string(SOURCE) + ": a caption without its English words");
        auto& words = book[english];
        for (const tinyxml2::XMLAttribute* a = caption->FirstAttribute(); a; a = a->Next())
            if (std::string(a->Name()) != "en") words[a->Name()] = a->Value();
    }
}

// ASCII letters and any byte of 0x80 or more count as letters, so non-ASCII UTF-8 text counts
// while "12+3" does not. Reading bytes as unsigned char keeps isalpha's argument in range.
bool hasLetters(const std::string& text) {
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

// The picture being painted on this thread and what its painting met.
struct Painting {
    std::string path;
    std::string language;
    bool drewCaption = false;
    std::vector<std::string> problems;
};
// Set only while inEveryLanguage runs `write` on this thread. Being thread_local, it lets several
// threads paint at once, each seeing its own picture.
thread_local Painting* painting = nullptr;

std::string number(double value) {
    std::ostringstream out;
    // Rounds to the nearest integer; for example, 155.4 gives "155".
    out << std::lround(value);
    return out.str();
}

}  // namespace

std::string translate(const std::string& english) {
    if (!painting || !hasLetters(english)) return english;
    // The painting is marked as captioned even in the default language, and that mark is what
    // makes inEveryLanguage paint the other languages.
    painting->drewCaption = true;
    if (painting->language == Language::DEFAULT) return english;
    // The book is consulted only while `painting` is set, which inEveryLanguage does after reading
    // the book.
    const auto found = book.find(english);
    if (found != book.end()) {
        const auto words = found->second.find(painting->language);
        if (words != found->second.end() && !words->second.empty()) return words->second;
    }
    // A missing or empty translation is recorded and the English is returned, so painting goes on
    // and all problems surface together.
    painting->problems.push_back(painting->language + ": caption \"" + english + "\" of " + painting->path +
                                 " has no translation in content-src/" + SOURCE);
    return english;
}

// Unlike translate, a missing translation here quietly yields the English words and records
// nothing. Entries follow the order of Language::CODES.
std::vector<std::string> inAllLanguages(const Pack& pack, const std::string& english) {
    std::call_once(bookRead, readBook, pack);
    std::vector<std::string> all;
    for (const char* code : Language::CODES) {
        std::string words = english;
        if (std::string(code) != Language::DEFAULT && hasLetters(english)) {
            const auto found = book.find(english);
            if (found != book.end()) {
                const auto translated = found->second.find(code);
                if (translated != found->second.end() && !translated->second.empty()) words = translated->second;
            }
        }
        all.push_back(words);
    }
    return all;
}

void fitted(const std::string& shown, double designSize, double size, double needed, double box) {
    if (!painting || !hasLetters(shown)) return;
    // A caption passes when it fits within half a pixel of the box and was not shrunk below
    // SMALLEST_SHARE of its design size. With designSize 20, a size of 15.5 fails even if it fits,
    // since 15.5 < 16, and it is reported in tenths as 155/10.
    if (needed <= box + 0.5 && size >= designSize * SMALLEST_SHARE - 1e-9) return;
    painting->problems.push_back(painting->language + ": caption \"" + shown + "\" does not fit its box in " +
                                 painting->path + ": " + number(needed) + " px at size " + number(size * 10) +
                                 "/10 of " + number(designSize * 10) + "/10 in a box " + number(box) + " px wide");
}

void inEveryLanguage(const Pack& pack, const std::string& path, const std::function<void(const std::string&)>& write) {
    std::call_once(bookRead, readBook, pack);
    // The lambda clears `painting` on both the normal and the exceptional path, so the pointer
    // never outlives the local Painting it points to.
    const auto paint = [&](const std::string& language, const std::string& to) {
        Painting here;
        here.path = path;
        here.language = language;
        painting = &here;
        try {
            write(to);
        } catch (...) {
            painting = nullptr;
            throw;
        }
        painting = nullptr;
        if (!here.problems.empty()) {
            std::string all;
            for (const std::string& problem : here.problems) all += (all.empty() ? "" : "\n") + problem;
            throw std::runtime_error(all);
        }
        return here.drewCaption;
    };
    // English is painted first at `path`. If it drew no caption, no language variants are made.
    if (!paint(Language::DEFAULT, path)) return;
    for (const char* code : Language::CODES) {
        if (std::string(code) == Language::DEFAULT) continue;
        const std::string to = ContentResolver::languageVariant(path, code);
        // If languageVariant returns the path unchanged, the path has no per-language place, which
        // is an error for a captioned picture.
        if (to == path)
            throw std::runtime_error(path + ": a captioned picture outside content/ has no place per language");
        paint(code, to);
    }
}

}  // namespace Captions
