// Composite formatting of the "{index[,alignment][:format]}" texts that data and code use
// ("{0:N0}", "{0:00}:{1:00}", "v{1}", "Veltranix_Main_{0}.dat"): each item is replaced by its
// argument, numbers and dates formatted under the given culture (NumberFormatter,
// CultureInfo::FormatDate), strings as they are; "{{" and "}}" stand for single braces. The
// alignment pads with spaces to its width, on the left when positive, on the right when negative.
//
// This is not the language layer's placeholder parser: language texts are cut at their
// placeholders when parsed and filled with display-ready texts.
#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class CultureInfo;

// One argument of a composite format.
class FormatArg {
public:
    using Date = std::chrono::system_clock::time_point;

    FormatArg(int value) : m_value(static_cast<int64_t>(value)) {}
    FormatArg(long value) : m_value(static_cast<int64_t>(value)) {}
    FormatArg(long long value) : m_value(static_cast<int64_t>(value)) {}
    FormatArg(unsigned value) : m_value(static_cast<int64_t>(value)) {}
    // Unsigned values above the largest signed 64-bit value are not supported.
    FormatArg(unsigned long value) : m_value(static_cast<int64_t>(value)) {}
    FormatArg(unsigned long long value) : m_value(static_cast<int64_t>(value)) {}
    FormatArg(float value) : m_value(value) {}
    FormatArg(double value) : m_value(value) {}
    FormatArg(const char* utf8) : m_value(std::string(utf8)) {}
    FormatArg(std::string utf8) : m_value(std::move(utf8)) {}
    FormatArg(std::u16string text) : m_value(std::move(text)) {}
    FormatArg(const char16_t* text) : m_value(std::u16string(text)) {}
    FormatArg(Date date) : m_value(date) {}

    // The argument under a format; false when the format does not apply to it.
    bool Format(std::u16string_view format, const CultureInfo& culture, std::u16string& out) const;

private:
    std::variant<int64_t, float, double, std::string, std::u16string, Date> m_value;
};

class CompositeFormatter {
public:
    struct Result {
        std::u16string text;
        // False for a malformed format, an index without an argument, or a format that does not
        // apply to its argument; `text` then holds what was built before the fault.
        bool ok = true;
        std::string error;
    };

    static Result Format(const CultureInfo& culture, std::u16string_view format, std::initializer_list<FormatArg> args);
    // UTF-8 in and out; on a fault answers the format itself and sets *ok to false.
    static std::string FormatUtf8(const CultureInfo& culture, std::string_view format,
                                  std::initializer_list<FormatArg> args, bool* ok = nullptr);
};

}  // namespace engine
