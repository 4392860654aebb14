// Writes one bool parameter of an animation state machine, only when the wanted value differs
// from the one it wrote last. With reset-after-frame the wish lasts one update.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorParameterId.h"

namespace engine {
class Animator;
}

class AnimatorBoolSetter {
public:
    AnimatorBoolSetter(std::string name, bool resetAfterFrame);

    void SetValue(bool value) { m_currentValue = value; }
    bool GetCurrentValue() const { return m_currentValue; }
    void Update(engine::Animator* animator);
    // The same value to each of a set of animators (a rig's parts), on the same change.
    void Update(const std::vector<engine::Animator*>& animators);
    // Forgets what was written: the next update writes the wanted value whatever it is, since the
    // state machine may hold something else by then.
    void Reset();
    const std::string& GetName() const { return m_id.GetName(); }

    bool m_currentValue = false;
    bool m_previousValue = false;
    bool m_resetAfterFrame = false;

private:
    engine::AnimatorParameterId m_id;  // the name, hashed once for every write
    bool m_mustWrite = false;
};
