// One mission of a campaign: its identifier (the key under which the campaign save records it),
// its fixed mission data and what must hold before it is offered.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/startup/GameModeData.h"

class MissionData;

class CampaignMissionData : public CampaignMissionDataBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Generated from its mission template rather than fixed.
    bool IsDynamic() const override { return !m_missionData && m_missionDataTemplate; }
    // The fixed mission data, or the mission its template generates from `seed`. A generated
    // mission is kept by seed, so asking again with the same seed answers the very same mission
    // (missions are compared by identity) and the answer stays valid as long as this asset.
    MissionDataBase* GetMissionData(int32_t seed) override;

    const std::string& GetUniqueReference() const { return m_uniqueReference; }
    // Other missions and game modes name it by its unique reference.
    std::string GetIdentifierName() const override { return m_uniqueReference; }
    int32_t GetResearchRequiredThreshold() const { return m_researchRequiredThreshold; }
    const std::vector<std::string>& GetMissionCompletionsRequired() const { return m_missionCompletionsRequired; }
    const std::vector<std::string>& GetDontShowIfComplete() const { return m_dontShowIfComplete; }
    void SetMissionDataTemplate(MissionDataTemplateBase* missionTemplate) { m_missionDataTemplate = missionTemplate; }
    MissionDataTemplateBase* GetMissionDataTemplate() const { return m_missionDataTemplate; }

private:
    std::string m_uniqueReference;
    MissionData* m_missionData = nullptr;
    MissionDataTemplateBase* m_missionDataTemplate = nullptr;
    std::map<int32_t, std::unique_ptr<MissionDataBase>> m_generated;
    int32_t m_researchRequiredThreshold = 0;
    std::vector<std::string> m_missionCompletionsRequired;
    std::vector<std::string> m_dontShowIfComplete;
};
