// The saved counters of one campaign, kept in the campaign save.
// Each counter is absent (null in the file) until its getter first creates it at 0, so a counter
// never counted into reads 0.
#pragma once

#include <optional>

#include "game/frame/persistence/IntegerStat.h"

class GameplayStatistics {
public:
    IntegerStat& GetCrewMembersDead() { return Lazy(m_CrewMembersDead); }
    IntegerStat& GetCrewRecovered() { return Lazy(m_CrewRecovered); }
    IntegerStat& GetCrewJettisoned() { return Lazy(m_CrewJettisoned); }
    IntegerStat& GetCrewExtinguished() { return Lazy(m_CrewExtinguished); }
    IntegerStat& GetEnemiesJettisoned() { return Lazy(m_EnemiesJettisoned); }
    IntegerStat& GetCrewTotalXPEarnt() { return Lazy(m_CrewTotalXPEarnt); }
    IntegerStat& GetTotalCreditsEarnt() { return Lazy(m_TotalCreditsEarnt); }
    IntegerStat& GetTotalResearchEarnt() { return Lazy(m_TotalResearchEarnt); }
    IntegerStat& GetShipsLost() { return Lazy(m_ShipsLost); }
    IntegerStat& GetFiresStarted() { return Lazy(m_FiresStarted); }
    IntegerStat& GetJumpsCompleted() { return Lazy(m_JumpsCompleted); }
    IntegerStat& GetEnemyShipsDestroyed() { return Lazy(m_EnemyShipsDestroyed); }
    IntegerStat& GetEnemyBoardersKilled() { return Lazy(m_EnemyBoardersKilled); }
    IntegerStat& GetMissionsSuccessful() { return Lazy(m_MissionsSuccessful); }
    IntegerStat& GetMissionsFailed() { return Lazy(m_MissionsFailed); }

    void VisitSaveFields(SaveFieldVisitor& v);

private:
    static IntegerStat& Lazy(std::optional<IntegerStat>& stat) {
        if (!stat) stat.emplace();
        return *stat;
    }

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
