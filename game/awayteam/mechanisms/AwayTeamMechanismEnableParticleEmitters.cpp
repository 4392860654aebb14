/*
 * Switches emission on a list of particle systems. Both signals end in Set, an on with m_enable
 * and an off with its opposite, so with m_enable false an on stops the emitters.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismEnableParticleEmitters.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismEnableParticleEmitters);

void AwayTeamMechanismEnableParticleEmitters::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_particles", m_particles);
    engine::Field(v, "m_enable", m_enable);
}

// Handles that resolve to nothing are skipped.
void AwayTeamMechanismEnableParticleEmitters::Set(bool emit) {
    for (const auto& h : m_particles)
        if (engine::ParticleSystem* p = h.Get()) p->SetEmissionEnabled(emit);
}
