/*
 * Turns a strength per second into a small dose of radiation damage each frame, handed to the
 * health state of each crew member the spawner lists.
 */
#include "game/missions/hazards/AreaRadiationSource.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"

VX_REGISTER_COMPONENT(AreaRadiationSource);

void AreaRadiationSource::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_strength", m_strength);
    engine::Field(v, "m_damageEnabled", m_damageEnabled);
}

void AreaRadiationSource::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void AreaRadiationSource::Tick(float dt) {
    // A strength of zero or less does nothing, so a negative value can't reach the health code as
    // negative damage.
    if (m_strength <= 0.0f || !m_damageEnabled) return;
    const ContextControl* hub = ContextControl::Instance();
    const CrewSpawner* crew = hub ? hub->GetCrewSpawner() : nullptr;
    if (!crew) return;
    // Scaling by dt keeps the dose independent of the frame rate: strength 2 at 0.02 s gives 0.04
    // per frame, 2 per second.
    for (const auto& handle : crew->GetAllCrew())
        if (CharacterAvatar* member = handle.Get())
            if (CharacterHealthState* health = member->GetHealthState()) health->DoRadiationDamage(m_strength * dt);
}
