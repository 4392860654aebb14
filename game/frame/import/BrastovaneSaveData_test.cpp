/*
 * Checks the duration text in both directions and the reading of a whole slot record from JSON.
 * The duration tables call the parser and formatter directly; the later tests go through the save
 * reader and writer, which shows how a missing, null or malformed time affects the record around
 * it.
 */
#include "game/frame/import/BrastovaneSaveData.h"

#include <gtest/gtest.h>

#include "game/frame/persistence/JsonSaveReader.h"
#include "game/frame/persistence/JsonSaveWriter.h"

namespace {

using TimePlayed = BrastovaneSaveData::TimePlayed;
// Ticks of 100 ns in one second, the unit TimePlayed counts in.
constexpr int64_t kSecond = 10'000'000;

TEST(BrastovaneSaveDataTest, DurationsReadInTheEarlierGamesForm) {
    // Single digits are accepted, so "1:2:3" is 3600 + 120 + 3 = 3723 seconds. The row before the
    // last is one tick short of a full day, and the last is the highest day count the parser
    // takes.
    const std::pair<const char*, int64_t> table[] = {
        {"00:00:00", 0},
        {"05:00:00", 5 * 3600 * kSecond},
        {"2.03:04:05.5000000", ((2 * 24 + 3) * 3600 + 4 * 60 + 5) * kSecond + kSecond / 2},
        {"00:10:00.25", 600 * kSecond + kSecond / 4},
        {"1:2:3", 3723 * kSecond},
        {"-00:00:01", -kSecond},
        {"23:59:59.9999999", 86400 * kSecond - 1},
        {"10675198.00:00:00", 10'675'198LL * 86400 * kSecond},
    };
    for (const auto& [text, ticks] : table) {
        std::optional<TimePlayed> time = BrastovaneSaveData::ParseTimeSpan(text);
        ASSERT_TRUE(time) << text;
        EXPECT_EQ(time->count(), ticks) << text;
        // The round trip compares times, not texts, because formatting normalises: "1:2:3" comes
        // back as "01:02:03".
        EXPECT_EQ(BrastovaneSaveData::ParseTimeSpan(BrastovaneSaveData::FormatTimeSpan(*time)), time) << text;
    }
    const TimePlayed longPlay(((2 * 24 + 3) * 3600 + 4 * 60 + 5) * kSecond + kSecond / 2);
    EXPECT_EQ(BrastovaneSaveData::FormatTimeSpan(longPlay), "2.03:04:05.5000000");
    EXPECT_EQ(BrastovaneSaveData::FormatTimeSpan(TimePlayed(5 * 3600 * kSecond)), "05:00:00");
}

TEST(BrastovaneSaveDataTest, OtherTextsAreNoDurations) {
    // Near misses, mostly one broken rule each: a field one past its range, a missing part, a dot
    // with no digits after it, an eighth fraction digit, stray blanks or signs, and one day more
    // than the limit. In "1.2.03:00:00" the 2 is taken as hours, and the second dot then stands
    // where a colon is required.
    for (const char* text : {"", "yesterday", "24:00:00", "00:60:00", "00:00:60", "00:00", "1.2.03:00:00", "00:00:00.",
                             "00:00:00.12345678", "00:00:00 ", " 00:00:00", "123:00:00", "10675199.00:00:00",
                             "--00:00:01", "+00:00:01", "00:00:0x"}) {
        EXPECT_FALSE(BrastovaneSaveData::ParseTimeSpan(text)) << '"' << text << '"';
    }
}

TEST(BrastovaneSaveDataTest, TheRecordReadsItsCrewsAndTimeAndAnswersVersionZero) {
    BrastovaneSaveData data;
    // Besides the crews and the time, the record carries keys this class does not visit itself.
    // The save time is still read, as the year check below shows, and unknown keys do not stop the
    // read.
    JsonSaveReader(
        R"({"m_crewCompletedMissions":[{"m_missionReference":"M1","m_crewCompletedWith":[{"m_firstName":"Ada"}]}],)"
        R"("m_activeCrewmen":[{"m_firstName":"Bram"},{"m_firstName":"Cole"}],"m_pastCrewmen":[{"m_firstName":"Old"}],)"
        R"("m_saveTimeSpan":"01:00:00","m_versionNumberSaveGame":250312,"m_dlcsInstalled":["x"],)"
        R"("m_saveTime":"2019-03-02T10:11:12.1234567+01:00","m_somethingElse":{}})")
        .ReadRecord(data);
    EXPECT_EQ(data.GetVersionNumber(), 0) << "the earlier game's numbers are never checked";
    EXPECT_EQ(data.GetTimePlayed().count(), 3600 * kSecond);
    // Asserted, not just expected, because the next line indexes the list and must not run on a
    // shorter one.
    ASSERT_EQ(data.GetActiveCrewmen().size(), 2u);
    EXPECT_EQ(data.GetActiveCrewmen()[1].GetFirstName(), "Cole");
    ASSERT_EQ(data.GetPastCrewmen().size(), 1u);
    ASSERT_EQ(data.GetCrewCompletedMissions().size(), 1u);
    EXPECT_EQ(data.GetCrewCompletedMissions()[0].m_crewCompletedWith[0].GetFirstName(), "Ada");
    EXPECT_EQ(data.GetSaveTime().GetYear(), 2019);

    BrastovaneSaveData nulled;
    // Null is accepted for a list as well as for the duration, and gives an empty list and zero
    // time.
    JsonSaveReader(R"({"m_activeCrewmen":null,"m_saveTimeSpan":null})").ReadRecord(nulled);
    EXPECT_TRUE(nulled.GetActiveCrewmen().empty());
    EXPECT_EQ(nulled.GetTimePlayed().count(), 0);
}

TEST(BrastovaneSaveDataTest, ABadDurationMakesTheFileUnreadable) {
    BrastovaneSaveData data;
    // Text that is no duration and a JSON number in place of text both end in the same exception
    // type, so a caller needs to handle only one.
    EXPECT_THROW(JsonSaveReader(R"({"m_saveTimeSpan":"yesterday"})").ReadRecord(data), SaveFormatError);
    EXPECT_THROW(JsonSaveReader(R"({"m_saveTimeSpan":3600})").ReadRecord(data), SaveFormatError);
}

TEST(BrastovaneSaveDataTest, TheTimeIsWrittenBackInTheSameForm) {
    BrastovaneSaveData data;
    // The input has one fraction digit and the output seven: ".5" is held as 5000000 ticks and
    // written with all its places.
    JsonSaveReader(R"({"m_saveTimeSpan":"2.03:04:05.5"})").ReadRecord(data);
    std::string text = JsonSaveWriter::Write(data);
    EXPECT_NE(text.find(R"("m_saveTimeSpan":"2.03:04:05.5000000")"), std::string::npos) << text;
}

}  // namespace
