#include "game/campaign/CampaignMissionData.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/MissionData.h"

VX_REGISTER_ASSET(CampaignMissionData);

void CampaignMissionData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_uniqueReference", m_uniqueReference);
    engine::Field(v, "m_missionData", m_missionData);
    engine::Field(v, "m_missionDataTemplate", m_missionDataTemplate);
    engine::Field(v, "m_researchRequiredThreshold", m_researchRequiredThreshold);
    engine::IdentifierField<CampaignMissionData>(v, "m_missionCompletionsRequired", m_missionCompletionsRequired,
                                                 "campaign mission");
    engine::IdentifierField<CampaignMissionData>(v, "m_dontShowIfComplete", m_dontShowIfComplete, "campaign mission");
}

MissionDataBase* CampaignMissionData::GetMissionData(int32_t seed) {
    if (m_missionData || !m_missionDataTemplate) return m_missionData;
    std::unique_ptr<MissionDataBase>& generated = m_generated[seed];
    if (!generated) generated = m_missionDataTemplate->Generate(seed);
    return generated.get();
}
