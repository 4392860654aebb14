// Test support: the first campaign mission's fight won the quick way. The ship arrives in the
// target area, each wave is shot down as it comes (as the ship's guns would), the area stays quiet
// until the clear objective completes, and the ship arrives back in the start area, where the
// return to base is listed.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/MissionObjectiveClearAllEnemies.h"
#include "game/missions/spawners/FighterWaveSpawner.h"

namespace mission_fight {

// Every enemy present goes down as the ship's guns would bring it down.
inline void ShootDownAll() {
    std::vector<DamageableFighterShipHull*> hulls;
    for (TargetIdentifier* enemy : TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam))
        if (const auto* npc = enemy->GetGameObject().GetComponent<NonPlayerShip>())
            if (auto* hull = dynamic_cast<DamageableFighterShipHull*>(npc->GetShipHull())) hulls.push_back(hull);
    for (DamageableFighterShipHull* hull : hulls) hull->ForceDestroy();
}

inline void WinTheFight(engine::Runtime& runtime, double frame) {
    const MissionData* mission = MissionManager::Instance()->GetCurrentMission();
    ASSERT_NE(mission, nullptr);
    AreaManager* areas = AreaManager::Instance();
    areas->JumpToArea(mission->GetTargetArea());
    areas->SetPlaceInformation(mission->GetTargetArea());
    auto* clear = runtime.FindObjectOfType<MissionObjectiveClearAllEnemiesDynamic>();
    ASSERT_NE(clear, nullptr);
    for (int f = 0; f < 30 * 600 && clear->GetCurrentObjectiveState() != MissionObjectiveState::Complete; ++f) {
        runtime.Step(frame);
        if (f % 15 == 0) ShootDownAll();
    }
    ASSERT_EQ(clear->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    areas->JumpToArea(mission->GetStartArea());
    areas->SetPlaceInformation(mission->GetStartArea());
    runtime.Step(frame);
}

}  // namespace mission_fight
