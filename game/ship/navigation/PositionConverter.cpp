/*
 * Each static conversion asks ConvertingShip for a transform and applies its matrix or rotation,
 * or returns its argument unchanged when there is none. The current ship sits in the runtime's
 * services beside the kept inverse of its matrix, so SetShipSystems has to run before conversions
 * do anything. The per-object methods act on Target() and choose between its local values and the
 * static conversions by m_canAssumeFastLocal. Turning passes through ReadRotation, LookTarget and
 * WriteRotation, which must all work in the same frame.
 */
#include "game/ship/navigation/PositionConverter.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/RuntimeServices.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Matrix4x4.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/ship/systems/KeptMatrixInverse.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(PositionConverter);

namespace {
struct CurrentShip {
    engine::Handle<ShipSystems> ship;
    // Every walking character converts its position several times a frame: the ship's matrix is
    // inverted once per change of it, not per call.
    KeptMatrixInverse worldToShip;
};

CurrentShip* FindCurrentShip() {
    const engine::RuntimeServices* services = engine::RuntimeServices::Current();
    return services ? services->Find<CurrentShip>() : nullptr;
}

// The ship to convert through, or nullptr when conversions are the identity (away team out, or
// no ship yet).
engine::Transform* ConvertingShip() {
    // Tested before the ship is looked up, so a ship that is still registered has no influence
    // while the away team is out.
    if (AwayTeamModeState::IsAwayTeamMode()) return nullptr;
    return PositionConverter::GetCurrentShip();
}

// World to the ship's frame; main thread only.
engine::Matrix4x4 WorldToShipMatrix(const engine::Transform& ship) {
    const engine::Matrix4x4 toWorld = ship.GetLocalToWorldMatrix();
    const CurrentShip* current = FindCurrentShip();
    return current ? current->worldToShip.InverseOf(toWorld) : toWorld.Inverse();
}
}  // namespace

engine::Vector3 PositionConverter::WorldToNavMeshPoint(const engine::Vector3& worldPoint) {
    engine::Transform* ship = ConvertingShip();
    return ship ? WorldToShipMatrix(*ship).MultiplyPoint3x4(worldPoint) : worldPoint;
}

engine::Vector3 PositionConverter::NavMeshToWorldPoint(const engine::Vector3& navMeshPoint) {
    engine::Transform* ship = ConvertingShip();
    return ship ? ship->GetLocalToWorldMatrix().MultiplyPoint3x4(navMeshPoint) : navMeshPoint;
}

engine::Vector3 PositionConverter::WorldDirectionToNavMeshDirection(const engine::Vector3& worldDirection) {
    engine::Transform* ship = ConvertingShip();
    // MultiplyVector leaves out the translation but keeps scale, and nothing is normalized here:
    // under a ship scaled by 2 a unit direction comes back with length 0.5.
    return ship ? WorldToShipMatrix(*ship).MultiplyVector(worldDirection) : worldDirection;
}

engine::Vector3 PositionConverter::NavMeshDirectionToWorldDirection(const engine::Vector3& navMeshDirection) {
    engine::Transform* ship = ConvertingShip();
    return ship ? ship->GetLocalToWorldMatrix().MultiplyVector(navMeshDirection) : navMeshDirection;
}

// The ship's rotation is taken off (and put on) on the parent side, as the transform hierarchy
// does, so a character read through here and one parented straight under the ship agree on their
// ship-local rotation whichever way the ship is turned.
engine::Quaternion PositionConverter::WorldRotationToLocalRotation(const engine::Quaternion& worldRot) {
    engine::Transform* ship = ConvertingShip();
    // With the ship yawed 40 degrees and the character 100 in the world, the result is a yaw of
    // 60.
    return ship ? engine::Quaternion::Inverse(ship->GetRotation()) * worldRot : worldRot;
}

engine::Quaternion PositionConverter::LocalRotationToWorldRotation(const engine::Quaternion& localRot) {
    engine::Transform* ship = ConvertingShip();
    return ship ? ship->GetRotation() * localRot : localRot;
}

void PositionConverter::SetShipSystems(ShipSystems* ss) {
    // Passing nullptr clears the ship, after which conversions return their input. Without a
    // current runtime the call does nothing.
    if (engine::RuntimeServices* services = engine::RuntimeServices::Current()) services->Get<CurrentShip>().ship = ss;
}

ShipSystems* PositionConverter::GetShipSystems() {
    const CurrentShip* current = FindCurrentShip();
    return current ? current->ship.Get() : nullptr;
}

engine::Transform* PositionConverter::GetCurrentShip() {
    ShipSystems* ship = GetShipSystems();
    return ship ? &ship->GetTransform() : nullptr;
}

void PositionConverter::VisitFields(engine::FieldVisitor& v) {
    // m_canAssumeFastLocal is not visited: it starts false and is switched on through
    // SetCanAssumeFastLocal.
    engine::Field(v, "m_transform", m_transform);
    engine::Field(v, "m_battleStationMode", m_battleStationMode);
}

// Without an authored transform the converter moves its own object.
engine::Transform& PositionConverter::Target() const {
    engine::Transform* t = m_transform.Get();
    return t ? *t : GetTransform();
}

