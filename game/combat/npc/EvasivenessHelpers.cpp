/*
 * Works out how far off the aim at an evading target should be. Two errors exist side by side: one
 * drifts through repeating phases as time ticks, the other is drawn when an attack run starts and
 * holds until the next. Each is a random unit direction times an amount from 0 to 1, shaped by the
 * target's evasiveness and the given accuracy, then scaled axis by axis to the target's inaccuracy
 * size.
 */
#include "game/combat/npc/EvasivenessHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/targets/TargetIdentifier.h"

VX_REGISTER_COMPONENT(EvasivenessHelpers);

using engine::Vector3;

void EvasivenessHelpers::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_phaseLength", m_phaseLength); }

void EvasivenessHelpers::Awake() {
    // A random starting point keeps ships created together from drifting in step.
    m_t = engine::SharedRandom::Value();
    m_currentOffsetPhase = engine::SharedRandom::OnUnitSphere();
    m_currentOffsetRun = engine::SharedRandom::OnUnitSphere();
}

void EvasivenessHelpers::Tick() { TickFor(static_cast<float>(engine::Time::DeltaTime())); }

void EvasivenessHelpers::TickFor(float dt) {
    if (m_phaseLength <= 0.0f) return;  // no phase to wander through
    m_t += dt / m_phaseLength;
    // Subtracting 1 keeps the overshoot, so 1.03 goes on from 0.03. The amount is 0 at both ends
    // of a phase, so the direction changes where the error vanishes.
    if (m_t > 1.0f) {
        m_currentOffsetPhase = engine::SharedRandom::OnUnitSphere();
        m_t -= 1.0f;
    }
}

void EvasivenessHelpers::StartAttackRun() {
    m_attackRunThreshold = engine::SharedRandom::Value();
    m_currentOffsetRun = engine::SharedRandom::OnUnitSphere();
}

// Softens the upper half only: 0.75 becomes 0.25^1.5 + 0.5 = 0.625. Values below 0.5 and from 1 up
// pass unchanged.
float EvasivenessHelpers::EaseEvasiveness(float valIn) {
    if (valIn >= 1.0f || valIn < 0.5f) return valIn;
    return std::pow(valIn - 0.5f, 1.5f) + 0.5f;
}

// The share of a phase, or of the attack runs, that can carry an error: accuracy 0.9 and
// evasiveness 0.75 give 0.1 + 0.625 = 0.725.
float EvasivenessHelpers::Limit(float evasiveness, float accuracy) {
    return engine::Mathf::Clamp01(1.0f - accuracy + EaseEvasiveness(evasiveness));
}

float EvasivenessHelpers::AimInaccurateAmountForAttackRun(float evasiveness, float accuracy) const {
    // An accuracy below 1 can raise the limit above the evasiveness, and the sine would turn
    // negative; a target that does not evade gets no error whatever the accuracy.
    if (evasiveness <= 0.0f || m_attackRunThreshold >= Limit(evasiveness, accuracy)) return 0.0f;
    // A threshold of 0.3 at evasiveness 0.6 sits at the top of the sine and gives the full amount,
    // 1.
    return std::sqrt(std::max(0.0f, std::sin(std::numbers::pi_v<float> * m_attackRunThreshold / evasiveness)));
}

float EvasivenessHelpers::AimInaccurateAmountForPhase(float evasiveness, float accuracy) const {
    const float limit = Limit(evasiveness, accuracy);
    if (limit <= 0.0f || m_t >= limit) return 0.0f;
    // Dividing by the limit fits a half sine into the part of the phase below it: with a limit of
    // 0.5 the error peaks at m_t 0.25 and is 0 from 0.5 on.
    return std::sqrt(std::max(0.0f, std::sin(std::numbers::pi_v<float> * m_t / limit)));
}

Vector3 EvasivenessHelpers::GetAttackRunOffset(const TargetIdentifier& target, float accuracy) const {
    return Vector3::Scale(m_currentOffsetRun * AimInaccurateAmountForAttackRun(target.GetEvasiveness(), accuracy),
                          target.GetInaccuracySize());
}

Vector3 EvasivenessHelpers::GetPhaseOffset(const TargetIdentifier& target, float accuracy) const {
    return Vector3::Scale(m_currentOffsetPhase * AimInaccurateAmountForPhase(target.GetEvasiveness(), accuracy),
                          target.GetInaccuracySize());
}
