/*
 * Feeds small JSON objects to JsonFieldReader through one record type that mixes scalars, vectors,
 * an enum, nested records, arrays and an asset, then compares the field values and the exact error
 * lines. Read() runs the whole sequence (visit the fields, Finish, collect the lines) on a fresh
 * record. Tests that need a record with prior state, or a key marked by the caller, run the steps
 * themselves. The last test fills a record, writes it with JsonFieldWriter and reads the result
 * back, so it ties the two classes to one format.
 */
#include "engine/content/JsonFieldReader.h"

#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/ContentReport.h"
#include "engine/content/JsonFieldWriter.h"

namespace reader_test {

using nlohmann::json;

// The numeric values matter: content may give 1 for Fast, and -1 falls outside the accepted 0..1.
enum class Speed { Slow, Fast };

}  // namespace reader_test

// An explicit specialization has to sit in a namespace enclosing the primary template, so
// reader_test is closed here and reopened below. It also has to come before Record::VisitFields,
// which uses it.
template <>
struct engine::EnumNames<reader_test::Speed> {
    // Same order as the enumerators, so an index into the names is the enum value; two names give
    // the 0..1 range seen in the error text.
    static constexpr std::array<const char*, 2> names{"Slow", "Fast"};
};

namespace reader_test {

// The defaults are neither zero nor empty, so a test can tell a field that kept its value from one
// that was reset.
struct Inner {
    int32_t m_a = 1;
    std::string m_b = "b";
    void VisitFields(engine::FieldVisitor& v) {
        engine::Field(v, "m_a", m_a);
        engine::Field(v, "m_b", m_b);
    }
};

// The member defaults are the baseline for the rejection test, which compares a freshly built
// Record with one that was given bad input.
struct Record {
    bool m_flag = false;
    int32_t m_int = 0;
    int64_t m_long = 0;
    uint64_t m_unsigned = 0;
    uint8_t m_byte = 0;
    float m_float = 0.0f;
    double m_double = 0.0;
    std::string m_text;
    engine::Vector2 m_v2;
    engine::Vector3 m_v3;
    engine::Vector4 m_v4;
    engine::Quaternion m_rotation;
    engine::Color m_colour;
    engine::Rect m_rect;
    Speed m_speed = Speed::Slow;
    Inner m_inner;
    std::vector<Inner> m_inners;
    // Value-initialised, so elements that the JSON leaves out are 0: [7] ends up as {7, 0}.
    std::array<int32_t, 2> m_pair{};
    std::vector<std::vector<int32_t>> m_grid;
    engine::Asset* m_asset = nullptr;

