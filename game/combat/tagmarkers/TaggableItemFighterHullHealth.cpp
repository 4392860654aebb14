/*
 * Passes on the normalised health of the hull and the shields through handles that may be empty or
 * outlive their targets. Both getters look the handle up on each call and keep no copy of the
 * value.
 */
#include "game/combat/tagmarkers/TaggableItemFighterHullHealth.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/ship/hull/ShipShieldDamageable.h"

VX_REGISTER_COMPONENT(TaggableItemFighterHullHealth);

void TaggableItemFighterHullHealth::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_fighterHull", m_fighterHull);
    engine::Field(v, "m_shields", m_shields);
}

// A missing hull reads as 0, the same as a destroyed one.
float TaggableItemFighterHullHealth::GetHealthNormalised() const {
    const DamageableFighterShipHull* hull = m_fighterHull.Get();
    return hull ? hull->GetHealthNormalised() : 0.0f;
}

float TaggableItemFighterHullHealth::GetShieldNormalized() const {
    const ShipShieldDamageable* shields = m_shields.Get();
    return shields ? shields->GetNormalisedHealth() : 0.0f;
}
