/*
 * Plays out both sides of a carrier and its drones. The carrier's release slides docked drones in
 * and out, then marks them released; drones waiting for that mark take places around the player
 * ship and fire. The recall raises a flag on the host, the formation ends a cool-off later, and
 * the way back rejoins the drone to its point, while the carrier waits until no drone is released
 * and the docked ones have settled. The two sides meet in the host's member list and recalling
 * flag and the member's released state, so a drone needs the order wait, formation, return.
 */
#include "game/combat/npc/NonPlayerShipSwarmInstructions.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/finders/TargetFinderBase.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/npc/SwarmHostController.h"
#include "game/combat/npc/SwarmMember.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/wings/FighterWingMember.h"
#include "game/flight/motion/NonDirectionalShipMotionController.h"
#include "game/flight/npc/NonPlayerShipMovementBehaviour.h"
#include "game/flight/softcollider/SoftCollider.h"

VX_REGISTER_COMPONENT(NonPlayerShipInstructionReleaseSwarm);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionRecallSwarm);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionSwarmWaitForRelease);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionSwarmFormation);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionSwarmReturnToCarrier);

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using Finished = InstructionBaseRunResult;

namespace {
// The finder's best target while it can be seen; none otherwise.
const TargetIdentifier* VisibleTarget(const engine::Handle<TargetFinderBase>& finder) {
    const TargetFinderBase* f = finder.Get();
    const TargetIdentifier* target = f ? f->GetBestTarget() : nullptr;
    return target && !target->IsStealthed() ? target : nullptr;
}

NonPlayerShipAlignTarget AlignTargetOf(const TargetIdentifier& target) {
    return {target.GetMovementController(), target.GetEvasiveness()};
}

// An empty handle gives null, so callers can pass entries of the host's list unchecked.
SwarmMember* MemberOf(const engine::Handle<engine::GameObject>& drone) {
    return drone ? drone->GetComponent<SwarmMember>() : nullptr;
}

void SetDroneSoftCollider(const SwarmMember* member, bool on) {
    if (SoftCollider* soft = member ? member->m_softCollider.Get() : nullptr) soft->SetSoftColliderEnabled(on);
}
}  // namespace

// The release

void NonPlayerShipInstructionReleaseSwarm::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_swarmHost", m_swarmHost);
    engine::Field(v, "m_time", m_time);
    engine::Field(v, "m_timeOscillateMax", m_timeOscillateMax);
    engine::Field(v, "m_oscillateRate", m_oscillateRate);
    engine::Field(v, "m_amplitude", m_amplitude);
    engine::Field(v, "m_alignDistance", m_alignDistance);
    engine::Field(v, "m_targetIdentifier", m_targetIdentifier);
}

// The alignment delta isn't taken here because no target need be in sight yet; Run() takes it on
// the first frame that sees one. The offset range of 8 exceeds one sine period (about 6.28), so a
// release can start at any point of the wave.
void NonPlayerShipInstructionReleaseSwarm::DoBegin() {
    m_sinOffset = engine::SharedRandom::Range(0.0f, 8.0f);
    m_rotateAxis = engine::SharedRandom::OnUnitSphere();
    m_t = 0.0f;
    m_hasAlignmentDelta = false;
}

// How far drone k is out, from 0 (docked) to 1 (full stroke). First a swells the wave from
// nothing, then b slides the drone from wherever the wave has it to 1. With m_timeOscillateMax 4
// and m_time 6, at 5 s a is 1 and b is 0.5; a sine of 0 gives c = 0.5 and a result of 0.75. Adding
// k shifts neighbours by one radian, so the drones ripple.
float NonPlayerShipInstructionReleaseSwarm::StrokeOf(int k) const {
    // Equal times read as a ramp that is complete at once.
    const float a = m_timeOscillateMax > 0.0f ? Mathf::Clamp01(m_t / m_timeOscillateMax) : 1.0f;
    const float slide = m_time - m_timeOscillateMax;
    // With no slide time b jumps from 0 to 1 at m_time, which avoids dividing by zero.
    const float b = slide > 0.0f ? Mathf::Clamp01((m_t - m_timeOscillateMax) / slide) : (m_t >= m_time ? 1.0f : 0.0f);
    const float s = std::sin(m_sinOffset + static_cast<float>(k) + m_t * m_oscillateRate);
    const float c = a * (0.5f + 0.5f * s);
    return c + b * (1.0f - c);
}

