// Writes one integer parameter of an animation state machine, only when the wanted value differs
// from the one it wrote last. With reset-after-frame the wish returns to 0 after each update.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/AnimatorParameterId.h"

namespace engine {
class Animator;
}

class AnimatorIntSetter {
public:
    AnimatorIntSetter(std::string name, bool resetAfterFrame);

    void SetValue(int32_t value) { m_currentValue = value; }
    int32_t GetCurrentValue() const { return m_currentValue; }
    void Update(engine::Animator* animator);
    // The same value to each of a set of animators (a rig's parts), on the same change.
    void Update(const std::vector<engine::Animator*>& animators);
    // Forgets what was written: the next update writes the wanted value.
    void Reset();
    const std::string& GetName() const { return m_id.GetName(); }

    int32_t m_currentValue = 0;
    int32_t m_previousValue = 0;
    bool m_resetAfterFrame = false;

private:
    engine::AnimatorParameterId m_id;  // the name, hashed once for every write
    bool m_mustWrite = false;
};
