/*
 * Turns reactor units into the numbers a shield section recharges by. The rate and pause getters
 * go through Interpolate, which asks GetUnits whether there is power at all and GetPowerFraction
 * where the value lies between its two tuned ends. No result is stored, so a change of power shows
 * in the next call. Apart from that, Start ties the component to its generator's destruction
 * event, which makes the ship computer speak.
 */
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/systems/ShipSystemHealth.h"

VX_REGISTER_COMPONENT(ShipShieldRechargeReactorPower);

void ShipShieldRechargeReactorPower::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_rechargeRateMinPower", m_rechargeRateMinPower);
    engine::Field(v, "m_rechargeRateMaxPower", m_rechargeRateMaxPower);
    engine::Field(v, "m_noHitRechargeTimeMinPower", m_noHitRechargeTimeMinPower);
    engine::Field(v, "m_noHitRechargeTimeMaxPower", m_noHitRechargeTimeMaxPower);
    engine::Field(v, "m_zeroHealthRechargeTimeMinPower", m_zeroHealthRechargeTimeMinPower);
    engine::Field(v, "m_zeroHealthRechargeTimeMaxPower", m_zeroHealthRechargeTimeMaxPower);
    engine::Field(v, "m_reactorSystem", m_reactorSystem);
    engine::Field(v, "m_systemHealth", m_systemHealth);
}

void ShipShieldRechargeReactorPower::Start() {
    if (ShipSystemHealth* generator = m_systemHealth.Get())
        generator->OnDestroy.Subscribe(this, &ShipShieldRechargeReactorPower::OnGeneratorDestroyed);
}

// Mirrors Start, so a generator that outlives this component keeps no callback to it. One that
// went first resolves to null and is skipped.
void ShipShieldRechargeReactorPower::OnDestroy() {
    if (ShipSystemHealth* generator = m_systemHealth.Get())
        generator->OnDestroy.Unsubscribe(this, &ShipShieldRechargeReactorPower::OnGeneratorDestroyed);
}

void ShipShieldRechargeReactorPower::OnGeneratorDestroyed() {
    ShipInteriorServices::Get().ShipComputerSpeech("ShieldSystem");
}

ShipSystemHealth* ShipShieldRechargeReactorPower::GetSystemHealth() const { return m_systemHealth.Get(); }

int ShipShieldRechargeReactorPower::GetUnits() const {
    const ReactorDrivenSystem* system = m_reactorSystem.Get();
    // With no reactor system there are no units, even with backup power on.
    if (!system) return 0;
    int units = system->GetCurrentFunctionalPowerUnits();
    // With a maximum of 4, backup power turns 2 units into 3 and leaves 4 at 4. It also turns 0
    // into 1, which is enough for IsPowered.
    if (m_backupPowerIsOn) units = std::min(units + 1, system->GetMaxUnits());
    return units;
}

float ShipShieldRechargeReactorPower::GetPowerFraction() const {
    const int units = GetUnits();
    const int maxUnits = m_reactorSystem ? m_reactorSystem->GetMaxUnits() : 0;
    // (units - 1) / (max - 1) has no value for a one-unit system: its one unit is all it has.
    if (maxUnits <= 1) return 1.0f;
    // With a maximum of 4, one unit gives 0, three give 2/3 and four give 1. Zero units would give
    // -1/3, so callers test GetUnits first.
    return static_cast<float>(units - 1) / static_cast<float>(maxUnits - 1);
}

float ShipShieldRechargeReactorPower::Interpolate(float atMin, float atMax) const {
    // Without power the pauses are 0 as well as the rate, so a pause of 0 must be read together
    // with IsPowered.
    if (GetUnits() == 0) return 0.0f;
    const float x = std::clamp(GetPowerFraction(), 0.0f, 1.0f);
    // At the default rates of 0.05 and 0.2, two units of four give x = 1/3 and a rate of 0.1.
    return atMin + (atMax - atMin) * x;
}

float ShipShieldRechargeReactorPower::GetRechargeRate() const {
    return Interpolate(m_rechargeRateMinPower, m_rechargeRateMaxPower);
}

float ShipShieldRechargeReactorPower::GetRechargeRateNormalised() const {
    return GetUnits() == 0 ? 0.0f : GetPowerFraction();
}

float ShipShieldRechargeReactorPower::GetDelayAfterHit() const {
    return Interpolate(m_noHitRechargeTimeMinPower, m_noHitRechargeTimeMaxPower);
}

float ShipShieldRechargeReactorPower::GetDelayAfterZeroHealth() const {
    return Interpolate(m_zeroHealthRechargeTimeMinPower, m_zeroHealthRechargeTimeMaxPower);
}
