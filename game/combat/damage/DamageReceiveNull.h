// A receiver that takes no health and only shows the impact (a decoy surface, a shield shell).
#pragma once

#include "game/frame/core/DamageReceiver.h"

class DamageReceiveNull : public DamageReceiver {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) override;
    void DoPassThroughDamage(const DamageInformation&, float) override {}

    bool m_doEffects = true;
    bool m_shieldFX = false;
};