engine::Vector3 PositionConverter::GetWorldPosition() const { return Target().GetPosition(); }
engine::Vector3 PositionConverter::GetForwardInWorld() const { return Target().GetForward(); }
void PositionConverter::SetRotationWorld(const engine::Quaternion& q) { Target().SetRotation(q); }
void PositionConverter::SetByWorldPosition(const engine::Vector3& position) { Target().SetPosition(position); }

engine::Vector3 PositionConverter::GetDirectionInWorld(const engine::Vector3& localDirection) const {
    // The object's own scale carries into the result, so its length can differ from that of
    // localDirection.
    return Target().GetLocalToWorldMatrix().MultiplyVector(localDirection);
}

engine::Vector3 PositionConverter::GetShipLocalPosition() const {
    // Local values are relative to the direct parent, so this shortcut equals the ship's frame
    // only while that parent is the ship. It also bypasses the away-team check.
    if (m_canAssumeFastLocal) return Target().GetLocalPosition();
    return WorldToNavMeshPoint(Target().GetPosition());
}

engine::Quaternion PositionConverter::GetShipLocalRotation() const {
    if (m_canAssumeFastLocal) return Target().GetLocalRotation();
    return WorldRotationToLocalRotation(Target().GetRotation());
}

engine::Vector3 PositionConverter::GetShipLocalFowardDirection() const {
    const engine::Vector3 forward = Target().GetForward();
    // The mode affects the two direction getters only; positions and rotations are still
    // converted.
    return m_battleStationMode ? forward : WorldDirectionToNavMeshDirection(forward);
}

engine::Vector3 PositionConverter::GetShipLocalDirection(const engine::Vector3& localDirection) const {
    const engine::Vector3 world = GetDirectionInWorld(localDirection);
    return m_battleStationMode ? world : WorldDirectionToNavMeshDirection(world);
}

void PositionConverter::SetByShipLocalPosition(const engine::Vector3& shipPos) {
    if (m_canAssumeFastLocal)
        Target().SetLocalPosition(shipPos);
    else
        Target().SetPosition(NavMeshToWorldPoint(shipPos));
}

namespace {
// Flattens a direction onto the ground plane at unit length: (3, 5, 4) becomes (0.6, 0, 0.8). A
// nearly vertical one has no usable heading and becomes exactly zero, which
// RotateTowardsByShipForwardLookUp tests for.
engine::Vector3 KnockOutY(engine::Vector3 direction) {
    direction.y = 0.0f;
    const float length = direction.Magnitude();
    return length > 1e-5f ? direction / length : engine::Vector3::Zero;
}
}  // namespace

// The result is in the frame WriteRotation stores: ship-local on the fast path, world otherwise.
// Up is converted along with the direction, so on a banked ship the object stands upright to the
// deck and not to the world.
engine::Quaternion PositionConverter::LookTarget(const engine::Vector3& direction) const {
    if (m_canAssumeFastLocal) return engine::Quaternion::LookRotation(direction, engine::Vector3::Up);
    return engine::Quaternion::LookRotation(NavMeshDirectionToWorldDirection(direction),
                                            NavMeshDirectionToWorldDirection(engine::Vector3::Up));
}

engine::Quaternion PositionConverter::ReadRotation() const {
    return m_canAssumeFastLocal ? Target().GetLocalRotation() : Target().GetRotation();
}

void PositionConverter::WriteRotation(const engine::Quaternion& q) {
    if (m_canAssumeFastLocal)
        Target().SetLocalRotation(q);
    else
        Target().SetRotation(q);
}

void PositionConverter::SetRotationByShipForwardLookUp(engine::Vector3 shipRelativeForward, bool knockOutY) {
    if (knockOutY) shipRelativeForward = KnockOutY(shipRelativeForward);
    WriteRotation(LookTarget(shipRelativeForward));
}

void PositionConverter::RotateTowardsByShipForwardLookUp(engine::Vector3 shipRelativeForward, float maxDegrees,
                                                         bool knockOutY) {
    if (knockOutY) shipRelativeForward = KnockOutY(shipRelativeForward);
    // Without a heading there is nothing to turn towards, so the rotation stays as it is. The
    // exact comparison is enough because KnockOutY returns a true zero.
    if (shipRelativeForward.SqrMagnitude() == 0.0f) return;
    WriteRotation(RotateTowards(ReadRotation(), LookTarget(shipRelativeForward), maxDegrees));
}

engine::Quaternion PositionConverter::RotateTowards(const engine::Quaternion& from, const engine::Quaternion& to,
                                                    float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
    // keeps rounding from pushing acos out of its domain, which would give NaN.
    const float d = std::min(std::fabs(engine::Quaternion::Dot(from, to)), 1.0f);
    if (d > 0.999999f) return to;
    // The dot product is the cosine of half the angle: 0.7071 gives 0.7854 radians, doubled and
    // converted to 90 degrees.
    const float angle = 2.0f * std::acos(d) * 57.29578f;
    if (angle == 0.0f) return to;
    // The step becomes a fraction of the remaining angle: 30 of 90 degrees is a third of the way.
    // The slerp does not clamp, so without the cap at 1 a step of 200 degrees would overshoot the
    // target.
    return engine::Quaternion::SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}
