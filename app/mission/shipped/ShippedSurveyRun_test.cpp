// The survey run as shipped (C02_M16): Haven's gate towards Orrin Reach is broken until the gate
// drive adrift near the station has been taken aboard by the tractor beam, repaired there by a crew
// member and put in the gate's slot; then the survey probe is carried to Orrin Reach, let go there,
// and watched until it has done its work; the courier scout met there carries a data core worth a
// scan on the side; the ship comes home won.
#include <gtest/gtest.h>

#include "app/mission/CapitalShipMissionFixture.h"
#include "game/combat/repair/ExternalRepairableObject.h"
#include "game/combat/repair/ExternalRepairableObjectModuleInteractive.h"
#include "game/combat/repair/ExternalRepairableObjectModuleSlot.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/flight/alignment/ScannableObject.h"
#include "game/missions/objectives/MissionObjectiveRepairObject.h"
#include "game/missions/objectives/MissionObjectiveScanObject.h"
#include "game/missions/objectives/MissionObjectiveTractorBeamObject.h"
#include "game/missions/objectives/MissionObjectiveWaitForProbe.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/spawners/FighterSpawner.h"
#include "game/missions/probes/GenericProbe.h"
#include "game/control/hub/ContextControl.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/flight/tagging/TractorBeamDepositTaggableItem.h"
#include "game/flight/tagging/TractorBeamTaggableItem.h"
#include "game/ship/stations/LockerStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystemOverlayWithProgress.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/TractorBeam.h"
#include "game/ship/tractorbeam/TractorBeamDeposit.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

using State = MissionObjectiveState;

class ShippedSurveyRun : public CapitalShipMissionFixture {
protected:
    ShippedSurveyRun() : CapitalShipMissionFixture("veltranix-survey-run") {}

    // Tagged, the ship lines its cargo bay up with the object; the beam then pulls it in.
    void TakeAboard(TractorBeamGrabbableObject* object) {
        auto* tag = object->GetGameObject().GetComponent<TractorBeamTaggableItem>();
        ASSERT_NE(tag, nullptr);
        auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
        ASSERT_NE(navigation, nullptr);
        navigation->SetNavigationObject(tag);
        StepUntil(90.0f, [&] { return beam->m_toGrab.Get() == object; });
        ASSERT_EQ(beam->m_toGrab.Get(), object) << "the ship lined its cargo bay up";
        ASSERT_TRUE(beam->CanGrab());
        beam->GrabObject();
        StepUntil(30.0f, [&] { return object->IsOnBoardShip() && !beam->IsTractorBeamActive(); });
        ASSERT_TRUE(object->IsOnBoardShip());
    }
    // The beam puts the cargo out into space.
    void LetGo(TractorBeamGrabbableObject* object) {
        ASSERT_TRUE(beam->CanEject());
        beam->EjectObject();
        StepUntil(30.0f, [&] { return !object->IsOnBoardShip() && !beam->IsTractorBeamActive(); });
        ASSERT_FALSE(object->IsOnBoardShip()) << "active " << beam->IsTractorBeamActive();
    }

    // Out in space the drive offers nothing; aboard, the free crew member leaves the beam's console,
    // is sent to it, and works on it at its stand beside it until it is whole.
    void RepairAboard(ExternalRepairableObjectModuleInteractive& drive) {
        ASSERT_FALSE(drive.IsRepaired());
        const float before = drive.GetHealth();
        ASSERT_NE(drive.GetInteraction(free), nullptr) << "aboard and damaged";
        // Still selected from the beam's console.
        ASSERT_TRUE(ContextControl::Instance()->IsSelectedCrewCharacter(free));
        // The module carries no touch target, so the tap goes in at its click.
        drive.OnSelectableClick();
        bool overlayShown = false;
        int repairFrames = 0;
        StepUntil(40.0f, [&] {
            if (drive.GetHealth() > before) ++repairFrames;
            if (ShipSystemOverlayWithProgress* overlay = drive.GetOverlay())
                overlayShown |= overlay->IsOverlayEnabled();
            return drive.WasRepaired();
        });
        ASSERT_TRUE(drive.IsRepaired());
        EXPECT_TRUE(drive.WasRepaired());
        EXPECT_FLOAT_EQ(drive.GetHealth(), drive.m_maxHealth);
        EXPECT_GT(repairFrames, 30 * 3) << "worked on it for a while rather than at once";
        EXPECT_TRUE(overlayShown);
        EXPECT_LT(engine::Vector3::Distance(free->GetGameObject().GetTransform().GetPosition(),
                                            drive.GetInteractionStartPosition()->GetPosition()),
                  1.0f)
            << "repaired where its stand is";
        EXPECT_EQ(drive.GetInteraction(free), nullptr) << "nothing left to repair";
        runtime.Step(kFrame);
    }

    TractorBeam* beam = nullptr;
};

