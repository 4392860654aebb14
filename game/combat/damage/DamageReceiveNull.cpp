/*
 * Answers a direct hit with an impact effect at the hit point, parented to this object, and
 * changes no state of its own.
 */
#include "game/combat/damage/DamageReceiveNull.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/damage/DamageImpactEffects.h"

VX_REGISTER_COMPONENT(DamageReceiveNull);

void DamageReceiveNull::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_doEffects", m_doEffects);
    engine::Field(v, "m_shieldFX", m_shieldFX);
}

void DamageReceiveNull::DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) {
    // Ship collisions show nothing here, even with m_doEffects on.
    if (!m_doEffects || info.m_damageSource == DamageSource::ShipImpact) return;
    DamageImpactEffects::Show(
        m_shieldFX ? DamageImpactEffects::Surface::NullShield : DamageImpactEffects::Surface::NullHull,
        info.m_effectHintType, &GetTransform(), hit.m_sourcePosition, hit.m_surfaceNormal);
}
