/*
 * Hands the related object's current position and the orbit band to the flight controller on each
 * run, so the orbit follows an object that moves. The first time the ship is within the outer
 * limit, it also logs the arrival.
 */
#include "game/flight/navigation/NavigationInstructionOrbit.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/frame/core/DebugLogWrapper.h"

InstructionBaseRunResult NavigationInstructionOrbit::Run() {
    NavigationObject* related = GetNavigationObject();
    if (!related) return InstructionBaseRunResult::IsFinished;
    const engine::Vector3 centre = related->GetTransform().GetPosition();
    // Only the outer limit counts, so a ship that starts inside the minimum orbit has arrived at
    // once.
    if (!m_reachedOrbit && engine::Vector3::Distance(ShipPosition(), centre) <= m_maxOrbit) {
        // Once per order: headless runs follow the player's flight by this line.
        m_reachedOrbit = true;
        const engine::Vector3 p = ShipPosition();
        char where[96];
        // snprintf cuts the text to the buffer, so huge coordinates are shortened and do not
        // overrun it.
        std::snprintf(where, sizeof(where), "(%.0f, %.0f, %.0f)", p.x, p.y, p.z);
        DebugLogWrapper::Log("[NAVIGATION] In orbit of " + related->GetGameObject().GetName() + "; the ship is at " +
                             where);
    }
    if (PlayerShipMotionControl* motion = Motion())
        motion->AimTowardsOrbit(related->GetTransform().GetPosition(), m_minOrbit, m_maxOrbit, related, m_strictY,
                                engine::Vector3::Zero, false);
    return InstructionBaseRunResult::IsStillRunning;
}
