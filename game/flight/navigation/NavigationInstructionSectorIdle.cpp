#include "game/flight/navigation/NavigationInstructionSectorIdle.h"

#include "engine/core/Transform.h"
#include "game/flight/PlayerShipFlightServices.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/softcollider/SoftCollider.h"

using engine::Vector3;

namespace {

// An area without centre points is flown around the world origin.
constexpr float kDefaultCentreRange = 1000.0f;

PlayerShipFlightServices::CentrePoint NearestValidCentre(const Vector3& ship) {
    const auto points = PlayerShipFlightServices::Get().GetAreaCentrePoints();
    if (points.empty()) return {Vector3::Zero, kDefaultCentreRange};
    int nearest = 0, nearestInRange = -1;
    float best = -1.0f, bestInRange = -1.0f;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const float d = Vector3::Distance(points[i].position, ship);
        if (best < 0.0f || d < best) {
            best = d;
            nearest = i;
        }
        if (d < points[i].range && (bestInRange < 0.0f || d < bestInRange)) {
            bestInRange = d;
            nearestInRange = i;
        }
    }
    return points[nearestInRange >= 0 ? nearestInRange : nearest];
}

}  // namespace

InstructionBaseRunResult NavigationInstructionSectorIdle::Run() {
    const ShipSystems* ship = GetPlayerShip();
    auto* motion = ship ? dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr;
    if (!motion) return InstructionBaseRunResult::IsFinished;
    const CurrentShipState state = motion->GetCurrentState();
    if (state != CurrentShipState::NormalFlight && state != CurrentShipState::Stealth)
        return InstructionBaseRunResult::IsFinished;
    if (state == CurrentShipState::NormalFlight && m_idleMode == ShipIdleMode::Defensive)
        motion->SetHiddenEvasivenessBonus(0.1f);
    StandardIdle(*motion);
    return InstructionBaseRunResult::IsStillRunning;
}

void NavigationInstructionSectorIdle::StandardIdle(PlayerShipMotionControl& motion) {
    const engine::Transform& transform = motion.GetShipTransform();
    const Vector3 position = transform.GetPosition();
    const auto centre = NearestValidCentre(position);
    if (Vector3::Distance(position, centre.position) > centre.range) m_shouldRecentreAim = true;
    if (m_shouldRecentreAim && !m_avoidObstacle) {
        const Vector3 toCentre = centre.position - position;
        motion.RotateToDirection(toCentre);
        if (Vector3::Dot(transform.GetRotation() * Vector3::Forward, toCentre.Normalized()) < -0.8f)
            m_shouldRecentreAim = false;
    }
    const SoftCollider* soft = motion.m_softCollider.Get();
    const bool hit = soft && soft->HasMajorCollision();
    if (m_avoidObstacle) {
        if (hit) {
            motion.RotateToDirection(-m_obstacleStartFace.Normalized());
        } else {
            m_avoidObstacle = false;
        }
    } else if (hit) {
        m_shouldRecentreAim = false;
        m_avoidObstacle = true;
        m_obstacleStartFace = transform.GetRotation() * Vector3::Forward;
    }
    motion.JustAccelerate();
}
