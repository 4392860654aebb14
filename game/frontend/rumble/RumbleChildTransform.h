// An object that shakes with the scene: each frame its local position is the mixer's shake times
// its factor. One that ever sees a broken number logs it once and stays at rest from then on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

class RumbleChildTransform : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void SetDisabled(bool disabled) { m_isDisabled = disabled; }
    bool HasNaN() const { return m_hasNaN; }

    engine::Handle<engine::Transform> m_transformToRumble;
    float m_factor = 1.0f;

private:
    bool m_isDisabled = false;
    bool m_hasNaN = false;
};
