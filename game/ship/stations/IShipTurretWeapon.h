// What a weapon station reads and writes of the turret weapon it fires, its target finder, its pod
// of weapons and the radiation around it; the combat side's turret parts implement these, so the
// ship never includes combat.
#pragma once

#include <string>

#include "engine/math/Vector3.h"

class InteractiveItemUser;

class IShipTurretWeapon {
public:
    virtual ~IShipTurretWeapon() = default;

    // The weapon in the pod's current slot draws reactor power (an energy weapon).
    virtual bool CurrentWeaponRequiresPower() const = 0;
    // The weapon leads its target by one fixed step.
    virtual bool GetAimAheadFrame() const = 0;
    // The weapon's aim multiplier (1 without a weapon).
    virtual float GetWeaponAimMultiplier() const = 0;
    // Projectile speed; 0 for a beam or no weapon.
    virtual float GetWeaponVelocity() const = 0;
    // The turret fires while set; the gunner (none from an empty seat) is credited with its hits.
    virtual void SetIsFiring(bool firing, InteractiveItemUser* gunner) = 0;
    // The current weapon's name as the player reads it; empty without a weapon.
    virtual std::u16string GetCurrentWeaponName() const { return {}; }

    // Written by the station every fixed step.
    float m_targetDistance = 0.0f;
    float m_focusSpeedMultiplier = 1.0f;
    float m_damageMultiplier = 1.0f;
    float m_powerScale = 0.0f;
};

// The turret's reactor power link.
class IShipTurretPowerProvider {
public:
    virtual ~IShipTurretPowerProvider() = default;
    virtual bool IsPowered() const = 0;
    virtual float GetSpeedMultiplier() const = 0;
    bool m_hasBackupPower = false;  // lent by the station's backup-power skill while it runs
};

// A target as the turret's finder chose it (world space).
struct TurretTarget {
    engine::Vector3 m_position;
    engine::Vector3 m_forward = engine::Vector3(0.0f, 0.0f, 1.0f);
    engine::Vector3 m_velocity;
    engine::Vector3 m_predictVelocity;
    bool m_hasShield = false;
    float m_shieldNormalised = 0.0f;
};

// Chooses the turret's target within its travel and outside its no-fire zone.
class IShipTurretTargetFinder {
public:
    virtual ~IShipTurretTargetFinder() = default;
    virtual void Setup(float maxX, float minX, float maxY, float minY, bool noFireZone, float noFireMinX,
                       float noFireMaxX, float noFireMinY, float noFireMaxY) = 0;
    // Forgets the current target.
    virtual void Clear() = 0;
    // Chooses again.
    virtual void DoTargetUpdate() = 0;
    // False when there is no target.
    virtual bool GetBestTarget(TurretTarget& out) const = 0;
};

// What the automatic pod switch compares of the pod's two weapons.
struct PodWeaponStats {
    bool m_requiresPower = false;
    float m_autoSwitchRangeLimitation = 0.0f;  // 0 = none
    float m_damageMultiplierShield = 1.0f;
    float m_damageMultiplierHull = 1.0f;
    float m_damageMultiplierArmour = 1.0f;
};

// A pod of one or two weapons on the turret.
class IWeaponPodSelection {
public:
    virtual ~IWeaponPodSelection() = default;
    virtual int GetCurrentWeaponPod() const = 0;
    // Passes the power state to the current weapon.
    virtual void SetPowerState(bool powered) = 0;
    // More than one weapon.
    virtual bool IsComboWeapon() const = 0;
    // Not switching now.
    virtual bool CanSwitchWeapon() const = 0;
    // False for a slot the pod does not have.
    virtual bool GetWeaponStats(int slot, PodWeaponStats& out) const = 0;
    virtual void SwitchWeapon() = 0;
    // The name of the weapon in a slot as the player reads it; empty for a slot the pod lacks.
    virtual std::u16string GetWeaponName(int slot) const { return {}; }
};
