#pragma once

#include <functional>
#include <string>

// Ways to damage a content file's bytes for the damaged-content tables. A
// fixture that no longer matches the pack fails loudly instead of testing nothing.
using Damage = std::function<std::string(std::string)>;

// Replaces the first occurrence.
inline Damage replace(std::string from, std::string to) {
    return [from, to](std::string bytes) {
        const std::size_t at = bytes.find(from);
        if (at == std::string::npos) return std::string("fixture does not match: no ") + from;
        return bytes.replace(at, from.size(), to);
    };
}

// Every occurrence.
inline Damage replaceAll(std::string from, std::string to) {
    return [from, to](std::string bytes) {
        std::size_t found = 0;
        for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()), ++found)
            bytes.replace(at, from.size(), to);
        return found ? bytes : std::string("fixture does not match: no ") + from;
    };
}

// The first item's attribute takes `value`; its old value moves to an attribute no loader reads.
inline Damage firstItem(const std::string& attribute, const std::string& value) {
    return replace(" " + attribute + "=\"", " " + attribute + "=\"" + value + "\" old" + attribute + "=\"");
}
