/*
 * Turns a reactor system's functional power units into a speed multiplier, a damage multiplier and
 * a power flag. Recompute without arguments reads the units, with a missing system counting as
 * zero, and the overload does the sums and stores them.
 */
#include "game/combat/weapons/ShipTurretPowerProviderReactor.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"

VX_REGISTER_COMPONENT(ShipTurretPowerProviderReactor);

void ShipTurretPowerProviderReactor::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_rechargeSpeedIncreasePerReactorBar", m_rechargeSpeedIncreasePerReactorBar);
    engine::Field(v, "m_damageIncreasePerReactorBar", m_damageIncreasePerReactorBar);
    engine::Field(v, "m_reactorSetting", m_reactorSetting);
}

void ShipTurretPowerProviderReactor::Recompute() {
    const ReactorDrivenSystem* system = m_reactorSetting.Get();
    Recompute(system ? system->GetCurrentFunctionalPowerUnits() : 0, system ? system->GetMaxUnits() : 0);
}

void ShipTurretPowerProviderReactor::Recompute(int units, int maxUnits) {
    const int u = std::max(0, units);
    if (!m_hasBackupPower) {
        if (u == 0) {
            m_damageMultiplier = 1.0f;  // the speed keeps its last value
            m_hasPower = false;
            return;
        }
        // The first bar only gives power and each further one adds the increase: 3 bars at 0.5
        // give 2.0.
        m_speedMultiplier = m_rechargeSpeedIncreasePerReactorBar * static_cast<float>(u - 1) + 1.0f;
        m_damageMultiplier = m_damageIncreasePerReactorBar * static_cast<float>(u - 1) + 1.0f;
        m_hasPower = true;
        return;
    }
    // The lent bar counts in full for damage; the speed stops at the system's maximum.
    const int speedBars = std::min(u + 1, maxUnits);
    // With backup power, 3 units of a maximum of 3 and 0.5 per bar, speed stays at 2.0 while
    // damage rises to 2.5.
    m_speedMultiplier = m_rechargeSpeedIncreasePerReactorBar * static_cast<float>(speedBars - 1) + 1.0f;
    m_damageMultiplier = m_damageIncreasePerReactorBar * static_cast<float>(u) + 1.0f;
    m_hasPower = true;
}
