// The battlestation's sister as shipped in C02_M22: the ship leaves with her spare clamp coupling
// already in its cargo bay, damaged, and a crew member mends it there; her landing stand-in arms her
// megaweapon as the ship arrives and keeps to her disembark point; once the raiders are down her crew
// scuttle the weapon (its destruction clip crumples the barrel); the beam sets the coupling into her
// clamp, whose slot was told at start it needs it; the ship lands at her station and comes home won. In a generated mission a sister shows wrecked once the campaign has completed that mission,
// unless her stand-in set her state first (it marks that it did); her wreck's pieces spin and her debris flies outward.
#include <gtest/gtest.h>

#include <vector>

#include "app/mission/CapitalShipMissionFixture.h"
#include "app/mission/MissionFight.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/repair/ExternalRepairableObject.h"
#include "game/combat/repair/ExternalRepairableObjectModuleInteractive.h"
#include "game/combat/repair/ExternalRepairableObjectModuleSlot.h"
#include "game/control/hub/ContextControl.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/flight/tagging/TractorBeamDepositTaggableItem.h"
#include "game/missions/objectives/MissionObjectiveRepairObject.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/LockerStation.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/TractorBeam.h"
#include "game/ship/tractorbeam/TractorBeamDeposit.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/frame/persistence/SaveData.h"
#include "game/missions/tutorial/TutorialSetPieceInstructions.h"
#include "game/missions/objectives/MissionObjectiveClearAllEnemies.h"
#include "game/missions/objectives/MissionObjectiveLandAtStation.h"
#include "game/missions/setpieces/OrionBattlestationSister.h"
#include "game/missions/setpieces/OrionBattlestationSisterLandable.h"

namespace {

class ShippedOrionSister : public CapitalShipMissionFixture {
protected:
    ShippedOrionSister() : CapitalShipMissionFixture("veltranix-orion-sister") {}
};

TEST_F(ShippedOrionSister,
       HerCouplingIsMendedAboardHerWeaponArmedThenScuttledTheCouplingFittedAndTheShipLandsThenGoesHomeWon) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M22"));
    const MissionData* mission = MissionManager::Instance()->GetCurrentMission();
    ASSERT_NE(mission, nullptr);
    auto* coupling = runtime.FindObjectOfType<ExternalRepairableObjectModuleInteractive>();
    auto* beam = runtime.FindObjectOfType<TractorBeam>();
    ASSERT_TRUE(coupling && beam);
    TractorBeamGrabbableObject* grab = coupling->GetTractorGrabbable();
    ASSERT_NE(grab, nullptr);
    EXPECT_TRUE(grab->IsOnBoardShip()) << "in the bay from the start";
    EXPECT_FALSE(grab->IsGrabbable());
    EXPECT_EQ(beam->GetBlockingItem(), grab);
    EXPECT_TRUE(grab->GetBaseTransform()->IsChildOf(beam->GetMainObjectTransform()));

    // Mended aboard by the free crew member.
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ASSERT_NO_FATAL_FAILURE(ManTheBeam());
    ASSERT_NE(coupling->GetInteraction(free), nullptr) << "aboard and damaged";
    coupling->OnSelectableClick();
    StepUntil(40.0f, [&] { return coupling->WasRepaired(); });
    ASSERT_TRUE(coupling->IsRepaired());
    ASSERT_NO_FATAL_FAILURE(ManTheBeam());

