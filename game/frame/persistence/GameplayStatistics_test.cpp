/*
 * Pins the saved form of the statistics records and the arithmetic of their counters. Records are
 * either built empty or parsed from JSON text, counted into through their getters, and written
 * back for comparison with the exact text, so key names, key order and null counters are all
 * checked together.
 */
#include "game/frame/persistence/GameplayStatistics.h"

#include <gtest/gtest.h>

#include "game/frame/persistence/CrewmemberStatistics.h"
#include "game/frame/persistence/JsonSaveReader.h"
#include "game/frame/persistence/JsonSaveWriter.h"
#include "game/frame/persistence/PlayerShipStatistics.h"

namespace {

// Record needs a default constructor and fields the reader can visit; a fresh one is made per
// call, so no counter carries over from an earlier read.
template <class Record>
Record ReadFrom(const std::string& text) {
    Record record;
    JsonSaveReader reader(text);
    reader.ReadRecord(record);
    return record;
}

TEST(GameplayStatistics, ANewRecordWritesNullUnderEveryCounter) {
    GameplayStatistics campaign;
    EXPECT_EQ(JsonSaveWriter::Write(campaign),
              "{\"m_CrewMembersDead\":null,\"m_CrewRecovered\":null,\"m_CrewJettisoned\":null,"
              "\"m_CrewExtinguished\":null,\"m_EnemiesJettisoned\":null,\"m_CrewTotalXPEarnt\":null,"
              "\"m_TotalCreditsEarnt\":null,\"m_TotalResearchEarnt\":null,\"m_ShipsLost\":null,"
              "\"m_FiresStarted\":null,\"m_JumpsCompleted\":null,\"m_EnemyShipsDestroyed\":null,"
              "\"m_EnemyBoardersKilled\":null,\"m_MissionsSuccessful\":null,\"m_MissionsFailed\":null}");
    PlayerShipStatistics ship;
    EXPECT_EQ(JsonSaveWriter::Write(ship), "{\"m_MissionsSuccessful\":null,\"m_MissionsFailed\":null}");
}

TEST(GameplayStatistics, CountingIntoOneCounterWritesAnObjectOnlyUnderItsKey) {
    const std::string allNull =
        "{\"m_FiresExtinguished\":null,\"m_EnemyShipsDestroyed\":null,\"m_EnemyBoardersKilled\":null,"
        "\"m_MissionsSuccessful\":null,\"m_MissionsFailed\":null}";
    CrewmemberStatistics crew = ReadFrom<CrewmemberStatistics>(allNull);
    EXPECT_EQ(JsonSaveWriter::Write(crew), allNull) << "reading alone creates nothing";
    EXPECT_EQ(crew.GetMissionsFailed().Get(), 0) << "a null counter reads 0";
    // Read again because the getter in the check above has just created m_MissionsFailed, which
    // would then no longer be written as null.
    crew = ReadFrom<CrewmemberStatistics>(allNull);
    crew.GetFiresExtinguished().Increment();
    EXPECT_EQ(JsonSaveWriter::Write(crew),
              "{\"m_FiresExtinguished\":{\"m_stat\":1},\"m_EnemyShipsDestroyed\":null,\"m_EnemyBoardersKilled\":null,"
              "\"m_MissionsSuccessful\":null,\"m_MissionsFailed\":null}");
}

TEST(GameplayStatistics, CountersCountWithoutBounds) {
    IntegerStat stat;
    stat.IncrementBy(5);
    stat.IncrementBy(-7);
    EXPECT_EQ(stat.Get(), -2) << "a negative amount lowers the counter";
    stat.DecrementBy(3);
    stat.Decrement();
    // From -2, taking off 3 and then 1 gives -6.
    EXPECT_EQ(stat.Get(), -6);
    stat.Set(2147483647);
    stat.Increment();
    // The lowest 32-bit value is spelled as a subtraction because 2147483648 by itself does not
    // fit a 32-bit int.
    EXPECT_EQ(stat.Get(), -2147483647 - 1) << "wraps at 32 bits";

    // The text names one counter; the others, absent from it, stay uncreated and read 0 as null
    // ones do.
    GameplayStatistics campaign = ReadFrom<GameplayStatistics>("{\"m_JumpsCompleted\":{\"m_stat\":41}}");
    campaign.GetJumpsCompleted().Increment();
    EXPECT_EQ(campaign.GetJumpsCompleted().Get(), 42);
    EXPECT_EQ(campaign.GetShipsLost().Get(), 0);
}

}  // namespace
