/*
 * Lets content set a gate's target and state, and labels the gate; the lock and label are not read
 * from content.
 */
#include "game/missions/areas/HyperspaceWaypoint.h"

#include <array>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/AreaData.h"

VX_REGISTER_COMPONENT(HyperspaceWaypoint);

void HyperspaceWaypoint::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_targetArea", m_targetArea);
    engine::Field(v, "m_state", m_state);
}

void HyperspaceWaypoint::SetTargetArea(AreaData* area, bool setTag) {
    m_targetArea = area;
    // A null target leaves the old label standing.
    if (setTag && area) m_tagText = area->GetFullNameFormattedTwoLine();
}