    JumpTo(mission->GetTargetArea());
    runtime.Step(kFrame);
    OrionBattlestationSister* sister = OrionBattlestationSister::Instance();
    ASSERT_NE(sister, nullptr);
    auto* standIn = runtime.FindObjectOfType<OrionBattlestationSisterLandable>();
    ASSERT_NE(standIn, nullptr);
    ASSERT_NE(sister->GetLandingStation(), nullptr);
    EXPECT_EQ(standIn->GetLandingStation(), sister->GetLandingStation());
    EXPECT_LT((standIn->GetTransform().GetPosition() - sister->GetDisembarkPosition()).Magnitude(), 0.01f);
    engine::GameObject* weapon = sister->m_megaWeaponHierarchy.Get();
    ASSERT_NE(weapon, nullptr);
    EXPECT_TRUE(weapon->IsActiveInHierarchy()) << "the stand-in arms her megaweapon";
    EXPECT_TRUE(sister->m_enabledHierarchy->GetActiveSelf());
    EXPECT_FALSE(sister->m_staticDestroyedHierarchy->GetActiveSelf());
    engine::ClipPlayer* destruction = sister->m_megaWeaponDestroyAnimation.Get();
    ASSERT_NE(destruction, nullptr);
    EXPECT_FALSE(destruction->IsPlaying());

