/*
 * Exercises JsonSaveReader with fixture files, short JSON literals and text made by
 * JsonSaveWriter. Most tests go through one helper that builds a reader over a text and reads a
 * record from it, so syntax errors and values that do not fit come out of the same call. Records
 * are constructed before reading, because the values their constructors make are what the tests on
 * missing keys and null depend on. The round-trip test draws its numbers from a fixed seed.
 */
#include "game/frame/persistence/JsonSaveReader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/math/SeededRandom.h"
#include "game/frame/persistence/JsonSaveWriter.h"
#include "game/frame/persistence/SaveDataPreview.h"
#include "game/frame/testing/SaveRecordTestTypes.h"
#include "game/frame/persistence/SystemData.h"

namespace {

using save_test::AllKinds;

// Opens in binary mode so that no newline translation changes the bytes that are compared later. A
// file that cannot be opened is reported by name and gives an empty string, since EXPECT_TRUE does
// not end the test.
std::string Fixture(const char* name) {
    std::ifstream in(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "game" / "frame" / "persistence" / "testdata" / name,
                     std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Parsing happens in the reader's constructor and the fitting of values in ReadRecord, so an
// EXPECT_THROW around this one call covers both.
template <class Record>
void Read(const std::string& text, Record& record) {
    JsonSaveReader reader(text);
    reader.ReadRecord(record);
}

// Every fixture was written by the game; reading and writing it again must give the same bytes.
template <class Record>
void ExpectWrittenBackUnchanged(const char* fixture) {
    std::string text = Fixture(fixture);
    Record record;
    Read(text, record);
    // The comparison is on raw text, so member order, number spelling and spacing all count, not
    // just equal values.
    EXPECT_EQ(JsonSaveWriter::Write(record), text) << fixture;
}

TEST(JsonSaveReader, FixturesReadAndWriteBackByteForByte) {
    ExpectWrittenBackUnchanged<AllKinds>("AllFieldKinds.json");
    ExpectWrittenBackUnchanged<SystemData>("SystemData_13100.json");
    ExpectWrittenBackUnchanged<SaveDataPreview>("SaveDataPreview_13100.json");
}

TEST(JsonSaveReader, ReadsEveryKindOfMember) {
    AllKinds r;
    Read(Fixture("AllFieldKinds.json"), r);
    EXPECT_FALSE(r.m_flag);
    // The smallest int32 is written as a subtraction because the literal 2147483648 does not fit
    // an int32.
    EXPECT_EQ(r.m_int, -2147483647 - 1);
    // This is -(2^53 + 1), which no double can hold; a reader that went through double would give
    // -9007199254740992.
    EXPECT_EQ(r.m_long, -9007199254740993LL);
    // The largest uint64, which is beyond the int64 range and so needs an unsigned path.
    EXPECT_EQ(r.m_word, 18446744073709551615ULL);
    EXPECT_EQ(r.m_float, 0.1f);
    // The sum differs from 0.3 in its last bits, so the text must carry all 17 significant digits.
    EXPECT_EQ(r.m_double, 0.1 + 0.2);
    // Mixes short escapes, a control character and UTF-8 sequences of two and four bytes.
    EXPECT_EQ(r.m_text, "q\"b\\ \t\n\x01 caf\xC3\xA9 \xF0\x9F\x98\x80");
    EXPECT_EQ(r.m_maybeText, std::nullopt);
    EXPECT_EQ(r.m_mode, save_test::Mode::Third);
    EXPECT_EQ(r.m_when, SaveDateTime::FromParts(2024, 2, 29, 23, 59, 59, 1234567, -330));
    EXPECT_EQ(r.m_ints, (std::vector<int32_t>{1, -2, 2147483647}));
    EXPECT_EQ(r.m_bools, (std::vector<bool>{true, false}));
    ASSERT_EQ(r.m_inners.size(), 2u);
    EXPECT_EQ(r.m_inners[1].m_n, 2);
    EXPECT_EQ(r.m_maybeInner, std::nullopt) << "null empties what the constructor made";
    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(r.m_ptrInner, nullptr);
    EXPECT_EQ(r.m_ptrInner->m_s, "p");
    EXPECT_EQ(r.m_counts, (std::map<std::string, int32_t>{{"A", 1}, {"B b", -2}}));
    EXPECT_EQ(r.m_layout, (std::map<int32_t, int32_t>{{-1, 4}, {0, 2}, {2, 1}, {10, 3}}));
    EXPECT_EQ(r.m_seeds.at(0), (std::vector<uint64_t>{0, 18446744073709551615ULL}));
    // at() throws for a missing key, whereas operator[] would insert an empty list and let this
    // check pass.
    EXPECT_TRUE(r.m_seeds.at(3).empty());
    EXPECT_EQ(r.m_hintTimes.at("huge"), 3.4028235e38f);
    EXPECT_EQ(r.m_maybeList, (std::vector<std::string>{"x"}));
    ASSERT_EQ(r.m_sparse.size(), 2u);
    // A null inside a list of optionals keeps its place as an empty element; the list still has
    // two.
    EXPECT_FALSE(r.m_sparse[0].has_value());
    EXPECT_EQ(r.m_sparse[1]->m_s, "x");
}

TEST(JsonSaveReader, MissingKeysKeepConstructorValuesAndUnknownKeysAreIgnored) {
    AllKinds r;
    // The 9 belongs to an m_int nested in an unknown member, so skipping that member must skip its
    // whole subtree; the record's own m_int is the 3.
    Read(R"({"m_unknown":{"deep":[1,{"m_int":9}]},"m_int":3,"m_inners":[{"m_extra":true}]})", r);
    EXPECT_EQ(r.m_int, 3);
    EXPECT_TRUE(r.m_flag);
    EXPECT_EQ(r.m_float, 0.5f);
    EXPECT_EQ(r.m_text, "made");
    EXPECT_EQ(r.m_maybeText, "made");
    EXPECT_EQ(r.m_ints, std::vector<int32_t>{7});
    ASSERT_TRUE(r.m_maybeInner);
    EXPECT_EQ(r.m_maybeInner->m_s, "made");
    ASSERT_EQ(r.m_inners.size(), 1u);
    EXPECT_EQ(r.m_inners[0].m_n, 0) << "a list element starts from its constructor";
}

TEST(JsonSaveReader, MembersAreFoundInAnyOrder) {
    AllKinds r;
    // m_sparse is the record's last member but stands first here, so a lookup that only moved
    // forward would miss the others.
    Read(R"({"m_sparse":[],"m_int":1,"m_flag":false,"m_text":"t"})", r);
    EXPECT_EQ(r.m_int, 1);
    EXPECT_FALSE(r.m_flag);
    EXPECT_EQ(r.m_text, "t");
}

TEST(JsonSaveReader, NullEmptiesWhatCanBeEmptyAndNothingElse) {
    AllKinds r;
    // The pointer and the map are empty in a new record, so they are filled first; otherwise null
    // would have nothing to clear.
    r.m_ptrInner = std::make_unique<save_test::Inner>();
    r.m_counts["k"] = 1;
    Read(R"({"m_text":null,"m_maybeText":null,"m_ints":null,"m_maybeInner":null,"m_ptrInner":null,"m_counts":null})",
         r);
    EXPECT_EQ(r.m_text, "");
    EXPECT_EQ(r.m_maybeText, std::nullopt);
    EXPECT_TRUE(r.m_ints.empty());
    EXPECT_EQ(r.m_maybeInner, std::nullopt);
    EXPECT_EQ(r.m_ptrInner, nullptr);
    EXPECT_TRUE(r.m_counts.empty());

    // Numbers, flags and dates have no empty state, so null is an error for them, and also for a
    // number inside a list.
    for (const char* text : {R"({"m_int":null})", R"({"m_flag":null})", R"({"m_float":null})", R"({"m_when":null})",
                             R"({"m_ints":[null]})"}) {
        AllKinds fresh;
        EXPECT_THROW(Read(text, fresh), SaveFormatError) << text;
    }
}

TEST(JsonSaveReader, ValuesOfTheWrongKindMakeTheFileUnreadable) {
    // The integer limits are missed by exactly one: 2147483648 and -2147483649 lie just outside
    // int32, and -1 just below the unsigned range. An enum is read by number, so its name is
    // refused. [1,2] and 3 are valid JSON whose root is not an object, while the last two texts
    // are not JSON at all.
    const char* cases[] = {
        R"({"m_int":"3"})",
        R"({"m_int":1.5})",
        R"({"m_int":2147483648})",
        R"({"m_int":-2147483649})",
        R"({"m_word":-1})",
        R"({"m_flag":1})",
        R"({"m_text":3})",
        R"({"m_float":"fast"})",
        R"({"m_when":"yesterday"})",
        R"({"m_ints":{}})",
        R"({"m_inners":[3]})",
        R"({"m_maybeInner":[]})",
        R"({"m_counts":[]})",
        R"({"m_layout":{"one":1}})",
        R"({"m_mode":"Third"})",
        R"([1,2])",
        R"(3)",
        R"({)",
        R"({"m_int":1} trailing)",
    };
    for (const char* text : cases) {
        AllKinds r;
        EXPECT_THROW(Read(text, r), SaveFormatError) << text;
    }
}

TEST(JsonSaveReader, WholeNumbersAndSpelledOutSpecialFloatsAreAccepted) {
    AllKinds r;
    // An integer member accepts a fraction or exponent as long as the value is whole: 12.0 gives
    // 12 and -3e2 gives -300, while 1.5 is refused above.
    Read(R"({"m_int":12.0,"m_long":-3e2,"m_float":"NaN","m_double":"-Infinity"})", r);
    EXPECT_EQ(r.m_int, 12);
    EXPECT_EQ(r.m_long, -300);
    // NaN is not equal to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(r.m_float));
    EXPECT_EQ(r.m_double, -std::numeric_limits<double>::infinity());
}

TEST(JsonSaveReader, NullOrBlankTextHoldsNoRecord) {
    for (const char* text : {"null", "", "  \r\n\t", " null "})
        EXPECT_TRUE(JsonSaveReader(text).IsNullRecord()) << text;
    // An empty object is still a record, one in which each member keeps its constructor value.
    EXPECT_FALSE(JsonSaveReader("{}").IsNullRecord());
    // Construction alone throws here; no record is involved.
    EXPECT_THROW(JsonSaveReader("{"), SaveFormatError);
}

// Floats are written as floats: every one reads back as the very same float (and doubles too).
TEST(JsonSaveReader, FloatsAndDoublesReadBackEqual) {
    engine::SeededRandom random(20240229);
    struct Numbers {
        float f = 0;
        double d = 0;
        void VisitSaveFields(SaveFieldVisitor& v) {
            SaveField(v, "f", f);
            SaveField(v, "d", d);
        }
    };
    for (int i = 0; i < 100000; ++i) {
        Numbers written;
        written.f = std::bit_cast<float>(random.NextUInt32());
        // Two draws fill the upper and lower halves. The cast comes before the shift because
        // shifting a 32-bit value by 32 is undefined.
        written.d = std::bit_cast<double>(static_cast<uint64_t>(random.NextUInt32()) << 32 | random.NextUInt32());
        // Random bits also form NaNs and infinities. They are written as strings, and a NaN's
        // particular bits would not survive that.
        if (!std::isfinite(written.f) || !std::isfinite(written.d)) continue;
        Numbers read;
        Read(JsonSaveWriter::Write(written), read);
        // Bits are compared instead of values because 0.0 == -0.0 would hide a lost sign.
        ASSERT_EQ(std::bit_cast<uint32_t>(read.f), std::bit_cast<uint32_t>(written.f)) << written.f;
        ASSERT_EQ(std::bit_cast<uint64_t>(read.d), std::bit_cast<uint64_t>(written.d)) << written.d;
    }
}

}  // namespace
