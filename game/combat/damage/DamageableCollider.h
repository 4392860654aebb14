// A damage receiver on a collider of its own (a limb, a panel) that hands its hits to the standard
// receiver it belongs to.
#pragma once

#include "engine/core/Handle.h"
#include "game/frame/core/DamageReceiver.h"

class DamageableStandard;

class DamageableCollider : public DamageReceiver {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) override;
    void DoPassThroughDamage(const DamageInformation& info, float amount) override;
    bool IsExternalCollider() const override { return m_isExternalCollider; }
    bool AcceptsDamage() const override;

    engine::Handle<DamageableStandard> m_damageable;
    bool m_isExternalCollider = false;
};
