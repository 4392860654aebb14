// An enemy or friendly ship's gun taken from a ship upgrade item: the item's first part (its gun
// model with a `WeaponPod`) is loaded and created under the spawn node, and the ship's turret
// fires the item's first weapon, or the override weapon when one is set, from the model's barrels.
// Until the model exists, or if it cannot be made, the turret keeps what it had.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
class ShipTurretWeapon;
class ShipUpgradeItemBase;
class WeaponDefinition;
class WeaponPod;

class NonPlayerShipWeaponPod : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    ShipUpgradeItemBase* GetWeaponItem() const { return m_weaponToUse; }
    WeaponPod* GetWeaponPod() const;
    bool HasSpawned() const { return static_cast<bool>(m_spawned); }

    ShipUpgradeItemBase* m_weaponToUse = nullptr;
    std::string m_weaponToUseName;
    engine::Handle<ShipTurretWeapon> m_weapon;
    engine::Handle<engine::Transform> m_spawnNode;
    bool m_useMuzzleParticleSystems = false;
    std::vector<engine::Handle<engine::ParticleSystem>> m_muzzleParticleSytems;
    int32_t m_numToEmit = 1;
    const WeaponDefinition* m_overrideWeapon = nullptr;

private:
    engine::Routine SpawnRoutine();
    void Arm(WeaponPod& pod);

    engine::Handle<engine::GameObject> m_spawned;
};
