// Lets animation clips make sound: the keyframe events "PostAudioEvent" of the animator on this
// object (or below it) post their string parameter as an audio event on this object. The crew's
// walk and run clips step with it, and the seated-at-station clip works the console.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Animator;

class AnimationAudioEvents final : public Component {
public:
    static constexpr const char* c_function = "PostAudioEvent";

    void OnEnable() override { Bind(); }
    // Again at the start, for an animator added after this component was enabled.
    void Start() override { Bind(); }
    void OnDisable() override { Unbind(); }

private:
    void Bind();
    void Unbind();

    Handle<Animator> m_animator;
    SubscriptionId m_subscription = 0;
};

}  // namespace engine
