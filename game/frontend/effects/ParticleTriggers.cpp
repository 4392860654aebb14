/*
 * Lets animations start particle systems through small components with public calls. Two of them
 * offer EmitParticles for a caller to use, while the queen's trigger subscribes itself to an
 * animator event for as long as it is enabled. An empty particle handle turns these calls into
 * no-ops.
 */
#include "game/frontend/effects/ParticleTriggers.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"

VX_REGISTER_COMPONENT(EmitParticlesAnimTrigger);
VX_REGISTER_COMPONENT(ParticleSystemEmitTrigger);
VX_REGISTER_COMPONENT(ReravidQueenEmitSporesTrigger);
VX_REGISTER_COMPONENT(DisableParticleMotionVectors);

void EmitParticlesAnimTrigger::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_particles", m_particles); }

void EmitParticlesAnimTrigger::Start() {
    if (engine::ParticleSystem* ps = m_particles.Get()) ps->SetEmissionEnabled(false);
}

void EmitParticlesAnimTrigger::EmitParticles() {
    if (engine::ParticleSystem* ps = m_particles.Get()) {
        // Start switched emission off, so Play alone would leave the system with nothing to emit.
        ps->SetEmissionEnabled(true);
        ps->Play();
    }
}

void ParticleSystemEmitTrigger::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_particleSystem", m_particleSystem);
    engine::Field(v, "m_emitCount", m_emitCount);
}

void ParticleSystemEmitTrigger::EmitParticles() {
    if (engine::ParticleSystem* ps = m_particleSystem.Get()) ps->Emit(m_emitCount);
}

void ReravidQueenEmitSporesTrigger::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_particleSystem", m_particleSystem);
}

void ReravidQueenEmitSporesTrigger::Start() {
    if (engine::ParticleSystem* ps = m_particleSystem.Get()) {
        // Stopped and then cleared, so nothing from before Start is left when the first spore
        // event comes.
        ps->Stop(true);
        ps->Clear(true);
    }
}

void ReravidQueenEmitSporesTrigger::OnEnable() {
    engine::Animator* animator = GetGameObject().GetComponent<engine::Animator>();
    if (!animator) return;
    // The animator is kept with the id so that OnDisable unsubscribes from the same one; the
    // callback captures this, so it must not outlast the component.
    m_listening = animator;
    m_eventId = animator->SubscribeEvent(c_eventName, [this](const engine::AnimationEvent&) { EmitSpores(); });
}

void ReravidQueenEmitSporesTrigger::OnDisable() {
    if (engine::Animator* animator = m_listening.Get()) animator->UnsubscribeEvent(c_eventName, m_eventId);
    m_listening = nullptr;
}

void ReravidQueenEmitSporesTrigger::EmitSpores() {
    if (engine::ParticleSystem* ps = m_particleSystem.Get()) ps->Play(true);
}
