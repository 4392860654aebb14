// The rogue android base as shipped in C02_M14: its death ray's alert counts each charge-up, a hack
// silences the ray and shows the fighter bay, the bay's fall shows the heat vents, the vents' fall
// sets it burning and the scripted blast throws its wreck apart; beside it the megaweapon's
// reactors open only to hacked nodes and their fall wins the mission.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/mission/CapitalShipMissionFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/weapons/ShipStandaloneTurret.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/weapons/WeaponFiringMethods.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/frame/core/DamageInformation.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/capital/AndroidMegaweapon.h"
#include "game/missions/capital/RogueAndroidBase.h"
#include "game/missions/capital/RogueAndroidBaseDebris.h"
#include "game/missions/capital/RogueAndroidBaseFloatingShieldDamageable.h"
#include "game/missions/end/MissionEndDetection.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/MissionObjectiveDestroyMegaweapon.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/stations/LandingNavigationObject.h"
#include "game/ship/hacking/HackableObject.h"

namespace {

class ShippedRogueAndroidBase : public CapitalShipMissionFixture {
protected:
    ShippedRogueAndroidBase() : CapitalShipMissionFixture("veltranix-rogue-android-base") {}

    static bool AlertShowing(const RogueAndroidBase& base) {
        const auto& alerts = EventAlertController::Instance()->GetActiveAlerts();
        return std::find(alerts.begin(), alerts.end(), base.GetDeathRayWarning()) != alerts.end();
    }
    static void Down(const std::vector<engine::Handle<DamageableHierarchy>>& parts) {
        for (const auto& part : parts) ShootDown(*part.Get()->GetDamageable());
    }
};

TEST_F(ShippedRogueAndroidBase, TheBaseFallsStageByStageAndTheMegaweaponsHackedOpenReactorsWinTheMission) {
    const MissionData* mission = ArriveAtTarget("C02_M14");
    ASSERT_NE(mission, nullptr);
    Seconds(0.5f);
    engine::Handle<RogueAndroidBase> base = runtime.FindObjectOfType<RogueAndroidBase>();
    engine::Handle<AndroidMegaweapon> weapon = runtime.FindObjectOfType<AndroidMegaweapon>();
    ASSERT_TRUE(base.Get());
    ASSERT_TRUE(weapon.Get());
    ASSERT_FALSE(base.Get()->m_fighterBayObjectsToActivate.front().Get()->GetActiveSelf());
    ASSERT_FALSE(base.Get()->m_heatVentObjectsToActivate.front().Get()->GetActiveSelf());

    // The eyelids open, the ray's turret comes on and its charge-up raises the alert; the beam's
    // firing takes it down.
    ShipStandaloneTurret* turret = base.Get()->m_standaloneTurret.Get();
    ASSERT_NE(turret, nullptr);
    EXPECT_FALSE(turret->IsEnabled()) << "off while the eyelids are shut";
    StepUntil(6.0f, [&] { return turret->IsEnabled(); });
    ASSERT_TRUE(turret->IsEnabled());
    StepUntil(20.0f, [&] { return AlertShowing(*base.Get()); });
    ASSERT_TRUE(AlertShowing(*base.Get())) << "the ray charges at the ship";
    const ShipTurretWeapon* ray = base.Get()->m_deathRayWeapon.Get();
    StepUntil(10.0f, [&] { return ray->GetWeaponState() && ray->GetWeaponState()->m_beamIsActive; });
    ASSERT_TRUE(ray->GetWeaponState()->m_beamIsActive);
    EXPECT_FALSE(AlertShowing(*base.Get()));

    // A floating shield shrugs off the ship's fire but burns through under the ray.
    std::vector<RogueAndroidBaseFloatingShieldDamageable*> shields;
    runtime.FindObjectsOfType(shields);
    ASSERT_EQ(shields.size(), 2u);
    engine::Handle<engine::GameObject> shield = &shields.front()->GetGameObject();
    DamageInformation shot;
    shot.m_maxDamage = 50.0f;
    shot.m_fromTarget = TargetManager::Instance()->GetPlayerShip();
    DamageInformation beam = shot;
    beam.m_fromTarget = base.Get()->GetMegaweaponTarget();
    for (int f = 0; f < 90; ++f) {
        shields.front()->DoDirectDamage({}, shot);
        runtime.Step(kFrame);
    }
    ASSERT_TRUE(shield.Get());
    EXPECT_EQ(shields.front()->GetHeat(), 0.0f);
    for (int f = 0; f < 90 && shield.Get(); ++f) {
        shields.front()->DoDirectDamage({}, beam);
        runtime.Step(kFrame);
    }
    EXPECT_FALSE(shield.Get()) << "two seconds under the ray break it";

    // The hack: the ray is silenced and the bay shows.
    base.Get()->m_weaponHack.Get()->AutoHack();
    Seconds(0.2f);
    EXPECT_TRUE(base.Get()->IsWeaponHacked());
    EXPECT_TRUE(base.Get()->m_eyeAnimator.Get()->GetBool("IsDisabled"));
    EXPECT_TRUE(base.Get()->m_fighterBayObjectsToActivate.front().Get()->GetActiveSelf());
    Seconds(8.0f);
    EXPECT_FALSE(AlertShowing(*base.Get())) << "no charge alert after the hack";

    Down(base.Get()->m_fighterBayDamageables);
    Seconds(0.3f);
    EXPECT_TRUE(base.Get()->IsFighterBayDestroyed());
    EXPECT_TRUE(base.Get()->m_fighterBayAnimator.Get()->GetBool("IsDestroyed"));
    EXPECT_TRUE(base.Get()->m_heatVentObjectsToActivate.front().Get()->GetActiveSelf());
    Down(base.Get()->m_heatVentDamageables);
    Seconds(0.3f);
    EXPECT_TRUE(base.Get()->AreHeatVentsDestroyed());
    EXPECT_TRUE(base.Get()->m_explosionsHierarchy.Get()->GetActiveSelf());

    // The scripted blast: the base burns a few seconds, then gives way to its wreck, every piece
    // thrown clear of the centre.
    Seconds(3.0f);
    EXPECT_FALSE(base.Get()->m_destroyedHierarchy.Get()->GetActiveSelf()) << "still burning";
    StepUntil(3.0f, [&] { return base.Get()->m_destroyedHierarchy.Get()->GetActiveSelf(); });
    EXPECT_TRUE(base.Get()->m_destroyedHierarchy.Get()->GetActiveSelf());
    EXPECT_FALSE(base.Get()->m_explosionsHierarchy.Get()->GetActiveSelf());
    Seconds(1.0f);
    EXPECT_FALSE(base.Get()->m_destroyedHierarchyToDisable.front().Get()->GetActiveSelf());
    std::vector<RogueAndroidBaseDebris*> debris;
    base.Get()->m_destroyedHierarchy.Get()->GetComponentsInChildren(debris, true);
    ASSERT_FALSE(debris.empty());
    const engine::Vector3 centre = base.Get()->m_explosionConfigCollider.Get()->GetTransform().GetPosition();
    for (RogueAndroidBaseDebris* piece : debris) {
        const engine::Vector3 out = piece->GetTransform().GetPosition() - centre;
        EXPECT_GT(engine::Vector3::Dot(piece->m_mainRigidbody.Get()->GetVelocity(), out), 0.0f);
    }

    // The megaweapon: each reactor shows only while its node is hacked.
    auto* objective = runtime.FindObjectOfType<MissionObjectiveDestroyMegaweapon>();
    ASSERT_NE(objective, nullptr);
    EXPECT_FLOAT_EQ(objective->GetHealthBar(), 1.0f);
    for (auto& hookup : weapon.Get()->m_shieldSetup) {
        EXPECT_FALSE(hookup.m_exposedHierarchy.Get()->GetActiveSelf());
        hookup.m_hackNode.Get()->AutoHack();
        Seconds(0.2f);
        EXPECT_TRUE(hookup.m_shieldingAnimator.Get()->GetBool("IsOpen"));
        ASSERT_TRUE(hookup.m_exposedHierarchy.Get()->GetActiveSelf());
        ShootDown(*hookup.m_damageablehierarchy.Get()->GetDamageable());
        Seconds(0.3f);
        EXPECT_FALSE(hookup.m_hackNode.Get()->GetIsHackable());
    }
    EXPECT_TRUE(weapon.Get()->AreAllReactorsDestroyed());
    EXPECT_EQ(objective->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    // The mission then gives the weapon its wreck.
    Seconds(0.2f);
    for (const auto& part : weapon.Get()->m_destroyDisable) EXPECT_FALSE(part.Get()->GetActiveSelf());
    for (const auto& part : weapon.Get()->m_destroyEnable) EXPECT_TRUE(part.Get()->GetActiveSelf());
    LandHomeWon(mission);
}

}  // namespace
