// A culture by its code ("en-GB", "en-US", "ja-JP"): the symbols its numbers are written with
// and its standard date and time patterns, read from the locale data of ICU. Cultures are made
// once per code and kept for the whole run, so references stay valid. The invariant culture
// (code "") writes numbers as "1,234.5" and dates as "MM/dd/yyyy HH:mm:ss".
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class CultureInfo {
public:
    static const CultureInfo& Get(const std::string& name);
    static const CultureInfo& Invariant();

    const std::string& GetName() const { return m_name; }
    bool IsInvariant() const { return m_name.empty(); }

    const std::u16string& GetDecimalSeparator() const { return m_decimalSeparator; }
    const std::u16string& GetGroupSeparator() const { return m_groupSeparator; }
    const std::u16string& GetNegativeSign() const { return m_negativeSign; }
    const std::u16string& GetPercentSymbol() const { return m_percentSymbol; }
    const std::u16string& GetNaNSymbol() const { return m_nanSymbol; }
    const std::u16string& GetInfinitySymbol() const { return m_infinitySymbol; }
    // Digits per group nearest the decimal point, and in the groups further left (often equal).
    int GetGroupSize() const { return m_groupSize; }
    int GetSecondaryGroupSize() const { return m_secondaryGroupSize; }

    // A point in time in the local time zone, by a standard format: "d" short date, "D" long date,
    // "t" short time, "T" long time, "f" "F" "g" "G" long/short date with short/long time ("G" is
    // the default for an empty format). Any other format is taken as a date pattern of
    // letters (yyyy, MM, dd, HH, mm, ss, ...).
    std::u16string FormatDate(std::chrono::system_clock::time_point when, std::u16string_view format) const;

    CultureInfo(const CultureInfo&) = delete;
    CultureInfo& operator=(const CultureInfo&) = delete;
    ~CultureInfo();

private:
    explicit CultureInfo(std::string name);
    std::u16string DatePattern(char16_t standard) const;

    std::string m_name;
    std::u16string m_decimalSeparator = u".";
    std::u16string m_groupSeparator = u",";
    std::u16string m_negativeSign = u"-";
    std::u16string m_percentSymbol = u"%";
    std::u16string m_nanSymbol = u"NaN";
    std::u16string m_infinitySymbol = u"Infinity";
    int m_groupSize = 3;
    int m_secondaryGroupSize = 3;
    std::u16string m_shortDate = u"MM/dd/yyyy";
    std::u16string m_longDate = u"EEEE, dd MMMM yyyy";
    std::u16string m_shortTime = u"HH:mm";
    std::u16string m_longTime = u"HH:mm:ss";
};

}  // namespace engine
