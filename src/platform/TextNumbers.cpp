/*
 * Reads numbers from the start of a text as strtoll and strtof would, but clamps the results into
 * range instead of overflowing. Floats are turned into int32 by truncation, with the same
 * clamping.
 */
#include "platform/TextNumbers.h"

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::int32_t leadingInteger(const std::string& text) {
    // Leading spaces and a sign are accepted. No digits gives 0, and "99999999999" gives
    // INT32_MAX.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

float leadingDecimal(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    // A lone sign or dot has no digits and gives 0, while ".5" gives 0.5.
    if (digits == 0) return 0.0f;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        // The exponent is kept only when digits follow, so "3e" and "3e+" both read as 3.
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) ++j;
            i = j;
        }
    }
    // Only the checked prefix reaches strtof, so it cannot read hexadecimal or "inf".
    const float value = std::strtof(text.substr(start, i - start).c_str(), nullptr);
    // strtof gives infinity for "1e99", which is clamped to FLT_MAX.
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return value;
}

std::int32_t truncatedToInt(float value) {
    const double whole = std::trunc(static_cast<double>(value));
    // The test is negated so that NaN also lands here; truncation runs toward zero, so -2.7 gives
    // -2.
    if (!(whole >= static_cast<double>(INT32_MIN))) return INT32_MIN;
    if (whole > static_cast<double>(INT32_MAX)) return INT32_MAX;
    return static_cast<std::int32_t>(whole);
}
