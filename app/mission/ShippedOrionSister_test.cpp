// The battlestation's sister as shipped in C02_M22: her landing stand-in arms her megaweapon as the
// ship arrives and keeps to her disembark point; once the raiders are down her crew scuttle the
// weapon (its destruction clip crumples the barrel), the ship lands at her station and comes home
// won.
#include <gtest/gtest.h>

#include "app/mission/CapitalShipMissionFixture.h"
#include "app/mission/MissionFight.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/missions/objectives/MissionObjectiveClearAllEnemies.h"
#include "game/missions/objectives/MissionObjectiveLandAtStation.h"
#include "game/missions/setpieces/OrionBattlestationSister.h"
#include "game/missions/setpieces/OrionBattlestationSisterLandable.h"

namespace {

class ShippedOrionSister : public CapitalShipMissionFixture {
protected:
    ShippedOrionSister() : CapitalShipMissionFixture("veltranix-orion-sister") {}
};

TEST_F(ShippedOrionSister, HerStandInArmsHerTheRaidersFallHerWeaponIsScuttledAndTheShipLandsThenGoesHomeWon) {
    const MissionData* mission = ArriveAtTarget("C02_M22");
    ASSERT_NE(mission, nullptr);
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

    ASSERT_NO_FATAL_FAILURE(LandAt(sister->GetLandingStation()));
    runtime.Step(kFrame);
    auto* land = runtime.FindObjectOfType<MissionObjectiveLandAtStation>();
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(land->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ASSERT_NO_FATAL_FAILURE(LandHomeWon(mission));
}

}  // namespace
