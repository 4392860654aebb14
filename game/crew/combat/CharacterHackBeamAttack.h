// The beam a boarder draws from its hand to the system it hacks, for as long as it hacks.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class LineRenderer;
}

class CharacterHackBeamAttack : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void StartHacking(engine::Transform* target);
    void StopHacking();
    engine::Transform* GetCurrentTarget() const { return m_currentTarget.Get(); }

    engine::Handle<engine::Transform> m_beamOrigin;
    engine::Handle<engine::LineRenderer> m_hackBeam;
    engine::Handle<engine::Transform> m_currentTarget;
};
