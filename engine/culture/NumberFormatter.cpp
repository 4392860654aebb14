/*
 * Turns integers and floating values into UTF-16 text under a format string and a culture's
 * symbols. A format is first tried as a standard one, a letter with up to two digits of precision;
 * anything of another shape runs as a custom picture such as "#,##0.00". Apart from hex, NaN and
 * infinity, the value is first reduced to ASCII digits and a sign (Fixed or Scientific), rounded
 * there, and only then given the culture's separators and signs. No state is kept between calls,
 * and a standard letter that does not apply to the number's type answers false.
 */
#include "engine/culture/NumberFormatter.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/culture/CultureInfo.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr int kDefaultDecimals = 2;
constexpr int kExtraDigits = 30;  // beyond the cut, enough to tell an exact half from the rest

// Meant for ASCII digits: each char becomes one UTF-16 unit, with no UTF-8 decoding.
std::u16string Widen(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// A number as digits: the integer part and the fraction part of its magnitude, and its sign.
struct Fixed {
    bool negative = false;
    std::string intPart = "0";
    std::string fracPart;

    // Asked after rounding, so that a value like -0.001 shown with two decimals loses its minus
    // sign.
    bool IsZero() const {
        for (char c : intPart)
            if (c != '0') return false;
        for (char c : fracPart)
            if (c != '0') return false;
        return true;
    }
};

// Adds one unit in the last place of a digit string; answers whether it grew a digit.
bool Increment(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    // Every digit was 9 and is now 0, so 999 becomes 1000. The string is one longer, and the
    // caller has to move its decimal point or exponent to match.
    digits.insert(digits.begin(), '1');
    return true;
}

void TrimLeadingZeros(std::string& digits) {
    size_t first = digits.find_first_not_of('0');
    // Keeps one zero when there is nothing else, so the integer part is never empty.
    digits = first == std::string::npos ? "0" : digits.substr(first);
}

Fixed FixedOf(int64_t value, int decimals) {
    Fixed f;
    f.negative = value < 0;
    // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude does
    // not fit in the signed type.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    f.intPart = std::to_string(magnitude);
    f.fracPart.assign(static_cast<size_t>(decimals), '0');
    return f;
}

// The exact binary value cut to `decimals` decimals, an exact half taken away from zero.
Fixed FixedOf(double value, int decimals) {
    Fixed f;
    f.negative = std::signbit(value);
    char buffer[768];
    // Asking for 30 more decimals moves the rounding of to_chars far behind the cut, so the digit
    // after the cut is the true one. 2.675 is stored as 2.67499..., so two decimals give 2.67,
    // while 0.125 is exact and gives 0.13.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed,
                                decimals + kExtraDigits);
    std::string text = result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0");
    size_t point = text.find('.');
    std::string intPart = text.substr(0, point);
    std::string frac = point == std::string::npos ? std::string() : text.substr(point + 1);
    // Keeps one digit past the cut, which alone decides the rounding; the second resize drops it
    // again.
    frac.resize(static_cast<size_t>(decimals) + 1, '0');
    bool up = frac[static_cast<size_t>(decimals)] >= '5';
    frac.resize(static_cast<size_t>(decimals));
    if (up) {
        // Integer and fraction are rounded as one string so that a carry can cross the point.
        // 9.96875 at one decimal joins to "99", grows to "100" and splits from the right into "10"
        // and "0". Splitting by the fraction's length is what absorbs the extra digit.
        std::string all = intPart + frac;
        Increment(all);
        intPart = all.substr(0, all.size() - frac.size());
        frac = all.substr(all.size() - frac.size());
    }
    TrimLeadingZeros(intPart);
    f.intPart = intPart;
    f.fracPart = frac;
    return f;
}

// A number as significant digits d1 d2 ... and the decimal exponent of d1.
struct Scientific {
    bool negative = false;
    std::string digits = "0";
    int exponent = 0;
};

// Reads the scientific output of to_chars: "1.250e+03" becomes digits "125" and exponent 3.
// Trailing zeros are dropped down to one digit, so a caller that needs a fixed number of digits
// must pad them back.
Scientific ParseScientific(const std::string& text, bool negative) {
    Scientific s;
    s.negative = negative;
    size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    s.exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    s.digits.clear();
    for (char c : mantissa)
        if (c != '.') s.digits.push_back(c);
    while (s.digits.size() > 1 && s.digits.back() == '0') s.digits.pop_back();
    return s;
}

