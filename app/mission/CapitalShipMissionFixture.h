// The capital-ship missions as shipped: taking off and going straight to the mission's target area,
// bringing a part down as the ship's guns would, in several hits, and landing home won.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/control/hub/ContextControl.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/frame/core/DamageInformation.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/end/MissionEndDetection.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/stations/LandingNavigationObject.h"
#include "game/ship/stations/LockerStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"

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
    void StepUntil(float seconds, const std::function<bool()>& done) { Until(done, seconds); }
    // The free crew member is sent to the beam's console by a tap on it (unless already selected) and
    // one on the console; the beam works only while someone sits there.
    void ManTheBeam() {
        auto* station = dynamic_cast<TractorBeamStation*>(ship->GetShipStations()->GetTractorBeamStation());
        ASSERT_NE(station, nullptr);
        if (!ContextControl::Instance()->IsSelectedCrewCharacter(free))
            Tap(free->GetGameObject().GetTransform().GetPosition() + engine::Vector3{0, 1.2f, 0});
        ASSERT_EQ(ContextControl::Instance()->GetCurrentlySelectedCrewCharacter(), free);
        engine::Transform* console = station->GetGameObject().GetTransform().Find("Panel");
        ASSERT_NE(console, nullptr);
        Tap(console->GetPosition());
        StepUntil(40.0f, [&] { return free->GetInMissionController()->GetCurrentStationFullySeated() == station; });
        ASSERT_EQ(free->GetInMissionController()->GetCurrentStationFullySeated(), station);
    }
    // Home again: the ship lands on the beacon's tag and the mission ends won, with no error line.
    void LandHomeWon(const MissionData* mission) {
        JumpTo(mission->GetStartArea());
        Seconds(5.0f);
        ASSERT_TRUE(ObjectiveManager::Instance()->HasReturnToBaseObjective());
        auto* beacon = runtime.FindObjectOfType<LandingNavigationObject>();
        ASSERT_NE(beacon, nullptr);
        ASSERT_TRUE(beacon->TryTag());
        auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
        StepUntil(120.0f, [&] { return flight->GetCurrentState() == CurrentShipState::Landed; });
        ASSERT_EQ(flight->GetCurrentState(), CurrentShipState::Landed);
        runtime.Step(kFrame);
        EXPECT_TRUE(MissionEndDetection::Instance()->IsEnding());
        EXPECT_TRUE(ObjectiveManager::Instance()->IsComplete());
        EXPECT_TRUE(Errors().empty()) << Errors().front();
    }
    // Lands at a station through its own beacon, as a tag in the tagging view does.
    void LandAt(const LandableStation* station) {
        std::vector<LandingNavigationObject*> beacons;
        runtime.FindObjectsOfType(beacons);
        LandingNavigationObject* beacon = nullptr;
        for (LandingNavigationObject* b : beacons)
            if (b->GetRelatedStation() == station) beacon = b;
        ASSERT_NE(beacon, nullptr);
        StepUntil(10.0f, [&] { return beacon->TryTag(); });
        auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
        StepUntil(120.0f, [&] { return flight->GetCurrentState() == CurrentShipState::Landed; });
        ASSERT_EQ(flight->GetCurrentState(), CurrentShipState::Landed);
    }
    static void ShootDown(DamageableFighterShipHull& hull) {
        DamageInformation hit;
        hit.m_maxDamage = 60.0f;
        for (int i = 0; i < 200 && hull.GetHealthNormalised() > 0.0f; ++i) hull.DoDirectDamage({}, hit);
    }
};
