// The game's one text convention, and the conversions at its edges.
//
// Player-facing text (everything the language layer and the text meshes handle) is std::u16string
// of UTF-16 code units: lengths, indices, limits (maxChars, name lengths) and character codes
// (glyph lookup, line-breaking sets) count code units, so a character outside the Basic
// Multilingual Plane counts as two and each half is looked up on its own (fonts hold BMP glyphs
// only). Everything else (language keys, identifiers, file names, log lines, content files) is
// UTF-8 std::string, converted only where it meets player-facing text.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Utf16 {
public:
    // Malformed UTF-8 (stray continuation bytes, overlong forms, surrogates, truncated sequences)
    // becomes U+FFFD per bad sequence; nothing throws.
    static std::u16string FromUtf8(std::string_view utf8);
    // A lone surrogate becomes U+FFFD.
    static std::string ToUtf8(std::u16string_view utf16);
    static std::string ToUtf8(char16_t unit) { return ToUtf8(std::u16string_view(&unit, 1)); }

    // Upper case, one code unit for one code unit (so indices keep their meaning): each unit's
    // simple upper-case mapping where it stays within one unit, else the unit unchanged; ß stays ß.
    static std::u16string ToUpperSimple(std::u16string_view text);
    static char16_t ToUpperSimple(char16_t unit);
};

}  // namespace engine
