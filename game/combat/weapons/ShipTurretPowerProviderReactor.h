// A player ship turret's power from the reactor: each frame it counts the active units allocated to
// the weapons' reactor system; every bar beyond the first speeds the weapon up and adds damage.
// Backup power (the weapon station's skill) lends one bar more and keeps the turret powered.
#pragma once

#include "engine/core/Handle.h"
#include "game/combat/weapons/ShipTurretPowerProviderBase.h"
#include "game/frame/core/UpdateList.h"

class ReactorDrivenSystem;

class ShipTurretPowerProviderReactor : public ShipTurretPowerProviderBase, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override { UpdateList::RegisterUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterUpdate(this); }
    void Tick() override { Recompute(); }

    float GetSpeedMultiplier() const override { return m_speedMultiplier; }
    float GetDamageMulitplier() const override { return m_damageMultiplier; }
    bool IsPowered() const override { return m_hasPower; }
    void SetBackupPowerEnabled(bool enabled) { m_hasBackupPower = enabled; }

    // From `units` active units of a system holding at most `maxUnits`.
    void Recompute(int units, int maxUnits);
    void Recompute();

    float m_rechargeSpeedIncreasePerReactorBar = 0.25f;
    float m_damageIncreasePerReactorBar = 0.075f;
    engine::Handle<ReactorDrivenSystem> m_reactorSetting;
    bool m_hasPower = false;
    float m_speedMultiplier = 0.0f;  // until first computed
    float m_damageMultiplier = 1.0f;
};
