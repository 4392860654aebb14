/*
 * Hands the five counters to the save visitor under fixed keys; a changed key would no longer
 * match files already saved.
 */
#include "game/frame/persistence/CrewmemberStatistics.h"

void CrewmemberStatistics::VisitSaveFields(SaveFieldVisitor& v) {
    SaveField(v, "m_FiresExtinguished", m_FiresExtinguished);
    SaveField(v, "m_EnemyShipsDestroyed", m_EnemyShipsDestroyed);
    SaveField(v, "m_EnemyBoardersKilled", m_EnemyBoardersKilled);
    SaveField(v, "m_MissionsSuccessful", m_MissionsSuccessful);
    SaveField(v, "m_MissionsFailed", m_MissionsFailed);
}
