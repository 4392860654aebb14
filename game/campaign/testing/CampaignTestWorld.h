// Test support for campaign logic: a current game state with a main mode whose campaign and
// completion mission the test chooses, a campaign save the test fills, and missions and champions
// made from a line of set-up each.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/SharedRandom.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/ReravidChampionData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/startup/VersionInfo.h"
#include "game/frame/testing/SaveDataTestWorld.h"

namespace campaign_test {

class CampaignTestWorld {
public:
    // The main mode holds this world's campaign.
    explicit CampaignTestWorld(const std::string& modeName = "GameMode_MainCampaign") : world(modeName) {
        world.fields.Name("campaign", &campaign);
        EXPECT_EQ(world.fields.Apply(*world.mode, {{"m_campaignData", "campaign"}}), "");
    }

    CampaignMissionData& Mission(const CampaignMissionData::Setup& setup) {
        missions.push_back(std::make_unique<CampaignMissionData>());
        missions.back()->Configure(setup);
        Relist();
        return *missions.back();
    }

    ReravidChampionData& Champion(const std::string& identifier, int32_t research) {
        champions.push_back(std::make_unique<ReravidChampionData>());
        EXPECT_EQ(world.fields.Apply(*champions.back(),
                                     {{"m_uniqueIdentifier", identifier}, {"m_researchRequiredToAppear", research}}),
                  "");
        std::vector<ReravidChampionData*> list;
        for (auto& c : champions) list.push_back(c.get());
        campaign.SetChampions(list);
        return *champions.back();
    }

    // A campaign save container in the world, as the game has one; its record is what campaign
    // code finds as the current save.
    SaveData& InstallCampaignSave() {
        world.runtime.CreateGameObject("Build")->AddComponent<VersionInfo>()->InitFromText("13100\n0.1.0\nDESKTOP");
        engine::GameObject* saves = world.runtime.CreateGameObject("SaveTypeAccess");
        auto* container = saves->AddComponent<SaveDataContainer>();
        saves->AddComponent<SaveTypeAccess>()->SetContainers(nullptr, container);
        container->NewUnwritten();
        return *container->GetData();
    }

    // Completes each in turn (a reference may repeat).
    void Complete(const std::vector<std::string>& references) {
        for (const std::string& r : references) save.AddMissionCompleted(r);
    }

    std::vector<std::string> Select(int32_t seed, const std::string& completion = "C04_M01") {
        engine::SharedRandom::InitState(seed);
        std::vector<std::string> out;
        for (const CampaignMissionData* m : campaign.GetMissionSelection(save, completion))
            out.push_back(m->GetUniqueReference());
        return out;
    }

    static std::vector<std::string> Sorted(std::vector<std::string> list) {
        std::sort(list.begin(), list.end());
        return list;
    }

    save_test::CampaignWorld world;
    SaveData save;
    CampaignData campaign;
    std::vector<std::unique_ptr<CampaignMissionData>> missions;
    std::vector<std::unique_ptr<ReravidChampionData>> champions;

private:
    void Relist() {
        std::vector<CampaignMissionData*> list;
        for (auto& m : missions) list.push_back(m.get());
        campaign.SetMissions(list);
    }
};

}  // namespace campaign_test
