/*
 * Turns a three-line text into a version number, a build string, a set of flags and a
 * do-not-release mark. The getters run Init first, so the text is loaded on demand and handed to
 * InitFromText; the first text taken wins, as m_initialised blocks later ones. The lines are kept
 * as text and the number is parsed only when asked for, so a bad version line raises from
 * GetVersionNumber and not while loading. The mark is worked out once during parsing, so the flag
 * lists from VisitFields must be filled before that.
 */
#include "game/frame/startup/VersionInfo.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/content/Asset.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(VersionInfo);

namespace {

// Line reading as text readers do it: a line ends at "\n", "\r" or "\r\n"; a final line break
// does not open another line.
class LineReader {
public:
    explicit LineReader(const std::string& text) : m_text(text) {}
    std::optional<std::string> ReadLine() {
        // Reaching the end of the text means no more lines: "A\n" gives "A" and then nothing,
        // while "A\n\n" gives "A" and then an empty line.
        if (m_pos >= m_text.size()) return std::nullopt;
        size_t end = m_text.find_first_of("\r\n", m_pos);
        if (end == std::string::npos) {
            std::string line = m_text.substr(m_pos);
            m_pos = m_text.size();
            return line;
        }
        std::string line = m_text.substr(m_pos, end - m_pos);
        m_pos = end + 1;
        // "\r\n" is one break; without this step "A\r\nB" would read as "A", "" and "B".
        if (m_text[end] == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n') ++m_pos;
        return line;
    }

private:
    // Held by reference, so the text must outlive the reader.
    const std::string& m_text;
    size_t m_pos = 0;
};

std::vector<std::string> SplitKeepingEmpty(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        // The part count is one more than the separator count: "A;;B" gives "A", "" and "B", and
        // an empty text gives one empty part.
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

int ParseInt32(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    std::string trimmed = text.substr(begin, end - begin);
    // One sign may lead, but a digit must follow: for "+" alone digits and size are both 1, which
    // is refused, as is an empty text.
    size_t digits = (!trimmed.empty() && (trimmed[0] == '+' || trimmed[0] == '-')) ? 1 : 0;
    if (digits >= trimmed.size() || !std::all_of(trimmed.begin() + static_cast<std::ptrdiff_t>(digits), trimmed.end(),
                                                 [](char c) { return c >= '0' && c <= '9'; }))
        throw std::invalid_argument("Input string was not in a correct format: '" + text + "'");
    long long value = 0;
    for (size_t i = digits; i < trimmed.size(); ++i) {
        value = value * 10 + (trimmed[i] - '0');
        // Stops long digit runs before they overflow long long. 2147483648 itself passes, because
        // with a minus sign it is the smallest Int32; the range check below sorts out the sign.
        if (value > 2147483648LL) break;
    }
    if (trimmed[0] == '-') value = -value;
    if (value > 2147483647LL || value < -2147483648LL)
        throw std::out_of_range("Value was either too large or too small for an Int32: '" + text + "'");
    return static_cast<int>(value);
}

// The display format's placeholders {0} and {1}, with "{{" and "}}" as literal braces.
std::string FormatVersion(const std::string& format, const std::string& arg0, const std::string& arg1) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}". A single
        // "}" falls through and is copied as it is.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
        } else if (c == '{') {
            size_t close = format.find('}', i);
            if (close == std::string::npos) throw std::invalid_argument("Input string was not in a correct format.");
            std::string index = format.substr(i + 1, close - i - 1);
            // Drops an alignment or format suffix: "{1,5}" and "{1:x}" both insert arg1 unpadded
            // and unformatted.
            index = index.substr(0, index.find_first_of(",:"));
            if (index == "0")
                out += arg0;
            else if (index == "1")
                out += arg1;
            else
                throw std::invalid_argument("Index (zero based) must be less than the size of the argument list.");
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

void VersionInfo::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_doNotReleaseFlags", m_doNotReleaseFlags);
    engine::Field(v, "m_mustForReleaseFlags", m_mustForReleaseFlags);
    engine::Field(v, "m_displayFormat", m_displayFormat);
}

void VersionInfo::Init() {
    if (m_initialised) return;
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    // Leaves m_initialised false, so a later getter tries again once content is there.
    if (!content) return;
    auto* asset = dynamic_cast<engine::TextAsset*>(content->LoadResource("MainBuildInfo", typeid(engine::TextAsset)));
    if (!asset) return;
    InitFromText(asset->GetText());
}

void VersionInfo::InitFromText(const std::string& text) {
    if (m_initialised) return;
    // Set before the early returns, so a text with too few lines also counts as read.
    m_initialised = true;
    LineReader reader(text);
    m_simpleVersionNumber = reader.ReadLine();
    if (!m_simpleVersionNumber) return;
    m_buildVersionString = reader.ReadLine();
    if (!m_buildVersionString) return;
    std::optional<std::string> flagsLine = reader.ReadLine();
    if (!flagsLine) return;  // too few lines: no flags, and missing flags do not mark the build

    std::vector<std::string> entries = SplitKeepingEmpty(*flagsLine, ';');
    for (const std::string& entry : entries) {
        // Entries are not trimmed, so " A" and "A" are different flags.
        m_buildFlags.insert(entry);
        if (std::find(m_doNotReleaseFlags.begin(), m_doNotReleaseFlags.end(), entry) != m_doNotReleaseFlags.end())
            m_doNotRelease = true;
    }
    for (const std::string& required : m_mustForReleaseFlags) {
        if (std::find(entries.begin(), entries.end(), required) == entries.end()) {
            m_doNotRelease = true;
            break;
        }
    }
}

int VersionInfo::GetVersionNumber() {
    Init();
    return m_simpleVersionNumber ? ParseInt32(*m_simpleVersionNumber) : 0;
}

std::string VersionInfo::GetVersionString() {
    Init();
    // The number goes in as unparsed text, so a malformed version line does not throw here. A
    // missing line becomes empty, which turns "v{1}" into "v".
    return FormatVersion(m_displayFormat, m_simpleVersionNumber.value_or(""), m_buildVersionString.value_or(""));
}

bool VersionInfo::ContainsFlag(const std::string& flag) {
    Init();
    return m_buildFlags.count(flag) != 0;
}

bool VersionInfo::DoNotRelease() {
    Init();
    return m_doNotRelease;
}
