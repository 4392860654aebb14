// One mission of a campaign: its identifier (the key under which the campaign save records it),
// its fixed mission data and what must hold before it is offered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/GameModeData.h"

class MissionData;

class CampaignMissionData : public CampaignMissionDataBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Every campaign mission is fixed data for now: generated missions need a mission template.
    bool IsDynamic() const override { return false; }
    MissionDataBase* GetMissionData(int32_t seed) override;

    const std::string& GetUniqueReference() const { return m_uniqueReference; }
    // Other missions and game modes name it by its unique reference.
    std::string GetIdentifierName() const override { return m_uniqueReference; }
    int32_t GetResearchRequiredThreshold() const { return m_researchRequiredThreshold; }
    const std::vector<std::string>& GetMissionCompletionsRequired() const { return m_missionCompletionsRequired; }
    const std::vector<std::string>& GetDontShowIfComplete() const { return m_dontShowIfComplete; }

private:
    std::string m_uniqueReference;
    MissionData* m_missionData = nullptr;
    int32_t m_researchRequiredThreshold = 0;
    std::vector<std::string> m_missionCompletionsRequired;
    std::vector<std::string> m_dontShowIfComplete;
};
