/*
 * Fires on arrivals, recognised in two ways. One kind takes each of its own OnEnable calls as a
 * visit and counts them; the other compares the current area with the one seen in the last Update.
 */
#include "game/missions/events/MissionEventVisitArea.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"

VX_REGISTER_COMPONENT(MissionEventVisitArea);
VX_REGISTER_COMPONENT(MissionEventVisitSpecificArea);

void MissionEventVisitArea::VisitKindFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_visitCountRequired", m_visitCountRequired);
    engine::Field(v, "m_everyVisit", m_everyVisit);
}

void MissionEventVisitArea::OnEnable() {
    // Tested before counting: with a required count of 2, the counter reads 0, 1, 2 and the third
    // visit fires. m_everyVisit ignores the count and fires from the first visit on.
    const bool fire = m_visitCounter == m_visitCountRequired || m_everyVisit;
    ++m_visitCounter;
    if (fire) TriggerEvent();
}

void MissionEventVisitSpecificArea::VisitKindFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_area", m_area);
    engine::Field(v, "m_everyVisit", m_everyVisit);
}

void MissionEventVisitSpecificArea::Update() {
    const AreaManager* areas = AreaManager::Instance();
    const AreaData* current = areas ? areas->GetCurrentArea() : nullptr;
    // Only a change of area counts, so staying put does not fire again. m_lastArea starts null, so
    // beginning inside the named area is an arrival.
    if (current == m_lastArea) return;
    m_lastArea = current;
    if (!current || current != m_area || (m_hasVisited && !m_everyVisit)) return;
    m_hasVisited = true;
    TriggerEvent();
}

void MissionEventVisitSpecificArea::CheckContent(std::vector<std::string>& problems) const {
    MissionEvent::CheckContent(problems);
    if (!m_area) problems.push_back("m_area: names no area");
}
