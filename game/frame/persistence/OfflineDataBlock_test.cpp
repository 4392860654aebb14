/*
 * Checks OfflineDataBlock against hand-written bytes, then round trips and damaged input. Blocks
 * with pad size 0 allow the whole output to be compared, while those with the default pad show
 * where the zero fill begins and ends. The test of damaged input uses a block that already holds
 * an entry, to show that a failed read leaves it alone.
 */
#include "game/frame/persistence/OfflineDataBlock.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/frame/persistence/FileSystem_VirtualFS.h"

namespace {

using OstervaineCommon::OfflineDataBlock;
// The tests below expect this to be 20 * 1024 * 1024 = 20971520 bytes.
constexpr int32_t kPad = OstervaineCommon::FileSystem_VirtualFS::kDefaultPadSize;

// Cuts each int to one byte, so characters and numbers can share a list.
std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

TEST(OfflineDataBlock, AnEmptyBlockIsTwentyMebibytesOfZeros) {
    std::vector<uint8_t> bytes = OfflineDataBlock(kPad).GetSerialised();
    ASSERT_EQ(bytes.size(), 20971520u);
    // The entry count of zero is itself four zero bytes, so not even the header stands out.
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; }));
}

TEST(OfflineDataBlock, EntriesAreWrittenInListOrderInTheFixedFormat) {
    // Pad size 0 turns the fill off, leaving only the entries to compare.
    OfflineDataBlock block(0);
    block.SetFile("ab", Bytes({1, 2, 3}));
    block.SetFile("c", {});
    EXPECT_EQ(block.GetSerialised(), Bytes({2, 0,   0,   0,                    // entry count
                                            2, 'a', 'b', 3, 0, 0, 0, 1, 2, 3,  // "ab", 3 bytes
                                            1, 'c', 0,   0, 0, 0}));           // "c", no bytes

    OfflineDataBlock padded(kPad);
    padded.SetFile("ab", Bytes({1, 2, 3}));
    std::vector<uint8_t> bytes = padded.GetSerialised();
    ASSERT_EQ(bytes.size(), 20971520u);
    // 14 bytes are the count (4), the name with its length (3), the data length (4) and the data
    // (3); fill starts right after.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 14),
              Bytes({1, 0, 0, 0, 2, 'a', 'b', 3, 0, 0, 0, 1, 2, 3}));
    EXPECT_TRUE(std::all_of(bytes.begin() + 14, bytes.end(), [](uint8_t b) { return b == 0; }));
}

TEST(OfflineDataBlock, NameLengthsAreSevenBitGroupsLeastSignificantFirst) {
    // 127 is the last length that fits one byte and 128 the first that needs two; 16384, which is
    // 2^14, is the first that needs three.
    const std::pair<size_t, std::vector<uint8_t>> cases[] = {{0, Bytes({0x00})},
                                                             {127, Bytes({0x7F})},
                                                             {128, Bytes({0x80, 0x01})},
                                                             {300, Bytes({0xAC, 0x02})},
                                                             {16384, Bytes({0x80, 0x80, 0x01})}};
    for (const auto& [length, prefix] : cases) {
        std::vector<uint8_t> out;
        OfflineDataBlock::AppendString(out, std::string(length, 'x'));
        ASSERT_EQ(out.size(), prefix.size() + length);
        EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + static_cast<long>(prefix.size())), prefix) << length;
        size_t offset = 0;
        EXPECT_EQ(OfflineDataBlock::ReadString(out, offset), std::string(length, 'x'));
        // The offset ends exactly behind the text, so a following read would start at the right
        // byte.
        EXPECT_EQ(offset, out.size());
    }
}

TEST(OfflineDataBlock, AWrittenNameKeepsItsPlaceAndANewNameGoesLast) {
    OfflineDataBlock block(kPad);
    block.SetFile("a", Bytes({1}));
    block.SetFile("b", Bytes({2}));
    // The new data is longer than the old, so this also shows that an entry can change size
    // without moving.
    block.SetFile("a", Bytes({3, 3}));
    ASSERT_EQ(block.GetEntries().size(), 2u);
    EXPECT_EQ(block.GetEntries()[0].m_name, "a");
    EXPECT_EQ(block.GetEntries()[0].m_data, Bytes({3, 3}));
    EXPECT_EQ(block.GetEntries()[1].m_name, "b");
    EXPECT_EQ(block.GetFile("a"), Bytes({3, 3}));
    // Names are matched exactly, including case.
    EXPECT_EQ(block.GetFile("A"), std::nullopt);
}

