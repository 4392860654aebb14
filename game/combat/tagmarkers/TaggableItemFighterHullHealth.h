// What a fighter's tag marker reads of its hull and shields, beside the fighter's tag.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class DamageableFighterShipHull;
class ShipShieldDamageable;

class TaggableItemFighterHullHealth : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    float GetHealthNormalised() const;
    bool HasShieldHealth() const { return m_shields.IsAlive(); }
    // 0 without shields.
    float GetShieldNormalized() const;

    engine::Handle<DamageableFighterShipHull> m_fighterHull;
    engine::Handle<ShipShieldDamageable> m_shields;
};
