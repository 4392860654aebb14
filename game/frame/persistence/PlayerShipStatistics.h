// The saved counters of the player's ship, kept in its upgrade data.
// Each counter is absent (null in the file) until its getter first creates it at 0, so a counter
// never counted into reads 0.
#pragma once

#include <optional>

#include "game/frame/persistence/IntegerStat.h"

class PlayerShipStatistics {
public:
    IntegerStat& GetMissionsSuccessful() { return LazyStat(m_MissionsSuccessful); }
    IntegerStat& GetMissionsFailed() { return LazyStat(m_MissionsFailed); }

    void VisitSaveFields(SaveFieldVisitor& v);

private:
    std::optional<IntegerStat> m_MissionsSuccessful;
    std::optional<IntegerStat> m_MissionsFailed;
};
