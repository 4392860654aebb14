// The steering operations of PlayerShipMotionControl: each turns a goal into this step's speed
// change (Accelerate) and target orientation (RotateTowards) of the motion model. Most do nothing
// without a seated pilot, and most first let the soft collider's obstacle avoidance take over.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/flight/navigation/NavigationObject.h"
#include "game/flight/softcollider/SoftCollider.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// The evasive probes register only colliders on this physics layer.
constexpr const char* kProbeLayer = "CollisionBasedDamage";

// Shorter than 1e-5 counts as no direction at all.
Vector3 Unit(const Vector3& v) {
    const float m = v.Magnitude();
    return m < 1e-5f ? Vector3::Zero : v / m;
}

float Clamp01(float x) { return engine::Mathf::Clamp01(x); }

}  // namespace

void PlayerShipMotionControl::RotateToDirection(const Vector3& forwardDir) {
    RotateToDirection(forwardDir, Vector3::Up);
}

// The direction is normalised here, so callers may pass a raw offset of any length, as
// FlyTowardsReckless does.
void PlayerShipMotionControl::RotateToDirection(const Vector3& forwardDir, const Vector3& up) {
    if (GenericShipMotionController* model = m_controller.Get())
        model->RotateTowards(Quaternion::LookRotation(Unit(forwardDir), up));
}

// With no goal point to check, avoidance is asked along the ship's own nose. If it takes over, it
// has already given the commands and nothing is added here.
void PlayerShipMotionControl::JustAccelerate() {
    GenericShipMotionController* model = m_controller.Get();
    if (!model || DidAvoidOrbitOfSoftCollider(GetShipTransform().GetRotation() * Vector3::Forward)) return;
    model->Accelerate(model->GetMaxSpeed());
}

// A change of minus the maximum cancels forward speed up to that maximum. An obstacle ahead of the
// nose takes precedence, and then no braking is requested.
void PlayerShipMotionControl::Stop() {
    GenericShipMotionController* model = m_controller.Get();
    if (!model || DidAvoidOrbitOfSoftCollider(GetShipTransform().GetRotation() * Vector3::Forward)) return;
    model->Accelerate(-model->GetMaxSpeed());
}

// Unlike FlyTowards, this asks for full speed at any distance and heading, with no slowing on
// arrival.
void PlayerShipMotionControl::FlyTowardsReckless(const Vector3& pos) {
    GenericShipMotionController* model = m_controller.Get();
    if (!model || !IsPilotSeated()) return;
    const Vector3 d = pos - GetShipTransform().GetPosition();
    if (DidAvoidOrbitOfSoftCollider(d)) return;
    model->Accelerate(model->GetMaxSpeed());
    RotateToDirection(d);
}

void PlayerShipMotionControl::FlyTowards(const Vector3& pos) {
    GenericShipMotionController* model = m_controller.Get();
    if (!model || !IsPilotSeated()) return;
    const engine::Transform& ship = GetShipTransform();
    const Vector3 d = pos - ship.GetPosition();
    if (DidAvoidOrbitOfSoftCollider(d)) return;
    const Vector3 f = Unit(ship.GetRotation() * Vector3::Forward);
    const Vector3 dn = Unit(d);
    // Speed drops with misalignment and, inside 30 units, with distance. Dead ahead at 15 units
    // gives 1 * 0.5, half the maximum; 60 units off at a right angle gives 0.5 * 1, also half; a
    // target straight behind gives 0, so the ship turns before it flies.
    const float desired =
        (Vector3::Dot(f, dn) * 0.5f + 0.5f) * std::min(d.Magnitude() / 30.0f, 1.0f) * model->GetMaxSpeed();
    // Accelerate takes a change, so the current speed is subtracted; a ship that is too fast gets
    // a negative value and brakes.
    model->Accelerate(desired - Speed());
    RotateToDirection(dn);
}

// Reaches pos while lining up with forward. forward must have unit length, because the dot product
// and the offset below use it unnormalised.
void PlayerShipMotionControl::FlyTowards(const Vector3& pos, const Vector3& up, const Vector3& forward) {
    GenericShipMotionController* model = m_controller.Get();
    if (!model || !IsPilotSeated() || DidAvoidOrbitOfSoftCollider(forward)) return;
    const engine::Transform& ship = GetShipTransform();
    const Vector3 f = Unit(ship.GetRotation() * Vector3::Forward);
    // k is 0 when the nose already points along forward and 1 when it points the opposite way. It
    // sets the aim point back from pos to leave room for the turn: at a right angle k is 0.5 and
    // the aim lies 140 units short, closing on pos as the ship comes round.
    const float k = 0.5f - Vector3::Dot(forward, f) * 0.5f;
    const Vector3 aim = pos - forward * k * 280.0f;
    const Vector3 toAim = aim - ship.GetPosition();
    const Vector3 dn = Unit(toAim);
    model->Accelerate(std::min(toAim.Magnitude() / 10.0f, 1.0f) * model->GetMaxSpeed() *
                          (Vector3::Dot(f, dn) * 0.5f + 0.5f) -
                      Speed());
    RotateToDirection(dn, up);
}

