/*
 * Ties each campaign counter to its key in the save file through one list of fields.
 */
#include "game/frame/persistence/GameplayStatistics.h"

// The strings are the keys in the file and their order is the order written. Changing a string
// cuts the counter off from values saved under the old key, even if the member keeps its type.
void GameplayStatistics::VisitSaveFields(SaveFieldVisitor& v) {
    SaveField(v, "m_CrewMembersDead", m_CrewMembersDead);
    SaveField(v, "m_CrewRecovered", m_CrewRecovered);
    SaveField(v, "m_CrewJettisoned", m_CrewJettisoned);
    SaveField(v, "m_CrewExtinguished", m_CrewExtinguished);
    SaveField(v, "m_EnemiesJettisoned", m_EnemiesJettisoned);
    SaveField(v, "m_CrewTotalXPEarnt", m_CrewTotalXPEarnt);
    SaveField(v, "m_TotalCreditsEarnt", m_TotalCreditsEarnt);
    SaveField(v, "m_TotalResearchEarnt", m_TotalResearchEarnt);
    SaveField(v, "m_ShipsLost", m_ShipsLost);
    SaveField(v, "m_FiresStarted", m_FiresStarted);
    SaveField(v, "m_JumpsCompleted", m_JumpsCompleted);
    SaveField(v, "m_EnemyShipsDestroyed", m_EnemyShipsDestroyed);
    SaveField(v, "m_EnemyBoardersKilled", m_EnemyBoardersKilled);
    SaveField(v, "m_MissionsSuccessful", m_MissionsSuccessful);
    SaveField(v, "m_MissionsFailed", m_MissionsFailed);
}
