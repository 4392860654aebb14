/*
 * Converts text between UTF-8 and UTF-16 and upper-cases UTF-16 unit by unit. Neither conversion
 * reports failure: malformed input becomes U+FFFD and reading goes on after it. The converters
 * decode and check each code point, then hand it to the Append overload for their output type,
 * which checks nothing itself.
 */
#include "engine/text/Utf16.h"

#include <unicode/uchar.h>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Needs cp <= 0x10FFFF. Above 0xFFFF the 20 bits left after the subtraction are split in two:
// U+1F600 leaves 0xF600, giving 0xD83D and 0xDE00.
void Append(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::u16string Utf16::FromUtf8(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, since no sequence yields more units than it has bytes.
    out.reserve(utf8.size());
    size_t i = 0;
    const size_t n = utf8.size();
    while (i < n) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            out.push_back(byte);
            ++i;
            continue;
        }
        int length = 0;
        char32_t cp = 0;
        // The smallest code point that needs this length; it rejects overlong forms such as C0 80,
        // which decodes to 0.
        char32_t minimum = 0;
        if ((byte & 0xE0) == 0xC0) {
            length = 2;
            cp = byte & 0x1F;
            minimum = 0x80;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3;
            cp = byte & 0x0F;
            minimum = 0x800;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4;
            cp = byte & 0x07;
            minimum = 0x10000;
        } else {
            Append(out, kReplacement);
            ++i;
            continue;
        }
        int taken = 1;
        bool good = true;
        for (; taken < length; ++taken) {
            if (i + taken >= n || (static_cast<unsigned char>(utf8[i + taken]) & 0xC0) != 0x80) {
                good = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3F);
        }
        if (!good || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            Append(out, kReplacement);
            // Skips only the bytes accepted so far, so the one that broke the sequence is read
            // afresh: E2 82 41 gives one U+FFFD and then 'A'.
            i += taken;
            continue;
        }
        Append(out, cp);
        i += length;
    }
    return out;
}

std::string Utf16::ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t unit = utf16[i];
        // The length test comes before the read of the next unit, so a high surrogate at the end
        // falls through to the replacement branch.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            Append(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            Append(out, kReplacement);
        } else {
            Append(out, unit);
        }
    }
    return out;
}

// One unit in, one unit out: surrogate halves come back unchanged, so characters above 0xFFFF keep
// their case, as does a unit whose capital would not fit in 16 bits.
char16_t Utf16::ToUpperSimple(char16_t unit) {
    if (unit >= 0xD800 && unit <= 0xDFFF) return unit;
    UChar32 upper = u_toupper(static_cast<UChar32>(unit));
    return upper < 0x10000 ? static_cast<char16_t>(upper) : unit;
}

// The length never changes, so offsets into the input also hold for the result.
std::u16string Utf16::ToUpperSimple(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& unit : out) unit = ToUpperSimple(unit);
    return out;
}

}  // namespace engine
