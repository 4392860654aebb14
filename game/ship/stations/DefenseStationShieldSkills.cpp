/*
 * Applies the shield skills to whatever the handles still resolve to, passing over shields and a
 * recharger that are gone. Both replenish methods ask about the generator, because it can be
 * destroyed between the start of a run and its end.
 */
#include "game/ship/stations/DefenseStationShieldSkills.h"

#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/systems/ShipSystemHealth.h"

// A generator that is not assigned counts as intact, so replenishing still works without one.
bool DefenseStationShieldSkills::IsGeneratorDestroyed() const {
    const ShipSystemHealth* generator = m_shieldGeneratorHealth.Get();
    return generator && generator->IsDestroyed();
}

bool DefenseStationShieldSkills::CanStartReplenishShields() const {
    if (IsGeneratorDestroyed()) return false;
    // One section below full is enough; with no sections the answer is false.
    for (const auto& handle : m_shields) {
        if (const ShipShieldDamageable* shield = handle.Get(); shield && shield->GetNormalisedHealth() < 1.0f)
            return true;
    }
    return false;
}

void DefenseStationShieldSkills::ReplenishShieldsMax() {
    if (IsGeneratorDestroyed()) return;
    for (const auto& handle : m_shields) {
        if (ShipShieldDamageable* shield = handle.Get()) shield->ReplenishMax();
    }
}

void DefenseStationShieldSkills::SetOverdrive(bool on) {
    if (m_setRadiationDamageEnabled) m_setRadiationDamageEnabled(on);
    for (const auto& handle : m_shields) {
        if (ShipShieldDamageable* shield = handle.Get()) shield->SetOverdrive(on);
    }
}

void DefenseStationShieldSkills::SetBackupPower(bool on) {
    if (ShipShieldRechargeReactorPower* recharger = m_shieldRecharger.Get()) recharger->SetBackupPowerOn(on);
}
