// The saved counters of one crew member, kept in its record.
// Each counter is absent (null in the file) until its getter first creates it at 0, so a counter
// never counted into reads 0.
#pragma once

#include <optional>

#include "game/frame/persistence/IntegerStat.h"

class CrewmemberStatistics {
public:
    IntegerStat& GetFiresExtinguished() { return Lazy(m_FiresExtinguished); }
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

    std::optional<IntegerStat> m_FiresExtinguished;
    std::optional<IntegerStat> m_EnemyShipsDestroyed;
    std::optional<IntegerStat> m_EnemyBoardersKilled;
    std::optional<IntegerStat> m_MissionsSuccessful;
    std::optional<IntegerStat> m_MissionsFailed;
};
