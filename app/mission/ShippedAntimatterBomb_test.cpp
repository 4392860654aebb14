// The antimatter bomb as shipped in C02_M19: released aboard it does nothing, released outside
// before its enabler allows it shows the wrong-area look, caught mid-charge it is grabbable again,
// and armed it drops to the sky layer and flies onto Reravidia, which it destroys, also when it is
// put away mid-flight and brought back; the wait objective completes as it arms.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/mission/CapitalShipMissionFixture.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/capital/Reravidia.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/missions/setpieces/AntimatterBomb.h"
#include "game/missions/setpieces/AntimatterBombEnabler.h"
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

TEST_F(ShippedAntimatterBomb, ReleasedWhereItMayArmItFliesOntoReravidiaEvenWhenPutAwayOnTheWay) {
    const MissionData* mission = ArriveAtTarget("C02_M19");
    ASSERT_NE(mission, nullptr);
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

    ASSERT_NO_FATAL_FAILURE(LandHomeWon(mission));
}

}  // namespace
