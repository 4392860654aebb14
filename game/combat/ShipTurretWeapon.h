// A player ship turret as its weapon station drives it: the weapon it carries, whether it is
// firing, and the multipliers the station writes every fixed step. Projectiles and beams come with
// the turret proper.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/combat/WeaponDefinition.h"
#include "game/ship/stations/IShipTurretWeapon.h"
#include "game/ship/interaction/InteractiveItemUser.h"

class ShipTurretWeapon : public engine::Component, public IShipTurretWeapon {
public:
    bool CurrentWeaponRequiresPower() const override;
    bool GetAimAheadFrame() const override;
    float GetWeaponAimMultiplier() const override;
    float GetWeaponVelocity() const override;
    void SetIsFiring(bool firing, InteractiveItemUser* gunner) override {
        m_isFiring = firing;
        m_gunner = gunner;
    }
    bool IsFiring() const { return m_isFiring; }
    InteractiveItemUser* GetGunner() const { return m_gunner.Get(); }

    std::shared_ptr<const WeaponDefinition> m_currentWeaponDefinition;

private:
    bool m_isFiring = false;
    engine::Handle<InteractiveItemUser> m_gunner;
};
