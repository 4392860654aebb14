// Particle effects that follow a hackable object's state: emitting while hacked, off once un-hacked.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class HackableObject;
namespace engine {
class ParticleSystem;
}

class HackableParticleEffect : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    std::vector<engine::Handle<engine::ParticleSystem>> m_particleSystems;
    engine::Handle<HackableObject> m_hackableObject;

private:
    void OnHacked() { SetEmission(true); }
    void OnUnhacked() { SetEmission(false); }
    void SetEmission(bool on);
};
