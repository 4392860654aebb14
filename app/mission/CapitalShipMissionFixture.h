// The capital-ship missions as shipped: taking off and going straight to the mission's target area,
// and bringing a part down as the ship's guns would, in several hits.
#pragma once

#include <string>

#include "app/HeadlessMissionFixture.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/frame/core/DamageInformation.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionManager.h"

class CapitalShipMissionFixture : public HeadlessMissionFixture {
protected:
    using HeadlessMissionFixture::HeadlessMissionFixture;

    const MissionData* ArriveAtTarget(const std::string& mission) {
        PlayMission(mission);
        if (HasFatalFailure()) return nullptr;
        TakeOff();
        if (HasFatalFailure()) return nullptr;
        const MissionData* data = MissionManager::Instance()->GetCurrentMission();
        if (!data) return nullptr;
        JumpTo(data->GetTargetArea());
        return data;
    }
    void JumpTo(AreaData* area) {
        AreaManager::Instance()->JumpToArea(area);
        AreaManager::Instance()->SetPlaceInformation(area);
        runtime.Step(kFrame);
    }
    static void ShootDown(DamageableFighterShipHull& hull) {
        DamageInformation hit;
        hit.m_maxDamage = 60.0f;
        for (int i = 0; i < 200 && hull.GetHealthNormalised() > 0.0f; ++i) hull.DoDirectDamage({}, hit);
    }
};
