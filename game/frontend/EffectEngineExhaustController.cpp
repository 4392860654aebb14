#include "game/frontend/EffectEngineExhaustController.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ClipPlayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/model/AnimationClip.h"

VX_REGISTER_COMPONENT(EffectEngineExhaustController);

namespace {
// Below this spring speed the exhaust lands on its target.
constexpr float kRestSpeed = 0.1f;
// Below this the flame is out.
constexpr float kSmallest = 0.001f;
}  // namespace

void EffectEngineExhaustController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_engineScaleAnim", m_engineScaleAnim);
    engine::Field(v, "m_acceleration", m_acceleration);
    engine::Field(v, "m_damping", m_damping);
    engine::Field(v, "m_forceMax", m_forceMax);
    engine::Field(v, "m_targetAmount", m_targetAmount);
    engine::Field(v, "m_flame", m_flame);
    engine::Field(v, "m_flameLength", m_flameLength);
    engine::Field(v, "m_flameWidthMin", m_flameWidthMin);
    engine::Field(v, "m_flameWidthMax", m_flameWidthMax);
}

void EffectEngineExhaustController::OnEnable() { UpdateList::RegisterFixedUpdateSyncOnly(this); }
void EffectEngineExhaustController::OnDisable() { UpdateList::DeregisterFixedUpdateSyncOnly(this); }

// A broken number from a caller's maths would stretch the flame without end; it counts as off.
void EffectEngineExhaustController::SetAmount(float amount) {
    m_target = std::isnan(amount) ? 0.0f : engine::Mathf::Clamp01(amount);
}

void EffectEngineExhaustController::Start() {
    SetAmount(m_targetAmount);
    // The flame shows its rest state before the first step.
    Sample(m_forceMax ? 1.0f : m_follow);
}

void EffectEngineExhaustController::Tick() { Step(static_cast<float>(engine::Time::FixedDeltaTime())); }

void EffectEngineExhaustController::Step(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
    m_velocity += (m_target - m_follow) * m_acceleration * seconds;
    m_follow += m_velocity * seconds;
    m_velocity -= m_damping * seconds * m_velocity;
    if (std::abs(m_velocity) < kRestSpeed) {
        m_velocity = 0.0f;
        m_follow = m_target;
    }
    if (m_follow != m_last) {
        Sample(m_follow);
        m_last = m_follow;
    }
    if (m_forceMax) Sample(1.0f);
}

void EffectEngineExhaustController::Sample(float amount) {
    if (engine::ClipPlayer* anim = m_engineScaleAnim.Get()) {
        if (!anim->GetClip()) anim->Play();
        if (engine::AnimationClip* clip = anim->GetClip()) {
            const float length = clip->GetLength();
            anim->SetNormalizedTime(length > 0.0f ? amount / length : 0.0f);
            anim->Stop();
            anim->Sample();
        }
        return;
    }
    engine::GameObject* flame = m_flame.Get();
    if (!flame) return;
    // A springy overshoot past full burn still draws a flame, never one of negative size.
    const float shown = std::max(amount, 0.0f);
    const bool lit = shown >= kSmallest;
    if (flame->GetActiveSelf() != lit) flame->SetActive(lit);
    if (!lit) return;
    const float width = engine::Mathf::Lerp(m_flameWidthMin, m_flameWidthMax, std::min(shown, 1.0f));
    flame->GetTransform().SetLocalScale({width, width, m_flameLength * shown});
}
