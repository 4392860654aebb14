// A test-scene tool: on its first frame it boots the game straight into a campaign mission
// (generated from its seed when the mission is a generated one), as the command line's mission
// request does.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

class CampaignMissionDataBase;

class LaunchDynamicMission : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    int32_t GetSeed() const { return m_seed; }
    CampaignMissionDataBase* GetMissionData() const { return m_missionData; }

    CampaignMissionDataBase* m_missionData = nullptr;
    int32_t m_championIndex = -1;  // below 0: no champion
    std::string m_sceneToLoad = "InitialLoad";
    int32_t m_seed = 0;
    bool m_useMissionBalance = false;
    bool m_useSaveSlot = false;
    int32_t m_skipSaveSlot = 0;

private:
    bool m_launched = false;
};
