// The saved counters of one campaign, kept in the campaign save.
// Each counter is absent (null in the file) until its getter first creates it at 0, so a counter
// never counted into reads 0.
#pragma once

#include <optional>

#include "game/frame/persistence/IntegerStat.h"

// Calling a getter changes the record: a counter that was null exists from then on and is no
// longer saved as null, even if nothing is added to it. That is why the getters are not const;
// code that must leave the record as it was has to avoid them.
class GameplayStatistics {
public:
    // The reference points at the counter inside this record, so it must not be kept beyond the
    // record's life.
    IntegerStat& GetCrewMembersDead() { return LazyStat(m_CrewMembersDead); }
    IntegerStat& GetCrewRecovered() { return LazyStat(m_CrewRecovered); }
    IntegerStat& GetCrewJettisoned() { return LazyStat(m_CrewJettisoned); }
    IntegerStat& GetCrewExtinguished() { return LazyStat(m_CrewExtinguished); }
    IntegerStat& GetEnemiesJettisoned() { return LazyStat(m_EnemiesJettisoned); }
    IntegerStat& GetCrewTotalXPEarnt() { return LazyStat(m_CrewTotalXPEarnt); }
    IntegerStat& GetTotalCreditsEarnt() { return LazyStat(m_TotalCreditsEarnt); }
    IntegerStat& GetTotalResearchEarnt() { return LazyStat(m_TotalResearchEarnt); }
    IntegerStat& GetShipsLost() { return LazyStat(m_ShipsLost); }
    IntegerStat& GetFiresStarted() { return LazyStat(m_FiresStarted); }
    IntegerStat& GetJumpsCompleted() { return LazyStat(m_JumpsCompleted); }
    IntegerStat& GetEnemyShipsDestroyed() { return LazyStat(m_EnemyShipsDestroyed); }
    IntegerStat& GetEnemyBoardersKilled() { return LazyStat(m_EnemyBoardersKilled); }
    IntegerStat& GetMissionsSuccessful() { return LazyStat(m_MissionsSuccessful); }
    IntegerStat& GetMissionsFailed() { return LazyStat(m_MissionsFailed); }

    // A new counter needs its line here as well as a member and a getter; without it, it counts in
    // memory and is lost on saving.
    void VisitSaveFields(SaveFieldVisitor& v);

private:
    // The optional keeps "not created" apart from a stored 0, which a plain number could not do.
    std::optional<IntegerStat> m_CrewMembersDead;
    std::optional<IntegerStat> m_CrewRecovered;
    std::optional<IntegerStat> m_CrewJettisoned;
    std::optional<IntegerStat> m_CrewExtinguished;
    std::optional<IntegerStat> m_EnemiesJettisoned;
    std::optional<IntegerStat> m_CrewTotalXPEarnt;
    std::optional<IntegerStat> m_TotalCreditsEarnt;
    std::optional<IntegerStat> m_TotalResearchEarnt;
    std::optional<IntegerStat> m_ShipsLost;
    std::optional<IntegerStat> m_FiresStarted;
    std::optional<IntegerStat> m_JumpsCompleted;
    std::optional<IntegerStat> m_EnemyShipsDestroyed;
    std::optional<IntegerStat> m_EnemyBoardersKilled;
    std::optional<IntegerStat> m_MissionsSuccessful;
    std::optional<IntegerStat> m_MissionsFailed;
};