template <class T>
Scientific Shortest(T value) {
    char buffer[64];
    // Without a precision, to_chars gives the fewest digits that read back as the same value. The
    // template keeps the argument's own type, so 0.1f gives "1"; widened to double first, it would
    // show the float's error digits.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return ParseScientific(std::string(buffer, result.ptr), std::signbit(value));
}

// `significant` digits of the exact value, an exact half taken away from zero.
Scientific Significant(double value, int significant) {
    char buffer[128];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                significant - 1 + kExtraDigits);
    Scientific s = ParseScientific(std::string(buffer, result.ptr), std::signbit(value));
    // Pads the zeros that ParseScientific removed, so the digit after the cut exists: 0.5 at three
    // digits becomes "5000" and then "500".
    s.digits.resize(static_cast<size_t>(significant) + 1, '0');
    bool up = s.digits[static_cast<size_t>(significant)] >= '5';
    s.digits.resize(static_cast<size_t>(significant));
    // A carry out of the first digit raises the exponent. 9.96 at two digits goes from "99" to
    // "100"; popping the last zero leaves "10" with exponent 1, which is 10.
    if (up && Increment(s.digits)) {
        ++s.exponent;
        s.digits.pop_back();
    }
    while (s.digits.size() > 1 && s.digits.back() == '0') s.digits.pop_back();
    if (value == 0.0) s.exponent = 0;
    return s;
}

// Rounds digits that are already exact, as ScientificOf gives them, so no extra digits are needed.
// 12345 at three digits becomes "123" with the exponent still 4. Shorter input comes back
// unchanged.
Scientific Significant(Scientific s, int significant) {
    if (static_cast<int>(s.digits.size()) <= significant) return s;
    bool up = s.digits[static_cast<size_t>(significant)] >= '5';
    s.digits.resize(static_cast<size_t>(significant));
    if (up && Increment(s.digits)) {
        ++s.exponent;
        s.digits.pop_back();
    }
    while (s.digits.size() > 1 && s.digits.back() == '0') s.digits.pop_back();
    return s;
}

Scientific ScientificOf(int64_t value) {
    Fixed f = FixedOf(value, 0);
    Scientific s;
    s.negative = f.negative;
    s.digits = f.intPart;
    // Taken before the trailing zeros are dropped, because the length fixes the exponent: 1200 has
    // four digits, so it becomes "12" with exponent 3.
    s.exponent = static_cast<int>(s.digits.size()) - 1;
    while (s.digits.size() > 1 && s.digits.back() == '0') s.digits.pop_back();
    return s;
}

bool IsZero(const Scientific& s) { return s.digits.find_first_not_of('0') == std::string::npos; }

// Cuts groups from the right, since only the rightmost has the primary size, then joins them in
// reverse. With sizes 3 and 2, "1234567" is cut into 567, 34 and 12 and reads 12,34,567. Both
// sizes must be above zero, or the loop would not end; CultureInfo stores no others.
std::u16string Group(const std::string& digits, const CultureInfo& culture) {
    std::u16string out;
    int size = culture.GetGroupSize();
    int secondary = culture.GetSecondaryGroupSize();
    std::vector<std::string> groups;
    size_t end = digits.size();
    bool first = true;
    while (end > 0) {
        size_t take = static_cast<size_t>(first ? size : secondary);
        size_t start = end > take ? end - take : 0;
        groups.push_back(digits.substr(start, end - start));
        end = start;
        first = false;
    }
    for (size_t i = groups.size(); i-- > 0;) {
        out += Widen(groups[i]);
        if (i > 0) out += culture.GetGroupSeparator();
    }
    return out;
}

std::u16string Sign(bool negative, const CultureInfo& culture) { return negative ? culture.GetNegativeSign() : u""; }

// The sign is tested against the rounded digits, so a negative value that rounds to zero shows no
// minus. Without decimals the separator is left out too.
std::u16string FixedText(const Fixed& f, bool grouped, const CultureInfo& culture) {
    std::u16string out = Sign(f.negative && !f.IsZero(), culture);
    out += grouped ? Group(f.intPart, culture) : Widen(f.intPart);
    if (!f.fracPart.empty()) out += culture.GetDecimalSeparator() + Widen(f.fracPart);
    return out;
}

