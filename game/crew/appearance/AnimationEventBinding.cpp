/*
 * Subscribes a component's operations to named animator events and remembers each subscription id
 * so that it can be taken back.
 */
#include "game/crew/appearance/AnimationEventBinding.h"

#include "engine/model/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

void AnimationEventBinding::Bind(engine::GameObject& object,
                                 std::vector<std::pair<std::string, std::function<void()>>> operations) {
    // Binding again first drops the old subscriptions; otherwise one keyframe would call its
    // operation twice.
    Unbind();
    engine::Animator* animator = object.GetComponentInChildren<engine::Animator>(true);
    if (!animator) return;
    m_animator = animator;
    for (auto& [function, operation] : operations) {
        std::function<void()> call = std::move(operation);
        m_subscriptions.emplace_back(
            function, animator->SubscribeEvent(function, [call](const engine::AnimationEvent&) { call(); }));
    }
}

void AnimationEventBinding::Unbind() {
    // If the animator is already gone there is nothing to unsubscribe from, and the stored ids are
    // simply dropped.
    if (engine::Animator* animator = m_animator.Get())
        for (const auto& [function, id] : m_subscriptions) animator->UnsubscribeEvent(function, id);
    m_subscriptions.clear();
    m_animator.Reset();
}

bool AnimationEventBinding::IsBound() const { return static_cast<bool>(m_animator); }