// Time runs forward while the target is visible and backward otherwise, so losing sight draws the
// drones back along the same stroke. The end comes strictly after m_time, when b is 1 and the
// drones are fully out.
InstructionBaseRunResult NonPlayerShipInstructionReleaseSwarm::Run() {
    const float dt = FrameTime();
    if (const TargetIdentifier* target = VisibleTarget(m_targetIdentifier)) {
        m_t += dt;
        if (!m_hasAlignmentDelta) {
            m_alignmentDelta = target->GetPosition() - Position();
            m_hasAlignmentDelta = true;
        }
        // The carrier circles its target slowly while it releases.
        m_alignmentDelta = Quaternion::AngleAxis(5.0f * dt, m_rotateAxis) * m_alignmentDelta;
        // The goal lies m_alignDistance short of the target on the delta's line: carrier at z 0,
        // target at z 1000 and a distance of 250 give z 750. The delta is normalised, so its
        // length from the first sighting doesn't matter.
        if (NonPlayerShipMovementBehaviour* movement = Movement())
            movement->DoAlign(target->GetPosition() - m_alignmentDelta.Normalized() * m_alignDistance,
                              target->GetVelocity(), 15.0f, 0.0f, 35.0f, target->GetMainTransform().GetForward(),
                              AlignTargetOf(*target), false, 0.5f);
    } else {
        m_t = std::max(0.0f, m_t - dt);
    }
    if (SwarmHostController* host = m_swarmHost.Get()) {
        const auto& drones = host->GetAllSwarmMembers();
        // k counts empty entries too, so one that turns empty doesn't shift the phase of the
        // others.
        for (size_t k = 0; k < drones.size(); ++k)
            if (SwarmMember* member = MemberOf(drones[k]))
                if (NonDirectionalShipMotionController* motion = member->GetMovementController())
                    motion->SetParentedModeOffset({0.0f, 0.0f, -m_amplitude * StrokeOf(static_cast<int>(k))});
    }
    return m_t > m_time ? Finished::IsFinished : Finished::IsStillRunning;
}

void NonPlayerShipInstructionReleaseSwarm::DoFinish() {
    SwarmHostController* host = m_swarmHost.Get();
    if (!host) return;
    const Vector3 velocity = OwnVelocity();
    for (const auto& drone : host->GetAllSwarmMembers())
        if (SwarmMember* member = MemberOf(drone)) member->SetReleased(velocity);
}

// The recall

void NonPlayerShipInstructionRecallSwarm::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_swarmHost", m_swarmHost);
    engine::Field(v, "m_alignDistance", m_alignDistance);
    engine::Field(v, "m_targetIdentifier", m_targetIdentifier);
    engine::Field(v, "m_regenerateOnRecalled", m_regenerateOnRecalled);
}

// Drones in formation read this flag on the host. Both DoCancel() and DoFinish() lower it; left
// up, it would end the next formation after its cool-off.
void NonPlayerShipInstructionRecallSwarm::DoBegin() {
    if (SwarmHostController* host = m_swarmHost.Get()) host->SetRecalling(true);
}

void NonPlayerShipInstructionRecallSwarm::DoCancel() {
    if (SwarmHostController* host = m_swarmHost.Get()) host->SetRecalling(false);
}

void NonPlayerShipInstructionRecallSwarm::DoFinish() {
    SwarmHostController* host = m_swarmHost.Get();
    if (!host) return;
    host->SetRecalling(false);
    if (m_regenerateOnRecalled) host->RegenerateDrones();
}

InstructionBaseRunResult NonPlayerShipInstructionRecallSwarm::Run() {
    if (const TargetIdentifier* target = VisibleTarget(m_targetIdentifier)) {
        const Vector3 towards = (target->GetPosition() - Position()).Normalized();
        if (NonPlayerShipMovementBehaviour* movement = Movement())
            movement->DoAlign(target->GetPosition() - towards * m_alignDistance, target->GetVelocity(), 15.0f, 0.0f,
                              125.0f, target->GetMainTransform().GetForward(), AlignTargetOf(*target), false, 1.0f);
    }
    SwarmHostController* host = m_swarmHost.Get();
    if (!host) return Finished::IsFinished;
    const float dt = FrameTime();
    bool done = true;
    // done starts true and empty entries are skipped, so drones that are gone can't hold the
    // recall open, and with none left it ends at once.
    for (const auto& drone : host->GetAllSwarmMembers()) {
        SwarmMember* member = MemberOf(drone);
        if (!member) continue;
        if (member->IsReleased()) {
            done = false;
            continue;
        }
        // Docked: it settles into its point.
        engine::Transform& placed = drone->GetTransform();
        // Sinks one unit a second: from 1.5 it takes 1.5 s. The clamp at 0 keeps the drone from
        // passing through its point.
        const float height = std::max(placed.GetLocalPosition().y - dt, 0.0f);
        placed.SetLocalPosition({0.0f, height, 0.0f});
        done = done && height <= 0.0f;
    }
    return done ? Finished::IsFinished : Finished::IsStillRunning;
}