    void VisitFields(engine::FieldVisitor& v) {
        engine::Field(v, "m_flag", m_flag);
        engine::Field(v, "m_int", m_int);
        engine::Field(v, "m_long", m_long);
        engine::Field(v, "m_unsigned", m_unsigned);
        engine::Field(v, "m_byte", m_byte);
        engine::Field(v, "m_float", m_float);
        engine::Field(v, "m_double", m_double);
        engine::Field(v, "m_text", m_text);
        engine::Field(v, "m_v2", m_v2);
        engine::Field(v, "m_v3", m_v3);
        engine::Field(v, "m_v4", m_v4);
        engine::Field(v, "m_rotation", m_rotation);
        engine::Field(v, "m_colour", m_colour);
        engine::Field(v, "m_rect", m_rect);
        engine::Field(v, "m_speed", m_speed);
        engine::Field(v, "m_inner", m_inner);
        engine::Field(v, "m_inners", m_inners);
        engine::Field(v, "m_pair", m_pair);
        engine::Field(v, "m_grid", m_grid);
        engine::Field(v, "m_asset", m_asset);
    }
};

// Asset values are content paths looked up in a small table; references are not used here.
class TableLinks final : public engine::FieldLinks {
public:
    void Reference(const json&, const engine::ReferenceSlot&, const engine::FieldLocation&) override {}
    // Writes `out` only on success. A false return has to leave the field untouched, and no error
    // line is added here, which is why the unknown asset case expects an empty list.
    bool AssetValue(const json& value, const std::type_info&, const engine::FieldLocation&,
                    engine::Asset*& out) override {
        // A JSON value that is not a string compares unequal to the text, so it is refused without
        // a separate type check.
        if (value != "known.json") return false;
        out = &known;
        return true;
    }
    engine::TextAsset known;
};

struct ReadResult {
    Record record;
    std::vector<std::string> errors;
};

// Finish has to follow the visit, because it reports the keys no field has asked for; called
// earlier, it would report them all. The empty subject makes lines start "f.json: m_int: ..." with
// nothing between file and field.
ReadResult Read(const json& fields) {
    ReadResult result;
    engine::ContentReport report(engine::ContentReport::Mode::Collect);
    TableLinks links;
    engine::JsonFieldReader reader(fields, "f.json", "", report, links);
    result.record.VisitFields(reader);
    reader.Finish();
    result.errors = report.GetLines();
    return result;
}

TEST(ContentFieldReaderTest, AcceptsEveryFormContentMayUse) {
    ReadResult r = Read(json::parse(R"({
        "m_flag": true, "m_int": -2147483648, "m_long": -9223372036854775808,
        "m_unsigned": 18446744073709551615, "m_byte": 200, "m_float": 3, "m_double": 0.1,
        "m_text": "hi", "m_v2": [1, 2], "m_v3": [1, 2, 3], "m_v4": [1, 2, 3, 4],
        "m_rotation": [0, 90, 0], "m_colour": [0.5, 0.25, 1], "m_rect": [1, 2, 3, 4], "m_speed": 1,
        "m_inner": { "m_a": 5 }, "m_inners": [ { "m_b": "x" }, {} ],
        "m_pair": [7], "m_grid": [[1, 2], [], [3]], "m_asset": "known.json" })"));
    EXPECT_EQ(r.errors, std::vector<std::string>{});
    const Record& v = r.record;
    EXPECT_TRUE(v.m_flag);
    // The lowest int32_t, -2147483648, is accepted; the rejection test uses the number one below
    // it.
    EXPECT_EQ(v.m_int, INT32_MIN);
    EXPECT_EQ(v.m_long, INT64_MIN);
    // 18446744073709551615 is 2^64 - 1, too large for int64_t, so it passes only if the reader
    // handles the unsigned range separately.
    EXPECT_EQ(v.m_unsigned, UINT64_MAX);
    EXPECT_EQ(v.m_byte, 200);
    EXPECT_EQ(v.m_float, 3.0f);
    EXPECT_EQ(v.m_double, 0.1);
    EXPECT_EQ(v.m_v4, engine::Vector4(1, 2, 3, 4));
    // Three numbers are Euler degrees, four a quaternion. Going through a quaternion and back
    // rounds, hence the tolerance.
    EXPECT_NEAR(v.m_rotation.EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(v.m_colour, engine::Color(0.5f, 0.25f, 1, 1));  // alpha 1 when left out
    EXPECT_EQ(v.m_speed, Speed::Fast);
    EXPECT_EQ(v.m_inner.m_a, 5);
    EXPECT_EQ(v.m_inner.m_b, "b");  // absent keys keep their values
    // ASSERT rather than EXPECT: the next line indexes the vector, so the test must stop if it is
    // empty.
    ASSERT_EQ(v.m_inners.size(), 2u);
    EXPECT_EQ(v.m_inners[0].m_b, "x");
    EXPECT_EQ(v.m_pair, (std::array<int32_t, 2>{7, 0}));
    EXPECT_EQ(v.m_grid, (std::vector<std::vector<int32_t>>{{1, 2}, {}, {3}}));
    EXPECT_NE(v.m_asset, nullptr);
}

// The field starts out pointing at an asset, so nullptr at the end can only come from reading the
// null; an absent key would have kept the pointer.
TEST(ContentFieldReaderTest, NullClearsReferencesAndAssets) {
    Record record;
    engine::TextAsset asset;
    record.m_asset = &asset;
    engine::ContentReport report(engine::ContentReport::Mode::Collect);
    TableLinks links;
    json fields = json::parse(R"({ "m_asset": null })");
    engine::JsonFieldReader reader(fields, "f.json", "", report, links);
    record.VisitFields(reader);
    EXPECT_EQ(record.m_asset, nullptr);
}

// `expected` is the single error line for `fields`, or nullptr when the reader itself should add
// none.
struct RejectCase {
    const char* fields;
    const char* expected;
};

// Several inputs sit just past a limit: 9223372036854775808 is INT64_MAX + 1, and 1e300 fits a
// double but not a float. 3.0 is refused for an integer field although it is whole, because the
// JSON parser stores it as a floating-point number. Nested cases check that the path names the
// exact element, such as m_grid[1][1].
TEST(ContentFieldReaderTest, RejectsWrongKindsAndRangesWithTheFieldPath) {
    const RejectCase cases[] = {
        {R"({"m_flag": "yes"})", "f.json: m_flag: expected true or false"},
        {R"({"m_int": 3.0})", "f.json: m_int: expected an integer"},
        {R"({"m_int": -2147483649})", "f.json: m_int: -2147483649 is out of range (-2147483648..2147483647)"},
        {R"({"m_long": 9223372036854775808})",
         "f.json: m_long: 9223372036854775808 is out of range (-9223372036854775808..9223372036854775807)"},
        {R"({"m_unsigned": 1.5})", "f.json: m_unsigned: expected an integer"},
        {R"({"m_byte": 300})", "f.json: m_byte: 300 is out of range (0..255)"},
        {R"({"m_float": 1e300})", "f.json: m_float: 1e+300 is out of range for a float"},
        {R"({"m_double": true})", "f.json: m_double: expected a number"},
        {R"({"m_text": null})", "f.json: m_text: expected a string"},
        {R"({"m_v2": [1, 2, 3]})", "f.json: m_v2: expected [x, y]"},
        {R"({"m_v4": {"x": 1}})", "f.json: m_v4: expected [x, y, z, w]"},
        {R"({"m_rotation": [1, 2]})",
         "f.json: m_rotation: expected Euler degrees [x, y, z] or a quaternion [x, y, z, w]"},
        {R"({"m_rect": [0, 0, 1]})", "f.json: m_rect: expected [x, y, width, height]"},
        {R"({"m_speed": -1})", "f.json: m_speed: enum value -1 is out of range (0..1)"},
        {R"({"m_speed": true})", "f.json: m_speed: expected an enum name or integer"},
        {R"({"m_inner": [1]})", "f.json: m_inner: expected an object"},
        {R"({"m_inner": {"m_c": 1}})", "f.json: m_inner.m_c: unknown field"},
        {R"({"m_inners": [{}, {"m_a": "1"}]})", "f.json: m_inners[1].m_a: expected an integer"},
        {R"({"m_inners": [{}, 3]})", "f.json: m_inners[1]: expected an object"},
        {R"({"m_pair": [1, 2, 3]})", "f.json: m_pair: 3 elements given, at most 2 expected"},
        {R"({"m_grid": [[1], [2, "x"]]})", "f.json: m_grid[1][1]: expected an integer"},
        {R"({"m_asset": "unknown.json"})", nullptr},  // the links report their own failures
        {R"({"m_nothing": 0})", "f.json: m_nothing: unknown field"},
    };
    for (const RejectCase& c : cases) {
        // Adds the JSON text to a failure message, since all the cases share the same assertions.
        SCOPED_TRACE(c.fields);
        ReadResult r = Read(json::parse(c.fields));
        // Comparing the whole list also catches a second, unwanted line for the same mistake.
        EXPECT_EQ(r.errors, c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{});
        // A rejected value leaves the field as it was.
        Record defaults;
        EXPECT_EQ(r.record.m_int, defaults.m_int);
        EXPECT_EQ(r.record.m_speed, defaults.m_speed);
        EXPECT_EQ(r.record.m_inner.m_a, defaults.m_inner.m_a);
        EXPECT_EQ(r.record.m_asset, nullptr);
    }
}

// Of the three keys, m_int is taken by a field and "children" is marked, so only "other" is
// reported. MarkKnown must run before Finish. The subject "Obj" appears between the file and the
// field path.
TEST(ContentFieldReaderTest, KeysHandledByTheCallerAreNotUnknown) {
    engine::ContentReport report(engine::ContentReport::Mode::Collect);
    TableLinks links;
    json fields = json::parse(R"({ "m_int": 1, "children": [], "other": 2 })");
    engine::JsonFieldReader reader(fields, "f.json", "Obj", report, links);
    Record record;
    record.VisitFields(reader);
    reader.MarkKnown("children");
    reader.Finish();
    EXPECT_EQ(report.GetLines(), std::vector<std::string>{"f.json: Obj other: unknown field"});
}

// The JSON tree is passed on in memory, without being printed and parsed, so floating-point values
// are compared exactly. m_asset stays null and is written as null, so no links lookup is involved.
TEST(ContentFieldWriterTest, WrittenFieldsReadBackToTheSameValues) {
    Record original;
    original.m_flag = true;
    original.m_int = -5;
    original.m_long = INT64_MIN;
    original.m_unsigned = UINT64_MAX;
    original.m_byte = 255;
    original.m_float = 0.1f;
    original.m_double = 1.0 / 3.0;
    original.m_text = "text";
    original.m_v3 = engine::Vector3(1.5f, -2, 3);
    original.m_rotation = engine::Quaternion::Euler(12, 34, 56);
    original.m_colour = engine::Color(0.1f, 0.2f, 0.3f, 0.4f);
    original.m_rect = engine::Rect(1, 2, 3, 4);
    // Written as the number 1, which the reader accepts as well as a name.
    original.m_speed = Speed::Fast;
    original.m_inner.m_b = "inner";
    original.m_inners = {Inner{2, "two"}, Inner{3, "three"}};
    original.m_pair = {8, 9};
    original.m_grid = {{1}, {2, 3}};

    engine::JsonFieldWriter writer;
    original.VisitFields(writer);
    ReadResult r = Read(writer.GetResult());
    EXPECT_EQ(r.errors, std::vector<std::string>{});
    const Record& copy = r.record;
    EXPECT_EQ(copy.m_flag, original.m_flag);
    EXPECT_EQ(copy.m_int, original.m_int);
    EXPECT_EQ(copy.m_long, original.m_long);
    EXPECT_EQ(copy.m_unsigned, original.m_unsigned);
    EXPECT_EQ(copy.m_byte, original.m_byte);
    EXPECT_EQ(copy.m_float, original.m_float);
    EXPECT_EQ(copy.m_double, original.m_double);
    EXPECT_EQ(copy.m_text, original.m_text);
    EXPECT_EQ(copy.m_v3, original.m_v3);
    EXPECT_EQ(copy.m_rotation, original.m_rotation);  // exactly: written as four numbers
    EXPECT_EQ(copy.m_colour, original.m_colour);
    EXPECT_EQ(copy.m_rect, original.m_rect);
    EXPECT_EQ(copy.m_speed, original.m_speed);
    EXPECT_EQ(copy.m_inner.m_b, "inner");
    ASSERT_EQ(copy.m_inners.size(), 2u);
    EXPECT_EQ(copy.m_inners[1].m_b, "three");
    EXPECT_EQ(copy.m_pair, original.m_pair);
    EXPECT_EQ(copy.m_grid, original.m_grid);
}

}  // namespace reader_test
