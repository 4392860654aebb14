/*
 * Switches a list of particle systems on and off from the hacked and un-hacked events of one
 * object. Nothing is polled.
 */
#include "game/ship/hacking/HackableParticleEffect.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ship/hacking/HackableObject.h"

VX_REGISTER_COMPONENT(HackableParticleEffect);

void HackableParticleEffect::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_particleSystems", m_particleSystems);
    engine::Field(v, "m_hackableObject", m_hackableObject);
}

// No emission is set here, so the systems keep the state they were set up with until the first
// event arrives.
void HackableParticleEffect::Start() {
    if (HackableObject* hackable = m_hackableObject.Get()) {
        hackable->OnObjectHacked.Subscribe(this, &HackableParticleEffect::OnHacked);
        hackable->OnObjectUnhacked.Subscribe(this, &HackableParticleEffect::OnUnhacked);
    }
}

void HackableParticleEffect::OnDestroy() {
    // The handle is looked up again, as the object may have been destroyed first.
    if (HackableObject* hackable = m_hackableObject.Get()) {
        hackable->OnObjectHacked.Unsubscribe(this, &HackableParticleEffect::OnHacked);
        hackable->OnObjectUnhacked.Unsubscribe(this, &HackableParticleEffect::OnUnhacked);
    }
}

void HackableParticleEffect::SetEmission(bool on) {
    for (const auto& system : m_particleSystems)
        if (engine::ParticleSystem* s = system.Get()) s->SetEmissionEnabled(on);
}
