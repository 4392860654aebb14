/*
 * Keeps the player ship flying about the current area, with a routine chosen on each run from the
 * flight state and the idle mode. The two combat routines first head back if the ship has strayed,
 * then choose a target and steer by it, and fall back on the standard routine when there is none.
 * All three share the recentring flag, so a return begun in one mode carries on in another.
 */
#include "game/flight/navigation/NavigationInstructionSectorIdle.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/softcollider/SoftCollider.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/WeaponStation.h"

using engine::Vector3;

namespace {

// An area without centre points is flown around the world origin.
constexpr float kDefaultCentreRange = 1000.0f;
// The combat idles head back to the centre beyond this, and turn to fight again inside the other.
constexpr float kRecentreOut = 1000.0f;
// The gap between the two limits stops the ship from flipping between modes at one boundary: it
// turns back at 1050 and is still heading in at 800.
constexpr float kRecentreBack = 600.0f;
// A cluster this far or farther from the ship or the centre scores zero.
constexpr float kClusterReach = 800.0f;
// Cosine of about 41 degrees: with the nose within that angle of the wanted heading, no new turn
// is ordered.
constexpr float kFacingDot = 0.75f;
constexpr float kCircleDistance = 500.0f;

Vector3 Forward(const engine::Transform& t) { return t.GetRotation() * Vector3::Forward; }

}  // namespace

