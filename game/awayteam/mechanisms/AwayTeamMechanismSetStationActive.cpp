/*
 * Sets the active state of one linked station and reports the station's occupied mechanisms as
 * links.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismSetStationActive.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/objects/AwayTeamStation.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismSetStationActive);

void AwayTeamMechanismSetStationActive::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_station", m_station);
    engine::Field(v, "m_flipLogic", m_flipLogic);
}

// Takes the final state, after the flip: with m_flipLogic set, an on signal arrives here as false
// and an off as true.
void AwayTeamMechanismSetStationActive::Set(bool active) {
    if (AwayTeamStation* station = m_station.Get()) station->SetStationActive(active);
}

// An occupied station switches its occupied mechanisms at once.
void AwayTeamMechanismSetStationActive::GetLinks(std::vector<AwayTeamMechanismLink>& out) const {
    if (const AwayTeamStation* station = m_station.Get()) Collect(station->m_occupiedMechanisms, out);
}