    // The raiders down, the scripted step scuttles the weapon: the barrel crumples away.
    auto* clear = runtime.FindObjectOfType<MissionObjectiveClearAllEnemies>();
    ASSERT_NE(clear, nullptr);
    StepUntil(120.0f, [&] {
        mission_fight::ShootDownAll();
        return clear->GetCurrentObjectiveState() == MissionObjectiveState::Complete;
    });
    ASSERT_EQ(clear->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    StepUntil(1.0f, [&] { return destruction->IsPlaying(); });
    EXPECT_TRUE(destruction->IsPlaying());
    engine::Transform* barrel = weapon->GetTransform().Find("Barrel");
    ASSERT_NE(barrel, nullptr);
    Seconds(3.5f);
    EXPECT_LT(barrel->GetLocalScale().x, 0.1f);
    EXPECT_FALSE(sister->IsDestroyed()) << "the station itself stands";

    // Her clamp's slot asks for this coupling; the ship parks its bay at it and the beam sets it in.
    auto* repair = runtime.FindObjectOfType<MissionObjectiveRepairObject>();
    ASSERT_NE(repair, nullptr);
    ExternalRepairableObject* clamp = repair->m_toRepair.Get();
    ASSERT_NE(clamp, nullptr);
    EXPECT_TRUE(clamp->GetTransform().IsChildOf(&sister->GetTransform())) << "her own clamp";
    ExternalRepairableObjectModuleSlot* slot = clamp->GetRepairSlots().front().Get();
    EXPECT_EQ(slot->GetModule(), coupling);
    EXPECT_EQ(repair->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    TractorBeamDeposit* deposit = slot->GetDeposit();
    auto* slotTag = deposit->GetGameObject().GetComponent<TractorBeamDepositTaggableItem>();
    ASSERT_NE(slotTag, nullptr);
    Seconds(0.5f);
    ASSERT_TRUE(slotTag->GetTaggableItem()->IsTaggable());
    dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem())->SetNavigationObject(slotTag);
    StepUntil(90.0f, [&] { return beam->GetDepositTarget() == deposit; });
    ASSERT_EQ(beam->GetDepositTarget(), deposit) << "the ship lined its bay up with the clamp";
    ASSERT_TRUE(beam->CanEject());
    beam->EjectObject();
    StepUntil(30.0f, [&] { return deposit->GetOccupiedBy() == grab; });
    EXPECT_EQ(deposit->GetOccupiedBy(), grab);
    runtime.Step(kFrame);
    EXPECT_EQ(repair->GetCurrentObjectiveState(), MissionObjectiveState::Complete);

    ASSERT_NO_FATAL_FAILURE(LandAt(sister->GetLandingStation()));
    runtime.Step(kFrame);
    auto* land = runtime.FindObjectOfType<MissionObjectiveLandAtStation>();
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(land->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ASSERT_NO_FATAL_FAILURE(LandHomeWon(mission));
}

TEST_F(ShippedOrionSister, InAGeneratedMissionSheShowsWreckedOnceHerMissionIsDoneUnlessHerStandInSetHerState) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
    SaveData* save = MissionSceneParts::CampaignSave();
    ASSERT_NE(save, nullptr);
    const auto* sisterTemplate =
        content.Load<engine::Template>("templates/space/setpieces/OrionBattlestationSister.json");
    ASSERT_NE(sisterTemplate, nullptr);
    // With a stand-in arming her, shown with her before her first frame.
    auto place = [&](bool withStandIn) {
        engine::GameObject* o = content.Instantiate(*sisterTemplate);
        if (withStandIn) {
            engine::GameObject* standIn = runtime.CreateGameObject("SisterLanding");
            standIn->SetActive(false);
            standIn->AddComponent<OrionBattlestationSisterLandable>()->m_enableMegaWeapon = true;
            standIn->GetTransform().SetParent(&o->GetTransform(), false);
            standIn->SetActive(true);
        }
        runtime.Step(kFrame);
        return o->GetComponent<OrionBattlestationSister>();
    };

    // Her mission not yet done: whole.
    OrionBattlestationSister* whole = place(false);
    EXPECT_FALSE(whole->IsDestroyed());
    EXPECT_TRUE(whole->m_enabledHierarchy->GetActiveSelf());
    runtime.Destroy(&whole->GetGameObject());

    save->AddMissionCompleted("C02_M22");
    OrionBattlestationSister* wrecked = place(false);
    EXPECT_TRUE(wrecked->IsDestroyed());
    EXPECT_FALSE(wrecked->m_enabledHierarchy->GetActiveSelf());
    EXPECT_TRUE(wrecked->m_staticDestroyedHierarchy->GetActiveSelf());
    std::vector<engine::RigidBody*> pieces;
    wrecked->m_staticDestroyedHierarchy->GetComponentsInChildren(pieces, true);
    ASSERT_FALSE(pieces.empty());
    for (const engine::RigidBody* piece : pieces)
        EXPECT_LE(piece->GetAngularVelocity().Magnitude(), wrecked->m_maxDebrisAngularVelocity + 1e-4f);
    // Thrown apart: each piece away from the centre, within the speeds; the one at the centre stays.
    wrecked->ApplyExplosiveForceToDebris();
    for (const engine::RigidBody* piece : pieces) {
        const engine::Vector3 local = piece->GetTransform().GetLocalPosition();
        const float speed = piece->GetVelocity().Magnitude();
        if (local.Magnitude() < 1e-5f) {
            EXPECT_FLOAT_EQ(speed, 0.0f);
            continue;
        }
        EXPECT_GE(speed, wrecked->m_minDebrisVelocity - 1e-3f);
        EXPECT_LE(speed, wrecked->m_maxDebrisVelocity + 1e-3f);
        EXPECT_GT(engine::Vector3::Dot(piece->GetVelocity(),
                                       piece->GetTransform().GetPosition() -
                                           wrecked->m_staticDestroyedHierarchy->GetTransform().GetPosition()),
                  0.0f);
    }
    runtime.Destroy(&wrecked->GetGameObject());
    runtime.Step(kFrame);

    // Her stand-in spoke first: she keeps the state it gave her, armed and whole.
    OrionBattlestationSister* kept = place(true);
    EXPECT_FALSE(kept->IsDestroyed());
    EXPECT_TRUE(kept->m_megaWeaponHierarchy->GetActiveSelf());
    runtime.Destroy(&kept->GetGameObject());
    runtime.Step(kFrame);

    // With no sister in the mission the scuttling step logs one line and finishes.
    engine::GameObject* holder = runtime.CreateGameObject("ScuttleStep");
    auto* step = holder->AddComponent<TutorialInstructionDestroyTheOrion>();
    step->DoBegin();
    EXPECT_EQ(step->Run(), InstructionBaseRunResult::IsFinished);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors().front().find("battlestation sister"), std::string::npos) << Errors().front();
    runtime.Destroy(holder);
}

}  // namespace
