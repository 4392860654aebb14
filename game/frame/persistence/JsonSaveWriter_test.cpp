/*
 * Pins the exact text JsonSaveWriter produces. Records with a single member let one value be
 * compared as a complete document, while the larger shared record shows member order, maps and
 * absent values.
 */
#include "game/frame/persistence/JsonSaveWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/frame/testing/SaveRecordTestTypes.h"

namespace {

// Being an aggregate, it can be built straight from a test value in braces.
struct OneFloat {
    float m_value = 0;
    void VisitSaveFields(SaveFieldVisitor& v) { SaveField(v, "m_value", m_value); }
};

struct OneDouble {
    double m_value = 0;
    void VisitSaveFields(SaveFieldVisitor& v) { SaveField(v, "m_value", m_value); }
};

struct OneString {
    std::string m_value;
    void VisitSaveFields(SaveFieldVisitor& v) { SaveField(v, "m_value", m_value); }
};

TEST(JsonSaveWriter, WritesEveryMemberInOrderCompactlyWithNullForAbsentValues) {
    save_test::AllKinds record;
    // An absent optional or pointer gives null, while an empty list or map still gives [] or {}.
    // The enum appears as its number.
    EXPECT_EQ(JsonSaveWriter::Write(record),
              "{\"m_flag\":true,\"m_int\":5,\"m_long\":0,\"m_word\":0,\"m_float\":0.5,\"m_double\":0.25,"
              "\"m_text\":\"made\",\"m_maybeText\":\"made\",\"m_mode\":1,\"m_when\":\"0001-01-01T00:00:00+00:00\","
              "\"m_ints\":[7],\"m_bools\":[],\"m_inners\":[],\"m_maybeInner\":{\"m_n\":1,\"m_s\":\"made\"},"
              "\"m_ptrInner\":null,\"m_counts\":{},\"m_layout\":{},\"m_seeds\":{},\"m_hintTimes\":{},"
              "\"m_maybeList\":null,\"m_sparse\":[]}");
}

TEST(JsonSaveWriter, MapsAreObjectsKeyedByTextWithIntegerKeysInDecimal) {
    save_test::AllKinds record;
    // The map sorts its keys, so the key starting with a is expected first although it is listed
    // second.
    record.m_counts = {{"b", 2}, {"a \"q\"", 1}};
    // Integer keys sort as numbers, giving -1, 2, 10; sorted as text, 10 would come before 2.
    record.m_layout = {{10, 3}, {-1, 4}, {2, 1}};
    record.m_seeds = {{0, {0, 18446744073709551615ULL}}};
    record.m_sparse = {std::nullopt, save_test::Inner{3, "x"}};
    std::string text = JsonSaveWriter::Write(record);
    EXPECT_NE(text.find("\"m_counts\":{\"a \\\"q\\\"\":1,\"b\":2}"), std::string::npos) << text;
    EXPECT_NE(text.find("\"m_layout\":{\"-1\":4,\"2\":1,\"10\":3}"), std::string::npos) << text;
    EXPECT_NE(text.find("\"m_seeds\":{\"0\":[0,18446744073709551615]}"), std::string::npos) << text;
    EXPECT_NE(text.find("\"m_sparse\":[null,{\"m_n\":3,\"m_s\":\"x\"}]"), std::string::npos) << text;
}

TEST(JsonSaveWriter, FloatsAreWrittenAsFloatsInTheirShortestForm) {
    // Widened to double, 0.1f would print as 0.10000000149011612, so these cases show that the
    // float overload formats a float. Whole values carry no fraction except negative zero, and
    // to_chars writes at least two exponent digits, hence 1e-07.
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"},
        {1.0f, "1"},
        {-2.5f, "-2.5"},
        {0.9f, "0.9"},
        {1e-7f, "1e-07"},
        {3.4028235e38f, "3.4028235e+38"},
        {-0.0f, "-0.0"},
        {16777216.0f, "16777216"},
        {std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
        {std::numeric_limits<float>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<float>::infinity(), "\"-Infinity\""},
    };
    for (const auto& [value, text] : cases) {
        // Write takes a non-const reference, so the record needs to be a named, modifiable
        // variable.
        OneFloat record{value};
        EXPECT_EQ(JsonSaveWriter::Write(record), std::string("{\"m_value\":") + text + "}") << text;
    }
    OneDouble tenth{0.1};
    EXPECT_EQ(JsonSaveWriter::Write(tenth), "{\"m_value\":0.1}");
}

TEST(JsonSaveWriter, StringsAreEscapedAndAlwaysValidUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "\"plain\""},
        {"q\"b\\s/", "\"q\\\"b\\\\s/\""},
        {"\t\n\r\b\f\x01\x1f", "\"\\t\\n\\r\\b\\f\\u0001\\u001f\""},
        {"caf\xC3\xA9 \xF0\x9F\x98\x80", "\"caf\xC3\xA9 \xF0\x9F\x98\x80\""},
        {"bad\xFF"
         "end",
         "\"bad\xEF\xBF\xBD"
         "end\""},
    };
    for (const auto& [value, json] : cases) {
        OneString record{value};
        EXPECT_EQ(JsonSaveWriter::Write(record), "{\"m_value\":" + json + "}");
    }
}

}  // namespace