TEST_F(ShippedSurveyRun, TheGateIsMendedTheProbeCarriedLetGoAndWatchedAndTheShipComesHomeWon) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M16"));
    const MissionData* mission = MissionManager::Instance()->GetCurrentMission();
    AreaData* orrin = mission->GetTargetArea();
    auto* repair = runtime.FindObjectOfType<MissionObjectiveRepairHyperspaceWaypoint>();
    auto* wait = runtime.FindObjectOfType<MissionObjectiveWaitForProbe>();
    auto* release = runtime.FindObjectOfType<MissionObjectiveTractorBeamReleaseObject>();
    auto* probe = runtime.FindObjectOfType<GenericProbe>();
    auto* drive = runtime.FindObjectOfType<ExternalRepairableObjectModuleInteractive>();
    beam = runtime.FindObjectOfType<TractorBeam>();
    ASSERT_TRUE(repair && wait && release && probe && drive && beam);

    HyperspaceWaypoint* record = AreaManager::Instance()->GetCurrentAreaInformation()->FindWaypoint(orrin);
    ASSERT_NE(record, nullptr);
    auto* gate = record->GetGameObject().GetComponent<JumpGate>();
    auto* repairable = dynamic_cast<ExternalRepairableObject*>(gate->GetRepairableObject());
    ASSERT_NE(repairable, nullptr);
    EXPECT_EQ(gate->GetState(), JumpGate::State::Broken) << "the gate waits for its drive";
    EXPECT_EQ(repair->GetCurrentObjectiveState(), State::InProgress);
    EXPECT_EQ(repair->GetText()->GetString(), u"Repair the Jump Gate") << "the gate was found and named";
    EXPECT_EQ(repair->GetAssociatedArea(), mission->GetStartArea()) << "the drive drifts here";
    EXPECT_EQ(wait->GetCurrentObjectiveState(), State::InProgress);
    auto* scan = runtime.FindObjectOfType<MissionObjectiveScanObjectFromSpawner>();
    ASSERT_NE(scan, nullptr);
    EXPECT_EQ(scan->GetCurrentObjectiveState(), State::InProgress) << "no courier yet";
    EXPECT_EQ(scan->GetAssociatedArea(), nullptr);

    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ASSERT_NO_FATAL_FAILURE(ManTheBeam());
    EXPECT_EQ(drive->GetInteraction(free), nullptr) << "adrift, nobody can reach it";
    ASSERT_NO_FATAL_FAILURE(TakeAboard(drive->GetTractorGrabbable()));
    ASSERT_NO_FATAL_FAILURE(RepairAboard(*drive));
    ASSERT_NO_FATAL_FAILURE(ManTheBeam());
    // With the drive in the beam the gate's slot can be tagged; the ship parks with its bay to it and
    // the beam sets the drive in.
    TractorBeamDeposit* slot = repairable->GetRepairSlots().front()->GetDeposit();
    auto* slotTag = slot->GetGameObject().GetComponent<TractorBeamDepositTaggableItem>();
    ASSERT_NE(slotTag, nullptr);
    Seconds(0.5f);
    ASSERT_TRUE(slotTag->GetTaggableItem()->IsTaggable());
    dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem())->SetNavigationObject(slotTag);
    StepUntil(90.0f, [&] { return beam->GetDepositTarget() == slot; });
    ASSERT_EQ(beam->GetDepositTarget(), slot) << "the ship lined its bay up with the slot";
    ASSERT_NO_FATAL_FAILURE(LetGo(drive->GetTractorGrabbable()));
    StepUntil(10.0f, [&] { return slot->GetOccupiedBy() == drive->GetTractorGrabbable(); });
    EXPECT_EQ(slot->GetOccupiedBy(), drive->GetTractorGrabbable());
    StepUntil(2.0f, [&] { return gate->GetState() == JumpGate::State::Available; });
    EXPECT_EQ(gate->GetState(), JumpGate::State::Available);
    EXPECT_EQ(repair->GetCurrentObjectiveState(), State::Complete);

    TractorBeamGrabbableObject* carried = release->m_objectToRelease.Get();
    ASSERT_NO_FATAL_FAILURE(TakeAboard(carried));
    EXPECT_TRUE(carried->IsUnejectable()) << "not to be let go outside Orrin Reach";
    JumpTo(orrin);
    Seconds(0.5f);
    EXPECT_FALSE(carried->IsUnejectable());
    ASSERT_TRUE(ObjectiveQueries::SameArea(scan->GetAssociatedArea(), orrin)) << "the courier came with the ship";
    const FighterSpawner* courier = scan->m_spawner.Get();
    ASSERT_FALSE(courier->GetLastActionSpawnedFighters().empty());
    ScannableObject* core =
        courier->GetLastActionSpawnedFighters().front()->GetGameObject().GetComponentInChildren<ScannableObject>(true);
    ASSERT_NE(core, nullptr);
    core->SetScanned();  // as the comms station's scanner does
    EXPECT_EQ(scan->GetCurrentObjectiveState(), State::Complete);
    EXPECT_TRUE(scan->CategoriseAsOptional());
    EXPECT_EQ(beam->GetDepositTarget(), nullptr) << "the filled slot is no longer the beam's target";
    ASSERT_NO_FATAL_FAILURE(LetGo(carried));
    Seconds(0.5f);
    EXPECT_TRUE(probe->GetStartedProbing());
    EXPECT_EQ(release->GetCurrentObjectiveState(), State::Complete);
    EXPECT_EQ(wait->GetCurrentObjectiveState(), State::InProgress) << "the probe is still at work";
    StepUntil(10.0f, [&] { return wait->GetCurrentObjectiveState() != State::InProgress; });
    EXPECT_TRUE(probe->GetFinishedProbing());
    EXPECT_EQ(wait->GetCurrentObjectiveState(), State::Complete);
    ASSERT_NO_FATAL_FAILURE(LandHomeWon(mission));
}

}  // namespace
