/*
 * Turns UTF-8 text into code points, and single code points back into UTF-8 bytes. codePoints
 * walks the bytes once. Where the lead and continuation bytes match a sequence it takes the whole
 * sequence; otherwise it takes a single byte. firstCodePoint reads the first result, and encode
 * builds the byte sequence for one code point.
 */
#include "platform/Utf8.h"

namespace Utf8 {

namespace {

// Continuation bytes have the bit pattern 10xxxxxx.
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the valid sequence starting at s, or 0.
int sequenceLength(const unsigned char* s, std::size_t available) {
    if (available >= 2 && (s[0] & 0xE0) == 0xC0 && continuation(s[1])) return 2;
    if (available >= 3 && (s[0] & 0xF0) == 0xE0 && continuation(s[1]) && continuation(s[2])) return 3;
    if (available >= 4 && (s[0] & 0xF8) == 0xF0 && continuation(s[1]) && continuation(s[2]) && continuation(s[3]))
        return 4;
    return 0;
}

int decode(const unsigned char* s, int length) {
    switch (length) {
    case 2: return ((s[0] & 0x1F) << 6) | (s[1] & 0x3F);
    case 3: return ((s[0] & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F);
    case 4: return ((s[0] & 0x07) << 18) | ((s[1] & 0x3F) << 12) | ((s[2] & 0x3F) << 6) | (s[3] & 0x3F);
    default: return s[0];
    }
}

}  // namespace

std::vector<int> codePoints(const std::string& text) {
    std::vector<int> result;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        // A Latin-1 byte 0xE9 followed by 'x' fails the three-byte test, so it passes as code
        // point 233 and the loop moves on by one byte.
        const int length = s[i] < 0x80 ? 0 : sequenceLength(s + i, text.size() - i);
        result.push_back(decode(s + i, length));
        i += length > 0 ? static_cast<std::size_t>(length) : 1;
    }
    return result;
}

int firstCodePoint(const char* text) {
    // Empty text returns 0 before front() would read an empty vector.
    if (!text || !*text) return 0;
    const std::vector<int> all = codePoints(text);
    return all.front();
}

std::string encode(int codePoint) {
    std::string out;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        // For 0xE9 the two bytes are 0xC3 and 0xA9.
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

}  // namespace Utf8
