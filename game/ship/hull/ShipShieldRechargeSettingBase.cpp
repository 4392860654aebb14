/*
 * Holds the loaded fields and the less simple answers of the recharge policies that don't follow
 * reactor power. Most getters just return a tuned field; the exceptions here ask the ship's
 * interior services, either at the moment of the call for an objective, or in a per-frame count
 * for shield modules. The mothership's rate, normalised rate and power state all read that one
 * stored count.
 */
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/systems/ShipInteriorServices.h"

VX_REGISTER_COMPONENT(ShipShieldRechargeStandard);
VX_REGISTER_COMPONENT(ShipShieldRechargeManualSet);
VX_REGISTER_COMPONENT(ShipShieldRechargeCruiserDefend);
VX_REGISTER_COMPONENT(ShipShieldRechargeMothership);

void ShipShieldRechargeStandard::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_rechargeRate", m_rechargeRate);
    engine::Field(v, "m_noHitRechargeTime", m_noHitRechargeTime);
    engine::Field(v, "m_zeroHealthRechargeTime", m_zeroHealthRechargeTime);
}

void ShipShieldRechargeManualSet::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_rechargeRate", m_rechargeRate);
    engine::Field(v, "m_noHitRechargeTime", m_noHitRechargeTime);
    engine::Field(v, "m_zeroHealthRechargeTime", m_zeroHealthRechargeTime);
    // Power is a loaded field here, so content can start a section unpowered and SetPowered can
    // switch it later.
    engine::Field(v, "m_powered", m_powered);
}

void ShipShieldRechargeCruiserDefend::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_rechargeRate", m_rechargeRate);
    engine::Field(v, "m_linkedObjective", m_linkedObjective);
    engine::Field(v, "m_noHitRechargeTime", m_noHitRechargeTime);
    engine::Field(v, "m_zeroHealthRechargeTime", m_zeroHealthRechargeTime);
}

// Asked afresh on each call. The rate getter returns its full value either way, so a caller has to
// check this before using the rate.
bool ShipShieldRechargeCruiserDefend::IsPowered() const {
    return ShipInteriorServices::Get().IsObjectiveComplete(m_linkedObjective.Get());
}

void ShipShieldRechargeMothership::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shieldModule", m_shieldModule);
    engine::Field(v, "m_rechargeRate", m_rechargeRate);
    engine::Field(v, "m_rechargeDelay", m_rechargeDelay);
    engine::Field(v, "m_rechargeDelayFromBroken", m_rechargeDelayFromBroken);
}

// A module that is gone from the scene counts as destroyed.
void ShipShieldRechargeMothership::CountModules() {
    const ShipInteriorServices& services = ShipInteriorServices::Get();
    int intact = 0;
    // The handle is tested first, so the services are asked only about modules that still exist.
    for (const auto& module : m_shieldModule)
        if (module && !services.IsDamageableHierarchyDestroyed(module.Get())) ++intact;
    m_currentShieldModules = intact;
}

float ShipShieldRechargeMothership::GetRechargeRate() const {
    // An empty list gives 0 and keeps the size out of the division below.
    if (m_shieldModule.empty()) return 0.0f;
    // With 3 of 4 modules intact, a rate of 0.08 becomes 0.06.
    return m_rechargeRate * static_cast<float>(m_currentShieldModules) / static_cast<float>(m_shieldModule.size());
}

float ShipShieldRechargeMothership::GetRechargeRateNormalised() const {
    if (m_shieldModule.empty()) return 0.0f;
    // Both counts are cast, since 3 / 4 in integers would be 0 instead of 0.75.
    return static_cast<float>(m_currentShieldModules) / static_cast<float>(m_shieldModule.size());
}