// A centre whose range holds the ship wins over a nearer one whose range does not. With A 300 away
// and a range of 200, and B 400 away and a range of 500, the answer is B. Only when no range holds
// the ship does plain distance decide. A negative best means nothing has been found yet.
PlayerShipFlightServices::CentrePoint NavigationInstructionSectorIdle::GetNearestValidCentre(const Vector3& ship) {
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

std::optional<Vector3> NavigationInstructionSectorIdle::ChooseCluster(const Vector3& ship, const Vector3& centre,
                                                                      float minDistance) {
    std::optional<Vector3> chosen;
    float bestScore = 0.0f;
    for (const auto& cluster : PlayerShipFlightServices::Get().GetEnemyClusters()) {
        const float fromShip = Vector3::Distance(cluster.position, ship);
        const float fromCentre = Vector3::Distance(cluster.position, centre);
        // The head count is scaled down linearly by both distances: 4 enemies 400 from the ship
        // and 200 from the centre score 4 * 0.5 * 0.75 = 1.5.
        const float score = static_cast<float>(cluster.count) * (1.0f - std::min(fromShip / kClusterReach, 1.0f)) *
                            (1.0f - std::min(fromCentre / kClusterReach, 1.0f));
        // The best score starts at zero and must be beaten, so a cluster out of reach is not
        // chosen and a tie keeps the earlier one.
        if (fromShip > minDistance && score > bestScore) {
            bestScore = score;
            chosen = cluster.position;
        }
    }
    return chosen;
}

InstructionBaseRunResult NavigationInstructionSectorIdle::Run() {
    PlayerShipMotionControl* motion = Motion();
    if (!motion) return InstructionBaseRunResult::IsFinished;
    switch (motion->GetCurrentState()) {
        // Stealth ignores the idle mode, so the combat routines run in normal flight only.
        case CurrentShipState::Stealth:
            StandardIdle(*motion);
            break;
        case CurrentShipState::NormalFlight:
            if (m_currentIdleMode == ShipIdleMode::Defensive) {
                DefensiveIdle(*motion);
            } else if (m_currentIdleMode == ShipIdleMode::Aggressive) {
                AggressiveIdle(*motion);
            } else {
                StandardIdle(*motion);
            }
            break;
        default:
            return InstructionBaseRunResult::IsFinished;
    }
    return InstructionBaseRunResult::IsStillRunning;
}

void NavigationInstructionSectorIdle::StandardIdle(PlayerShipMotionControl& motion) {
    const engine::Transform& transform = motion.GetShipTransform();
    const Vector3 position = transform.GetPosition();
    const auto centre = GetNearestValidCentre(position);
    if (Vector3::Distance(position, centre.position) > centre.range) m_shouldRecentreAim = true;
    // Avoiding an obstacle comes before recentring; two turn orders in one run would compete.
    if (m_shouldRecentreAim && !m_avoidObstacle) {
        const Vector3 toCentre = centre.position - position;
        motion.RotateToDirection(toCentre);
        if (Vector3::Dot(Forward(transform), toCentre.Normalized()) < -0.8f) m_shouldRecentreAim = false;
    }
    const SoftCollider* soft = motion.m_softCollider.Get();
    const bool hit = soft && soft->HasMajorCollision();
    if (m_avoidObstacle) {
        if (hit) {
            motion.RotateToDirection(-m_obstacleStartFace.Normalized());
        } else {
            // The first run without a major collision ends the avoidance. If the ship is still out
            // of range, the test above has already raised the recentring flag for the next run.
            m_avoidObstacle = false;
        }
    } else if (hit) {
        m_shouldRecentreAim = false;
        m_avoidObstacle = true;
        // The heading at the first hit is kept so that the way out is a fixed direction. Reversing
        // the current heading instead would move the goal as the ship turned. This run only
        // records it; the turn starts on the next one.
        m_obstacleStartFace = Forward(transform);
    }
    motion.JustAccelerate();
}

// Returns true when it has steered the ship, and the caller must then give no orders of its own in
// that run.
bool NavigationInstructionSectorIdle::RecentreFar(PlayerShipMotionControl& motion, const Vector3& centre) {
    const Vector3 position = motion.GetShipTransform().GetPosition();
    const float d = Vector3::Distance(position, centre);
    if (d > kRecentreOut) m_shouldRecentreAim = true;
    if (!m_shouldRecentreAim) return false;
    motion.RotateToDirection(centre - position);
    motion.JustAccelerate();
    // Lowered after the orders are given, so the run that crosses the inner limit still counts as
    // recentring.
    if (d < kRecentreBack) m_shouldRecentreAim = false;
    return true;
}

void NavigationInstructionSectorIdle::DefensiveIdle(PlayerShipMotionControl& motion) {
    // Set before the early returns, so it also applies while recentring or without a target.
    motion.SetHiddenEvasivenessBonus(0.1f);
    const engine::Transform& transform = motion.GetShipTransform();
    const Vector3 position = transform.GetPosition();
    const Vector3 centre = GetNearestValidCentre(position).position;
    if (RecentreFar(motion, centre)) return;
    const std::optional<Vector3> cluster = ChooseCluster(position, centre, 75.0f);
    if (!cluster) {
        StandardIdle(motion);
        return;
    }

    // Stays -1 when each shield is gone or at zero health, because only a health above zero beats
    // the start value. A tie keeps the lower index.
    int healthiest = -1;
    float bestHealth = 0.0f;
    if (const ShipSystems* ship = GetPlayerShip()) {
        const auto& shields = ship->GetShields();
        for (int i = 0; i < static_cast<int>(shields.size()); ++i) {
            const ShipShieldDamageable* shield = shields[static_cast<size_t>(i)].Get();
            const float health = shield ? shield->GetNormalisedHealth() : 0.0f;
            if (health > bestHealth) {
                bestHealth = health;
                healthiest = i;
            }
        }
    }

    const Vector3 t = (*cluster - position).Normalized();
    const Vector3 r = transform.GetRight();
    const Vector3 u = transform.GetUp();
    const Vector3 forward = Forward(transform);
    if (healthiest < 0) {
        // Every shield is down: turn broadside, up toward the cluster, and stop pushing on.
        if (Vector3::Dot(forward, -t) < kFacingDot)
            motion.RotateToDirection(Vector3::Cross(*cluster - position, Vector3::Up), t);
        return;
    }
    Vector3 desired;
    bool banked = false;
    // The index of the healthiest shield picks the heading: 0 points the nose at the cluster, 2
    // and 3 fly across its direction, and the rest point the nose away from it.
    switch (healthiest) {
        case 0:
            desired = t;
            break;
        case 2: {
            const Vector3 v = -Vector3::Dot(r, t) < -Vector3::Dot(u, t) ? r : u;
            // The cross product is at right angles to the cluster's direction. Its length can be
            // below one, so the facing test normalises it first.
            desired = Vector3::Cross(v, t);
            banked = true;
            break;
        }
        case 3: {
            const Vector3 v = Vector3::Dot(r, t) < Vector3::Dot(u, t) ? r : u;
            desired = Vector3::Cross(t, v);
            banked = true;
            break;
        }
        default:
            desired = -t;
            break;
    }
    if (Vector3::Dot(forward, desired.Normalized()) < kFacingDot) {
        if (banked) {
            motion.RotateToDirection(desired, (t + Vector3::Up).Normalized());
        } else {
            motion.RotateToDirection(desired);
        }
    }
    motion.JustAccelerate();
}

void NavigationInstructionSectorIdle::AggressiveIdle(PlayerShipMotionControl& motion) {
    // The accuracy boost is given only while the ship moves faster than 2.
    if (motion.GetVelocity().Magnitude() > 2.0f) {
        if (const ShipSystems* ship = GetPlayerShip();
            const ShipStations* stations = ship ? ship->GetShipStations() : nullptr) {
            // The cast gives null for an absent station or one of another type, and both are
            // skipped.
            for (Station* s : {stations->GetFrontWeaponStation(), stations->GetRearWeaponStation(),
                               stations->GetRightWeaponStation(), stations->GetLeftWeaponStation()})
                if (auto* weapon = dynamic_cast<WeaponStation*>(s)) weapon->SetHiddenAccuracyBoost(0.075f);
        }
    }
    const engine::Transform& transform = motion.GetShipTransform();
    const Vector3 position = transform.GetPosition();
    const Vector3 centre = GetNearestValidCentre(position).position;
    if (RecentreFar(motion, centre)) return;
    std::optional<Vector3> target = ChooseCluster(position, centre, 150.0f);
    // The tagged enemy is a fallback and is not held to the cluster's distance limits.
    if (!target) target = PlayerShipFlightServices::Get().GetFirstTaggedEnemyPosition();
    if (!target) {
        StandardIdle(motion);
        return;
    }
    const Vector3 k = *target - position;
    // Divided by below, so the near branch needs it above zero; exactly at the target the ship
    // only accelerates.
    const float s = k.Magnitude();
    const Vector3 forward = Forward(transform);
    if (s > kCircleDistance) {
        if (Vector3::Dot(forward, k / s) < kFacingDot) motion.RotateToDirection(k);
    } else if (s > 0.0f) {
        // Level and at right angles to the target, which makes the ship circle: a target at offset
        // (0, 0, 300) gives the heading (-1, 0, 0).
        const Vector3 desired = Vector3::Cross(k, Vector3::Up).Normalized();
        if (Vector3::Dot(forward, desired) < kFacingDot) motion.RotateToDirection(desired, -(k / s));
    }
    motion.JustAccelerate();
}