// Steers along dir, not to pos; pos only sets the braking distance and the direction checked for
// obstacles.
void PlayerShipMotionControl::FlyDirectionBrakeNear(const Vector3& dir, const Vector3& pos) {
    GenericShipMotionController* model = m_controller.Get();
    if (!model || !IsPilotSeated()) return;
    const engine::Transform& ship = GetShipTransform();
    if (DidAvoidOrbitOfSoftCollider(pos - ship.GetPosition())) return;
    const Vector3 f = Unit(ship.GetRotation() * Vector3::Forward);
    const Vector3 dn = Unit(dir);
    // The high power punishes small errors: 30 degrees off leaves about a third of the speed, 90
    // degrees practically none.
    const float alignment = std::pow(Vector3::Dot(f, dn) * 0.5f + 0.5f, 16.0f);
    // Full speed from 95 units outwards, half at 45. The 0.05 keeps a crawl at pos itself, so the
    // ship does not stall just short of it.
    const float near = std::min(Vector3::Distance(pos, ship.GetPosition()) / 100.0f + 0.05f, 1.0f);
    model->Accelerate(alignment * near * model->GetMaxSpeed() - Speed());
    RotateToDirection(dn);
}

void PlayerShipMotionControl::FlyDirectionBrakeNearUltraStrict(const Vector3& dir, const Vector3& pos) {
    GenericShipMotionController* model = m_controller.Get();
    if (!model || !IsPilotSeated()) return;
    const engine::Transform& ship = GetShipTransform();
    if (DidAvoidOrbitOfSoftCollider(pos - ship.GetPosition())) return;
    const Vector3 f = Unit(ship.GetRotation() * Vector3::Forward);
    const Vector3 dn = Unit(dir);
    // No speed at 60 degrees off or more, half at a dot product of 0.75. Distance to pos plays no
    // part; pos serves the obstacle check alone.
    const float desired = Clamp01((Vector3::Dot(f, dn) - 0.5f) * 2.0f) * model->GetMaxSpeed();
    model->Accelerate(desired - Speed());
    RotateToDirection(dn);
}

// Beyond getNearDist this is plain FlyTowards, with its pilot and obstacle checks; closer in,
// neither check is made and the ship eases into the target's velocity and heading.
void PlayerShipMotionControl::DoAlign(const Vector3& target, const Vector3& velocityOfTarget, float toleranceDistance,
                                      float getNearDist, const Vector3& fwdOfTarget) {
    GenericShipMotionController* model = m_controller.Get();
    if (!model) return;
    const engine::Transform& ship = GetShipTransform();
    const float l = Vector3::Distance(target, ship.GetPosition());
    if (l > getNearDist) {
        FlyTowards(target);
        return;
    }
    const Vector3 F = Unit(fwdOfTarget);
    const Vector3 f = Unit(ship.GetRotation() * Vector3::Forward);
    // The aim slides along the target's axis with the ship's heading: getNearDist ahead of the
    // target when both face the same way, the same distance behind when they are opposed.
    const Vector3 aim = target + F * getNearDist * Vector3::Dot(f, F);
    // Equal near and tolerance distances leave no band to ease across: match the target.
    const float band = getNearDist - toleranceDistance;
    // t is 1 at the near distance and 0 at the tolerance distance or closer. With 100 and 20, a
    // ship at 60 gets 0.5.
    const float t = band > 0.0f ? Clamp01((l - toleranceDistance) / band) : 0.0f;
    const Vector3 dP = Unit(aim - ship.GetPosition());
    const float max = model->GetMaxSpeed();
    const Vector3 desired = velocityOfTarget + (dP * max - velocityOfTarget) * t;
    model->Accelerate(desired.Magnitude() - Speed());
    // dP is scaled by the maximum speed, so it outweighs a unit fwdOfTarget until t is small; the
    // nose settles on the target's heading only near the tolerance distance.
    RotateToDirection(fwdOfTarget + (dP * max - fwdOfTarget) * t);
}