// The exponent's sign is a plain + or - whatever the culture, unlike the sign of the number. An
// exponent of 5 reads "E+05" with two minimum digits and "E+005" with three.
std::u16string ExponentText(int exponent, int minDigits, char16_t letter, bool alwaysSign) {
    std::u16string out(1, letter);
    if (exponent < 0)
        out += u'-';
    else if (alwaysSign)
        out += u'+';
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
    return out + Widen(digits);
}

// General form: fixed point while the exponent lies in (-5, threshold), else d.dddE+XX.
std::u16string GeneralText(const Scientific& s, int threshold, char16_t letter, const CultureInfo& culture) {
    std::u16string out = Sign(s.negative && !IsZero(s), culture);
    // 0.0001 has exponent -4 and stays fixed, while 0.00001 turns into 1E-05. At the top, a
    // threshold of 15 makes 1E+15 the first power of ten written with an exponent.
    if (s.exponent > -5 && s.exponent < threshold) {
        std::string intPart;
        std::string frac;
        if (s.exponent >= 0) {
            // Places beyond the known digits are zeros: "12" with exponent 3 reads 1200.
            for (int i = 0; i <= s.exponent; ++i)
                intPart.push_back(i < static_cast<int>(s.digits.size()) ? s.digits[static_cast<size_t>(i)] : '0');
            if (static_cast<int>(s.digits.size()) > s.exponent + 1)
                frac = s.digits.substr(static_cast<size_t>(s.exponent) + 1);
        } else {
            intPart = "0";
            // Puts back the zeros between the point and the first digit: "5" with exponent -3
            // becomes "005" and reads 0.005.
            frac = std::string(static_cast<size_t>(-s.exponent - 1), '0') + s.digits;
        }
        out += Widen(intPart);
        if (!frac.empty()) out += culture.GetDecimalSeparator() + Widen(frac);
        return out;
    }
    out += Widen(s.digits.substr(0, 1));
    if (s.digits.size() > 1) out += culture.GetDecimalSeparator() + Widen(s.digits.substr(1));
    return out + ExponentText(s.exponent, 2, letter, true);
}

// Expects digits already rounded to decimals + 1 places, since the resize here pads with zeros and
// would cut without rounding. 1234.5 under E2 arrives as "123" with exponent 3 and reads
// 1.23E+003.
std::u16string ExponentialText(const Scientific& s, int decimals, char16_t letter, const CultureInfo& culture) {
    std::string digits = s.digits;
    digits.resize(static_cast<size_t>(decimals) + 1, '0');
    std::u16string out = Sign(s.negative && !IsZero(s), culture) + Widen(digits.substr(0, 1));
    if (decimals > 0) out += culture.GetDecimalSeparator() + Widen(digits.substr(1));
    return out + ExponentText(s.exponent, 3, letter, true);
}

struct Standard {
    char16_t letter = 0;
    // -1 means no precision was given, which differs from 0: "N" shows the default two decimals,
    // "N0" none.
    int precision = -1;
};

// Answers nothing when the text is not a letter with at most two digits, and the caller then
// treats it as a custom format. Whether the letter is known is not checked here: "N0" and "Q" both
// parse, and the switch in the caller rejects the second.
std::optional<Standard> ParseStandard(std::u16string_view format) {
    if (format.empty()) return Standard{u'G', -1};
    char16_t letter = format[0];
    if (!((letter >= u'A' && letter <= u'Z') || (letter >= u'a' && letter <= u'z'))) return std::nullopt;
    if (format.size() > 3) return std::nullopt;
    int precision = -1;
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] < u'0' || format[i] > u'9') return std::nullopt;
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - u'0');
    }
    return Standard{letter, precision};
}

// --- Custom formats --------------------------------------------------------------------------

struct Token {
    // The placeholders and signs of a custom format in the order written. Digits are filled in
    // when the tokens are walked, which lets literals stand between them.
    enum Kind { IntDigit, FracDigit, Point, Literal, Percent } kind;
    char16_t placeholder = 0;
    std::u16string literal;
};

// One section of a custom format with the counts that rounding and padding need. The picture
// "#,##0.0#" has four integer places with at least one shown, and two decimals with at least one
// shown.
struct Section {
    std::vector<Token> tokens;
    bool grouping = false;
    bool percent = false;
    int intDigits = 0;
    int minInt = 0;
    int fracDigits = 0;
    int minFrac = 0;
};

