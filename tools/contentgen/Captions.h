#pragma once

#include <functional>
#include <string>
#include <vector>

class Pack;

// Painted captions in every language the game speaks. A picture whose painting
// draws words is painted once more per language, into "content/lang/<code>/",
// from the translations in content-src/labels/captions.xml; the game reads
// those in place of the English picture. Every caption must have its
// translations and fit its box in each language, or generation stops naming
// the language, the caption and the picture.
namespace Captions {

// Paints a picture by `write(path)` in English under `path`, then, when it drew
// a caption, in every other language under that language's path.
void inEveryLanguage(const Pack& pack, const std::string& path, const std::function<void(const std::string&)>& write);

// The words to paint for an English caption in the language being painted
// (the caption itself outside inEveryLanguage or for text without letters).
std::string translate(const std::string& english);

// The words of an English caption in every language, English first, so that
// a picture whose place is fixed by its size can be as large in each (a
// language without them gives the English words; its painting reports it).
std::vector<std::string> inAllLanguages(const Pack& pack, const std::string& english);

// Reports how a caption came out: painted at `size` where `designSize` was
// asked, needing `needed` pixels of a box `box` wide.
void fitted(const std::string& shown, double designSize, double size, double needed, double box);

// The share of its design size a caption may shrink to and still fit.
constexpr double SMALLEST_SHARE = 0.8;

}  // namespace Captions
