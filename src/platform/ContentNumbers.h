#pragma once

#include <cstdint>
#include <string>

// The range a number in a content file keeps to in any sensible file: what
// the game draws in a 1024 x 768 layout, a colour component, a count. Loaders
// keep one table of these per file kind and the content checker reads the
// same tables through the same loaders.
struct NumberRule {
    const char* attribute;
    double min;
    double max;
    // Used for text that is no number at all.
    double fallback;
    // Whole numbers only ("12", not "12.5").
    bool whole;
};

class ContentNumbers {
public:
    // Strict reading: blanks, a sign, digits, for decimals a fraction and an
    // exponent, blanks; nothing else. False for "abc", "nan", "inf", "0x10",
    // "12px" and values beyond a double.
    static bool parse(const std::string& text, bool whole, double& value);

    // The value to use for `text`: the text's own when it reads within the
    // rule, else the fallback or the nearest bound, after a warning naming
    // file, element, attribute and text.
    static double checked(const std::string& file, const std::string& element, const NumberRule& rule,
                          const std::string& text);
    static std::int32_t checkedInteger(const std::string& file, const std::string& element, const NumberRule& rule,
                                       const std::string& text);

    // The number as a file would carry it: no fraction when it is whole.
    static std::string text(double value);

    // The rule named `attribute` in a table; null when none is.
    template <std::size_t N>
    static const NumberRule* find(const NumberRule (&table)[N], const std::string& attribute) {
        for (const NumberRule& rule : table)
            if (attribute == rule.attribute) return &rule;
        return nullptr;
    }
};