// What the drones share

bool NonPlayerShipSwarmDroneInstruction::CarrierLost() const {
    // A drone without its carrier is destroyed too. Its motion is first given its last speed and
    // direction, then the playlist is switched to Destroyed, which cancels the runner from inside
    // the running behaviour; callers therefore return at once. A missing member gives false, so
    // callers test for that themselves.
    const SwarmMember* member = m_swarmMember.Get();
    if (!member || member->GetSwarmHost()) return false;
    if (NonDirectionalShipMotionController* motion = member->GetMovementController())
        motion->ForceCurrentSpeedAndDirectionFromLast();
    if (NonPlayerShipStandardAIPlaylist* playlist = m_playlist.Get()) playlist->DoDestroy(nullptr);
    return true;
}

int NonPlayerShipSwarmDroneInstruction::WingIndex() const {
    const FighterWingMember* wing = m_wingMember.Get();
    return wing ? std::max(0, wing->GetIndex()) : 0;
}

// Waiting docked

void NonPlayerShipInstructionSwarmWaitForRelease::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_swarmMember", m_swarmMember);
    engine::Field(v, "m_wingMember", m_wingMember);
    engine::Field(v, "m_playlist", m_playlist);
}

// Polls the mark that the carrier's release sets when it finishes; until then the drone stays with
// this behaviour.
InstructionBaseRunResult NonPlayerShipInstructionSwarmWaitForRelease::Run() {
    if (CarrierLost()) return Finished::IsFinished;
    SwarmMember* member = m_swarmMember.Get();
    if (!member) return Finished::IsFinished;
    member->GetSwarmInfo();
    return member->IsReleased() ? Finished::IsFinished : Finished::IsStillRunning;
}

// The formation

void NonPlayerShipInstructionSwarmFormation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_swarmMember", m_swarmMember);
    engine::Field(v, "m_wingMember", m_wingMember);
    engine::Field(v, "m_playlist", m_playlist);
    engine::Field(v, "m_shipMotionController", m_shipMotionController);
    engine::Field(v, "m_weapon", m_weapon);
}

// The wing shares one swarm, so the leader alone resets it. The random delay keeps drones that
// arrive together from opening fire in the same frame.
void NonPlayerShipInstructionSwarmFormation::DoBegin() {
    m_index = WingIndex();
    m_swarmSpeed = 1.0f;
    if (FighterWingMember* wing = m_wingMember.Get(); wing && IsWingLeader(*wing))
        if (SwarmMember* member = m_swarmMember.Get()) member->ResetSwarm();
    m_fireDelay = engine::SharedRandom::Range(0.0f, 1.0f);
    m_t = 0.0f;
    m_coolOff = 0.0f;
}

void NonPlayerShipInstructionSwarmFormation::StopFiring() const {
    if (ShipTurretWeapon* weapon = m_weapon.Get()) weapon->SetIsFiring(false);
}

// The offset is in the player ship's own space, so the formation moves and turns with it. Without
// a member or player the drone's own position stands in.
Vector3 NonPlayerShipInstructionSwarmFormation::Place() const {
    SwarmMember* member = m_swarmMember.Get();
    const TargetIdentifier* player = PlayerShip();
    if (!member || !player) return Position();
    return player->GetMainTransform().TransformPoint(
        member->GetOffsetFromSwarmInfo(*member->GetSwarmInfo(), m_index, 10.0f));
}

