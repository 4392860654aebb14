// The drift patrol (C02_M02) on the shipped mission, the ship just arrived at Kessler Drift, for
// tests of the ships that come in there on the drift's timers: a timed arrival can be brought in
// at once instead of waiting out its timer.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/events/MissionEventTimer.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/spawners/FighterSpawner.h"

class ShippedDriftArrivalFixture : public HeadlessMissionFixture {
protected:
    explicit ShippedDriftArrivalFixture(const char* dataFolder) : HeadlessMissionFixture(dataFolder) {}

    void ArriveAtTheDrift() {
        ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M02"));
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        AreaData* drift = MissionManager::Instance()->GetCurrentMission()->GetTargetArea();
        AreaManager::Instance()->JumpToArea(drift);
        AreaManager::Instance()->SetPlaceInformation(drift);
        runtime.Step(kFrame);
    }
    // The drift's timer of that name, or null.
    MissionEventTimer* TimedArrival(const std::string& name) {
        std::vector<MissionEventTimer*> timers;
        runtime.FindObjectsOfType(timers);
        const auto found = std::find_if(timers.begin(), timers.end(), [&](const MissionEventTimer* t) {
            return t->GetGameObject().GetName() == name;
        });
        return found == timers.end() ? nullptr : *found;
    }
    // What the timer would spawn when it runs out, spawned now.
    void SpawnNow(MissionEventTimer& arrival) {
        for (const auto& action : arrival.m_actionsToFire)
            if (auto* spawner = dynamic_cast<FighterSpawner*>(action.Get())) spawner->PerformAction();
        runtime.Step(kFrame);
    }
};
