/*
 * Drives a fire from one amount, where 1 is full strength and zero or less is out. Tick grows the
 * amount or, once the fire is out for good, counts towards its removal, and then passes the
 * matching state to the effect. Spray arrives between ticks through PartExtinguish, whose flag
 * holds back growth for one tick.
 */
#include "game/awayteam/objects/AwayTeamFire.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/rooms/FireEffectController.h"

VX_REGISTER_COMPONENT(AwayTeamFire);

void AwayTeamFire::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_effectController", m_effectController);
    engine::Field(v, "m_fireIncreaseAmount", m_fireIncreaseAmount);
    engine::Field(v, "m_initialFireAmt", m_initialFireAmt);
    engine::Field(v, "m_shouldReignite", m_shouldReignite);
}

void AwayTeamFire::Start() { m_fireAmount = std::max(m_initialFireAmt, 0.1f); }

void AwayTeamFire::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

// True only on the call that puts it out, so a fire that is out but not yet cleared away never
// counts as put out twice.
bool AwayTeamFire::PartExtinguish(float amount) {
    m_wasPartExtinguishedThisFrame = true;
    const bool wasBurning = m_fireAmount > 0.0f;
    // The floor at zero makes the exact comparison below reliable.
    m_fireAmount = std::max(m_fireAmount - amount, 0.0f);
    return wasBurning && m_fireAmount == 0.0f;
}

void AwayTeamFire::Tick(float dt) {
    // A reigniting fire stays in this branch even when out. After DoExtinguishImmediate has set
    // -1, the clamp first lifts it to 0 and the next tick grows it.
    if (m_fireAmount > 0.0f || m_shouldReignite) {
        if (!m_wasPartExtinguishedThisFrame)
            m_fireAmount = std::clamp(m_fireAmount + dt * m_fireIncreaseAmount, 0.0f, 1.0f);
        m_wasPartExtinguishedThisFrame = false;
    } else {
        m_removalTimer += dt;
        if (m_removalTimer > c_removalSeconds) {
            engine::Runtime::Current().Destroy(&GetGameObject());
            return;
        }
    }
    using State = FireEffectController::State;
    // Exactly 0.5 still smoulders, matching the limit in CanDealDamage.
    if (FireEffectController* effect = m_effectController.Get())
        effect->SetState(m_fireAmount > 0.5f   ? State::Burning
                         : m_fireAmount > 0.0f ? State::Smouldering
                                               : State::Extinguished);
}
