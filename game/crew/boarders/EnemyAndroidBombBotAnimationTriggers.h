// The bridge between a bomb bot's (or a planted bomb's) count-down animation and its code: starts
// and stops the count-down, scales its speed and reports the explosion point once reached.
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

    // Runs the count-down's own clock (10 s at speed 1) and reports the explosion when it ends:
    // the animation's event does the same where a clip carries one.
    void AdvanceCountDown(float deltaTime);
    static constexpr float c_countDownLength = 10.0f;

    bool IsCountingDown() const { return m_isCountingDown; }
    float GetTimescale() const { return m_timescale; }

    engine::Handle<engine::Animator> m_animator;
    engine::Handle<CharacterHealthState> m_healthState;
    bool m_explosionTriggered = false;
    // The count-down state in which the bot can no longer be stopped (nearly invincible).
    std::string m_invincibleStateName = "CountDownFinal";

private:
    bool m_isCountingDown = false;
    float m_countDownElapsed = 0.0f;
    engine::Handle<engine::Animator> m_listening;
    engine::SubscriptionId m_eventId = 0;
    engine::SubscriptionId m_enterId = 0;
    float m_timescale = 1.0f;
};
