/*
 * The components here act at one of two moments: once in Awake or Start, or later when the
 * animator on their object reports something. Those that listen subscribe with callbacks that hold
 * this, keep the subscription ids, and unsubscribe in OnDestroy. State behaviours share one base,
 * which filters by state name and forwards to the virtual OnStateEnter and OnStateExit, so a
 * derived class only supplies the reaction.
 */
#include "game/frame/animation/AnimationEventComponents.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/model/AnimationClip.h"
#include "engine/render/Renderer.h"

VX_REGISTER_COMPONENT(ActivateObjectsWithAnimEvent);
VX_REGISTER_COMPONENT(AnimatorStateHandler);
VX_REGISTER_COMPONENT(AnimatorStateEvent);
VX_REGISTER_COMPONENT(IdleAnimationRandomiser);
VX_REGISTER_COMPONENT(RandomAnimationSpeed);
VX_REGISTER_COMPONENT(SetAndPauseAnimationToNormalisedTime);
VX_REGISTER_COMPONENT(UniqifyMaterialOnAwake);

void ActivateObjectsWithAnimEvent::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_objects", m_objects); }

// Without an animator nothing is subscribed and m_animator stays empty, which OnDestroy takes as
// nothing to undo. The two public methods still work when called directly.
void ActivateObjectsWithAnimEvent::Awake() {
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    m_animator = animator;
    m_onActivate =
        animator->SubscribeEvent("ActivateObjects", [this](const engine::AnimationEvent&) { ActivateObjects(); });
    m_onDeactivate =
        animator->SubscribeEvent("DeactivateObjects", [this](const engine::AnimationEvent&) { DeactivateObjects(); });
}

// The callbacks capture this, so they must be gone before the component is. The handle is checked
// because the animator may have been destroyed first.
void ActivateObjectsWithAnimEvent::OnDestroy() {
    if (engine::Animator* animator = m_animator.Get()) {
        animator->UnsubscribeEvent("ActivateObjects", m_onActivate);
        animator->UnsubscribeEvent("DeactivateObjects", m_onDeactivate);
    }
}

void ActivateObjectsWithAnimEvent::ActivateObjects() {
    for (const auto& handle : m_objects)
        if (engine::GameObject* object = handle.Get()) object->SetActive(true);
}

void ActivateObjectsWithAnimEvent::DeactivateObjects() {
    for (const auto& handle : m_objects)
        if (engine::GameObject* object = handle.Get()) object->SetActive(false);
}

void AnimatorStateBehaviour::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_stateName", m_stateName); }

// Subscribes to every state change of the animator and lets Mine pick out the ones that count. The
// name is compared at each change, so m_stateName may still be set or altered after Start.
void AnimatorStateBehaviour::Start() {
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    m_animator = animator;
    m_onEnter = animator->OnStateEnter.Subscribe([this](const engine::AnimatorStateInfo& info) {
        if (engine::Animator* a = m_animator.Get(); a && Mine(info)) OnStateEnter(*a, info);
    });
    m_onExit = animator->OnStateExit.Subscribe([this](const engine::AnimatorStateInfo& info) {
        if (engine::Animator* a = m_animator.Get(); a && Mine(info)) OnStateExit(*a, info);
    });
}

void AnimatorStateBehaviour::OnDestroy() {
    if (engine::Animator* animator = m_animator.Get()) {
        animator->OnStateEnter.Unsubscribe(m_onEnter);
        animator->OnStateExit.Unsubscribe(m_onExit);
    }
}

void AnimatorStateEvent::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    // The handler is looked up at every event, so one added after this component started is still
    // found, and having none is no error.
    if (AnimatorStateHandler* handler = animator.GetComponent<AnimatorStateHandler>()) handler->SetEnterState(info);
}

void AnimatorStateEvent::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {
    if (AnimatorStateHandler* handler = animator.GetComponent<AnimatorStateHandler>()) handler->SetExitState(info);
}

void IdleAnimationRandomiser::VisitFields(engine::FieldVisitor& v) {
    // The base visits m_stateName; without this call the field would be missing from this type's
    // fields.
    AnimatorStateBehaviour::VisitFields(v);
    engine::Field(v, "m_idleSpeedId", m_idleSpeedId);
    engine::Field(v, "m_randomSpeedRange", m_randomSpeedRange);
    engine::Field(v, "m_idleIndexId", m_idleIndexId);
    engine::Field(v, "m_idleAnimationCount", m_idleAnimationCount);
}

void IdleAnimationRandomiser::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    animator.SetFloat(m_idleSpeedId, engine::SharedRandom::Range(m_randomSpeedRange.x, m_randomSpeedRange.y));
    // The integer range leaves out its upper end: a count of 3 gives 0, 1 or 2, and the default of
    // 1 gives 0 each time.
    animator.SetInteger(m_idleIndexId, engine::SharedRandom::Range(0, m_idleAnimationCount));
}

void RandomAnimationSpeed::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_animations", m_animations);
    engine::Field(v, "m_speedMinMax", m_speedMinMax);
    engine::Field(v, "m_play", m_play);
    engine::Field(v, "m_randomStartTime", m_randomStartTime);
    engine::Field(v, "m_syncAllAnimations", m_syncAllAnimations);
}

void RandomAnimationSpeed::Start() {
    // Both shared values are drawn before the loop and whether or not they get used, so each
    // synchronised player receives the same pair.
    const float sharedSpeed = engine::SharedRandom::Range(m_speedMinMax.x, m_speedMinMax.y);
    const float sharedStart = engine::SharedRandom::Value();
    for (const auto& handle : m_animations) {
        engine::ClipPlayer* player = handle.Get();
        if (!player) continue;
        if (m_play) player->Play();
        // Speed is set by clip name, so a player without a clip is passed over from here on,
        // though Play has already been called on it.
        const engine::AnimationClip* clip = player->GetClip();
        if (!clip) continue;
        const float speed =
            m_syncAllAnimations ? sharedSpeed : engine::SharedRandom::Range(m_speedMinMax.x, m_speedMinMax.y);
        player->SetSpeed(clip->GetName(), speed);
        if (m_randomStartTime)
            player->SetNormalizedTime(m_syncAllAnimations ? sharedStart : engine::SharedRandom::Value());
    }
}

void SetAndPauseAnimationToNormalisedTime::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_enabled", m_enabled);
    engine::Field(v, "m_animation", m_animation);
    engine::Field(v, "m_normalisedTime", m_normalisedTime);
}

// Play comes first so that the clip is running, then speed 0 holds it in place. Sample applies the
// pose for the time just set at once, without waiting for the next animation update.
void SetAndPauseAnimationToNormalisedTime::Awake() {
    engine::ClipPlayer* player = m_animation.Get();
    if (!m_enabled || !player) return;
    player->Play();
    const engine::AnimationClip* clip = player->GetClip();
    if (!clip) return;
    player->SetSpeed(clip->GetName(), 0.0f);
    player->SetNormalizedTime(m_normalisedTime);
    player->Sample();
}

void UniqifyMaterialOnAwake::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_renderers", m_renderers); }

void UniqifyMaterialOnAwake::Awake() {
    // GetMaterials is called for its effect, not its result: asking for the materials gives the
    // renderer its own copies.
    for (const auto& handle : m_renderers)
        if (engine::Renderer* renderer = handle.Get()) renderer->GetMaterials();
}
