/*
 * Holds the away camera on a set of nodes for m_duration seconds and then releases them. The hold
 * lives in the Frame coroutine, so overlapping on signals each wait and release on their own.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismOverrideCamera.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/awayteam/AwayTeamCameraOverride.h"
#include "game/awayteam/AwayTeamManager.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismOverrideCamera);

void AwayTeamMechanismOverrideCamera::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_duration", m_duration);
    engine::Field(v, "m_cameraOverrideNodes", m_cameraOverrideNodes);
    engine::Field(v, "m_cameraOverrideNodeRadius", m_cameraOverrideNodeRadius);
}

engine::Routine AwayTeamMechanismOverrideCamera::Frame() {
    AwayTeamManager* manager = AwayTeamManager::Instance();
    AwayTeamCameraOverride* view = manager ? manager->GetCameraController() : nullptr;
    // With no view the routine still waits out the duration; there is just nothing to frame.
    if (view) view->SetOverride(m_cameraOverrideNodes, m_cameraOverrideNodeRadius);
    if (manager)
        co_await manager->WaitForSecondsUnpaused(m_duration);
    else
        co_await engine::WaitSeconds(m_duration);
    // The view may have gone meanwhile: ask again.
    manager = AwayTeamManager::Instance();
    // The node list tells the controller which framing is ending, so the list must not change
    // during the wait.
    if (AwayTeamCameraOverride* now = manager ? manager->GetCameraController() : nullptr)
        now->RemoveOveride(m_cameraOverrideNodes);
}
