/*
 * Passes both kinds of damage on unchanged to the receiver behind the handle, which keeps any
 * health and effects. The handle is resolved anew on each call, so a receiver that has gone simply
 * drops the hit.
 */
#include "game/combat/damage/DamageableCollider.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/damage/DamageableStandard.h"

VX_REGISTER_COMPONENT(DamageableCollider);

void DamageableCollider::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_damageable", m_damageable);
    engine::Field(v, "m_isExternalCollider", m_isExternalCollider);
}

void DamageableCollider::DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) {
    if (DamageableStandard* d = m_damageable.Get()) d->DoDirectDamage(hit, info);
}

void DamageableCollider::DoPassThroughDamage(const DamageInformation& info, float amount) {
    if (DamageableStandard* d = m_damageable.Get()) d->DoPassThroughDamage(info, amount);
}

// Without a receiver the answer is no; otherwise the receiver's own state decides.
bool DamageableCollider::AcceptsDamage() const {
    const DamageableStandard* d = m_damageable.Get();
    return d && d->AcceptsDamage();
}
