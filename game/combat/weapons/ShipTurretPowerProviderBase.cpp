/*
 * Answers whether a turret has power, and at what speed and damage, for three kinds of source. The
 * hackable provider builds on the always powered one, so an EMP or a hack can each cut its power
 * alone. The passthrough asks its master on every call and stores nothing, so changes in the
 * master show at once.
 */
#include "game/combat/weapons/ShipTurretPowerProviderBase.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WeakSubscription.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/ship/hacking/HackableObject.h"

VX_REGISTER_COMPONENT(ShipTurretPowerProviderAlwaysPowered);
VX_REGISTER_COMPONENT(ShipTurretPowerProviderHackable);
VX_REGISTER_COMPONENT(ShipTurretPowerProviderPassthrough);

void ShipTurretPowerProviderAlwaysPowered::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_selfTarget", m_selfTarget);
    engine::Field(v, "m_allowEMPDisable", m_allowEMPDisable);
}

// Power fails only if EMP is allowed to cut it, a target is set and that target is disabled;
// without a target the answer is yes.
bool ShipTurretPowerProviderAlwaysPowered::IsPowered() const {
    const TargetIdentifier* self = m_selfTarget.Get();
    return !(m_allowEMPDisable && self && self->IsDisabledFromEMP());
}

void ShipTurretPowerProviderHackable::VisitFields(engine::FieldVisitor& v) {
    ShipTurretPowerProviderAlwaysPowered::VisitFields(v);
    engine::Field(v, "m_hackableObject", m_hackableObject);
}

// The events keep m_isHacked up to date from here on. With no hackable object nothing is
// subscribed, and the flag keeps its value unless it is set directly.
void ShipTurretPowerProviderHackable::Start() {
    HackableObject* hackable = m_hackableObject.Get();
    if (!hackable) return;
    engine::SubscribeWhileAlive(hackable->OnObjectHacked, this, [this] { m_isHacked = true; });
    engine::SubscribeWhileAlive(hackable->OnObjectUnhacked, this, [this] { m_isHacked = false; });
}

bool ShipTurretPowerProviderHackable::IsPowered() const {
    return ShipTurretPowerProviderAlwaysPowered::IsPowered() && !m_isHacked;
}

void ShipTurretPowerProviderPassthrough::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_masterProvider", m_masterProvider);
}

// Without a master there is nothing to borrow: no power.
float ShipTurretPowerProviderPassthrough::GetSpeedMultiplier() const {
    // Without a master the multiplier is a neutral 1, so the lack of power shows only in
    // IsPowered.
    const ShipTurretPowerProviderBase* master = m_masterProvider.Get();
    return master ? master->GetSpeedMultiplier() : 1.0f;
}
float ShipTurretPowerProviderPassthrough::GetDamageMulitplier() const {
    const ShipTurretPowerProviderBase* master = m_masterProvider.Get();
    return master ? master->GetDamageMulitplier() : 1.0f;
}
bool ShipTurretPowerProviderPassthrough::IsPowered() const {
    const ShipTurretPowerProviderBase* master = m_masterProvider.Get();
    return master && master->IsPowered();
}
