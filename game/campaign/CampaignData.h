// A campaign's design data: the campaign missions that can be offered at the home base, in
// campaign order. Queries read the run-time list, which starts as the authored one.
#pragma once

#include <vector>

#include "game/frame/startup/GameModeData.h"

class CampaignMissionData;

class CampaignData : public CampaignDataBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

    std::vector<CampaignMissionDataBase*> GetAllMissionData() const override;

private:
    std::vector<CampaignMissionData*> m_allMissions;
    std::vector<CampaignMissionData*> m_runtimeMissions;
};
