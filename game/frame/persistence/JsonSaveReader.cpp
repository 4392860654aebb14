/*
 * Parses the JSON text of one record into a flat node array and answers SaveFieldVisitor reads
 * from it, by name inside objects and by position inside lists and maps. The constructor feeds the
 * parser's events to DocumentBuilder; after that the nodes do not change. EnterRoot() comes before
 * any read, and a stack of frames then follows the nesting: each Begin call that answers Present
 * pushes a frame that its End call pops. A missing member leaves the caller's variable as it was,
 * while a wrong type, a number out of range or broken text throws SaveFormatError.
 */
#include "game/frame/persistence/JsonSaveReader.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

namespace {

// The parsed text as one flat array of nodes in document order, with every string in one
// buffer: no allocation per value, and object members stay in file order (maps read in the
// order they were written). A container's children follow it; `skip` leads past a subtree.
struct Node {
    // The parser reports non-negative whole numbers as Unsigned and negative ones as Integer, so a
    // reader of integers has to accept both. Whole numbers too large for 64 bits arrive as Real.
    enum class Type : uint8_t { Null, Boolean, Integer, Unsigned, Real, String, Object, Array };
    Type type = Type::Null;
    bool boolean = false;
    uint32_t keyOffset = 0, keyLength = 0;  // as an object member
    // For {"a":[1,2],"b":3} the nodes are 0 object, 1 list "a", 2 and 3 its elements, 4 "b". Their
    // skips are 5, 4, 3, 4 and 5, so going from "a" to "b" takes one step.
    uint32_t skip = 0;                      // index of the node after this subtree
    uint32_t count = 0;                     // containers: children; strings: length
    // `type` decides which member is valid. A string uses stringOffset together with `count`;
    // null, booleans and containers use none of them.
    union {
        int64_t integer;
        uint64_t unsignedInteger;
        double real;
        uint32_t stringOffset;
    };
    Node() : integer(0) {}
};

const char* TypeName(const Node& node) {
    switch (node.type) {
        case Node::Type::Null:
            return "null";
        case Node::Type::Boolean:
            return "boolean";
        case Node::Type::Integer:
        case Node::Type::Unsigned:
        case Node::Type::Real:
            return "number";
        case Node::Type::String:
            return "string";
        case Node::Type::Object:
            return "object";
        case Node::Type::Array:
            return "array";
    }
    return "?";
}

class Document {
public:
    // Nodes refer to each other by index, because the vector may move its storage while it grows.
    std::vector<Node> nodes;
    std::string text;  // every string and key

    // Only for String nodes. The view points into `text`, so it lasts as long as the document and
    // must not be kept across an append.
    std::string_view StringOf(const Node& node) const { return {text.data() + node.stringOffset, node.count}; }
    std::string_view KeyOf(const Node& node) const { return {text.data() + node.keyOffset, node.keyLength}; }
    // The first child of a container, or its end when it has none.
    static uint32_t FirstChild(uint32_t index) { return index + 1; }
    uint32_t Next(uint32_t index) const { return nodes[index].skip; }
};

// Builds the document from the parser's events.
class DocumentBuilder {
public:
    using Json = nlohmann::json;

    // The sizes are estimates that save reallocations, not limits: 800 bytes of text reserve 104
    // nodes and 400 characters.
    DocumentBuilder(Document& document, size_t textSize) : m_document(document) {
        m_document.nodes.reserve(textSize / 8 + 4);
        m_document.text.reserve(textSize / 2);
    }

