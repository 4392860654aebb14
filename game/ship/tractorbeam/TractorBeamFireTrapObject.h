// A booby-trapped crate that, once it has counted down aboard, opens and keeps starting fires
// around itself, sparks flying with each.
#pragma once

#include <string>
#include <vector>

#include "game/ship/tractorbeam/TractorBeamTrapObject.h"

namespace engine {
class ParticleSystem;
}

class TractorBeamFireTrapObject : public TractorBeamTrapObject {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Burst out of the open crate: all of them with each new fire, one at a time between.
    std::vector<engine::Handle<engine::ParticleSystem>> m_sparkSystems;
    std::string m_sparkEvent;
    float m_sparksCounter = 0.0f;
    // Zero at the start, so the first fire comes as soon as it opens.
    float m_fireBigCounter = 0.0f;

protected:
    void UpdateOpen(float dt) override;
};
