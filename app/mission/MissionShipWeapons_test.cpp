// The player ship's guns in the shipped mission: every weapon station's turret carries the
// starting cannon from content on the reactor's weapon power, and a seated gunner fires on an
// enemy in range; the shots fly through the mission's projectile batch and hit it.
#include <gtest/gtest.h>

#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/combat/damage/DamageableStandard.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/weapons/ShipProjectileBatch.h"
#include "game/combat/weapons/ShipTurretPowerProviderReactor.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/crew/hub/StationCrewLink.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

class MissionShipWeapons : public HeadlessMissionFixture {
protected:
    MissionShipWeapons() : HeadlessMissionFixture("veltranix-mission-ship-weapons") {}
};

TEST_F(MissionShipWeapons, TheGunsCarryTheStartingCannonAndASeatedGunnerHitsAnEnemy) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(TakeOff());  // the guns fire in flight
    ASSERT_NE(ShipProjectileBatch::Instance(), nullptr);
    std::vector<ShipTurretWeapon*> turrets;
    ship->GetGameObject().GetComponentsInChildren(turrets);
    ASSERT_EQ(turrets.size(), 4u);
    int shots = 0;
    for (ShipTurretWeapon* turret : turrets) {
        ASSERT_NE(turret->GetCurrentWeaponDefinition(), nullptr);
        EXPECT_EQ(turret->GetCurrentWeaponDefinition()->GetName(), "PlayerStartingCannon");
        EXPECT_EQ(turret->GetCurrentWeaponDefinition()->GetName(2), u"Pulse Cannon Mk 2");
        auto* power = dynamic_cast<ShipTurretPowerProviderReactor*>(turret->m_powerProvider.Get());
        ASSERT_NE(power, nullptr);
        ASSERT_NE(power->m_reactorSetting.Get(), nullptr);
        EXPECT_EQ(power->m_reactorSetting.Get()->m_systemNameLangKey, "SYSTEM_NAME_WEAPONS");
        turret->OnFireWeapon.Subscribe([&] { ++shots; });
    }

    // An enemy that needs no tag, ahead and a little above the ship.
    engine::GameObject* enemy = runtime.CreateGameObject("Enemy", ship->GetGameObject().GetScene());
    enemy->GetTransform().SetPosition(ship->GetTransform().TransformPoint({0.0f, 10.0f, 160.0f}));
    enemy->AddComponent<engine::BoxCollider>()->SetSize({12.0f, 12.0f, 12.0f});
    auto* hull = enemy->AddComponent<DamageableStandard>();
    float taken = 0.0f;
    hull->DoDamage.Subscribe(
        [&](const DamageInformation&, float amount, engine::Vector3, engine::Vector3, bool) { taken += amount; });
    auto* record = enemy->AddComponent<TargetIdentifier>();
    record->m_requiresTag = false;
    TargetManager::Instance()->RegisterTarget(record);
    engine::Physics::SyncTransforms();

    // The free crew member takes the front gun.
    StationCrewLink* crew = runtime.FindObjectOfType<StationCrewLink>();
    ASSERT_NE(crew, nullptr);
    crew->OrderToStation(free, ship->GetShipStations()->GetFrontWeaponStation());
    Seconds(25.0f);
    EXPECT_GT(shots, 0) << "a seated gunner fires";
    EXPECT_GT(taken, 0.0f) << "and hits";
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors().front());
}

}  // namespace