TEST(OfflineDataBlock, EntriesBeyondThePadSizeGetNoFill) {
    OfflineDataBlock block(kPad);
    // 4 (count) + 2 (name) + 4 (length) + data = 25,000,000
    block.SetFile("x", std::vector<uint8_t>(25'000'000 - 10, 0xAB));
    std::vector<uint8_t> bytes = block.GetSerialised();
    EXPECT_EQ(bytes.size(), 25'000'000u);
    // The last byte is still data: at 25,000,000 bytes the block is already past the pad size of
    // 20,971,520, and it is neither filled nor cut.
    EXPECT_EQ(bytes.back(), 0xAB);
}

TEST(OfflineDataBlock, ParsingAndSerialisingAgainGivesTheSameBytes) {
    OfflineDataBlock block(kPad);
    block.SetFile("Veltranix_System.dat", Bytes({3, 'a', 'b', 'c'}));
    // A name of 200 bytes needs a length of two bytes, C8 01, so the round trip covers the longer
    // form too.
    block.SetFile(std::string(200, 'n'), std::vector<uint8_t>(1000, 7));
    block.SetFile("empty", {});
    std::vector<uint8_t> bytes = block.GetSerialised();

    OfflineDataBlock parsed(kPad);
    parsed.DeserialiseFrom(bytes);
    // Equal bytes include the fill, because both blocks have the same pad size and the parser
    // stops after the last entry.
    EXPECT_EQ(parsed.GetSerialised(), bytes);
    EXPECT_EQ(parsed.GetFile("Veltranix_System.dat"), Bytes({3, 'a', 'b', 'c'}));

    // With no entries and no pad this is just the four-byte count of zero.
    std::vector<uint8_t> unpadded = OfflineDataBlock(0).GetSerialised();
    unpadded.insert(unpadded.end(), {9, 9, 9});  // bytes after the last entry are ignored
    OfflineDataBlock empty(0);
    empty.DeserialiseFrom(unpadded);
    EXPECT_TRUE(empty.GetEntries().empty());
}

TEST(OfflineDataBlock, ABlockThatEndsInsideAnEntryFailsAndKeepsTheEntries) {
    OfflineDataBlock source(0);
    source.SetFile("file", Bytes({1, 2, 3, 4}));
    std::vector<uint8_t> whole = source.GetSerialised();

    OfflineDataBlock block(0);
    block.SetFile("kept", Bytes({5}));
    // The block is 4 + 1 + 4 + 4 + 4 = 17 bytes, and the cuts run from 0 to 16. Each one fails
    // because the count promises an entry that is complete only at the full length, which the loop
    // leaves out.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        std::vector<uint8_t> truncated(whole.begin(), whole.begin() + static_cast<long>(cut));
        EXPECT_THROW(block.DeserialiseFrom(truncated), OfflineDataBlock::FormatError) << cut;
    }
    // Four FF bytes are the int32 -1.
    EXPECT_THROW(block.DeserialiseFrom(Bytes({0xFF, 0xFF, 0xFF, 0xFF})), OfflineDataBlock::FormatError)
        << "negative count";
    // After a count of 1, five length bytes in a row have their top bit set, so the read gives up
    // before it reaches the sixth.
    EXPECT_THROW(block.DeserialiseFrom(Bytes({1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01})),
                 OfflineDataBlock::FormatError)
        << "length of six bytes";
    // A count of 1 and an empty name are read first; the data length that follows is -1.
    EXPECT_THROW(block.DeserialiseFrom(Bytes({1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF})), OfflineDataBlock::FormatError)
        << "negative data length";
    // The same block went through each failed read above, so one check at the end covers them all.
    ASSERT_EQ(block.GetEntries().size(), 1u);
    EXPECT_EQ(block.GetEntries()[0].m_name, "kept");
}

}  // namespace
