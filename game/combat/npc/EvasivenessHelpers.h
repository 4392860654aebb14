// The planned aim error of attack runs and turret fire against evasive targets. An attack run
// either carries one random offset chosen when it starts (when its draw falls under the limit
// that the target's evasiveness sets) or aims true; turret fire wanders smoothly instead, its
// error swelling and fading over each phase. A target of evasiveness 0 gets no error at all.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/UpdateList.h"

class TargetIdentifier;

class EvasivenessHelpers : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override { UpdateList::RegisterUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterUpdate(this); }
    void Tick() override;
    void TickFor(float dt);

    void StartAttackRun();
    static float EaseEvasiveness(float valIn);
    float AimInaccurateAmountForAttackRun(float evasiveness, float accuracy) const;
    float AimInaccurateAmountForPhase(float evasiveness, float accuracy) const;
    engine::Vector3 GetAttackRunOffset(const TargetIdentifier& target, float accuracy) const;
    engine::Vector3 GetPhaseOffset(const TargetIdentifier& target, float accuracy) const;

    float m_phaseLength = 10.0f;
    engine::Vector3 m_currentOffsetPhase{0.0f, 0.0f, 1.0f};
    engine::Vector3 m_currentOffsetRun{0.0f, 0.0f, 1.0f};
    float m_t = 0.0f;
    float m_attackRunThreshold = 1.0f;

private:
    static float Limit(float evasiveness, float accuracy);
};
