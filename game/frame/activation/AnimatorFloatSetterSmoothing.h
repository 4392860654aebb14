// Eases one float parameter of an animation state machine toward a target that returns to 0
// after every update, so a caller that wants a value keeps asking for it each frame.
#pragma once

#include <string>

#include "engine/animation/AnimatorParameterId.h"

namespace engine {
class Animator;
}

class AnimatorFloatSetterSmoothing {
public:
    explicit AnimatorFloatSetterSmoothing(std::string name);

    // Moves the written value toward the target by clamp(2 x frame time, 0, 1), snapping to the
    // target within 0.05; writes only on change.
    void Update(engine::Animator* animator);
    void Update(engine::Animator* animator, float deltaTime);
    void Reset();
    const std::string& GetName() const { return m_id.GetName(); }
    float GetWrittenValue() const { return m_previousValue; }

    float m_targetValue = 0.0f;

private:
    engine::AnimatorParameterId m_id;  // the name, hashed once for every write
    float m_previousValue = 0.0f;
    bool m_mustWrite = false;
};
