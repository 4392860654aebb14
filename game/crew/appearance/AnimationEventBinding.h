// Ties named animation keyframe events of the animator on (or below) a component's object to that
// component's operations, for as long as the binding is bound; the attack components bind when
// enabled (again at their start, for an animator added after them) and let go when disabled, so
// an event never reaches a component that is gone.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class AnimationEventBinding {
public:
    AnimationEventBinding() = default;
    ~AnimationEventBinding() { Unbind(); }
    AnimationEventBinding(const AnimationEventBinding&) = delete;
    AnimationEventBinding& operator=(const AnimationEventBinding&) = delete;

    // Finds the animator on the object or below it; nothing happens without one.
    void Bind(engine::GameObject& object, std::vector<std::pair<std::string, std::function<void()>>> operations);
    void Unbind();
    bool IsBound() const;

private:
    engine::Handle<engine::Animator> m_animator;
    std::vector<std::pair<std::string, engine::SubscriptionId>> m_subscriptions;
};