// Blends three directions by distance: away from the target when too close, sideways along the
// orbit in the middle, towards it when too far. Speed is always requested in full; only the
// heading shapes the orbit.
void PlayerShipMotionControl::AimTowardsOrbit(const Vector3& target, float orbitMin, float orbitMax,
                                              NavigationObject* noToOrbit, bool strictY, const Vector3& directionalHint,
                                              bool isAvoidOrbit) {
    GenericShipMotionController* model = m_controller.Get();
    if (!model || !IsPilotSeated()) return;
    const engine::Transform& ship = GetShipTransform();
    const Vector3 position = ship.GetPosition();
    // Avoidance itself steers through this method, so its calls must skip the check or the two
    // would keep calling each other.
    if (!isAvoidOrbit && DidAvoidOrbitOfSoftCollider(target - position)) return;
    const float dist = Vector3::Distance(target, position);
    const Vector3 tn = Unit(target - position);
    Vector3 G = Vector3::Cross(tn, Vector3::Up);
    // The hint picks the way round; a zero hint keeps the default side.
    if (directionalHint != Vector3::Zero && Vector3::Dot(directionalHint, G) < 0.0f) G = -G;
    // The sideways lead shrinks as the target rises above the ship, which steepens the climb. With
    // the default distances it is 200 at equal height or below, 115 at 10 units above and 30 from
    // 20 units up.
    const float R = m_orbitYAlignDistanceMax + (m_orbitYAlignDistanceMin - m_orbitYAlignDistanceMax) *
                                                   (m_yDistForMinOrbitAlign > 0.0f
                                                        ? Clamp01((target.y - position.y) / m_yDistForMinOrbitAlign)
                                                        : (target.y > position.y ? 1.0f : 0.0f));
    const Vector3 O{position.x + G.x * R, target.y, position.z + G.z * R};
    const Vector3 T = Unit(O - position);
    // A zero-width orbit band: inside it is too close, outside too far.
    const float band = orbitMax - orbitMin;
    const float u = band > 0.0f ? Clamp01((dist - orbitMin) / band) : (dist > orbitMin ? 1.0f : 0.0f);
    const float s = m_orbitSatisfactionCurve.Evaluate(u);
    Vector3 D, up = Vector3::Up;
    if (s < 0.5f) {
        // Backing off reverses the horizontal direction, but strictY keeps the vertical part
        // pointing at the target, so height is still corrected.
        const Vector3 A{-tn.x, strictY ? tn.y : -tn.y, -tn.z};
        const float k = Clamp01(2.0f * s);
        D = A + (T - A) * k;
    } else {
        const float k = Clamp01((s - 0.5f) * 2.0f);
        D = T + (tn - T) * k;
        const Vector3 shipUp = ship.GetRotation() * Vector3::Up;
        // Flying straight at the target fades the up vector to the ship's own, so no levelling
        // roll is demanded on the way in.
        up = Vector3::Up + (shipUp - Vector3::Up) * k;
    }
    if (s < 0.75f && noToOrbit) noToOrbit->SetIsBeingOrbited();
    model->Accelerate(model->GetMaxSpeed());
    model->RotateTowards(Quaternion::LookRotation(D, up));
}

// The push fades in proportion inside 45 units: at 9 units a fifth of direction is left.
void PlayerShipMotionControl::DoRCSMoveTowards(const Vector3& direction, const Vector3& target) {
    if (GenericShipMotionController* model = m_controller.Get())
        model->SetRCSMove(direction *
                          std::min(Vector3::Distance(target, GetShipTransform().GetPosition()) / 45.0f, 1.0f));
}

