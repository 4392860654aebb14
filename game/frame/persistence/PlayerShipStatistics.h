// The saved counters of the player's ship, kept in its upgrade data.
// Each counter is absent (null in the file) until its getter first creates it at 0, so a counter
// never counted into reads 0.
#pragma once

#include <optional>

#include "game/frame/persistence/IntegerStat.h"

class PlayerShipStatistics {
public:
    IntegerStat& GetMissionsSuccessful() { return Lazy(m_MissionsSuccessful); }
    IntegerStat& GetMissionsFailed() { return Lazy(m_MissionsFailed); }

    void VisitSaveFields(SaveFieldVisitor& v);

private:
    static IntegerStat& Lazy(std::optional<IntegerStat>& stat) {
        if (!stat) stat.emplace();
        return *stat;
    }

    std::optional<IntegerStat> m_MissionsSuccessful;
    std::optional<IntegerStat> m_MissionsFailed;
};
