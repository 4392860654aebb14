// What a weapon station reads and writes of the turret weapon it fires; the combat side's turret
// implements it, so the ship never includes combat.
#pragma once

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
    virtual void SetIsFiring(bool firing) = 0;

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
