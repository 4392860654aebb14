// A turret's power source: whether it has power and how fast and hard its weapon fires. Always
// powered (until an EMP pulse), switched off by hacking, borrowed from another provider, or fed by
// the player ship's reactor.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ship/stations/IShipTurretWeapon.h"

class HackableObject;
class TargetIdentifier;

class ShipTurretPowerProviderBase : public engine::Component, public IShipTurretPowerProvider {
public:
    float GetSpeedMultiplier() const override = 0;
    virtual float GetDamageMulitplier() const = 0;
    bool IsPowered() const override = 0;
};

// Powered except while its ship is knocked out by an EMP pulse (when that is allowed).
class ShipTurretPowerProviderAlwaysPowered : public ShipTurretPowerProviderBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    float GetSpeedMultiplier() const override { return 1.0f; }
    float GetDamageMulitplier() const override { return 1.0f; }
    bool IsPowered() const override;

    engine::Handle<TargetIdentifier> m_selfTarget;
    bool m_allowEMPDisable = true;
};

// As above, and off while its hackable object is hacked.
class ShipTurretPowerProviderHackable : public ShipTurretPowerProviderAlwaysPowered {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    bool IsPowered() const override;
    void SetHacked(bool hacked) { m_isHacked = hacked; }

    engine::Handle<HackableObject> m_hackableObject;
    bool m_isHacked = false;
};

// Answers what its master provider answers (a turret sharing another's power).
class ShipTurretPowerProviderPassthrough : public ShipTurretPowerProviderBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    float GetSpeedMultiplier() const override;
    float GetDamageMulitplier() const override;
    bool IsPowered() const override;

    engine::Handle<ShipTurretPowerProviderBase> m_masterProvider;
};
