// On a docking ship's animated part: its docking clip's "OnAnimationKick" event shoves the player
// ship along the part's forward axis at the part and shakes the scene around it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/Event.h"

namespace engine {
class Animator;
}

class DockerKicKEvent : public engine::Component {
public:
    static constexpr const char* c_eventName = "OnAnimationKick";
    static constexpr float c_kickSize = 8.0f;
    static constexpr float c_rumbleMaxDistance = 100.0f;
    static constexpr float c_rumbleFrequency = 10.0f;
    static constexpr float c_rumbleAmplitude = 3.0f;
    static constexpr float c_rumbleFadeTime = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

    void OnAnimationKick();

private:
    engine::Handle<engine::Animator> m_listening;
    engine::SubscriptionId m_eventId = 0;
};
