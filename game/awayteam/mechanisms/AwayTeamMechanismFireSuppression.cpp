/*
 * Keeps a list of the fires inside a trigger volume and, while switched on, puts each of them out
 * a little per frame. Trigger enter and exit maintain the list, and Update hands the frame time to
 * Tick, which does the work. The signals only set a flag, so particles and fires react at the next
 * Tick.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismFireSuppression.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/ship/rooms/IFire.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismFireSuppression);

void AwayTeamMechanismFireSuppression::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_particles", m_particles);
    engine::Field(v, "m_startActive", m_startActive);
    engine::Field(v, "m_runDespiteNoActiveFire", m_runDespiteNoActiveFire);
}

// Colliders without a fire arrive here as null. A fire listed twice would be sprayed twice per
// frame.
void AwayTeamMechanismFireSuppression::AddFire(IFire* fire) {
    if (!fire) return;
    if (std::none_of(m_fires.begin(), m_fires.end(), [&](const auto& h) { return h.Get() == fire; }))
        m_fires.emplace_back(fire);
}

// A null fire matches handles whose fire is gone, so it only drops dead entries.
void AwayTeamMechanismFireSuppression::RemoveFire(IFire* fire) {
    m_fires.erase(std::remove_if(m_fires.begin(), m_fires.end(), [&](const auto& h) { return h.Get() == fire; }),
                  m_fires.end());
}

void AwayTeamMechanismFireSuppression::OnTriggerEnter(engine::Collider& other) {
    AddFire(other.GetGameObject().GetComponent<IFire>());
}

void AwayTeamMechanismFireSuppression::OnTriggerExit(engine::Collider& other) {
    RemoveFire(other.GetGameObject().GetComponent<IFire>());
}

void AwayTeamMechanismFireSuppression::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void AwayTeamMechanismFireSuppression::Tick(float dt) {
    const bool burning = std::any_of(m_fires.begin(), m_fires.end(), [](const auto& h) {
        const IFire* fire = h.Get();
        return fire && fire->IsOnFire();
    });
    const bool run = m_isActive && (burning || m_runDespiteNoActiveFire);
    // Emission is set only when the wanted state changes, not every frame.
    if (run != m_particlesRunning) {
        m_particlesRunning = run;
        for (const auto& h : m_particles)
            if (engine::ParticleSystem* p = h.Get()) p->SetEmissionEnabled(run);
    }
    // The random rate is per second: 0.09 over a frame of 1/30 s gives 0.003. Listed fires that
    // are not burning get it too.
    if (m_isActive)
        for (const auto& h : m_fires)
            if (IFire* fire = h.Get()) fire->PartExtinguish(engine::SharedRandom::Range(0.01f, 0.15f) * dt);
    m_fires.erase(std::remove_if(m_fires.begin(), m_fires.end(), [](const auto& h) { return !h; }), m_fires.end());
}
