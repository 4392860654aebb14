// An engine's or a jetpack's exhaust: a spring eases the shown amount toward the target that the
// flight model or a jetpack instruction sets, in the fixed steps that follow a frame. The amount
// is shown by sampling the exhaust clip at that time (an amount of 1 is the clip's end), or, for
// an exhaust without a clip, by stretching its flame object along z and hiding it at none.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/crew/boarders/IEffectEngineExhaust.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class ClipPlayer;
}

class EffectEngineExhaustController : public IEffectEngineExhaust, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Tick() override;

    // Clamped to 0..1; a NaN counts as 0.
    void SetAmount(float amount) override;
    float GetTargetAmount() const { return m_target; }
    // What the exhaust shows now, on its way to the target.
    float GetCurrentAmount() const { return m_follow; }
    float GetVelocity() const { return m_velocity; }
    // One spring step of `seconds`, then the amount is shown if it changed.
    void Step(float seconds);

    // Clip sampled by the amount (its current or default clip).
    engine::Handle<engine::ClipPlayer> m_engineScaleAnim;
    float m_acceleration = 30.0f;
    float m_damping = 10.0f;
    // Shows the exhaust at full size whatever the amount.
    bool m_forceMax = false;

    // The amount content starts the exhaust at (an idle burn).
    float m_targetAmount = 0.0f;
    // Without a clip: the flame stretched on z to m_flameLength at full burn, its width from min to max.
    engine::Handle<engine::GameObject> m_flame;
    float m_flameLength = 1.0f;
    float m_flameWidthMin = 0.6f;
    float m_flameWidthMax = 1.0f;

private:
    void Sample(float amount);

    float m_follow = 0.0f;
    float m_target = 0.0f;
    float m_velocity = 0.0f;
    float m_last = -1.0f;
};
