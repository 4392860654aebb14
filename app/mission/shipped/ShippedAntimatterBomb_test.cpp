// The bomb run as shipped in C02_M19. On the way, the research station blows up as the ship
// arrives (and one not in play is shown wrecked at once). By Reravidia the antimatter bomb,
// released aboard, does nothing; released outside
// before its enabler allows it shows the wrong-area look, caught mid-charge it is grabbable again,
// and armed it drops to the sky layer and flies onto Reravidia, which it destroys, also when it is
// put away mid-flight and brought back; the wait objective completes as it arms. The harvesting
// drone released outside sets off, speeding up. Reravidia's fall opens her queen and her wormhole.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/mission/CapitalShipMissionFixture.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/animation/Animator.h"
#include "game/combat/capital/ReravidQueenController.h"
#include "game/combat/capital/Reravidia.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/missions/setpieces/AntimatterBomb.h"
#include "game/missions/setpieces/AntimatterBombEnabler.h"
#include "game/missions/setpieces/AntimatterHarvestingDrone.h"
#include "game/missions/setpieces/ResearchStationExplosion.h"
#include "game/missions/setpieces/MissionObjectiveWaitForBombToArm.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

class ShippedAntimatterBomb : public CapitalShipMissionFixture {
protected:
    ShippedAntimatterBomb() : CapitalShipMissionFixture("veltranix-antimatter-bomb") {}

    static bool AlertShowing(const AntimatterBomb& bomb) {
        const auto& alerts = EventAlertController::Instance()->GetActiveAlerts();
        return std::find(alerts.begin(), alerts.end(), bomb.GetArmingAlert()) != alerts.end();
    }
};

