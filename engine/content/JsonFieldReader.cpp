/*
 * Reads JSON into C++ fields through a stack of frames, one for each object or array being read.
 * Each read goes through Take, which finds the value in the top frame, builds its path for
 * messages and marks object keys as seen; a value of the wrong type or range is reported and the
 * field keeps what it had. BeginRecord and BeginArray push a frame, and their End calls check it
 * for leftovers before popping it. The outermost frame stays until the end and is checked by
 * Finish, which has to run after the last field and after any MarkKnown calls.
 */
#include "engine/content/JsonFieldReader.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/content/ContentReport.h"

namespace engine {

using nlohmann::json;

namespace {

// Static, because frames keep a pointer to the object they read.
const json& EmptyObject() {
    static const json empty = json::object();
    return empty;
}

// Invalid UTF-8 is replaced in the output; the default handler would throw while an error message
// is being built.
std::string Describe(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// Integers within [low, high]; JSON floats are not integers, even 3.0.
template <class T>
bool ReadInteger(const json& value, T& out, std::string& error) {
    constexpr auto low = std::numeric_limits<T>::min();
    constexpr auto high = std::numeric_limits<T>::max();
    auto range = [&] {
        return Describe(value) + " is out of range (" + std::to_string(low) + ".." + std::to_string(high) + ")";
    };
    // Tested first because is_number_integer is also true for unsigned values, and one above the
    // int64_t maximum would turn negative if read as signed.
    if (value.is_number_unsigned()) {
        uint64_t u = value.get<uint64_t>();
        if (u > static_cast<uint64_t>(high)) {
            error = range();
            return false;
        }
        out = static_cast<T>(u);
        return true;
    }
    if (value.is_number_integer()) {
        int64_t i = value.get<int64_t>();
        // For uint64_t, casting `high` to int64_t would give -1 and reject every non-negative
        // value, so unsigned types just test the sign.
        if constexpr (std::is_signed_v<T>) {
            if (i < static_cast<int64_t>(low) || i > static_cast<int64_t>(high)) {
                error = range();
                return false;
            }
        } else if (i < 0) {
            error = range();
            return false;
        }
        out = static_cast<T>(i);
        return true;
    }
    error = "expected an integer";
    return false;
}

bool ToFloat(const json& value, float& out) {
    if (!value.is_number()) return false;
    double d = value.get<double>();
    // The range is checked as a double because narrowing a value beyond float's range is
    // undefined. 1e39 is refused, while 0.1 passes and is rounded.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return false;
    out = static_cast<float>(d);
    return true;
}

}  // namespace

// `fields` must outlive the reader, since the frames and their marks point into it. Null counts as
// an object without fields and is no error.
JsonFieldReader::JsonFieldReader(const json& fields, std::string file, std::string subject, ContentReport& report,
                                 FieldLinks& links)
    : m_file(std::move(file)), m_subject(std::move(subject)), m_report(report), m_links(links) {
    m_frames.push_back(Frame(fields.is_null() ? &EmptyObject() : &fields, {}));
    if (!m_frames.back().node->is_object()) {
        Fail("", "expected an object of fields");
        // After the one report, later reads find nothing and the fields keep their defaults.
        m_frames.back().node = &EmptyObject();
    }
}

JsonFieldReader::~JsonFieldReader() = default;

// Marks a key of the outermost object, however deep the current frame is, so that Finish accepts
// it without a field having read it. An absent key gets no mark, as ReportUnknownKeys compares the
// number of marks with the number of keys.
void JsonFieldReader::MarkKnown(const std::string& key) {
    Frame& frame = m_frames.front();
    if (auto it = frame.node->find(key); it != frame.node->end()) frame.seen.push_back(&*it);
}

// Nested records were already checked by EndRecord. A second call would report the same keys
// again.
void JsonFieldReader::Finish() {
    if (!m_frames.empty()) ReportUnknownKeys(m_frames.front());
}

FieldLocation JsonFieldReader::Where(const std::string& path) const { return FieldLocation{m_file, m_subject, path}; }

void JsonFieldReader::Fail(const std::string& path, const std::string& message) {
    m_report.Error(m_file, m_subject, path, message);
}

void JsonFieldReader::ReportUnknownKeys(Frame& frame) {
    // Marks are the addresses of values, and a key read twice has two. With keys a and b and a
    // read twice, two marks would equal two keys and hide the unread b; without duplicates it is
    // one against two, and b is reported.
    std::sort(frame.seen.begin(), frame.seen.end());
    frame.seen.erase(std::unique(frame.seen.begin(), frame.seen.end()), frame.seen.end());
    // Only keys the object has are marked, so as many marks as keys means every key was read.
    if (frame.seen.size() == frame.node->size()) return;
    for (const auto& [key, value] : frame.node->items()) {
        // `value` refers to the element inside the object, so its address matches the one stored
        // by Take or MarkKnown.
        if (std::binary_search(frame.seen.begin(), frame.seen.end(), &value)) continue;
        Fail(frame.path.empty() ? key : frame.path + "." + key, "unknown field");
    }
}

// Returns null when there is nothing to read, which callers treat as "keep the current value".
// Arrays are read in order with a null name, objects by key. Paths grow from the frame: the third
// element of "m_steps" is "m_steps[2]", and its field "m_name" is "m_steps[2].m_name".
const json* JsonFieldReader::Take(const char* name, std::string& path) {
    Frame& frame = m_frames.back();
    if (frame.node->is_array()) {
        if (name || frame.nextElement >= frame.node->size()) return nullptr;
        // Advances even if the caller then rejects the value, so a bad element does not shift the
        // ones after it. EndArray uses the same counter as the number of elements visited.
        size_t index = frame.nextElement++;
        path = frame.path + "[" + std::to_string(index) + "]";
        return &(*frame.node)[index];
    }
    if (!name) return nullptr;
    // Most fields are absent from content (they keep their defaults): no path or mark for those.
    auto it = frame.node->find(name);
    if (it == frame.node->end()) return nullptr;
    path = frame.path.empty() ? std::string(name) : frame.path + "." + name;
    frame.seen.push_back(&*it);
    return &*it;
}

void JsonFieldReader::Value(const char* name, bool& v) {
    std::string path;
    const json* value = Take(name, path);
    if (!value) return;
    if (value->is_boolean())
        v = value->get<bool>();
    else
        Fail(path, "expected true or false");
}

void JsonFieldReader::Value(const char* name, int32_t& v) {
    std::string path, error;
    const json* value = Take(name, path);
    if (value && !ReadInteger(*value, v, error)) Fail(path, error);
}

void JsonFieldReader::Value(const char* name, int64_t& v) {
    std::string path, error;
    const json* value = Take(name, path);
    if (value && !ReadInteger(*value, v, error)) Fail(path, error);
}

// Reads at full width first, then applies the narrower limits. For a uint8_t field, 300 fits
// int64_t but fails 0..255, so it is reported and `v` is unchanged.
void JsonFieldReader::IntegerValue(const char* name, int64_t& v, int64_t min, int64_t max) {
    std::string path, error;
    const json* value = Take(name, path);
    if (!value) return;
    int64_t read = v;
    if (!ReadInteger(*value, read, error))
        Fail(path, error);
    else if (read < min || read > max)
        Fail(path,
             std::to_string(read) + " is out of range (" + std::to_string(min) + ".." + std::to_string(max) + ")");
    else
        v = read;
}

void JsonFieldReader::Value(const char* name, uint64_t& v) {
    std::string path, error;
    const json* value = Take(name, path);
    if (value && !ReadInteger(*value, v, error)) Fail(path, error);
}

void JsonFieldReader::Value(const char* name, float& v) {
    std::string path;
    const json* value = Take(name, path);
    if (!value) return;
    if (!value->is_number())
        Fail(path, "expected a number");
    else if (!ToFloat(*value, v))
        Fail(path, Describe(*value) + " is out of range for a float");
}

void JsonFieldReader::Value(const char* name, double& v) {
    std::string path;
    const json* value = Take(name, path);
    if (!value) return;
    if (value->is_number())
        v = value->get<double>();
    else
        Fail(path, "expected a number");
}

void JsonFieldReader::Value(const char* name, std::string& v) {
    std::string path;
    const json* value = Take(name, path);
    if (!value) return;
    if (value->is_string())
        v = value->get<std::string>();
    else
        Fail(path, "expected a string");
}

void JsonFieldReader::IdentifierValue(const char* name, std::string& v, const IdentifierCatalogue& catalogue) {
    std::string path;
    const json* value = Take(name, path);
    if (!value) return;
    if (!value->is_string()) {
        Fail(path, "expected a string");
        return;
    }
    // Stored whether or not an item has this name; the report takes a note of it for the later
    // lookup.
    v = value->get<std::string>();
    const FieldLocation where = Where(path);
    m_report.NoteIdentifier(catalogue, v, where.file, where.subject, where.field);
}

// `count` may be at most 4, the size of `parsed`. On false `out` is untouched, so callers must not
// use their uninitialised arrays then.
bool JsonFieldReader::ReadFloats(const json& value, float* out, size_t count, const std::string& path,
                                 const char* expectation) {
    if (!value.is_array() || value.size() != count) {
        Fail(path, std::string("expected ") + expectation);
        return false;
    }
    // Parsed aside first, so that a bad third element cannot leave the first two already written.
    float parsed[4];
    for (size_t i = 0; i < count; ++i) {
        if (!ToFloat(value[i], parsed[i])) {
            Fail(path, std::string("expected ") + expectation);
            return false;
        }
    }
    for (size_t i = 0; i < count; ++i) out[i] = parsed[i];
    return true;
}

void JsonFieldReader::Value(const char* name, Vector2& v) {
    std::string path;
    const json* value = Take(name, path);
    float f[2];
    if (value && ReadFloats(*value, f, 2, path, "[x, y]")) v = Vector2(f[0], f[1]);
}

void JsonFieldReader::Value(const char* name, Vector3& v) {
    std::string path;
    const json* value = Take(name, path);
    float f[3];
    if (value && ReadFloats(*value, f, 3, path, "[x, y, z]")) v = Vector3(f[0], f[1], f[2]);
}

void JsonFieldReader::Value(const char* name, Vector4& v) {
    std::string path;
    const json* value = Take(name, path);
    float f[4];
    if (value && ReadFloats(*value, f, 4, path, "[x, y, z, w]")) v = Vector4(f[0], f[1], f[2], f[3]);
}

void JsonFieldReader::Value(const char* name, Quaternion& v) {
    std::string path;
    const json* value = Take(name, path);
    if (!value) return;
    const char* expectation = "Euler degrees [x, y, z] or a quaternion [x, y, z, w]";
    float f[4];
    // The length picks the form: three numbers are Euler degrees. Anything else goes to the
    // four-number read, which also reports non-arrays and other lengths. Four numbers are passed
    // on as given, without normalising.
    if (value->is_array() && value->size() == 3) {
        if (ReadFloats(*value, f, 3, path, expectation)) v = Quaternion::Euler(f[0], f[1], f[2]);
    } else if (ReadFloats(*value, f, 4, path, expectation)) {
        v = Quaternion(f[0], f[1], f[2], f[3]);
    }
}

void JsonFieldReader::Value(const char* name, Color& v) {
    std::string path;
    const json* value = Take(name, path);
    if (!value) return;
    const char* expectation = "[r, g, b] or [r, g, b, a]";
    float f[4];
    // Three numbers mean an opaque colour, with alpha 1.
    if (value->is_array() && value->size() == 3) {
        if (ReadFloats(*value, f, 3, path, expectation)) v = Color(f[0], f[1], f[2], 1.0f);
    } else if (ReadFloats(*value, f, 4, path, expectation)) {
        v = Color(f[0], f[1], f[2], f[3]);
    }
}

void JsonFieldReader::Value(const char* name, Rect& v) {
    std::string path;
    const json* value = Take(name, path);
    float f[4];
    if (value && ReadFloats(*value, f, 4, path, "[x, y, width, height]")) v = Rect(f[0], f[1], f[2], f[3]);
}

// A name's index is its value: with names {"Walk", "Run"}, both "Run" and 1 give 1, while 2 is
// reported as outside 0..1. An enum without names takes any int32_t.
void JsonFieldReader::EnumValue(const char* name, int32_t& v, const char* const* names, size_t nameCount) {
    std::string path;
    const json* value = Take(name, path);
    if (!value) return;
    if (value->is_string() && nameCount > 0) {
        const std::string& text = value->get_ref<const std::string&>();
        for (size_t i = 0; i < nameCount; ++i) {
            // An entry may be null; it matches no text and is listed as "?" in the message.
            if (names[i] && text == names[i]) {
                v = static_cast<int32_t>(i);
                return;
            }
        }
        std::string known;
        for (size_t i = 0; i < nameCount; ++i) known += (i ? ", " : "") + std::string(names[i] ? names[i] : "?");
        Fail(path, "unknown enum name \"" + text + "\" (one of: " + known + ")");
        return;
    }
    if (value->is_string()) {
        Fail(path, "expected an integer (this enum has no names)");
        return;
    }
    int32_t parsed = 0;
    std::string error;
    if (!ReadInteger(*value, parsed, error)) {
        Fail(path, nameCount > 0 ? "expected an enum name or integer" : error);
        return;
    }
    if (nameCount > 0 && (parsed < 0 || static_cast<size_t>(parsed) >= nameCount)) {
        Fail(path,
             "enum value " + std::to_string(parsed) + " is out of range (0.." + std::to_string(nameCount - 1) + ")");
        return;
    }
    v = parsed;
}

void JsonFieldReader::Reference(const char* name, const ReferenceSlot& slot) {
    std::string path;
    const json* value = Take(name, path);
    if (!value) return;
    // An explicit null clears the reference, whereas an absent key leaves it alone.
    if (value->is_null())
        slot.set(nullptr);
    else
        m_links.Reference(*value, slot, Where(path));
}

void JsonFieldReader::AssetReference(const char* name, Asset*& asset, const std::type_info& expected) {
    std::string path;
    const json* value = Take(name, path);
    if (!value) return;
    if (value->is_null()) {
        asset = nullptr;
        return;
    }
    // The field changes only if AssetValue answers true; otherwise it keeps its earlier asset.
    Asset* resolved = nullptr;
    if (m_links.AssetValue(*value, expected, Where(path), resolved)) asset = resolved;
}

// On false no frame was pushed, so EndRecord must be called only after true, as Field does. Unlike
// at the outermost level, null is an error here.
bool JsonFieldReader::BeginRecord(const char* name) {
    std::string path;
    const json* value = Take(name, path);
    if (!value) return false;
    if (!value->is_object()) {
        Fail(path, "expected an object");
        return false;
    }
    m_frames.push_back(Frame(value, path));
    return true;
}

void JsonFieldReader::EndRecord() {
    // The outermost frame is never popped, because Take needs a frame to read from.
    if (m_frames.size() <= 1) return;
    // Must come before the pop, which destroys the marks and the path.
    ReportUnknownKeys(m_frames.back());
    m_frames.pop_back();
}

bool JsonFieldReader::BeginArray(const char* name, size_t& size) {
    std::string path;
    const json* value = Take(name, path);
    if (!value) return false;
    if (!value->is_array()) {
        Fail(path, "expected an array");
        return false;
    }
    // Tells the caller how many elements content holds: Field resizes a vector to it, while a
    // std::array stops at its own length.
    size = value->size();
    m_frames.push_back(Frame(value, path));
    return true;
}

void JsonFieldReader::EndArray() {
    if (m_frames.size() <= 1) return;
    const Frame& frame = m_frames.back();
    // A fixed-size array visits fewer elements than content gave.
    if (frame.nextElement < frame.node->size())
        Fail(frame.path, std::to_string(frame.node->size()) + " elements given, at most " +
                             std::to_string(frame.nextElement) + " expected");
    m_frames.pop_back();
}

}  // namespace engine
