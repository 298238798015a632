/*
 * Reads numbers from content text strictly, writes them back without needless fractions, and
 * checks them against a NumberRule. Unreadable text gets the fallback, and out-of-range values are
 * clamped to the nearest bound; either case is warned about through ContentWarnings.
 */
#include "platform/ContentNumbers.h"

#include "platform/ContentWarnings.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool ContentNumbers::parse(const std::string& text, bool whole, double& value) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    // start marks the sign, so leading blanks are not passed to strtod, while the trailing check
    // still allows blanks.
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (!whole && i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    // digits counts integer and fraction digits together, so ".5" and "5." pass but a lone sign or
    // "." fails.
    if (digits == 0) return false;
    if (!whole && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponent = 0;
        while (i < text.size() && isDigit(text[i])) ++i, ++exponent;
        // An "e" must carry at least one digit, so "1e" and "1e+" fail.
        if (exponent == 0) return false;
    }
    const std::size_t end = i;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i != text.size()) return false;
    value = std::strtod(text.substr(start, end - start).c_str(), nullptr);
    // strtod overflows to infinity for text like "1e999", which fails here.
    return std::isfinite(value);
}

std::string ContentNumbers::text(double value) {
    // Whole values below 1e15 print with no fraction, so 12.0 gives "12"; the bound keeps the cast
    // to long long in range. Other values use to_chars' shortest form, such as "12.5".
    if (std::trunc(value) == value && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

double ContentNumbers::checked(const std::string& file, const std::string& element, const NumberRule& rule,
                               const std::string& text) {
    double value = 0;
    if (!parse(text, rule.whole, value)) {
        ContentWarnings::warn(file, element, rule.attribute, text,
                              std::string(rule.whole ? "not a whole number" : "not a number") + "; " +
                                  ContentNumbers::text(rule.fallback) + " is used");
        return rule.fallback;
    }
    if (value >= rule.min && value <= rule.max) return value;
    // Example: with max 255, the text "300" warns and gives 255.
    const double nearest = value < rule.min ? rule.min : rule.max;
    ContentWarnings::warn(file, element, rule.attribute, text,
                          "outside " + ContentNumbers::text(rule.min) + " to " + ContentNumbers::text(rule.max) + "; " +
                              ContentNumbers::text(nearest) + " is used");
    return nearest;
}

std::int32_t ContentNumbers::checkedInteger(const std::string& file, const std::string& element, const NumberRule& rule,
                                            const std::string& text) {
    return static_cast<std::int32_t>(checked(file, element, rule, text));
}
