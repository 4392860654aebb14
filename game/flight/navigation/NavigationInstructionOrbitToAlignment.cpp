/*
 * Picks the allowed bearing whose point on the outer orbit is nearest the ship, steers by it, then
 * tests whether the instruction is done. Steering comes before that test, so the finishing run
 * still gives an order.
 */
#include "game/flight/navigation/NavigationInstructionOrbitToAlignment.h"

#include <limits>

#include "engine/core/Transform.h"
#include "game/flight/PlayerShipMotionControl.h"

using engine::Vector3;

InstructionBaseRunResult NavigationInstructionOrbitToAlignment::Run() {
    NavigationObject* related = GetNavigationObject();
    if (!related) return InstructionBaseRunResult::IsFinished;
    const engine::Transform& frame = related->GetTransform();
    const Vector3 centre = frame.GetPosition();
    const Vector3 ship = ShipPosition();

    // With no bearings these defaults stand, and the approach goes straight to the centre.
    Vector3 chosen = centre;
    float chosenDistance = std::numeric_limits<float>::max();
    Vector3 chosenDirection = Vector3::Zero;
    for (const Vector3& a : m_validAlignments) {
        const Vector3 candidate = centre + frame.TransformDirection(a.Normalized()) * m_maxOrbit;
        const float d = Vector3::Distance(ship, candidate);
        if (d < chosenDistance) {
            chosen = candidate;
            chosenDistance = d;
            chosenDirection = (candidate - ship).Normalized();
        }
    }

    const float fullDistance = Vector3::Distance(ship, centre);
    if (PlayerShipMotionControl* motion = Motion()) {
        const float dx = ship.x - centre.x, dz = ship.z - centre.z;
        // Height is left out here but counts in the finish test below. With a maximum orbit of
        // 200, a ship 300 units straight above the centre gets the circling order, yet keeps
        // running because its full distance is 300.
        if (dx * dx + dz * dz > m_maxOrbit * m_maxOrbit) {
            // The chosen point lies on the orbit's edge, so within 50 units of it the ship aims at
            // the centre and carries on inward.
            motion->FlyTowards(chosenDistance > 50.0f ? chosen : centre);
        } else {
            motion->AimTowardsOrbit(centre, m_minOrbit, m_maxOrbit, related, true, chosenDirection, true);
        }
    }

    if (fullDistance >= m_maxOrbit) return InstructionBaseRunResult::IsStillRunning;
    // Without bearings, being inside the outer orbit is enough.
    if (m_validAlignments.empty()) return InstructionBaseRunResult::IsFinished;
    const Vector3 u = frame.InverseTransformDirection((centre - ship).Normalized());
    for (const Vector3& a : m_validAlignments)
        if (Vector3::Dot(a, u) > c_alignedDot) return InstructionBaseRunResult::IsFinished;
    return InstructionBaseRunResult::IsStillRunning;
}
