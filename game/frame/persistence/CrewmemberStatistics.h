// The saved counters of one crew member, kept in its record.
// Each counter is absent (null in the file) until its getter first creates it at 0, so a counter
// never counted into reads 0.
#pragma once

#include <optional>

#include "game/frame/persistence/IntegerStat.h"

class CrewmemberStatistics {
public:
    IntegerStat& GetFiresExtinguished() { return LazyStat(m_FiresExtinguished); }
    IntegerStat& GetEnemyShipsDestroyed() { return LazyStat(m_EnemyShipsDestroyed); }
    IntegerStat& GetEnemyBoardersKilled() { return LazyStat(m_EnemyBoardersKilled); }
    IntegerStat& GetMissionsSuccessful() { return LazyStat(m_MissionsSuccessful); }
    IntegerStat& GetMissionsFailed() { return LazyStat(m_MissionsFailed); }

    void VisitSaveFields(SaveFieldVisitor& v);

private:
    std::optional<IntegerStat> m_FiresExtinguished;
    std::optional<IntegerStat> m_EnemyShipsDestroyed;
    std::optional<IntegerStat> m_EnemyBoardersKilled;
    std::optional<IntegerStat> m_MissionsSuccessful;
    std::optional<IntegerStat> m_MissionsFailed;
};
