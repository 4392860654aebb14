// An engine's or a jetpack's exhaust effect: holds the amount the effect eases its flame toward.
#pragma once

#include "game/crew/boarders/IEffectEngineExhaust.h"

class EffectEngineExhaustController : public IEffectEngineExhaust {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Clamped to 0..1.
    void SetAmount(float amount) override;
    float GetTargetAmount() const { return m_targetAmount; }

    float m_targetAmount = 0.0f;
};