// amtPre banks the ship and amt strafes it, so the bank can lead the sideways movement. Speed is
// cut by what lies ahead.
void PlayerShipMotionControl::DoEvasive(float amtPre, float amt) {
    GenericShipMotionController* model = m_controller.Get();
    if (!model) return;
    const engine::Transform& ship = GetShipTransform();
    const Vector3 position = ship.GetPosition();
    const Vector3 forward = ship.GetRotation() * Vector3::Forward;
    const Vector3 right = ship.GetRotation() * Vector3::Right;
    const int32_t mask = engine::LayerMask::GetMask({kProbeLayer});
    engine::RaycastHit hit;
    float h = std::numeric_limits<float>::max();
    if (engine::Physics::SphereCast(engine::Ray(position, forward), 20.0f, hit, 100.0f, mask)) h = hit.distance;
    // The side probes start 40 units behind the ship and run 140, so they also catch obstacles
    // alongside it and end 100 units ahead, like the centre probe.
    const Vector3 back = position - forward * 40.0f;
    const bool rightHit =
        engine::Physics::SphereCast(engine::Ray(back + right * 30.0f, forward), 20.0f, hit, 140.0f, mask);
    const bool leftHit =
        engine::Physics::SphereCast(engine::Ray(back - right * 30.0f, forward), 20.0f, hit, 140.0f, mask);

    // Avoidance replaces only this speed request; the bank and strafe below are commanded either
    // way.
    if (!DidAvoidOrbitOfSoftCollider(forward)) {
        const float max = model->GetMaxSpeed();
        model->Accelerate(h > 100.0f ? max : h / 100.0f * max);
    }
    model->IgnoreRealign();
    Vector3 heading{forward.x, 0.0f, forward.z};
    // A vertical nose has no horizontal part to level out to, so the full forward is kept.
    if (heading == Vector3::Zero) heading = forward;
    const Quaternion target =
        Quaternion::AngleAxis(amtPre * 35.0f, forward) * Quaternion::LookRotation(Unit(heading), Vector3::Up);
    model->RotateTowards(target, 2.0f);

    // One blocked side overrides amt with a full push of fixed sign; with both blocked the strafe
    // is eased to nothing.
    const float s = rightHit && leftHit ? 0.0f : rightHit ? 1.0f : leftHit ? -1.0f : amt;
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    // Moves push + amt towards s, and the push persists between steps. With s = 1, amt = 0 and a
    // 0.02 s step it goes 0, 0.1, 0.19. The clamp stops steps longer than 0.2 s from overshooting.
    m_evasiveMovementPush += (s - (m_evasiveMovementPush + amt)) * Clamp01(dt * 5.0f);
    model->SetStrafeSpeedForFrame(std::clamp(m_evasiveMovementPush + amt, -1.0f, 1.0f) * 4.0f);
}

// True means the speed and heading commands are in avoidance's hands, so callers return without
// giving their own. forward is the direction the caller wants to go, of any length.
bool PlayerShipMotionControl::DidAvoidOrbitOfSoftCollider(const Vector3& forward) {
    SoftCollider* soft = m_softCollider.Get();
    GenericShipMotionController* model = m_controller.Get();
    SoftCollider* obstacle = soft ? soft->GetMajorCollision() : nullptr;
    if (!obstacle || !model) return false;
    const engine::Transform& ship = GetShipTransform();
    const Vector3 centre = obstacle->GetObstacleCentreTransform().GetPosition();
    const Vector3 o = Unit(centre - ship.GetPosition());
    const Vector3 fn = Unit(forward);
    // Obstacles beside or behind the wanted direction are ignored, as is a zero direction.
    if (Vector3::Dot(o, fn) <= 0.0f) return false;
    const float max = model->GetMaxSpeed();
    const Vector3 shipUp = ship.GetRotation() * Vector3::Up;
    if (obstacle->GetUseAlternativeAvoid()) {
        const float c = Vector3::Dot(fn, o);
        // The escape direction is the part of the wanted one at right angles to the obstacle.
        // Heading exactly at the centre leaves no such part, so a sideways direction is taken from
        // the ship's up.
        const Vector3 d = c == 1.0f ? Vector3::Cross(fn, shipUp) : Unit(fn - o * c);
        Vector3 desired = d * max;
        const Vector3 v = obstacle->GetVelocity();
        // The obstacle's motion counts only as far as it runs along the escape direction; movement
        // against it is clamped to 0.
        if (v != Vector3::Zero) desired += v * Clamp01(Vector3::Dot(d, Unit(v)));
        model->RotateTowards(Quaternion::LookRotation(Unit(desired), shipUp));
        // Thrust waits until the nose is within 60 degrees of the escape direction, so the ship
        // does not speed up into the obstacle while turning.
        if (Vector3::Dot(ship.GetRotation() * Vector3::Forward, d) > 0.5f) model->Accelerate(max);
        return true;
    }
    if (!obstacle->DoNotAccelerateTowards()) model->Accelerate(max);
    const float radius = obstacle->GetOrbitRadius();
    // Orbits the obstacle's vertical axis near the ship's own height, shifted only by the climb in
    // the wanted direction. A radius of 200 gives a band of 150 to 250, and fn as the hint picks
    // the side that leads on towards the goal.
    AimTowardsOrbit({centre.x, ship.GetPosition().y + fn.y, centre.z}, radius - 50.0f, radius + 50.0f, nullptr, false,
                    fn, true);
    return true;
}
