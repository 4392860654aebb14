// Small particle hooks that animation events call: switch a system's emission on and play it,
// burst a number of particles, or release a queen's spores. Each leaves its system quiet at start
// so nothing shows before the animation asks.
#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

class EmitParticlesAnimTrigger : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void EmitParticles();

    engine::Handle<engine::ParticleSystem> m_particles;
};

class ParticleSystemEmitTrigger : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void EmitParticles();

    engine::Handle<engine::ParticleSystem> m_particleSystem;
    int32_t m_emitCount = 1;
};

// Listens for "EmitSpores" on the animator of its own object (the queen's spore clip).
class ReravidQueenEmitSporesTrigger : public engine::Component {
public:
    static constexpr const char* c_eventName = "EmitSpores";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void EmitSpores();

    engine::Handle<engine::ParticleSystem> m_particleSystem;

private:
    engine::Handle<engine::Animator> m_listening;
    engine::SubscriptionId m_eventId = 0;
};

// Our renderer draws no motion vectors, so a particle system content marks so needs nothing more;
// the component is kept so such content loads.
class DisableParticleMotionVectors : public engine::Component {};
