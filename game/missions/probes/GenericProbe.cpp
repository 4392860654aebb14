/*
 * Moves an object to a target point once the tractor beam lets it go. Start subscribes
 * ReleaseProbe to the grabbable object's release event and OnDestroy takes it off again;
 * ReleaseProbe checks the place and starts the Fly routine. Fly runs over many frames and reports
 * through two flags, one set as it begins and one after the last move, which the getters expose.
 * Neither flag is reset here, so a probe flies once.
 */
#include "game/missions/probes/GenericProbe.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(GenericProbe);

void GenericProbe::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_objectLocator", m_objectLocator);
    engine::Field(v, "m_grabbableObject", m_grabbableObject);
    engine::Field(v, "m_targetArea", m_targetArea);
    engine::Field(v, "m_timeToTarget", m_timeToTarget);
    engine::Field(v, "m_targetTransform", m_targetTransform);
    engine::Field(v, "m_ejectedHierarchy", m_ejectedHierarchy);
}

void GenericProbe::Start() {
    if (TractorBeamGrabbableObject* grab = m_grabbableObject.Get())
        grab->OnTractorBeamRelease.Subscribe(this, &GenericProbe::ReleaseProbe);
}

void GenericProbe::OnDestroy() {
    if (TractorBeamGrabbableObject* grab = m_grabbableObject.Get())
        grab->OnTractorBeamRelease.Unsubscribe(this, &GenericProbe::ReleaseProbe);
}

MissionObjectLocator* GenericProbe::GetObjectLocator() const { return m_objectLocator.Get(); }

void GenericProbe::ReleaseProbe(bool isOnShip) {
    // The started flag turns away a second release, which would otherwise run two flights at once
    // on the same transform.
    if (isOnShip || m_startedProbe) return;
    const AreaManager* areas = AreaManager::Instance();
    if (!areas || !ObjectiveQueries::SameArea(areas->GetCurrentArea(), m_targetArea)) return;
    StartRoutine(Fly());
}

engine::Routine GenericProbe::Fly() {
    m_startedProbe = true;
    if (engine::GameObject* ejected = m_ejectedHierarchy.Get()) ejected->SetActive(true);
    if (TractorBeamGrabbableObject* grab = m_grabbableObject.Get()) grab->SetGrabbable(false, false);
    const engine::Vector3 start = GetTransform().GetPosition();
    // With a time of 0 or less the loop body is skipped, so the division by it is not reached and
    // the probe counts as finished at once, without moving.
    for (float t = 0.0f; t < m_timeToTarget; t += static_cast<float>(engine::Time::DeltaTime())) {
        // The target may move: the probe heads for where it is now.
        if (const engine::Transform* target = m_targetTransform.Get())
            GetTransform().SetPosition(
                engine::Vector3::Lerp(start, target->GetPosition(), std::clamp(t / m_timeToTarget, 0.0f, 1.0f)));
        co_await engine::NextFrame();
    }
    m_didProbe = true;
    if (engine::GameObject* ejected = m_ejectedHierarchy.Get()) ejected->SetActive(false);
}
