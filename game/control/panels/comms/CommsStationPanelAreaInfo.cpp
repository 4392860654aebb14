/*
 * Fills in one area's entry from the comms services each time SetUp is called. The result is a
 * snapshot: nothing here follows the ship or the mission, so the owner must call SetUp again when
 * either changes. The current area is settled first, and the mission's list is read just for the
 * other areas.
 */
#include "game/control/panels/comms/CommsStationPanelAreaInfo.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(CommsStationPanelAreaInfo);

void CommsStationPanelAreaInfo::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_nameText", m_nameText);
    engine::Field(v, "m_objectiveExistsHereHierarchy", m_objectiveExistsHereHierarchy);
    engine::Field(v, "m_visitedHierarchy", m_visitedHierarchy);
    engine::Field(v, "m_isCurrentAreaHierarchy", m_isCurrentAreaHierarchy);
    engine::Field(v, "m_cannotTravelToHierarchy", m_cannotTravelToHierarchy);
    engine::Field(v, "m_canTravelToHierarchy", m_canTravelToHierarchy);
    engine::Field(v, "m_navBeaconTaggedHierarchy", m_navBeaconTaggedHierarchy);
}

static void Show(const engine::Handle<engine::GameObject>& object, bool show) {
    if (engine::GameObject* o = object.Get()) o->SetActive(show);
}

void CommsStationPanelAreaInfo::SetUp(CommsArea area) {
    m_areaData = area;
    const CommsServices& comms = CommsServices::Find();
    // When the services give no name, the text keeps what it showed before.
    if (TextSetter* text = m_nameText.Get())
        if (ProcessedStringPtr name = comms.GetAreaTwoLineName(area)) text->SetText(name);
    // A null area is not current, even if the services report a null current area too.
    const bool current = area && area == comms.GetCurrentArea();
    Show(m_isCurrentAreaHierarchy, current);
    if (current) {
        Show(m_canTravelToHierarchy, false);
        Show(m_cannotTravelToHierarchy, false);
        return;
    }
    const std::vector<CommsArea> missionAreas = comms.GetMissionAreas();
    // A null area is also unreachable, so it shows the cannot-travel hierarchy.
    const bool reachable = area && std::find(missionAreas.begin(), missionAreas.end(), area) != missionAreas.end();
    Show(m_canTravelToHierarchy, reachable);
    Show(m_cannotTravelToHierarchy, !reachable);
}
