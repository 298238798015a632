#pragma once

#include <string>
#include <vector>

// SDL speaks UTF-8; the game's text is Latin-1 bytes.
namespace Utf8 {

// The first code point of a UTF-8 text, 0 for an empty one.
int firstCodePoint(const char* text);
// Every code point; bytes that do not start a valid sequence pass as themselves,
// so Latin-1 text survives.
std::vector<int> codePoints(const std::string& text);
std::string encode(int codePoint);

}  // namespace Utf8
