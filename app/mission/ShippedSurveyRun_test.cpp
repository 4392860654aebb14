// The survey run as shipped (C02_M16): Haven's gate towards Orrin Reach is broken until the gate
// drive adrift near the station has been taken aboard by the tractor beam, repaired and put in the
// gate's slot; then the survey probe is carried to Orrin Reach, let go there, and watched until it
// has done its work; the courier scout met there carries a data core worth a scan on the side; the
// ship comes home won.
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
#include "game/ship/tractorbeam/TractorBeam.h"
#include "game/ship/tractorbeam/TractorBeamDeposit.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

using State = MissionObjectiveState;

class ShippedSurveyRun : public CapitalShipMissionFixture {
protected:
    ShippedSurveyRun() : CapitalShipMissionFixture("veltranix-survey-run") {}

    // Lined up with the object, the beam pulls it into the cargo bay.
    void TakeAboard(TractorBeamGrabbableObject* object) {
        object->SetAligned(true, beam);
        ASSERT_TRUE(beam->CanGrab());
        beam->GrabObject();
        StepUntil(30.0f, [&] { return object->IsOnBoardShip() && !beam->IsTractorBeamActive(); });
        ASSERT_TRUE(object->IsOnBoardShip());
    }
    // The beam puts the cargo out, onto the deposit when one is lined up.
    void LetGo(TractorBeamGrabbableObject* object, TractorBeamDeposit* onto = nullptr) {
        if (onto) onto->SetAligned(true, beam);
        beam->EjectObject();
        StepUntil(30.0f, [&] { return !object->IsOnBoardShip() && !beam->IsTractorBeamActive(); });
        ASSERT_FALSE(object->IsOnBoardShip());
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
    ASSERT_NO_FATAL_FAILURE(TakeAboard(drive->GetTractorGrabbable()));
    drive->SetHealth(drive->m_maxHealth);  // as the crew's repair in the cargo bay does
    ASSERT_NO_FATAL_FAILURE(LetGo(drive->GetTractorGrabbable(), repairable->GetRepairSlots().front()->GetDeposit()));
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
