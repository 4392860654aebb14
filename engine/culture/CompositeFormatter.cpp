/*
 * Fills the numbered items of a format text, written {index,alignment:format}, with culture-aware
 * renderings of the arguments. Format walks the text once, copying plain characters, turning
 * doubled braces into single ones and handing each item's argument to FormatArg::Format, then pads
 * the outcome to the asked width. The first error ends the walk and is reported in the result,
 * along with the text built so far. FormatUtf8 wraps this for UTF-8 callers and falls back to the
 * unfilled format text on failure.
 */
#include "engine/culture/CompositeFormatter.h"

#include <vector>

#include "engine/culture/CultureInfo.h"
#include "engine/culture/NumberFormatter.h"
#include "engine/text/Utf16.h"

namespace engine {

// Picks the rendering by the type held. Strings ignore the item format and cannot fail, so {0:N2}
// with a string argument just gives the string; only the number branch can refuse a format and
// return false.
bool FormatArg::Format(std::u16string_view format, const CultureInfo& culture, std::u16string& out) const {
    return std::visit(
        [&](const auto& value) -> bool {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                out = Utf16::FromUtf8(value);
                return true;
            } else if constexpr (std::is_same_v<T, std::u16string>) {
                out = value;
                return true;
            } else if constexpr (std::is_same_v<T, Date>) {
                out = culture.FormatDate(value, format);
                return true;
            } else {
                return NumberFormatter::Format(value, format, culture, out);
            }
        },
        m_value);
}

CompositeFormatter::Result CompositeFormatter::Format(const CultureInfo& culture, std::u16string_view format,
                                                      std::initializer_list<FormatArg> args) {
    Result result;
    // Pointers give access by index without copying the arguments. They point into the caller's
    // list, which outlives this call.
    const std::vector<const FormatArg*> arguments = [&] {
        std::vector<const FormatArg*> list;
        for (const FormatArg& a : args) list.push_back(&a);
        return list;
    }();
    auto fail = [&](std::string error) {
        result.ok = false;
        result.error = std::move(error);
        return result;
    };
    const size_t n = format.size();
    for (size_t i = 0; i < n; ++i) {
        char16_t c = format[i];
        // A closing brace that ends an item is skipped along with the item, so one met here must
        // be half of a doubled pair. In {0}}} the first brace closes the item and the other two
        // print one.
        if (c == u'}') {
            if (i + 1 < n && format[i + 1] == u'}') {
                result.text.push_back(u'}');
                ++i;
                continue;
            }
            return fail("a lone '}' at " + std::to_string(i));
        }
        if (c != u'{') {
            result.text.push_back(c);
            continue;
        }
        if (i + 1 < n && format[i + 1] == u'{') {
            result.text.push_back(u'{');
            ++i;
            continue;
        }
        // The item ends at the first closing brace, so an item format cannot contain one.
        size_t close = format.find(u'}', i + 1);
        if (close == std::u16string_view::npos) return fail("an unclosed '{' at " + std::to_string(i));
        std::u16string_view item = format.substr(i + 1, close - i - 1);
        // The colon is looked for before the comma, so a comma inside the format stays there:
        // {0:#,0} splits into index 0 and format #,0 with no alignment.
        size_t colon = item.find(u':');
        std::u16string_view head = item.substr(0, colon);
        std::u16string_view itemFormat =
            colon == std::u16string_view::npos ? std::u16string_view() : item.substr(colon + 1);
        size_t comma = head.find(u',');
        std::u16string_view indexText = head.substr(0, comma);
        auto parseInt = [](std::u16string_view text, bool allowSign, long& value) {
            while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
            while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
            bool negative = false;
            if (allowSign && !text.empty() && text.front() == u'-') {
                negative = true;
                text.remove_prefix(1);
            }
            // Six digits at most keep the value within 999999, which fits a long of any size. It
            // also bounds the padding a format text can ask for.
            if (text.empty() || text.size() > 6) return false;
            value = 0;
            for (char16_t d : text) {
                if (d < u'0' || d > u'9') return false;
                value = value * 10 + (d - u'0');
            }
            if (negative) value = -value;
            return true;
        };
        long index = 0;
        // With no sign allowed, a minus fails as a non-digit, so the index is never negative and
        // only its upper end needs checking.
        if (!parseInt(indexText, false, index)) return fail("a bad item index in '{" + Utf16::ToUtf8(item) + "}'");
        if (index >= static_cast<long>(arguments.size()))
            return fail("item {" + std::to_string(index) + "} has no argument (" + std::to_string(arguments.size()) +
                        " given)");
        long alignment = 0;
        if (comma != std::u16string_view::npos && !parseInt(head.substr(comma + 1), true, alignment))
            return fail("a bad alignment in '{" + Utf16::ToUtf8(item) + "}'");
        std::u16string text;
        if (!arguments[static_cast<size_t>(index)]->Format(itemFormat, culture, text))
            return fail("the format '" + Utf16::ToUtf8(itemFormat) + "' does not apply to argument " +
                        std::to_string(index));
        // The sign only picks the side: abc with alignment 5 gets two spaces in front, with -5 two
        // behind. Width counts UTF-16 units, and longer text is never cut.
        size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width) {
            if (alignment > 0)
                text.insert(0, width - text.size(), u' ');
            else
                text.append(width - text.size(), u' ');
        }
        result.text += text;
        // Moves to the closing brace; the loop's own step then passes it.
        i = close;
    }
    return result;
}

std::string CompositeFormatter::FormatUtf8(const CultureInfo& culture, std::string_view format,
                                           std::initializer_list<FormatArg> args, bool* ok) {
    Result result = Format(culture, Utf16::FromUtf8(format), args);
    if (ok) *ok = result.ok;
    // A caller that passes no ok pointer sees a failure only as the format text coming back with
    // its items unfilled.
    return result.ok ? Utf16::ToUtf8(result.text) : std::string(format);
}

}  // namespace engine
