/*
 * Shows or hides the effect of a station skill through one call, SetSkillEnabled, which a station
 * makes on the effects it lists. Both kinds log an error on waking if nothing is hooked up, and
 * later calls then do nothing.
 */
#include "game/ship/stations/SkillEffectEnabler.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_COMPONENT(SkillEffectEnablerHierarchy);
VX_REGISTER_COMPONENT(SkillEffectEnablerParticleSystem);

void SkillEffectEnablerHierarchy::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_hierarchy", m_hierarchy); }

void SkillEffectEnablerHierarchy::Awake() {
    if (!m_hierarchy) DebugLogWrapper::LogError("[SkillEffectEnablerHierarchy] Hierarchy not hooked up", this);
}

void SkillEffectEnablerHierarchy::SetSkillEnabled(bool enabled) {
    if (m_hierarchy) m_hierarchy->SetActive(enabled);
}

void SkillEffectEnablerParticleSystem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_particles", m_particles);
}

void SkillEffectEnablerParticleSystem::Awake() {
    if (m_particles.empty()) {
        DebugLogWrapper::LogError("[SkillEffectEnablerParticleSystem] Particle System not hooked up", this);
        return;
    }
    // Emission is switched off on waking, whatever state the particle systems were loaded in. The
    // hierarchy kind leaves its object as it was loaded.
    SetSkillEnabled(false);
}

void SkillEffectEnablerParticleSystem::SetSkillEnabled(bool enabled) {
    for (const auto& particles : m_particles)
        if (particles) particles->SetEmissionEnabled(enabled);
}
