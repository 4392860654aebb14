// Small components that animation events and animator states drive: showing and hiding objects,
// raising a state's enter and exit, randomising idle poses and clip speeds, freezing a clip at a
// point, and giving renderers their own material copies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class ClipPlayer;
class Renderer;
}  // namespace engine

// The animation events "ActivateObjects" and "DeactivateObjects" of the animator on its object
// show and hide every object listed.
class ActivateObjectsWithAnimEvent : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void ActivateObjects();
    void DeactivateObjects();

    std::vector<engine::Handle<engine::GameObject>> m_objects;

private:
    engine::Handle<engine::Animator> m_animator;
    engine::SubscriptionId m_onActivate = 0, m_onDeactivate = 0;
};

// On an animator's object: what its states raise through AnimatorStateEvent.
class AnimatorStateHandler : public engine::Component {
public:
    engine::Event<const engine::AnimatorStateInfo&> OnEnterState;
    engine::Event<const engine::AnimatorStateInfo&> OnExitState;

    void SetEnterState(const engine::AnimatorStateInfo& asi) { OnEnterState.Invoke(asi); }
    void SetExitState(const engine::AnimatorStateInfo& asi) { OnExitState.Invoke(asi); }
};

// Base of the behaviours attached to one state (by name) of the animator on their object.
class AnimatorStateBehaviour : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    // The state it belongs to; empty: every state.
    std::string m_stateName;

protected:
    virtual void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) {}
    virtual void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) {}

private:
    bool Mine(const engine::AnimatorStateInfo& info) const { return m_stateName.empty() || info.m_name == m_stateName; }

    engine::Handle<engine::Animator> m_animator;
    engine::SubscriptionId m_onEnter = 0, m_onExit = 0;
};

// Raises the state's enter and exit on the animator's AnimatorStateHandler, when it has one.
class AnimatorStateEvent : public AnimatorStateBehaviour {
protected:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};

// Entering its state picks a random idle speed and idle pose.
class IdleAnimationRandomiser : public AnimatorStateBehaviour {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    std::string m_idleSpeedId = "IdleSpeed";
    engine::Vector2 m_randomSpeedRange{0.9f, 1.1f};
    std::string m_idleIndexId = "IdleIndex";
    int32_t m_idleAnimationCount = 1;

protected:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};

// At the start each clip player plays (when told) at a random speed, from a random point when
// told; synchronised, all take one speed and one point.
class RandomAnimationSpeed : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    std::vector<engine::Handle<engine::ClipPlayer>> m_animations;
    engine::Vector2 m_speedMinMax{0.9f, 1.1f};
    bool m_play = true;
    bool m_randomStartTime = false;
    bool m_syncAllAnimations = false;
};

// At creation (when m_enabled) freezes its clip player's clip at a point of it.
class SetAndPauseAnimationToNormalisedTime : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    bool m_enabled = true;
    engine::Handle<engine::ClipPlayer> m_animation;
    float m_normalisedTime = 0.0f;
};

// At creation every renderer listed gets its own copy of each of its materials.
class UniqifyMaterialOnAwake : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    std::vector<engine::Handle<engine::Renderer>> m_renderers;
};