InstructionBaseRunResult NonPlayerShipInstructionSwarmFormation::Run() {
    if (CarrierLost()) return Finished::IsFinished;
    SwarmMember* member = m_swarmMember.Get();
    const TargetIdentifier* player = PlayerShip();
    if (!member || !player) return Finished::IsFinished;
    const float dt = FrameTime();
    // The align strength grows from 1 to 5 over 2 s.
    m_swarmSpeed = std::min(m_swarmSpeed + 2.0f * dt, 5.0f);
    const Vector3 place = Place();
    const engine::Transform& hull = player->GetMainTransform();
    if (NonPlayerShipMovementBehaviour* movement = Movement())
        movement->DoAlign(place, player->GetVelocity(), 5.0f, 0.0f, 90.0f, hull.GetForward(), AlignTargetOf(*player),
                          true, m_swarmSpeed);

    bool firing = false;
    // The distance is to the drone's own place, not to the player ship. Once the delay has run out
    // it's put back to 0, and the next frame's step makes it negative again, so fire continues;
    // leaving the range draws a new delay.
    if ((place - Position()).Magnitude() < c_fireDistance) {
        m_fireDelay -= dt;
        // m_coolOff leaves 0 when a recall is noticed further down, and that silences the weapon
        // from the next frame on.
        if (m_fireDelay < 0.0f && m_coolOff == 0.0f) {
            m_fireDelay = 0.0f;
            firing = true;
        }
    } else {
        m_fireDelay = engine::SharedRandom::Range(0.0f, 1.0f);
    }
    if (ShipTurretWeapon* weapon = m_weapon.Get()) weapon->SetIsFiring(firing);

    // It looks at a point of the player ship that changes every one to two seconds.
    m_t -= dt;
    if (m_t < 0.0f) {
        m_t = engine::SharedRandom::Range(1.0f, 2.0f);
        m_offset = player->GetRandomPositionWithin();
    }
    if (NonDirectionalShipMotionController* motion = m_shipMotionController.Get())
        motion->SetFacingDirectionForFrame(hull.TransformPoint(m_offset) - Position());

    // One turn per frame for the whole wing: if eight members each made it, the swarm would turn
    // at 40 a second instead of 5.
    if (FighterWingMember* wing = m_wingMember.Get(); wing && IsWingLeader(*wing)) member->RotateSwarm(5.0f * dt);
    const SwarmHostController* host = member->GetSwarmHost();
    if (host && host->IsRecalling()) {
        m_coolOff += dt;
        if (m_coolOff > c_coolOffTime) return Finished::IsFinished;
    }
    return Finished::IsStillRunning;
}

// The way back

void NonPlayerShipInstructionSwarmReturnToCarrier::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_swarmMember", m_swarmMember);
    engine::Field(v, "m_wingMember", m_wingMember);
    engine::Field(v, "m_playlist", m_playlist);
    engine::Field(v, "m_movementController", m_movementController);
}

void NonPlayerShipInstructionSwarmReturnToCarrier::DoBegin() { m_index = WingIndex(); }

// Run() may have switched the soft collider off on the approach; a drone that breaks off needs it
// back.
void NonPlayerShipInstructionSwarmReturnToCarrier::DoCancel() { SetDroneSoftCollider(m_swarmMember.Get(), true); }

// Run() also ends when the carrier or its point is gone, so both are looked up again and the drone
// rejoins only if they exist.
void NonPlayerShipInstructionSwarmReturnToCarrier::DoFinish() {
    SwarmMember* member = m_swarmMember.Get();
    SwarmHostController* host = member ? member->GetSwarmHost() : nullptr;
    if (engine::Transform* point = host ? host->GetReJoinTransformFor(*member) : nullptr) member->Rejoin(*point);
}

InstructionBaseRunResult NonPlayerShipInstructionSwarmReturnToCarrier::Run() {
    if (CarrierLost()) return Finished::IsFinished;
    SwarmMember* member = m_swarmMember.Get();
    SwarmHostController* host = member ? member->GetSwarmHost() : nullptr;
    engine::Transform* point = host ? host->GetReJoinTransformFor(*member) : nullptr;
    if (!point) return Finished::IsFinished;
    // The drone steers for a spot c_rejoinOffset along the point's own z axis, and the distance
    // below is measured to that spot.
    const Vector3 rejoin = point->TransformPoint({0.0f, 0.0f, c_rejoinOffset});
    const TargetIdentifier* carrier = host->GetTargetIdentifier();
    const Vector3 velocity = carrier ? carrier->GetVelocity() : Vector3::Zero;
    const Vector3 heading = velocity.Magnitude() > 0.0f ? velocity.Normalized() : Vector3::Zero;
    NonPlayerShipMovementBehaviour* movement = m_movementController.Get();
    if (!movement) movement = Movement();
    if (movement)
        movement->DoAlign(rejoin, velocity, 3.0f, 0.0f, 90.0f, heading,
                          carrier ? AlignTargetOf(*carrier) : NonPlayerShipAlignTarget{}, true, 2.0f);
    const float d = (rejoin - Position()).Magnitude();
    // This close, avoidance would work against the drone reaching its carrier.
    if (d < c_avoidanceOffDistance) SetDroneSoftCollider(member, false);
    return d < c_rejoinedDistance ? Finished::IsFinished : Finished::IsStillRunning;
}
