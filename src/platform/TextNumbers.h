#pragma once

#include <cstdint>
#include <string>

// Numbers at the start of a text, read as the C library reads attribute
// values: leading blanks, an optional sign, then digits. Text without a
// leading number reads 0; values beyond the type are clamped, never wrapped.
std::int32_t leadingInteger(const std::string& text);
// Decimal notation only (digits, a point, an exponent): "0x10" reads 0 and
// "inf" or "nan" read 0, so a file can never place something at infinity.
float leadingDecimal(const std::string& text);
// A coordinate truncated toward zero, clamped to the range of int32.
std::int32_t truncatedToInt(float value);
