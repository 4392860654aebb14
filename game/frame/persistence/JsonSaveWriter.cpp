/*
 * Builds JSON by appending to one string as the visit calls arrive. Prefix runs before each value
 * and decides on comma and key from a stack with one flag per open object, array or map. Open
 * pushes onto that stack and Close pops it, so Begin and End calls must pair up. MapKey writes its
 * own comma, key and colon, and then tells Prefix to add nothing before the value that follows.
 */
#include "game/frame/persistence/JsonSaveWriter.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/platform/FileIO.h"

namespace {

template <class Number>
void AppendNumber(std::string& out, Number value) {
    // Room for the longest results: 20 characters for a 64-bit integer and 24 for a double such as
    // -2.2250738585072014e-308. For reals, to_chars without a precision gives the shortest text
    // that reads back equal.
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

// JSON has no number for NaN or infinity, and to_chars would write bare words for them, so they
// are handled before AppendNumber is reached.
template <class Real>
void AppendReal(std::string& out, Real value) {
    if (std::isnan(value)) {
        out += "\"NaN\"";
    } else if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    } else if (value == 0 && std::signbit(value)) {
        out += "-0.0";  // "-0" would read back as the integer 0
    } else {
        AppendNumber(out, value);
    }
}

// The parameter is unsigned because UTF-8 bytes from 0x80 up would be negative as signed char and
// pass the test for control characters.
bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

// Copies unescaped stretches in one piece rather than byte by byte. For a"b the quote at index 1
// first flushes "a", then sets runStart to 2 and writes the escape; the final append adds "b".
void AppendEscaped(std::string& out, const std::string& text) {
    const char* hex = "0123456789abcdef";
    size_t runStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (!NeedsEscape(c)) continue;
        out.append(text, runStart, i - runStart);
        runStart = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
        }
    }
    // If the last byte was escaped, runStart equals the size and this adds nothing.
    out.append(text, runStart, std::string::npos);
}

}  // namespace

JsonSaveWriter::JsonSaveWriter(size_t sizeHint) {
    m_out.reserve(sizeHint > 0 ? sizeHint : 1024);
    m_hasMembers.reserve(16);
}

// In an object the first member finds its flag false and gets no comma, and the second finds it
// true and gets one. A null name, as for the root, writes no key; the root also gets no comma
// because the stack is still empty.
void JsonSaveWriter::Prefix(const char* name) {
    if (m_keyWritten) {
        m_keyWritten = false;
        return;
    }
    if (!m_hasMembers.empty()) {
        if (m_hasMembers.back()) m_out += ',';
        m_hasMembers.back() = true;
    }
    if (name) {
        m_out += '"';
        m_out.append(name);  // member names are code constants and need no escaping
        m_out += "\":";
    }
}

// Broken UTF-8 is repaired before escaping, and a repaired copy is made only when the check fails.
void JsonSaveWriter::AppendString(const std::string& text) {
    m_out += '"';
    if (engine::FileIO::IsValidUtf8(text))
        AppendEscaped(m_out, text);
    else
        AppendEscaped(m_out, engine::FileIO::ToValidUtf8(text));
    m_out += '"';
}

void JsonSaveWriter::Null(const char* name) {
    Prefix(name);
    m_out += "null";
}

void JsonSaveWriter::Value(const char* name, bool& v) {
    Prefix(name);
    m_out += v ? "true" : "false";
}

void JsonSaveWriter::Value(const char* name, int32_t& v) {
    Prefix(name);
    AppendNumber(m_out, v);
}

void JsonSaveWriter::Value(const char* name, int64_t& v) {
    Prefix(name);
    AppendNumber(m_out, v);
}

void JsonSaveWriter::Value(const char* name, uint64_t& v) {
    Prefix(name);
    AppendNumber(m_out, v);
}

void JsonSaveWriter::Value(const char* name, float& v) {
    Prefix(name);
    AppendReal(m_out, v);
}

void JsonSaveWriter::Value(const char* name, double& v) {
    Prefix(name);
    AppendReal(m_out, v);
}

void JsonSaveWriter::Value(const char* name, std::string& v) {
    Prefix(name);
    AppendString(v);
}

void JsonSaveWriter::Value(const char* name, SaveDateTime& v) {
    Prefix(name);
    m_out += '"';
    m_out += v.ToIso8601();
    m_out += '"';
}

// Prefix must run before the push: the comma belongs to the enclosing structure. Pushed first, the
// new structure would count as having a member already, and its first one would get a stray comma.
void JsonSaveWriter::Open(const char* name, char bracket) {
    Prefix(name);
    m_out += bracket;
    m_hasMembers.push_back(false);
}

void JsonSaveWriter::Close(char bracket) {
    m_out += bracket;
    m_hasMembers.pop_back();
}

SaveFieldVisitor::Presence JsonSaveWriter::BeginObject(const char* name) {
    Open(name, '{');
    return Presence::Present;
}

void JsonSaveWriter::EndObject() { Close('}'); }

// The size goes unused, since commas depend only on whether an element came before.
SaveFieldVisitor::Presence JsonSaveWriter::BeginArray(const char* name, size_t& size) {
    Open(name, '[');
    return Presence::Present;
}

void JsonSaveWriter::EndArray() { Close(']'); }

SaveFieldVisitor::Presence JsonSaveWriter::BeginMap(const char* name, size_t& size) {
    Open(name, '{');
    return Presence::Present;
}

// Keys are data, unlike member names, so they go through AppendString for repair and escaping. A
// structure must be open, because the flag on top of the stack is read without a check.
void JsonSaveWriter::MapKey(std::string& key) {
    if (m_hasMembers.back()) m_out += ',';
    m_hasMembers.back() = true;
    AppendString(key);
    m_out += ':';
    m_keyWritten = true;
}

void JsonSaveWriter::EndMap() { Close('}'); }
