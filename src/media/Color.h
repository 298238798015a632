/*
 * An 8-bit RGBA colour, opaque white by default, usable in constant expressions and compared
 * member by member.
 */
#pragma once

#include <cstdint>

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color() = default;
    constexpr Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color white() { return Color(255, 255, 255, 255); }
    static constexpr Color black() { return Color(0, 0, 0, 255); }

    constexpr bool operator==(const Color&) const = default;
};
