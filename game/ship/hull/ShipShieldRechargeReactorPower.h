// The player ship's shield recharge policy: rate and pauses follow the shield system's functional
// reactor units, from their minimum-power values at one unit to their maximum-power values at the
// system's maximum. Backup power counts as one more unit. A shield system of one maximum unit is
// rejected by the content check; should one run anyway, its single unit is full power.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"

class ReactorDrivenSystem;
class ShipSystemHealth;

class ShipShieldRechargeReactorPower : public ShipShieldRechargeSettingBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    float GetRechargeRate() const override;
    float GetRechargeRateNormalised() const override;
    float GetDelayAfterHit() const override;
    float GetDelayAfterZeroHealth() const override;
    bool IsPowered() const override { return GetUnits() > 0; }

    void SetBackupPowerOn(bool on) { m_backupPowerIsOn = on; }
    bool IsBackupPowerOn() const { return m_backupPowerIsOn; }
    ShipSystemHealth* GetSystemHealth() const;

    // The units that count, backup power included.
    int GetUnits() const;
    // 0 at one unit, 1 at the maximum.
    float GetPowerFraction() const;

    float m_rechargeRateMinPower = 0.05f;
    float m_rechargeRateMaxPower = 0.2f;
    float m_noHitRechargeTimeMinPower = 3.0f;
    float m_noHitRechargeTimeMaxPower = 3.0f;
    float m_zeroHealthRechargeTimeMinPower = 10.0f;
    float m_zeroHealthRechargeTimeMaxPower = 10.0f;
    engine::Handle<ReactorDrivenSystem> m_reactorSystem;
    engine::Handle<ShipSystemHealth> m_systemHealth;
    bool m_backupPowerIsOn = false;

private:
    void OnGeneratorDestroyed();
    float Interpolate(float atMin, float atMax) const;
};