    // In these handlers true lets the parser go on and false stops it. Values are added first and
    // filled in through Last().
    bool null() { return Add(Node::Type::Null); }
    bool boolean(bool value) {
        Add(Node::Type::Boolean);
        Last().boolean = value;
        return true;
    }
    bool number_integer(Json::number_integer_t value) {
        Add(Node::Type::Integer);
        Last().integer = value;
        return true;
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        Add(Node::Type::Unsigned);
        Last().unsignedInteger = value;
        return true;
    }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        Add(Node::Type::Real);
        Last().real = value;
        return true;
    }
    bool string(Json::string_t& value) {
        Add(Node::Type::String);
        Last().stringOffset = Store(value);
        Last().count = static_cast<uint32_t>(value.size());
        return true;
    }
    // Required by the parser's interface; JSON text has no binary values.
    bool binary(Json::binary_t&) { return false; }
    // The size argument is ignored, since Add() counts the children as they arrive.
    bool start_object(std::size_t) { return Open(Node::Type::Object); }
    // The key comes before its value, so it waits here until the next Add() attaches it to the
    // node.
    bool key(Json::string_t& value) {
        m_pendingKeyOffset = Store(value);
        m_pendingKeyLength = static_cast<uint32_t>(value.size());
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Node::Type::Array); }
    bool end_array() { return Close(); }
    // Keeps the message and stops the parse; the reader's constructor turns it into a
    // SaveFormatError.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        m_error = e.what();
        return false;
    }

    const std::string& GetError() const { return m_error; }

private:
    Node& Last() { return m_document.nodes.back(); }

    // Checked before appending, because offsets are 32 bits wide and a larger one would wrap and
    // point at other text.
    uint32_t Store(const std::string& value) {
        if (m_document.text.size() + value.size() > std::numeric_limits<uint32_t>::max())
            throw SaveFormatError("text too long");
        auto offset = static_cast<uint32_t>(m_document.text.size());
        m_document.text.append(value);
        return offset;
    }

    // Counts the node in the innermost open container and gives it the waiting key. The key is
    // then cleared, or list elements would inherit it: in {"a":[1]} the list takes "a" and the 1
    // has an empty key.
    bool Add(Node::Type type) {
        if (!m_open.empty()) ++m_document.nodes[m_open.back()].count;
        Node node;
        node.type = type;
        node.keyOffset = m_pendingKeyOffset;
        node.keyLength = m_pendingKeyLength;
        m_pendingKeyOffset = m_pendingKeyLength = 0;
        m_document.nodes.push_back(node);
        // Right for a scalar, whose subtree is itself alone; Close() overwrites it for containers.
        Last().skip = static_cast<uint32_t>(m_document.nodes.size());
        return true;
    }

    // Added before it is pushed, so the container counts as a child of its parent and not of
    // itself.
    bool Open(Node::Type type) {
        Add(type);
        m_open.push_back(static_cast<uint32_t>(m_document.nodes.size() - 1));
        return true;
    }

    // Everything added since Open() belongs to the subtree, so the current size is the index just
    // past it. An empty container gets its own index plus 1, equal to FirstChild(), which readers
    // see as no children.
    bool Close() {
        m_document.nodes[m_open.back()].skip = static_cast<uint32_t>(m_document.nodes.size());
        m_open.pop_back();
        return true;
    }

    Document& m_document;
    // Indexes of the containers not yet closed, innermost last.
    std::vector<uint32_t> m_open;
    uint32_t m_pendingKeyOffset = 0, m_pendingKeyLength = 0;
    std::string m_error;
};

constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

// One structure being read. A Map is a JSON object read by position like a list, whereas an Object
// is searched by name.
struct Frame {
    enum class Kind { Object, Array, Map };
    uint32_t node;
    Kind kind;
    bool isElement;              // the structure is an element of its parent, which moves on once it ends
    uint32_t cursor;             // objects: where the next lookup starts; arrays and maps: the current element
    uint32_t lastFound = kNone;  // objects: the member found last (a Peek is followed by its read)
};

// List elements and map values have no name; messages call them "an element".
std::string Describe(const char* name) { return name ? std::string(name) : std::string("an element"); }

[[noreturn]] void Mismatch(const char* name, const char* expected, const Node& found) {
    throw SaveFormatError(Describe(name) + ": expected " + expected + ", found " + TypeName(found));
}

// True for empty text as well. The characters are the four that JSON allows as white space.
bool IsBlank(std::string_view text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
}

