/*
 * Two clocks lead to one flag: the animator's explosion event and the count kept here both end in
 * TriggerExplosion, and ShouldExplode reports it. Beginning and cancelling change the code's state
 * and the animator's parameter together, and the count stands still until BeginDetonation has run.
 */
#include "game/crew/boarders/EnemyAndroidBombBotAnimationTriggers.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/health/CharacterHealthState.h"

VX_REGISTER_COMPONENT(EnemyAndroidBombBotAnimationTriggers);

void EnemyAndroidBombBotAnimationTriggers::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_healthState", m_healthState);
    engine::Field(v, "m_invincibleStateName", m_invincibleStateName);
}

void EnemyAndroidBombBotAnimationTriggers::OnEnable() {
    engine::Animator* animator = m_animator.Get();
    if (!animator) return;
    // The animator subscribed to is remembered, so OnDisable detaches from that one even if
    // m_animator points elsewhere by then.
    m_listening = animator;
    m_eventId =
        animator->SubscribeEvent("TriggerExplosion", [this](const engine::AnimationEvent&) { TriggerExplosion(); });
    m_enterId = animator->OnStateEnter.Subscribe([this](const engine::AnimatorStateInfo& state) {
        if (state.m_name == m_invincibleStateName) SetInvincible();
    });
}

void EnemyAndroidBombBotAnimationTriggers::OnDisable() {
    if (engine::Animator* animator = m_listening.Get()) {
        animator->UnsubscribeEvent("TriggerExplosion", m_eventId);
        animator->OnStateEnter.Unsubscribe(m_enterId);
    }
    m_listening.Reset();
    m_eventId = 0;
    m_enterId = 0;
}

void EnemyAndroidBombBotAnimationTriggers::BeginDetonation() {
    m_isCountingDown = true;
    if (engine::Animator* a = m_animator.Get()) a->SetBool("IsCountingDown", true);
}

void EnemyAndroidBombBotAnimationTriggers::CancelDetonate() {
    m_isCountingDown = false;
    // Back to zero, so a later BeginDetonation runs the full length again; the speed set by
    // ScaleTimescale is kept.
    m_countDownElapsed = 0.0f;
    if (engine::Animator* a = m_animator.Get()) a->SetBool("IsCountingDown", false);
}

void EnemyAndroidBombBotAnimationTriggers::ScaleTimescale(float scale) {
    m_timescale = scale;
    if (engine::Animator* a = m_animator.Get()) a->SetFloat("CountDownSpeed", scale);
}

void EnemyAndroidBombBotAnimationTriggers::SetInvincible() {
    if (CharacterHealthState* h = m_healthState.Get()) h->SetNearlyInvincible(true);
}

void EnemyAndroidBombBotAnimationTriggers::AdvanceCountDown(float deltaTime) {
    if (!m_isCountingDown) return;
    // Scaled time is summed, so a new speed affects only what is left: after 4 s at speed 1, speed
    // 2 covers the remaining 6 s of count in 3 s.
    m_countDownElapsed += deltaTime * m_timescale;
    if (m_countDownElapsed >= c_countDownLength) TriggerExplosion();
}
