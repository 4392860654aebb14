// The bridge between a bomb bot's (or a planted bomb's) count-down animation and its code: starts
// and stops the count-down, scales its speed and reports the explosion point once reached. The
// count-down's length and its point of no return are the animation's: its final state makes the
// bot nearly invincible, and the blast is that state's "TriggerExplosion" event.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}
class CharacterHealthState;

class EnemyAndroidBombBotAnimationTriggers : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    // Listens to the animator while enabled: its "TriggerExplosion" event and its invincible state.
    void OnEnable() override;
    void OnDisable() override;

    void BeginDetonation();
    void CancelDetonate();
    void ScaleTimescale(float scale);
    // Bound to the animation's explosion event.
    void TriggerExplosion() { m_explosionTriggered = true; }
    bool ShouldExplode() const { return m_explosionTriggered; }
    void SetInvincible();

    bool IsCountingDown() const { return m_isCountingDown; }
    float GetTimescale() const { return m_timescale; }

    engine::Handle<engine::Animator> m_animator;
    engine::Handle<CharacterHealthState> m_healthState;
    bool m_explosionTriggered = false;
    // The count-down state in which the bot can no longer be stopped (nearly invincible).
    std::string m_invincibleStateName = "CountDownFinal";

private:
    bool m_isCountingDown = false;
    engine::Handle<engine::Animator> m_listening;
    engine::SubscriptionId m_eventId = 0;
    engine::SubscriptionId m_enterId = 0;
    float m_timescale = 1.0f;
};
