// Switches one layer of an animation state machine between weight 0 and 1: 1 while requested
// and for an off delay after the last request. Writes only on change; a layer the machine lacks
// is left alone.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Animator;
}

class AnimatorLayerWeightSetter {
public:
    AnimatorLayerWeightSetter(std::string layerName, bool resetAfterFrame, float offDelay);

    // A request restarts the off delay.
    void SetValue(bool value);
    bool GetValue() const { return m_currentValue; }
    void Update(engine::Animator* animator);
    void Update(engine::Animator* animator, float deltaTime);
    void Reset();
    const std::string& GetLayerName() const { return m_layerName; }

private:
    std::string m_layerName;
    bool m_resetAfterFrame = false;
    float m_offDelay = 0.0f;
    float m_timer = 0.0f;
    bool m_currentValue = false;
    bool m_previousState = false;
    bool m_mustWrite = false;
    // Looked up on the first update against a machine; -1 when it has no such layer.
    int32_t m_layerIndex = -1;
    const engine::Animator* m_lookedUpOn = nullptr;
};
