/*
 * Both counters pass under their member names, whether or not they exist.
 */
#include "game/frame/persistence/PlayerShipStatistics.h"

void PlayerShipStatistics::VisitSaveFields(SaveFieldVisitor& v) {
    SaveField(v, "m_MissionsSuccessful", m_MissionsSuccessful);
    SaveField(v, "m_MissionsFailed", m_MissionsFailed);
}
