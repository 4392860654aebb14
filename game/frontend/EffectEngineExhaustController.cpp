#include "game/frontend/EffectEngineExhaustController.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

VX_REGISTER_COMPONENT(EffectEngineExhaustController);

namespace {
// Below this the flame is out; the ease lands on the target once this close.
constexpr float kSmallest = 0.001f;
}  // namespace

void EffectEngineExhaustController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_targetAmount", m_targetAmount);
    engine::Field(v, "m_easeRate", m_easeRate);
    engine::Field(v, "m_flame", m_flame);
    engine::Field(v, "m_flameLength", m_flameLength);
    engine::Field(v, "m_flameWidthMin", m_flameWidthMin);
    engine::Field(v, "m_flameWidthMax", m_flameWidthMax);
}

// A broken number from a caller's maths would stretch the flame without end; it counts as off.
void EffectEngineExhaustController::SetAmount(float amount) {
    m_targetAmount = std::isnan(amount) ? 0.0f : engine::Mathf::Clamp01(amount);
}

void EffectEngineExhaustController::Start() {
    // Content may author any number; the flame eases toward what SetAmount would have kept.
    SetAmount(m_targetAmount);
    ShapeFlame();
}

void EffectEngineExhaustController::Update() { Ease(static_cast<float>(engine::Time::DeltaTime())); }

void EffectEngineExhaustController::Ease(float seconds) {
    if (seconds > 0.0f && std::isfinite(seconds)) {
        const float share = 1.0f - std::exp(-std::max(m_easeRate, 0.0f) * seconds);
        m_currentAmount += (m_targetAmount - m_currentAmount) * share;
        if (std::abs(m_targetAmount - m_currentAmount) < kSmallest) m_currentAmount = m_targetAmount;
    }
    ShapeFlame();
}

void EffectEngineExhaustController::ShapeFlame() {
    engine::GameObject* flame = m_flame.Get();
    if (!flame) return;
    const bool lit = m_currentAmount >= kSmallest;
    if (flame->GetActiveSelf() != lit) flame->SetActive(lit);
    if (!lit) return;
    const float width = engine::Mathf::Lerp(m_flameWidthMin, m_flameWidthMax, m_currentAmount);
    flame->GetTransform().SetLocalScale({width, width, m_flameLength * m_currentAmount});
}
