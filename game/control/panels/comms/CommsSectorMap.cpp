/*
 * Rebuilds the list of areas on every refresh and deals it out to the cards by position, so
 * nothing carries over from the refresh before.
 */
#include "game/control/panels/comms/CommsSectorMap.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/panels/comms/CommsStationPanelAreaInfo.h"
#include "game/ship/comms/CommsServices.h"

VX_REGISTER_COMPONENT(CommsSectorMap);

void CommsSectorMap::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_areaInfos", m_areaInfos); }

void CommsSectorMap::Refresh() {
    const CommsServices& comms = CommsServices::Find();
    std::vector<CommsArea> areas;
    if (CommsArea current = comms.GetCurrentArea()) areas.push_back(current);
    for (CommsArea area : comms.GetMissionAreas())
        if (area && std::find(areas.begin(), areas.end(), area) == areas.end()) areas.push_back(area);
    // With three areas and five cards, the last two cards hide; areas beyond the last card are
    // left out. An empty handle still uses up its position.
    for (size_t i = 0; i < m_areaInfos.size(); ++i) {
        CommsStationPanelAreaInfo* info = m_areaInfos[i].Get();
        if (!info) continue;
        const bool shown = i < areas.size();
        info->GetGameObject().SetActive(shown);
        if (shown) info->SetUp(areas[i]);
    }
}