// Converts without silent wrapping or rounding. For int32_t, 2147483647 and 5.0 are accepted,
// while 2147483648 and 5.5 throw; a value that is no number at all is a type mismatch instead.
template <class Integer>
Integer ToInteger(const char* name, const Node& node) {
    using Limits = std::numeric_limits<Integer>;
    switch (node.type) {
        case Node::Type::Unsigned:
            if (node.unsignedInteger <= static_cast<uint64_t>(Limits::max()))
                return static_cast<Integer>(node.unsignedInteger);
            break;
        // Non-negative values are compared as unsigned. A negative one needs a signed target, so
        // -1 read into a uint64_t throws.
        case Node::Type::Integer:
            if (node.integer >= 0 ? static_cast<uint64_t>(node.integer) <= static_cast<uint64_t>(Limits::max())
                                  : Limits::is_signed && node.integer >= static_cast<int64_t>(Limits::min()))
                return static_cast<Integer>(node.integer);
            break;
        // The upper bound is strict and one above the maximum because the 64-bit maxima have no
        // exact double: for int64_t it rounds to 2^63, which does not fit and has to be refused.
        // NaN fails the floor comparison and infinity fails the bounds.
        case Node::Type::Real:
            // A whole number written with a fraction part still counts, as it does for other readers.
            if (std::floor(node.real) == node.real && node.real >= static_cast<double>(Limits::min()) &&
                node.real < static_cast<double>(Limits::max()) + 1.0)
                return static_cast<Integer>(node.real);
            break;
        default:
            Mismatch(name, "an integer", node);
    }
    throw SaveFormatError(Describe(name) + ": the number is out of range");
}

}  // namespace

struct JsonSaveReader::Impl {
    Document document;
    // The structures entered so far, innermost last; empty until EnterRoot() and again after
    // LeaveRoot().
    std::vector<Frame> frames;
    // Stays false for blank text, which produces no nodes.
    bool hasRoot = false;

    const Node& At(uint32_t index) const { return document.nodes[index]; }

    // The node under `name` in the current object, or the current element; null when missing.
    const Node* Find(const char* name) {
        if (frames.empty()) throw SaveFormatError("no record entered");
        Frame& frame = frames.back();
        const Node& container = At(frame.node);
        if (!name) {
            if (frame.kind == Frame::Kind::Object) throw SaveFormatError("unnamed value inside a record");
            if (frame.cursor >= container.skip) throw SaveFormatError("read past the last element");
            // The cursor stays put, so peeking at an element and then reading it gives the same
            // one; Consumed() or Leave() moves on.
            return &At(frame.cursor);
        }
        if (frame.kind != Frame::Kind::Object) throw SaveFormatError(Describe(name) + ": named value inside a list");
        // Records list their members in file order, so the search starts after the last find.
        const std::string_view wanted(name);
        // The cursor already stands past this member, so without the shortcut a read after Peek()
        // would go once round the object to find it again.
        if (frame.lastFound != kNone && document.KeyOf(At(frame.lastFound)) == wanted) return &At(frame.lastFound);
        const uint32_t first = Document::FirstChild(frame.node), end = container.skip;
        uint32_t i = frame.cursor;
        // Goes round the object at most once. With members a, b, c and the cursor after a, asking
        // for c passes b and finds c; asking for b then wraps to a and finds b. A missing name
        // costs a full round and leaves the cursor alone. Of duplicate names, the first one met
        // from the cursor is taken.
        for (uint32_t step = 0; step < container.count; ++step) {
            if (i >= end) i = first;
            const Node& member = At(i);
            uint32_t next = member.skip;
            if (document.KeyOf(member) == wanted) {
                frame.cursor = next;
                frame.lastFound = i;
                return &member;
            }
            i = next;
        }
        return nullptr;
    }

    // After an element was read, the next one is current.
    void Consumed(const char* name) {
        // Named reads need nothing here, since Find() has already moved the object's cursor. An
        // unnamed read without this call would return the same element again.
        if (!name) frames.back().cursor = At(frames.back().cursor).skip;
    }

