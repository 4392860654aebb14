// Numbers as text under a culture, by the format strings the game's texts use:
//   standard formats, a letter with an optional precision: "D" (integers, zero-padded to the
//   precision), "F" fixed point, "N" grouped, "G" general (shortest text that reads back equal,
//   exponent form from 1E+15, 1E+07 for floats, and from 1E-05 down), "R" the same, "E" exponent,
//   "P" percent, "X" hexadecimal (integers);
//   custom formats of "0" and "#" digit places, one ".", "," for grouping, "%", quoted or
//   backslash-escaped literals, and up to three ";" sections (positive; negative; zero).
// Rounding to a number of decimals takes an exact half away from zero. A zero result never shows
// a minus sign.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class CultureInfo;

class NumberFormatter {
public:
    // False (and `out` untouched) for a format that does not apply, such as "D" of a fraction.
    static bool Format(int64_t value, std::u16string_view format, const CultureInfo& culture, std::u16string& out);
    static bool Format(double value, std::u16string_view format, const CultureInfo& culture, std::u16string& out);
    // A float writes its shortest form as a float ("1.1", not "1.10000002384").
    static bool Format(float value, std::u16string_view format, const CultureInfo& culture, std::u16string& out);

    // "{0:N0}": a whole number with the culture's group separators ("1,234,567", "1.234.567").
    static std::u16string FormatN0(int64_t value, const CultureInfo& culture);
    // A value shown as a whole number (distances, prices, counters): taken to the nearest integer
    // with an exact half to the even neighbour, then as FormatN0; 1234.5 reads "1,234", not the
    // "1,235" that N0's own rounding of a fraction gives. NaN and infinities use the culture's symbols.
    static std::u16string FormatRoundedN0(double value, const CultureInfo& culture);
};

}  // namespace engine
