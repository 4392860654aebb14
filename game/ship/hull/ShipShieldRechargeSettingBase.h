// How a shield section recharges: its rate (a fraction of full health per second), the pauses after
// a hit and after being knocked down, and whether it is powered at all. The player ship's policy
// follows reactor power (ShipShieldRechargeReactorPower); the others serve non-player ships,
// outposts and motherships.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ShipShieldRechargeSettingBase : public engine::Component {
public:
    virtual float GetRechargeRate() const = 0;
    // 0..1, as the interface shows it.
    virtual float GetRechargeRateNormalised() const = 0;
    virtual float GetDelayAfterHit() const = 0;
    virtual float GetDelayAfterZeroHealth() const = 0;
    virtual bool IsPowered() const = 0;
};

class ShipShieldRechargeStandard : public ShipShieldRechargeSettingBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    float GetRechargeRate() const override { return m_rechargeRate; }
    float GetRechargeRateNormalised() const override { return 1.0f; }
    float GetDelayAfterHit() const override { return m_noHitRechargeTime; }
    float GetDelayAfterZeroHealth() const override { return m_zeroHealthRechargeTime; }
    bool IsPowered() const override { return true; }

    float m_rechargeRate = 0.05f;
    float m_noHitRechargeTime = 3.0f;
    float m_zeroHealthRechargeTime = 10.0f;
};

class ShipShieldRechargeManualSet : public ShipShieldRechargeSettingBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    float GetRechargeRate() const override { return m_powered ? m_rechargeRate : 0.0f; }
    float GetRechargeRateNormalised() const override { return m_powered ? 1.0f : 0.0f; }
    float GetDelayAfterHit() const override { return m_noHitRechargeTime; }
    float GetDelayAfterZeroHealth() const override { return m_zeroHealthRechargeTime; }
    bool IsPowered() const override { return m_powered; }
    void SetPowered(bool powered) { m_powered = powered; }

    float m_rechargeRate = 0.05f;
    float m_noHitRechargeTime = 3.0f;
    float m_zeroHealthRechargeTime = 10.0f;
    bool m_powered = true;
};

// Powered while a linked mission objective is complete.
class ShipShieldRechargeCruiserDefend : public ShipShieldRechargeSettingBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    float GetRechargeRate() const override { return m_rechargeRate; }
    float GetRechargeRateNormalised() const override { return 1.0f; }
    float GetDelayAfterHit() const override { return m_noHitRechargeTime; }
    float GetDelayAfterZeroHealth() const override { return m_zeroHealthRechargeTime; }
    bool IsPowered() const override;

    float m_rechargeRate = 0.05f;
    engine::Handle<engine::Component> m_linkedObjective;
    float m_noHitRechargeTime = 3.0f;
    float m_zeroHealthRechargeTime = 10.0f;
};

// Recharges in proportion to the mothership's intact shield modules, counted every frame.
class ShipShieldRechargeMothership : public ShipShieldRechargeSettingBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override { CountModules(); }
    void Update() override { CountModules(); }
    float GetRechargeRate() const override;
    float GetRechargeRateNormalised() const override;
    float GetDelayAfterHit() const override { return m_rechargeDelay; }
    float GetDelayAfterZeroHealth() const override { return m_rechargeDelayFromBroken; }
    bool IsPowered() const override { return m_currentShieldModules > 0; }

    std::vector<engine::Handle<engine::Component>> m_shieldModule;
    float m_rechargeRate = 0.0f;
    float m_rechargeDelay = 0.0f;
    float m_rechargeDelayFromBroken = 0.0f;
    int m_currentShieldModules = 0;

private:
    void CountModules();
};