    // Pushes a frame only when it answers Present, so after Missing or Null the caller must not
    // call the matching End.
    Presence Enter(const char* name, Frame::Kind kind, size_t* size) {
        const Node* node = Find(name);
        if (!node) return Presence::Missing;
        if (node->type == Node::Type::Null) {
            // A null element gets no frame and so no Leave(); it has to be stepped over now.
            Consumed(name);
            return Presence::Null;
        }
        bool wantArray = kind == Frame::Kind::Array;
        if (node->type != (wantArray ? Node::Type::Array : Node::Type::Object))
            Mismatch(name, wantArray ? "a list" : "an object", *node);
        if (size) *size = node->count;
        // The node pointer becomes an index for the frame, which works because Find() returns
        // addresses within the node array.
        auto index = static_cast<uint32_t>(node - document.nodes.data());
        frames.push_back({index, kind, name == nullptr, Document::FirstChild(index)});
        return Presence::Present;
    }

    // Moves the parent past the whole subtree, however much of it was read: leaving a nested list
    // after one of three elements still lands on the parent's next element. A named structure was
    // passed in Find().
    void Leave() {
        // Copied first, because pop_back() destroys the frame they come from.
        bool wasElement = frames.back().isElement;
        uint32_t node = frames.back().node;
        frames.pop_back();
        if (wasElement) frames.back().cursor = At(node).skip;
    }

    // The node for a scalar: missing gives nothing; null is an error for a value that cannot be
    // nothing.
    const Node* Scalar(const char* name, const char* expected) {
        const Node* node = Find(name);
        if (node && node->type == Node::Type::Null)
            throw SaveFormatError(Describe(name) + ": null where " + expected + " is expected");
        return node;
    }

    double ToReal(const char* name, const Node& node) const {
        switch (node.type) {
            case Node::Type::Integer:
                return static_cast<double>(node.integer);
            case Node::Type::Unsigned:
                return static_cast<double>(node.unsignedInteger);
            case Node::Type::Real:
                return node.real;
            // JSON has no number form for these three values, so they are accepted as strings,
            // spelled exactly so. Any other string is a mismatch.
            case Node::Type::String: {
                std::string_view text = document.StringOf(node);
                if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
                if (text == "Infinity") return std::numeric_limits<double>::infinity();
                if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
                break;
            }
            default:
                break;
        }
        Mismatch(name, "a number", node);
    }
};

JsonSaveReader::JsonSaveReader(std::string_view text) : m_impl(std::make_unique<Impl>()) {
    // Blank text is a null record and not a parse error, so it must not reach the parser, which
    // would reject it.
    if (IsBlank(text)) return;
    DocumentBuilder builder(m_impl->document, text.size());
    bool parsed = false;
    try {
        // The parser takes the whole text, so anything but white space after the record is an
        // error too.
        parsed = nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
    } catch (const nlohmann::json::exception& e) {
        throw SaveFormatError(e.what());
    }
    if (!parsed) throw SaveFormatError(builder.GetError());
    m_impl->hasRoot = !m_impl->document.nodes.empty();
}

// Defined here, where Impl is complete, as the unique_ptr needs for deleting it.
JsonSaveReader::~JsonSaveReader() = default;

bool JsonSaveReader::IsNullRecord() const {
    // The order matters: without a root there is no nodes[0] to look at.
    return !m_impl->hasRoot || m_impl->document.nodes[0].type == Node::Type::Null;
}

// Drops any frames left open and starts at the first member, so a record can be read again from
// the beginning.
void JsonSaveReader::EnterRoot() {
    if (IsNullRecord()) throw SaveFormatError("expected a record, found null");
    const Node& root = m_impl->document.nodes[0];
    if (root.type != Node::Type::Object) Mismatch(nullptr, "a record", root);
    m_impl->frames.clear();
    m_impl->frames.push_back({0, Frame::Kind::Object, false, Document::FirstChild(0)});
}

void JsonSaveReader::LeaveRoot() { m_impl->frames.clear(); }

// Consumes nothing. Find() remembers the member, and the read that follows gets the same one.
SaveFieldVisitor::Presence JsonSaveReader::Peek(const char* name) {
    const Node* node = m_impl->Find(name);
    if (!node) return Presence::Missing;
    return node->type == Node::Type::Null ? Presence::Null : Presence::Present;
}

// Accepts a null or a missing member; any other value is a mismatch.
void JsonSaveReader::Null(const char* name) {
    const Node* node = m_impl->Find(name);
    if (node && node->type != Node::Type::Null) Mismatch(name, "null", *node);
    if (node) m_impl->Consumed(name);
}

