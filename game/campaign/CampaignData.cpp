#include "game/campaign/CampaignData.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignMissionData.h"

VX_REGISTER_ASSET(CampaignData);

void CampaignData::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_allMissions", m_allMissions); }

void CampaignData::OnLoaded() {
    for (CampaignMissionData* mission : m_allMissions)
        if (mission) m_runtimeMissions.push_back(mission);
}

std::vector<CampaignMissionDataBase*> CampaignData::GetAllMissionData() const {
    return std::vector<CampaignMissionDataBase*>(m_runtimeMissions.begin(), m_runtimeMissions.end());
}
