/*
 * Tests injection against a real runtime whose game state holds one registered mode with a
 * recording campaign. The fixture wires the campaign into the mode, registers the mode and gives
 * the item two missions; each test then calls AddToCatalogue and reads the recorded list.
 */
#include "game/missions/data/MissionDataInjectionCatalogueObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/GameModeData.h"
#include "game/frame/testing/TestFields.h"

namespace {

class TestCampaignMission : public CampaignMissionDataBase {
public:
    bool IsDynamic() const override { return false; }
    MissionDataBase* GetMissionData(int32_t) override { return nullptr; }
};

class TestCampaign : public CampaignDataBase {
public:
    std::vector<CampaignMissionDataBase*> missions;
    std::vector<CampaignMissionDataBase*> GetAllMissionData() const override { return missions; }
    // Appending keeps both which missions arrived and in what order.
    void InjectMissionData(CampaignMissionDataBase* mission) override { missions.push_back(mission); }
};

// The main campaign's game mode is registered; the downloadable one is not.
class MissionInjectionTest : public ::testing::Test {
protected:
    MissionInjectionTest() {
        state = runtime.CreateGameObject("SystemPrefab", runtime.CreateScene("InitialLoad"))
                    ->AddComponent<CurrentGameState>();
        // The name has to be bound before Apply, which refers to the campaign by that text.
        fields.Name("campaign", &campaign);
        mainMode.SetName(state->GetGameModeNameMainCampaign());
        EXPECT_EQ(fields.Apply(mainMode, {{"m_campaignData", "campaign"}}), "");
        state->AddGameMode(&mainMode);
        item.SetItems({&first, &second});
    }

    engine::Runtime runtime;
    CurrentGameState* state = nullptr;
    TestFields fields;
    TestCampaign campaign;
    GameMode mainMode;
    TestCampaignMission authored, first, second;
    MissionDataInjectionCatalogueObject item;
};

TEST_F(MissionInjectionTest, TheMissionsJoinTheNamedCampaignInOrder) {
    // Starting with one mission shows that injection appends after it instead of replacing the
    // list.
    campaign.missions = {&authored};
    item.AddToCatalogue();
    EXPECT_EQ(campaign.missions, (std::vector<CampaignMissionDataBase*>{&authored, &first, &second}));
}

TEST_F(MissionInjectionTest, AnItemForAGameModeThatIsNotRegisteredAddsNothing) {
    // This mode was never added to the state, so HasGameMode stops the call before it reaches a
    // campaign.
    item.m_campaign = MissionDataInjectionCatalogueObject::Campaign::DLC01;
    item.AddToCatalogue();
    EXPECT_TRUE(campaign.missions.empty());
}

}  // namespace
