// Flips a boolean of the hologram's animator every `m_delay` seconds, on and off, for as long as
// the object is active.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
}

class HologramAnimationTrigger : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    engine::Handle<engine::Animator> m_animator;
    float m_delay = 1.0f;
    std::string m_boolToSet;

private:
    engine::Routine Toggle();
};