// Cuts the format at semicolons, except those in quotes or after a backslash. Quotes and
// backslashes stay in the text because ParseSection reads them again. The result holds at least
// one section, which may be empty.
std::vector<std::u16string> SplitSections(std::u16string_view format) {
    std::vector<std::u16string> sections(1);
    char16_t quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char16_t c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'\\' && i + 1 < format.size()) {
            // Copies the backslash and moves on to the character behind it, which the push below
            // adds, so an escaped semicolon or quote has no effect on the splitting.
            sections.back().push_back(c);
            c = format[++i];
        } else if (c == u';') {
            sections.emplace_back();
            continue;
        }
        sections.back().push_back(c);
    }
    return sections;
}

// Reads one section into tokens and counts in a single pass. What is not a placeholder, point,
// comma, percent sign, quote or escape is literal text, as is a second point or a comma after the
// point.
Section ParseSection(std::u16string_view text) {
    Section s;
    bool afterPoint = false;
    bool sawIntDigit = false;
    bool pendingComma = false;
    int firstZero = -1;
    int lastFracZero = -1;
    auto literal = [&](std::u16string value) {
        // Neighbouring literal characters join one token, so plain words do not produce a token
        // per letter.
        if (!s.tokens.empty() && s.tokens.back().kind == Token::Literal)
            s.tokens.back().literal += value;
        else
            s.tokens.push_back({Token::Literal, 0, std::move(value)});
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c == u'0' || c == u'#') {
            if (afterPoint) {
                // Remembers the last 0 after the point: decimals up to it are always shown, those
                // behind it only when they are not trailing zeros.
                if (c == u'0') lastFracZero = s.fracDigits;
                ++s.fracDigits;
                s.tokens.push_back({Token::FracDigit, c, {}});
            } else {
                // A comma turns grouping on only with a digit placeholder on both sides, so it
                // takes effect when the next digit arrives.
                if (pendingComma && sawIntDigit) s.grouping = true;
                pendingComma = false;
                if (c == u'0' && firstZero < 0) firstZero = s.intDigits;
                ++s.intDigits;
                sawIntDigit = true;
                s.tokens.push_back({Token::IntDigit, c, {}});
            }
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
            s.tokens.push_back({Token::Point, 0, {}});
        } else if (c == u',' && !afterPoint) {
            pendingComma = true;
        } else if (c == u'%') {
            s.percent = true;
            s.tokens.push_back({Token::Percent, 0, {}});
        } else if (c == u'\'' || c == u'"') {
            size_t end = text.find(c, i + 1);
            // An unclosed quote runs to the end of the section.
            if (end == std::u16string_view::npos) end = text.size();
            literal(std::u16string(text.substr(i + 1, end - i - 1)));
            i = end;
        } else if (c == u'\\' && i + 1 < text.size()) {
            literal(std::u16string(1, text[++i]));
        } else {
            literal(std::u16string(1, c));
        }
    }
    // Every place from the first 0 rightwards must show a digit, even where a # follows: "#0##"
    // has four places and the first 0 at index 1, so at least three digits appear.
    s.minInt = firstZero < 0 ? 0 : s.intDigits - firstZero;
    s.minFrac = lastFracZero + 1;
    return s;
}

