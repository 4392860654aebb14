/*
 * Sends a released probe to a point near the player ship and announces a scan when the travel time
 * is over. Start hooks CheckDeploy to the tractor beam's release event, and CheckDeploy either
 * hands the probe back for grabbing or starts the Scan routine. Scan waits, travels frame by
 * frame, switches on the scan objects and then invokes OnScanComplete. m_scanning is set when Scan
 * begins and is not cleared here, so a probe deploys once.
 */
#include "game/missions/probes/QuadrantMappingProbe.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(QuadrantMappingProbe);

void QuadrantMappingProbe::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_targetArea", m_targetArea);
    engine::Field(v, "m_grabbable", m_grabbable);
    engine::Field(v, "m_scanInitiateHierarchy", m_scanInitiateHierarchy);
    engine::Field(v, "m_ejectedHierarchy", m_ejectedHierarchy);
    engine::Field(v, "m_positionToTravelRelativeToShip", m_positionToTravelRelativeToShip);
    engine::Field(v, "m_launchDelay", m_launchDelay);
    engine::Field(v, "m_travelTime", m_travelTime);
    engine::Field(v, "m_accelerationCurve", m_accelerationCurve);
}

void QuadrantMappingProbe::Start() {
    if (TractorBeamGrabbableObject* grab = m_grabbable.Get())
        grab->OnTractorBeamRelease.Subscribe(this, &QuadrantMappingProbe::CheckDeploy);
}

void QuadrantMappingProbe::OnDestroy() {
    if (TractorBeamGrabbableObject* grab = m_grabbable.Get())
        grab->OnTractorBeamRelease.Unsubscribe(this, &QuadrantMappingProbe::CheckDeploy);
}

void QuadrantMappingProbe::CheckDeploy(bool onBoardShip) {
    if (onBoardShip || m_scanning) return;
    TractorBeamGrabbableObject* grab = m_grabbable.Get();
    const AreaManager* areas = AreaManager::Instance();
    if (!areas || !ObjectiveQueries::SameArea(areas->GetCurrentArea(), m_targetArea)) {
        // The probe may have been made ungrabbable earlier, so a release in the wrong place
        // switches grabbing back on; otherwise it could not be picked up and brought to the right
        // area.
        if (grab) grab->SetGrabbable(true, false);
        return;
    }
    if (grab) grab->SetGrabbable(false, false);
    StartRoutine(Scan());
}

engine::Routine QuadrantMappingProbe::Scan() {
    // Set before the first wait, so a release during the launch delay is already turned away by
    // CheckDeploy.
    m_scanning = true;
    co_await engine::WaitSeconds(m_launchDelay);
    if (engine::GameObject* ejected = m_ejectedHierarchy.Get()) ejected->SetActive(true);
    // Read after the delay, so the travel begins from wherever the probe is at launch. A travel
    // time of 0 skips the loop and its division, and the scan follows at once.
    const engine::Vector3 start = GetTransform().GetPosition();
    for (float t = 0.0f; t < m_travelTime; t += static_cast<float>(engine::Time::DeltaTime())) {
        // The goal rides with the ship, so the probe ends up where the ship now is, not where it was.
        const TargetManager* targets = TargetManager::Instance();
        const TargetIdentifier* ship = targets ? targets->GetPlayerShip() : nullptr;
        // Without a player ship the probe stays where it is, but time runs on and the scan is
        // still reported.
        if (ship) {
            const engine::Vector3 goal = ship->GetTransform().GetPosition() + m_positionToTravelRelativeToShip;
            // The curve shapes the speed, and the clamp keeps one that overshoots from carrying
            // the probe past the goal.
            const float progress = std::clamp(m_accelerationCurve.Evaluate(t / m_travelTime), 0.0f, 1.0f);
            GetTransform().SetPosition(engine::Vector3::Lerp(start, goal, progress));
        }
        co_await engine::NextFrame();
    }
    if (engine::GameObject* scan = m_scanInitiateHierarchy.Get())
        Common::ActivationExtensions::CustomActivate(*scan, true);
    // Comes after the activation call, so listeners run once the scan objects have been told to
    // switch on.
    OnScanComplete.Invoke();
}