TEST_F(ShippedAntimatterBomb, TheStationBlowsUpOnTheWayAndTheBombFliesOntoReravidiaEvenWhenPutAwayOnTheWay) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M19"));
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    const MissionData* mission = MissionManager::Instance()->GetCurrentMission();
    ASSERT_NE(mission, nullptr);
    ASSERT_EQ(mission->GetMissionAreas().size(), 4u);

    // The research station's end: fires, then the blast, then the wreck flying apart.
    JumpTo(mission->GetMissionAreas()[2].m_area);
    auto* station = runtime.FindObjectOfType<ResearchStationExplosion>();
    ASSERT_NE(station, nullptr);
    EXPECT_TRUE(station->IsDestructing());
    EXPECT_TRUE(station->m_explosionSpawnerHierarchies.front()->GetActiveSelf());
    EXPECT_TRUE(station->m_notDestroyedHierarchy->GetActiveSelf());
    StepUntil(6.0f, [&] { return !station->IsDestructing(); });
    ASSERT_FALSE(station->IsDestructing());
    EXPECT_TRUE(station->m_destroyedHierarchy->GetActiveSelf());
    EXPECT_FALSE(station->m_notDestroyedHierarchy->GetActiveSelf());
    std::vector<engine::RigidBody*> pieces;
    station->m_destroyedHierarchy->GetComponentsInChildren(pieces);
    ASSERT_FALSE(pieces.empty());
    for (const engine::RigidBody* piece : pieces) EXPECT_GT(piece->GetVelocity().Magnitude(), 1.0f);
    // A station not in play goes straight to its wreck.
    engine::GameObject* spare =
        content.Instantiate(*content.Load<engine::Template>("templates/space/setpieces/ResearchStation.json"));
    ASSERT_NE(spare, nullptr);
    spare->SetActive(false);
    auto* quiet = spare->GetComponent<ResearchStationExplosion>();
    quiet->PerformAction();
    EXPECT_FALSE(quiet->IsDestructing());
    EXPECT_TRUE(quiet->m_destroyedHierarchy->GetActiveSelf());
    EXPECT_FALSE(quiet->m_notDestroyedHierarchy->GetActiveSelf());
    EXPECT_FALSE(quiet->m_explosionSpawnerHierarchies.front()->GetActiveSelf()) << "no fires, no blast";
    runtime.Destroy(spare);

    JumpTo(mission->GetTargetArea());
    runtime.Step(kFrame);
    auto* bomb = runtime.FindObjectOfType<AntimatterBomb>();
    auto* enabler = runtime.FindObjectOfType<AntimatterBombEnabler>();
    auto* reravidia = runtime.FindObjectOfType<Reravidia>();
    auto* wait = runtime.FindObjectOfType<MissionObjectiveWaitForBombToArm>();
    ASSERT_NE(bomb, nullptr);
    ASSERT_NE(enabler, nullptr);
    ASSERT_NE(reravidia, nullptr);
    ASSERT_NE(wait, nullptr);
    TractorBeamGrabbableObject* grab = bomb->m_grabbable.Get();
    ASSERT_NE(grab, nullptr);
    EXPECT_TRUE(bomb->IsReadyForArming()) << "the enabler is on in Reravidia's area";
    EXPECT_TRUE(grab->IsGrabbable());
    engine::ParticleSystem* sparks = bomb->m_armingParticles.Get();
    ASSERT_NE(sparks, nullptr);
    EXPECT_FALSE(sparks->IsEmissionEnabled()) << "no sparks before arming";

    // In the cargo bay nothing happens.
    grab->OnTractorBeamRelease.Invoke(true);
    runtime.Step(kFrame);
    EXPECT_EQ(bomb->GetState(), AntimatterBomb::State::Unarmed);
    EXPECT_FALSE(bomb->m_wrongAreaHierarchy->GetActiveSelf());

    // Before the enabler allows it: the wrong-area look, still grabbable.
    enabler->GetGameObject().SetActive(false);
    EXPECT_FALSE(bomb->IsReadyForArming());
    grab->SetReleased(nullptr, false);
    runtime.Step(kFrame);
    EXPECT_EQ(bomb->GetState(), AntimatterBomb::State::Unarmed);
    EXPECT_TRUE(bomb->m_wrongAreaHierarchy->GetActiveSelf());
    EXPECT_TRUE(grab->IsGrabbable());
    enabler->GetGameObject().SetActive(true);

    // Arming, then put away mid-charge: the alert goes, and back it is an unarmed bomb to grab again.
    grab->SetReleased(nullptr, false);
    runtime.Step(kFrame);
    ASSERT_EQ(bomb->GetState(), AntimatterBomb::State::Arming);
    EXPECT_TRUE(sparks->IsEmissionEnabled()) << "it throws off sparks while it arms";
    EXPECT_FALSE(bomb->m_wrongAreaHierarchy->GetActiveSelf());
    EXPECT_TRUE(bomb->m_armingHierarchy->GetActiveSelf());
    EXPECT_FALSE(grab->IsGrabbable());
    EXPECT_TRUE(AlertShowing(*bomb));
    Seconds(2.0f);
    EXPECT_GT(bomb->GetArmingAlert()->m_progress, 0.2f);
    bomb->GetGameObject().SetActive(false);
    EXPECT_FALSE(AlertShowing(*bomb));
    bomb->GetGameObject().SetActive(true);
    runtime.Step(kFrame);
    EXPECT_EQ(bomb->GetState(), AntimatterBomb::State::Unarmed);
    EXPECT_TRUE(grab->IsGrabbable());
    EXPECT_TRUE(bomb->m_unarmedHierarchy->GetActiveSelf());
    EXPECT_FALSE(bomb->m_armingHierarchy->GetActiveSelf());

    // Released again it charges through, arms on the sky layer and sets off.
    grab->SetReleased(nullptr, false);
    StepUntil(8.0f, [&] { return bomb->IsArmed(); });
    ASSERT_TRUE(bomb->IsArmed());
    EXPECT_FALSE(AlertShowing(*bomb));
    EXPECT_FALSE(sparks->IsEmissionEnabled()) << "armed, the sparks stop";
    EXPECT_EQ(bomb->GetGameObject().GetLayer(), engine::LayerMask::NameToLayer("Skybox"));
    EXPECT_TRUE(bomb->m_armedHierarchy->GetActiveSelf());
    EXPECT_FALSE(bomb->m_unarmedHierarchy->GetActiveSelf());
    runtime.Step(kFrame);
    EXPECT_EQ(wait->GetCurrentObjectiveState(), MissionObjectiveState::Complete);

    // Put away mid-flight it holds still; brought back it flies on and lands on Reravidia.
    Seconds(3.0f);
    ASSERT_EQ(bomb->GetState(), AntimatterBomb::State::Flying);
    bomb->GetGameObject().SetActive(false);
    const engine::Vector3 held = bomb->GetTransform().GetPosition();
    Seconds(1.0f);
    EXPECT_EQ(bomb->GetTransform().GetPosition(), held);
    bomb->GetGameObject().SetActive(true);
    StepUntil(15.0f, [&] { return bomb->GetState() == AntimatterBomb::State::Landed; });
    ASSERT_EQ(bomb->GetState(), AntimatterBomb::State::Landed);
    EXPECT_LT((bomb->GetTransform().GetPosition() - reravidia->GetBombTargetPosition()).Magnitude(), 1.0f);
    EXPECT_FALSE(bomb->m_blip->GetActiveSelf());
    EXPECT_TRUE(reravidia->m_destroyReravidiaAnimation->IsPlaying(reravidia->m_destroyReravidiaAnimationClip));
    // Her queen, shown since the ship came, opens as the world falls, then tears a wormhole open.
    ReravidQueenController* queen = reravidia->m_reravidQueen.Get();
    ASSERT_NE(queen, nullptr);
    EXPECT_TRUE(queen->m_enabled);
    EXPECT_FALSE(queen->m_isOpen);
    StepUntil(reravidia->m_queenUnfurlDelay + 1.0f, [&] { return queen->m_isOpen; });
    EXPECT_TRUE(queen->m_isOpen);
    StepUntil(reravidia->m_queenActivateWormholeDelay + 4.0f,
              [&] { return queen->m_animator->GetCurrentStateName() == "Wormhole"; });
    EXPECT_EQ(queen->m_animator->GetCurrentStateName(), "Wormhole");

    // The drone: aboard nothing; outside it sets off and speeds up.
    auto* drone = runtime.FindObjectOfType<AntimatterHarvestingDrone>();
    ASSERT_NE(drone, nullptr);
    TractorBeamGrabbableObject* droneGrab = drone->m_tractorGrabbable.Get();
    droneGrab->OnTractorBeamRelease.Invoke(true);
    runtime.Step(kFrame);
    EXPECT_FALSE(drone->IsFlying());
    const engine::Vector3 parked = drone->GetTransform().GetPosition();
    droneGrab->SetReleased(nullptr, false);
    Seconds(2.0f);
    EXPECT_TRUE(drone->IsFlying());
    EXPECT_FALSE(droneGrab->IsGrabbable());
    EXPECT_TRUE(drone->m_activeHierarchy->GetActiveSelf());
    EXPECT_GT(drone->GetCurrentSpeed(), 10.0f);
    EXPECT_GT((drone->GetTransform().GetPosition() - parked).Magnitude(), 5.0f);

    ASSERT_NO_FATAL_FAILURE(LandHomeWon(mission));
}

}  // namespace