// Formats a finite number by a custom picture: choose the section, round to its decimals, spread
// the integer digits over its places, then walk the tokens. NaN and infinity must be handled
// before this point.
template <class Number>
std::u16string CustomText(Number value, std::u16string_view format, const CultureInfo& culture) {
    std::vector<std::u16string> sections = SplitSections(format);
    bool negative = value < 0;
    size_t index = 0;
    // The second section serves negative values and the third zero; an empty one falls back to the
    // first.
    if (sections.size() >= 2 && negative && !sections[1].empty()) index = 1;
    if (sections.size() >= 3 && value == 0 && !sections[2].empty()) index = 2;
    Section section = ParseSection(sections[index]);
    // The section for negatives writes its own mark, so -5 under "0;(0)" reads (5), while under
    // "0" it gets the culture's minus.
    bool showSign = negative && index == 0;

    Fixed f;
    // Integers that are not percentages keep the integer overload, because a double would lose low
    // digits past 2^53.
    if constexpr (std::is_same_v<Number, int64_t>) {
        f = section.percent ? FixedOf(static_cast<double>(value) * 100.0, section.fracDigits)
                            : FixedOf(value, section.fracDigits);
    } else {
        f = FixedOf(section.percent ? static_cast<double>(value) * 100.0 : static_cast<double>(value),
                    section.fracDigits);
    }
    std::string intDigits = f.intPart;
    // A lone zero before the point vanishes when no 0 placeholder asks for it: 0.5 under "#.00"
    // reads .50, under "0.00" it reads 0.50.
    if (intDigits == "0" && section.minInt == 0) intDigits.clear();
    while (static_cast<int>(intDigits.size()) < section.minInt) intDigits.insert(intDigits.begin(), '0');
    std::string frac = f.fracPart;
    while (static_cast<int>(frac.size()) > section.minFrac && frac.back() == '0') frac.pop_back();

    // Digits per integer place, from the right; the leftmost place takes all the rest.
    std::vector<std::u16string> places(static_cast<size_t>(section.intDigits));
    if (!section.grouping) {
        // Deals one digit to each place from the right and gives the leftmost what remains. 12345
        // under "00-00" fills the places with 12, 3, 4 and 5 and reads 123-45.
        size_t remaining = intDigits.size();
        for (size_t p = places.size(); p-- > 0;) {
            if (p == 0) {
                places[p] = Widen(intDigits.substr(0, remaining));
            } else if (remaining > 0) {
                places[p] = Widen(intDigits.substr(remaining - 1, 1));
                --remaining;
            }
        }
    } else if (!places.empty()) {
        // Grouped digits go as one text into the first place and the other places stay empty, so
        // 1234567 under "#,##0" reads 1,234,567.
        places[0] = intDigits.empty() ? u"" : Group(intDigits, culture);
    }

    std::u16string out = showSign && !f.IsZero() ? culture.GetNegativeSign() : u"";
    size_t intPlace = 0;
    size_t fracPlace = 0;
    for (const Token& t : section.tokens) {
        switch (t.kind) {
            case Token::IntDigit:
                out += places[intPlace++];
                break;
            case Token::FracDigit:
                // Placeholders past the kept decimals write nothing: 1.5 under "0.0#" has its
                // fraction "50" trimmed to "5".
                if (fracPlace < frac.size()) out += static_cast<char16_t>(frac[fracPlace]);
                ++fracPlace;
                break;
            case Token::Point:
                // The separator goes away with the last decimal, so 2 under "0.##" reads 2 with no
                // point behind it.
                if (!frac.empty()) out += culture.GetDecimalSeparator();
                break;
            case Token::Percent:
                out += culture.GetPercentSymbol();
                break;
            case Token::Literal:
                out += t.literal;
                break;
        }
    }
    return out;
}

std::u16string Hex(uint64_t value, int precision, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::u16string out;
    // Runs at least once so that zero still gives one digit.
    do {
        out.insert(out.begin(), static_cast<char16_t>(digits[value & 0xF]));
        value >>= 4;
    } while (value != 0);
    while (static_cast<int>(out.size()) < precision) out.insert(out.begin(), u'0');
    return out;
}

