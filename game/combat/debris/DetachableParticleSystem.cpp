/*
 * Runs a countdown that DetachParticleSystem starts: the call moves the object out from under its
 * parent, so that it can outlive it, and turns emission off. Update then destroys the whole game
 * object after m_expiryTime seconds.
 */
#include "game/combat/debris/DetachableParticleSystem.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "game/combat/services/SpaceCombatServices.h"

VX_REGISTER_COMPONENT(DetachableParticleSystem);

void DetachableParticleSystem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_expiryTime", m_expiryTime);
    engine::Field(v, "m_particleSystems", m_particleSystems);
}

void DetachableParticleSystem::DetachParticleSystem() {
    if (m_detached) return;
    m_detached = true;
    m_timer = 0.0f;
    GetTransform().SetParent(SpaceCombatServices::Get().GetCurrentSpawningHierarchy(false), true);
    for (const auto& handle : m_particleSystems)
        if (engine::ParticleSystem* p = handle.Get()) p->SetEmissionEnabled(false);
}

void DetachableParticleSystem::Update() {
    if (!m_detached) return;
    m_timer += static_cast<float>(engine::Time::DeltaTime());
    if (m_timer >= m_expiryTime) {
        // Cleared before the destroy request, so a further Update would return at the top and not
        // ask again.
        m_detached = false;
        engine::Runtime::Current().Destroy(&GetGameObject());
    }
}
