// The champion of C01_M01 on seed 5, met on the shipped mission: announced at the start, summoned
// and met in the middle area. For tests of what a champion carries and shows.
#pragma once

#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/ReravidChampionData.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/frame/persistence/SaveData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/encounters/EnemyChampionInMission.h"
#include "game/missions/encounters/ReravidChampionSpawner.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/manager/MissionManager.h"

class ShippedChampionFixture : public HeadlessMissionFixture {
protected:
    explicit ShippedChampionFixture(const char* dataFolder) : HeadlessMissionFixture(dataFolder) {}

    // Enough research for the first champion to be offered.
    static constexpr int32_t kFirstChampionResearch = 3000;

    void Enter(AreaData* area) {
        AreaManager::Instance()->JumpToArea(area);
        AreaManager::Instance()->SetPlaceInformation(area);
        runtime.Step(kFrame);
    }

    // C01_M01 on seed 5: a champion announced at the start and met in the middle area. A `pick`
    // (a champion's name) is announced in its place, as if the mission had drawn it.
    void SummonChampion(const std::string& pick = "") {
        ASSERT_NO_FATAL_FAILURE(StartMissionAndWaitUntilLoaded("C01_M01", 5));
        Seconds(3.0f);
        ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
        ASSERT_NE(ship, nullptr);
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        const auto* mission = dynamic_cast<const MissionDataDynamic*>(MissionManager::Instance()->GetCurrentMission());
        ASSERT_NE(mission, nullptr);
        AreaData* middle = nullptr;
        for (const auto& spawn : mission->GetSpawnSetUps())
            if (spawn.m_forArea && !spawn.m_forArea->SameAreaAs(mission->GetTargetArea()) &&
                !spawn.m_prefabSoftReference.empty())
                middle = spawn.m_forArea;
        ASSERT_NE(middle, nullptr);
        MissionSceneParts::CampaignSave()->ModifyResearch(kFirstChampionResearch);

        Enter(middle);
        std::vector<ReravidChampionSpawner*> spawners;
        runtime.FindObjectsOfType(spawners);
        ASSERT_EQ(spawners.size(), 1u);
        ReravidChampionSpawner* spawner = spawners.front();
        Enter(mission->GetStartArea());
        spawner->m_chanceOfSpawn = 1.0f;
        if (!pick.empty()) {
            const CampaignData* campaign = campaign_context::CurrentCampaign();
            ASSERT_NE(campaign, nullptr);
            const engine::Asset* picked = campaign->GetChampion(pick);
            ASSERT_NE(picked, nullptr) << pick;
            MissionManager::Instance()->SetSelectedChampion(picked);
            MissionManager::Instance()->SetChampionHasBeenAnnounced();
        }
        spawner->PerformAction();
        runtime.Step(kFrame);
        Seconds(8.0f);
        BalanceReactionState::Instance()->SetTracerForTesting(-1.0f);
        Enter(middle);
        for (int f = 0; f < 5 && spawner->m_outcome == ReravidChampionSpawner::Outcome::Waiting; ++f)
            runtime.Step(kFrame);
        ASSERT_EQ(spawner->m_outcome, ReravidChampionSpawner::Outcome::Spawned);
        std::vector<EnemyChampionInMission*> champions;
        runtime.FindObjectsOfType(champions);
        ASSERT_EQ(champions.size(), 1u);
        champion = champions.front();
    }

    EnemyChampionInMission* champion = nullptr;
};