// Shared by float, double and the integer formats P and E. It answers false, leaving the output
// alone, for a standard letter that has no floating form, such as D or X.
template <class Number>
bool FormatFloating(Number value, std::u16string_view format, const CultureInfo& culture, std::u16string& out) {
    // NaN and infinity come before the format is read, because they have no digits for the later
    // steps. They give the culture's symbol whatever the format says.
    if (std::isnan(value)) {
        out = culture.GetNaNSymbol();
        return true;
    }
    if (std::isinf(value)) {
        out = (value < 0 ? culture.GetNegativeSign() : u"") + culture.GetInfinitySymbol();
        return true;
    }
    // The number of digits each type holds reliably, used as the limit for fixed point when G has
    // no precision.
    constexpr int threshold = std::is_same_v<Number, float> ? 7 : 15;
    std::optional<Standard> standard = ParseStandard(format);
    if (!standard) {
        out = CustomText(value, format, culture);
        return true;
    }
    const double wide = static_cast<double>(value);
    const int p = standard->precision;
    const bool upper = standard->letter >= u'A' && standard->letter <= u'Z';
    switch (standard->letter) {
        case u'G':
        case u'g':
        case u'R':
        case u'r':
            // G with a precision rounds to that many significant digits and uses it as the limit
            // for fixed point as well. G, G0 and R take the shortest digits that read back as the
            // same value; a precision after R is ignored.
            if (p > 0 && standard->letter != u'R' && standard->letter != u'r') {
                out = GeneralText(Significant(wide, p), p, upper ? u'E' : u'e', culture);
            } else {
                out = GeneralText(Shortest(value), threshold, upper ? u'E' : u'e', culture);
            }
            return true;
        case u'F':
        case u'f':
            out = FixedText(FixedOf(wide, p < 0 ? kDefaultDecimals : p), false, culture);
            return true;
        case u'N':
        case u'n':
            out = FixedText(FixedOf(wide, p < 0 ? kDefaultDecimals : p), true, culture);
            return true;
        case u'P':
        case u'p':
            // The value is scaled before rounding, so the decimals count in the percentage: 0.256
            // under P0 becomes 25.6 and reads 26%.
            out = FixedText(FixedOf(wide * 100.0, p < 0 ? kDefaultDecimals : p), true, culture) +
                  culture.GetPercentSymbol();
            return true;
        case u'E':
        case u'e': {
            int decimals = p < 0 ? 6 : p;
            // One digit stands before the point, hence one significant digit more than decimals.
            out = ExponentialText(Significant(wide, decimals + 1), decimals, upper ? u'E' : u'e', culture);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

// Handles integers on exact digits where it can and answers false for an unknown letter, without
// touching the output. The smaller integer types arrive here widened to 64 bits by FormatArg.
bool NumberFormatter::Format(int64_t value, std::u16string_view format, const CultureInfo& culture,
                             std::u16string& out) {
    std::optional<Standard> standard = ParseStandard(format);
    if (!standard) {
        out = CustomText(value, format, culture);
        return true;
    }
    const int p = standard->precision;
    const bool upper = standard->letter >= u'A' && standard->letter <= u'Z';
    switch (standard->letter) {
        case u'G':
        case u'g':
        case u'R':
        case u'r': {
            Scientific s = ScientificOf(value);
            // Rounds only when there are more digits than asked for: 12345 under G3 reads
            // 1.23E+04, while under G5 or plain G it stays 12345.
            if (p > 0 && static_cast<int>(FixedOf(value, 0).intPart.size()) > p) {
                out = GeneralText(Significant(s, p), p, upper ? u'E' : u'e', culture);
            } else {
                out = FixedText(FixedOf(value, 0), false, culture);
            }
            return true;
        }
        case u'D':
        case u'd': {
            // Zeros are added to the magnitude before the sign is written, so -5 under D3 reads
            // -005. A missing precision is -1 and adds none.
            Fixed f = FixedOf(value, 0);
            while (static_cast<int>(f.intPart.size()) < p) f.intPart.insert(f.intPart.begin(), '0');
            out = FixedText(f, false, culture);
            return true;
        }
        case u'F':
        case u'f':
            out = FixedText(FixedOf(value, p < 0 ? kDefaultDecimals : p), false, culture);
            return true;
        case u'N':
        case u'n':
            out = FixedText(FixedOf(value, p < 0 ? kDefaultDecimals : p), true, culture);
            return true;
        case u'X':
        case u'x': {
            // The original width of the argument is gone, so the value decides: -1 fits 32 bits
            // and gives FFFFFFFF, not sixteen digits. Values outside that range show their 64-bit
            // pattern.
            bool fits32 = value >= INT32_MIN && value <= INT32_MAX;
            uint64_t bits = fits32 ? static_cast<uint32_t>(static_cast<int32_t>(value)) : static_cast<uint64_t>(value);
            out = Hex(bits, p, upper);
            return true;
        }
        case u'P':
        case u'p':
        case u'E':
        case u'e':
            // Percent and exponent forms go through double, and the format is parsed again there.
            return FormatFloating(static_cast<double>(value), format, culture, out);
        default:
            return false;
    }
}

bool NumberFormatter::Format(double value, std::u16string_view format, const CultureInfo& culture,
                             std::u16string& out) {
    return FormatFloating(value, format, culture, out);
}

bool NumberFormatter::Format(float value, std::u16string_view format, const CultureInfo& culture, std::u16string& out) {
    return FormatFloating(value, format, culture, out);
}

std::u16string NumberFormatter::FormatN0(int64_t value, const CultureInfo& culture) {
    std::u16string out;
    // The result can be ignored, since N is accepted for every integer.
    Format(value, u"N0", culture, out);
    return out;
}

std::u16string NumberFormatter::FormatRoundedN0(double value, const CultureInfo& culture) {
    std::u16string out;
    // Rounding comes before formatting. Given to N0 directly, a double would have an exact half
    // taken away from zero, so 2.5 would read 3.
    Format(Mathf::RoundHalfEven(value), u"N0", culture, out);
    return out;
}

}  // namespace engine
