// A trail or smoke under a debris piece: when the piece ends it is let go into the current area,
// stops emitting and is destroyed once its last particles have had time to fade.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleSystem;
}

class DetachableParticleSystem : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void DetachParticleSystem();
    bool IsDetached() const { return m_detached; }

    float m_expiryTime = 2.0f;
    std::vector<engine::Handle<engine::ParticleSystem>> m_particleSystems;

private:
    bool m_detached = false;
    float m_timer = 0.0f;
};
