// The player ship's engines as a receiver: it takes no health itself (its ship system listens to
// DoDamage), shows the impact on the moving hull and always sounds the hit.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/frame/core/DamageReceiver.h"

class GenericShipMotionController;

class DamageableEngine : public DamageReceiver {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) override;
    void DoPassThroughDamage(const DamageInformation& info, float amount) override;
    bool IsExternalCollider() const override { return true; }
    DamageEvent* GetDamageEvent() override { return &DoDamage; }

    DamageEvent DoDamage;

    std::string m_hitAudioEvent;
    engine::Handle<GenericShipMotionController> m_shipMotion;
};
