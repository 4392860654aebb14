// Writes one integer parameter of an animation state machine, only when the wanted value differs
// from the one it wrote last. With reset-after-frame the wish returns to 0 after each update.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Animator;
}

class AnimatorIntSetter {
public:
    AnimatorIntSetter(std::string name, bool resetAfterFrame);

    void Update(engine::Animator* animator);
    // Forgets what was written: the next update writes the wanted value.
    void Reset();
    const std::string& GetName() const { return m_name; }

    int32_t m_currentValue = 0;
    int32_t m_previousValue = 0;
    bool m_resetAfterFrame = false;

private:
    std::string m_name;
    bool m_mustWrite = false;
};