// The variable is assigned only after the checks, so it keeps its value both when the member is
// missing and when the read throws.
void JsonSaveReader::Value(const char* name, bool& v) {
    const Node* node = m_impl->Scalar(name, "a boolean");
    if (!node) return;
    if (node->type != Node::Type::Boolean) Mismatch(name, "a boolean", *node);
    v = node->boolean;
    m_impl->Consumed(name);
}

void JsonSaveReader::Value(const char* name, int32_t& v) {
    if (const Node* node = m_impl->Scalar(name, "an integer")) {
        v = ToInteger<int32_t>(name, *node);
        m_impl->Consumed(name);
    }
}

void JsonSaveReader::Value(const char* name, int64_t& v) {
    if (const Node* node = m_impl->Scalar(name, "an integer")) {
        v = ToInteger<int64_t>(name, *node);
        m_impl->Consumed(name);
    }
}

void JsonSaveReader::Value(const char* name, uint64_t& v) {
    if (const Node* node = m_impl->Scalar(name, "an integer")) {
        v = ToInteger<uint64_t>(name, *node);
        m_impl->Consumed(name);
    }
}

// Read as a double first and then rounded to the nearest values a float can hold.
void JsonSaveReader::Value(const char* name, float& v) {
    if (const Node* node = m_impl->Scalar(name, "a number")) {
        v = static_cast<float>(m_impl->ToReal(name, *node));
        m_impl->Consumed(name);
    }
}

void JsonSaveReader::Value(const char* name, double& v) {
    if (const Node* node = m_impl->Scalar(name, "a number")) {
        v = m_impl->ToReal(name, *node);
        m_impl->Consumed(name);
    }
}

// Uses Find() and not Scalar(), because null is allowed here and gives an empty string; a missing
// member still leaves the old text.
void JsonSaveReader::Value(const char* name, std::string& v) {
    const Node* node = m_impl->Find(name);
    if (!node) return;
    if (node->type == Node::Type::Null)
        v.clear();
    else if (node->type == Node::Type::String)
        v.assign(m_impl->document.StringOf(*node));
    else
        Mismatch(name, "a string", *node);
    m_impl->Consumed(name);
}

void JsonSaveReader::Value(const char* name, SaveDateTime& v) {
    const Node* node = m_impl->Scalar(name, "a date");
    if (!node) return;
    if (node->type != Node::Type::String) Mismatch(name, "a date", *node);
    std::string_view text = m_impl->document.StringOf(*node);
    std::optional<SaveDateTime> date = SaveDateTime::FromIso8601(text);
    // Quotes the text in the message, since the type was right and only the content is at fault.
    if (!date) throw SaveFormatError(Describe(name) + ": \"" + std::string(text) + "\" is not a date");
    v = *date;
    m_impl->Consumed(name);
}

SaveFieldVisitor::Presence JsonSaveReader::BeginObject(const char* name) {
    return m_impl->Enter(name, Frame::Kind::Object, nullptr);
}

void JsonSaveReader::EndObject() { m_impl->Leave(); }

// `size` is set to the element count only when the answer is Present. Elements are then read in
// order with a null name.
SaveFieldVisitor::Presence JsonSaveReader::BeginArray(const char* name, size_t& size) {
    return m_impl->Enter(name, Frame::Kind::Array, &size);
}

void JsonSaveReader::EndArray() { m_impl->Leave(); }

SaveFieldVisitor::Presence JsonSaveReader::BeginMap(const char* name, size_t& size) {
    return m_impl->Enter(name, Frame::Kind::Map, &size);
}

// Gives the key of the current entry without moving on. Call it before reading the value, whose
// read or End call advances to the next entry. A structure must be open.
void JsonSaveReader::MapKey(std::string& key) {
    Frame& frame = m_impl->frames.back();
    if (frame.kind != Frame::Kind::Map || frame.cursor >= m_impl->At(frame.node).skip)
        throw SaveFormatError("map key outside a map");
    key.assign(m_impl->document.KeyOf(m_impl->At(frame.cursor)));
}

void JsonSaveReader::EndMap() { m_impl->Leave(); }
