/*
 * Carries out the instructions of ships that are not attacking in the usual way: ambient traffic,
 * breaking away from the player, swarming round a target, fleeing for good and being destroyed.
 * DoBegin, where there is work for it, fixes the choices for one run, such as a random direction,
 * axis or delay, and Run then advances the ship by one frame and reports whether it is done.
 * Handles are resolved again on each tick and checked for null, since ships, targets and wings can
 * go away in between. Wing followers steer by their leader's course in place of their own.
 */
#include "game/combat/npc/NonPlayerShipOtherInstructions.h"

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
#include "game/combat/npc/NonPlayerShipServices.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/wings/FighterWingMember.h"
#include "game/flight/motion/ShipMotionControllerBase.h"
#include "game/flight/npc/NonPlayerShipMovementBehaviour.h"

VX_REGISTER_COMPONENT(NonPlayerShipInstructionAmbientInMission);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionAwayFromPlayer);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionControlSwarm);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionFleeAndDisappear);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionDestroySelf);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionDestroySelfLightCruiser);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionDestroySelfMothership);

using engine::Mathf;
using engine::Vector3;
using Finished = InstructionBaseRunResult;

namespace {
// False for a missing member as well as for one without a wing, so callers may use the member and
// its assigned wing without further checks once this holds.
bool InWing(const FighterWingMember* member) { return member && member->GetAssignedWing(); }

// The handle holds a plain component, and the cast finds out whether it can destroy ships. An
// empty handle or a component without that interface does nothing.
void DestroyWith(const engine::Handle<engine::Component>& destroyer) {
    if (auto* d = dynamic_cast<INonPlayerShipDestroyer*>(destroyer.Get())) d->DoDestroy();
}
}  // namespace

// Ambient traffic

void NonPlayerShipInstructionAmbientInMission::VisitFields(engine::FieldVisitor& v) {
    // Settings only: the orbit taken in DoBegin and the remaining fly-away time are running state
    // and are not visited.
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_minDistanceFromPlayer", m_minDistanceFromPlayer);
    engine::Field(v, "m_fighterWingDetails", m_fighterWingDetails);
    engine::Field(v, "m_maxDistFromWingLeaderWhileJoining", m_maxDistFromWingLeaderWhileJoining);
}

void NonPlayerShipInstructionAmbientInMission::DoBegin() {
    if (m_setUp) return;  // the orbit is taken once, for the ship's life
    const Vector3 position = Position();
    m_currentY = position.y;
    // The orbit's radius is the horizontal distance from the world's origin. A ship starting at
    // (300, 40, 400) gets a radius of 500 at height 40.
    m_currentOrbitSize = Vector3{position.x, 0.0f, position.z}.Magnitude();
    m_setUp = true;
}

// The branches are in order of priority: a wing follower keeps to its leader, even near the
// player; then a flight already begun goes on; then a player who is too close starts one;
// otherwise the ship orbits. Run never reports that it is finished, so ambient flight lasts until
// something else ends it.
InstructionBaseRunResult NonPlayerShipInstructionAmbientInMission::Run() {
    NonPlayerShipMovementBehaviour* movement = Movement();
    if (!movement) return Finished::IsStillRunning;
    FighterWingMember* wing = m_fighterWingDetails.Get();
    const TargetIdentifier* player = PlayerShip();
    if (InWing(wing) && !IsWingLeader(*wing)) {
        Vector3 leader, forward;
        float speed = 0.0f;
        LeaderCourse(*wing, leader, forward, speed);
        // With a joining distance of 80, the two flocking distances are 20 and 80.
        movement->DoFlock(leader, forward, speed, 0.25f * m_maxDistFromWingLeaderWhileJoining,
                          m_maxDistFromWingLeaderWhileJoining);
    } else if (m_flyAwayTime > 0.0f && player) {
        movement->DoFlyAway(player->GetPosition(), 1.0f);
        m_flyAwayTime -= FrameTime();
    } else if (player && (player->GetPosition() - Position()).Magnitude() < m_minDistanceFromPlayer) {
        movement->DoFlyAway(player->GetPosition(), 1.0f);
        // Keeps the ship flying away for 5 seconds more even once it is out of the minimum
        // distance, so it doesn't flicker between fleeing and orbiting at the edge. If the player
        // is still close when the time is up, it starts again.
        m_flyAwayTime = 5.0f;
    } else {
        // A band of 50 either side of the radius: 450 to 550 for a radius of 500, around the
        // vertical axis through the origin.
        movement->DoOrbit({0.0f, m_currentY, 0.0f}, {}, m_currentOrbitSize - 50.0f, m_currentOrbitSize + 50.0f, 0.5f);
    }
    return Finished::IsStillRunning;
}

// Break-away

void NonPlayerShipInstructionAwayFromPlayer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_minRangeToReach", m_minRangeToReach);
    engine::Field(v, "m_maxRangeToReach", m_maxRangeToReach);
    engine::Field(v, "m_maxTimeToOperate", m_maxTimeToOperate);
    engine::Field(v, "m_verticalBalance", m_verticalBalance);
    engine::Field(v, "m_useWingLogic", m_useWingLogic);
    engine::Field(v, "m_preFlockTime", m_preFlockTime);
    engine::Field(v, "m_wingDetails", m_wingDetails);
    engine::Field(v, "m_biasInFrontOfPlayerChance", m_biasInFrontOfPlayerChance);
}

// Chooses the course for the whole break-away, towards a point beyond the player as seen from the
// ship or, by chance, one ahead of the player's nose. Without a player the origin stands in for
// the player's position, though Run then finishes at once.
void NonPlayerShipInstructionAwayFromPlayer::DoBegin() {
    m_time = 0.0f;
    const TargetIdentifier* player = PlayerShip();
    const Vector3 playerPosition = player ? player->GetPosition() : Vector3{};
    Vector3 d;
    float c = 0.0f;
    if (engine::SharedRandom::Value() < m_biasInFrontOfPlayerChance && player) {
        const engine::Transform& p = player->GetMainTransform();
        d = (p.GetForward() + p.GetRight() * engine::SharedRandom::Range(-0.2f, 0.2f)).Normalized();
        // The share of vertical in the course. Ahead of the player it gets at most a quarter of
        // the usual balance, which keeps the ship nearer the player's line of flight.
        c = Mathf::Clamp01(engine::SharedRandom::Range(0.0f, m_verticalBalance * 0.25f));
    } else {
        d = (playerPosition - Position()).Normalized();
        c = Mathf::Clamp01(engine::SharedRandom::Range(0.0f, m_verticalBalance));
    }
    const Vector3 up = (d + (Vector3::Up - d) * c) * 2000.0f;
    const Vector3 down = (d + (Vector3::Down - d) * c) * 2000.0f;
    // Takes the candidate that bends further from d. For d = (0, 0.6, 0.8) and c = 0.5 the dot
    // products are about 0.89 for up and 0.45 for down, so a ship heading upwards dives. On a tie,
    // as when d is level or c is 0, up is taken.
    const Vector3 chosen = Vector3::Dot(down.Normalized(), d) < Vector3::Dot(up.Normalized(), d) ? down : up;
    // Runs from the ship to the chosen point and is not of unit length, so Run normalises it
    // before comparing angles.
    m_targetDirection = playerPosition + chosen - Position();
    // Followers give up in Run if the wing isn't Formed once m_preFlockTime has passed. That time
    // lets the leader get here and set the state after an attack has broken the formation.
    if (m_useWingLogic)
        if (FighterWingMember* wing = m_wingDetails.Get(); InWing(wing))
            wing->SetStateIfLeader(FighterWing::WingFormationState::Formed);
}

InstructionBaseRunResult NonPlayerShipInstructionAwayFromPlayer::Run() {
    NonPlayerShipMovementBehaviour* movement = Movement();
    const TargetIdentifier* player = PlayerShip();
    // With nobody to get away from, or nothing to steer with, the instruction ends at once instead
    // of blocking the queue.
    if (!movement || !player) return Finished::IsFinished;
    const Vector3 playerPosition = player->GetPosition();
    const float b = (playerPosition - Position()).Magnitude();
    if (b < 150.0f) {
        movement->DoFlyAway(playerPosition, 1.0f);
        return Finished::IsStillRunning;  // too close: the operating time stands still
    }
    FighterWingMember* wing = m_wingDetails.Get();
    if (m_useWingLogic && InWing(wing) && m_time > m_preFlockTime) {
        if (wing->GetAssignedWing()->GetFormationState() != FighterWing::WingFormationState::Formed)
            return Finished::IsFinished;
        // A follower returns before the range and time limits at the end, so while it follows, its
        // run ends through the wing's state and not through its own distance.
        if (!IsWingLeader(*wing)) {
            Vector3 leader, forward;
            float speed = 0.0f;
            LeaderCourse(*wing, leader, forward, speed);
            movement->DoFlock(leader, forward, speed, 50.0f, 150.0f);
            m_time += FrameTime();
            return Finished::IsStillRunning;
        }
    }
    m_time += FrameTime();
    // A course through the player ship is turned sideways.
    if (Vector3::Dot((playerPosition - Position()).Normalized(), m_targetDirection.Normalized()) > 0.95f) {
        // Up can't be used for a course within about 18 degrees of vertical, as the cross product
        // would shrink towards zero; Right is used instead. A course of (0, 0, -2000) becomes
        // (2000, 0, 0). The result is stored, so later ticks go on from the turned course.
        const bool nearlyUp = std::fabs(Vector3::Dot(m_targetDirection.Normalized(), Vector3::Up)) > 0.95f;
        m_targetDirection = Vector3::Cross(m_targetDirection, nearlyUp ? Vector3::Right : Vector3::Up);
    }
    movement->DoFlyInDirection(m_targetDirection, 1.0f);
    // Past the maximum range the run ends whatever the time; past the minimum it ends once the
    // time is up. With 400 and 900, a ship at 500 waits for the time, one at 901 ends at once, and
    // one at 300 flies on however long it has taken.
    return (b > m_minRangeToReach && m_time > m_maxTimeToOperate) || b > m_maxRangeToReach ? Finished::IsFinished
                                                                                           : Finished::IsStillRunning;
}

// Swarm

void NonPlayerShipInstructionControlSwarm::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_swarmDuration", m_swarmDuration);
    engine::Field(v, "m_alignDistance", m_alignDistance);
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_targetIdentifier", m_targetIdentifier);
}

void NonPlayerShipInstructionControlSwarm::DoBegin() {
    m_timer = m_swarmDuration;
    // A random axis for each run spreads swarming ships over different circles round the same
    // target.
    m_rotateAxis = engine::SharedRandom::OnUnitSphere();
    // Makes Run take the offset afresh on its first tick with a target, so the circling starts
    // from where the ship is then.
    m_hasAlignmentDelta = false;
}

InstructionBaseRunResult NonPlayerShipInstructionControlSwarm::Run() {
    m_timer -= FrameTime();
    const TargetFinderBase* finder = m_targetIdentifier.Get();
    const TargetIdentifier* target = finder ? finder->GetBestTarget() : nullptr;
    // Losing the target, or the target going into stealth, ends the run before its time is up.
    if (!target || target->IsStealthed()) return Finished::IsFinished;
    const Vector3 targetPosition = target->GetPosition();
    if (!m_hasAlignmentDelta) {
        m_alignmentDelta = targetPosition - Position();
        m_hasAlignmentDelta = true;
    }
    // The turn adds up in the stored offset and is scaled by the frame time, so the circling speed
    // does not depend on the frame rate.
    m_alignmentDelta = engine::Quaternion::AngleAxis(5.0f * FrameTime(), m_rotateAxis) * m_alignmentDelta;
    // The offset points from ship to target, so subtracting it puts the station on the ship's own
    // side. Before any turning, a ship at (0, 0, 600) with the target at the origin and a distance
    // of 200 gets (0, 0, 200).
    const Vector3 station = targetPosition - m_alignmentDelta.Normalized() * m_alignDistance;
    if (NonPlayerShipMovementBehaviour* movement = Movement())
        movement->DoAlign(station, target->GetVelocity(), 15.0f, 0.0f, 35.0f, target->GetMainTransform().GetForward(),
                          {target->GetMovementController(), target->GetEvasiveness()}, false, 0.5f);
    return m_timer < 0.0f ? Finished::IsFinished : Finished::IsStillRunning;
}

// Flee and vanish

void NonPlayerShipInstructionFleeAndDisappear::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_fighterWingDetails", m_fighterWingDetails);
}

void NonPlayerShipInstructionFleeAndDisappear::DoBegin() {
    // The ship leaves its wing for good: cancelling the flight does not put it back.
    if (FighterWingMember* wing = m_fighterWingDetails.Get()) wing->RemoveFromWing();
}

void NonPlayerShipInstructionFleeAndDisappear::DoCancel() {
    const NonPlayerShip* ship = m_ship.Get();
    // Run sets this mark while the ship is far out; without the reset a cancelled flight would
    // leave the ship marked as fleeing.
    if (TargetIdentifier* self = ship ? ship->GetTargetIdentifier() : nullptr) self->SetFleeingMidDistance(false);
}

InstructionBaseRunResult NonPlayerShipInstructionFleeAndDisappear::Run() {
    const TargetIdentifier* player = PlayerShip();
    if (!player) return Finished::IsStillRunning;
    const Vector3 playerPosition = player->GetPosition();
    if (NonPlayerShipMovementBehaviour* movement = Movement()) movement->DoFlyAway(playerPosition, 1.25f);
    const float e = (playerPosition - Position()).Magnitude();
    // Beyond 1500 the ship is removed. Its handle is read only after this call, so the mark below
    // is set just when the handle still resolves.
    if (e > 1500.0f) DestroyShip();
    const NonPlayerShip* ship = m_ship.Get();
    // Written on each tick, so it also goes off again if the player catches up: true at 800, false
    // at 700.
    if (TargetIdentifier* self = ship ? ship->GetTargetIdentifier() : nullptr) self->SetFleeingMidDistance(e > 750.0f);
    return Finished::IsStillRunning;
}

// Destruction

void NonPlayerShipInstructionDestroySelf::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_destroyer", m_destroyer);
    engine::Field(v, "m_bookingShare", m_bookingShare);
    engine::Field(v, "m_fighterDestroyedOverlay", m_fighterDestroyedOverlay);
    engine::Field(v, "m_delayMin", m_delayMin);
    engine::Field(v, "m_delayMax", m_delayMax);
}

void NonPlayerShipDestroyInstruction::Awake() {
    // An unset overlay leaves the ID as it was.
    if (m_fighterDestroyedOverlay.IsSet()) m_orFighterDestroyedOverlay = m_fighterDestroyedOverlay.GetInstanceID();
}

void NonPlayerShipInstructionDestroySelf::DoBegin() { m_delay = engine::SharedRandom::Range(m_delayMin, m_delayMax); }

// Waits out the random delay, then does everything in one tick. DestroyShip comes last because the
// steps before it still work with the ship and its components.
InstructionBaseRunResult NonPlayerShipInstructionDestroySelf::Run() {
    m_t += FrameTime();
    if (m_t < m_delay) return Finished::IsStillRunning;
    if (NonPlayerShipAlignmentBookingShare* share = m_bookingShare.Get()) share->ReturnCurrentAlignment();
    Award(false);
    DestroyWith(m_destroyer);
    DestroyShip();
    return Finished::IsFinished;
}

void NonPlayerShipInstructionDestroySelfLightCruiser::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_detachHierarchy", m_detachHierarchy);
    engine::Field(v, "m_fighterDestroyedOverlay", m_fighterDestroyedOverlay);
}

// The award, the explosion and the wreck are all dealt with here because Run destroys the ship on
// its first tick. The wreck must have its new parent by then, or it would go with the cruiser.
void NonPlayerShipInstructionDestroySelfLightCruiser::DoBegin() {
    Award(false);
    NonPlayerShipServices& services = NonPlayerShipServices::Get();
    services.DoFxExplosionLarge(Position());
    if (engine::GameObject* wreck = m_detachHierarchy.Get()) {
        // The wreckage stays in the area after the cruiser's object goes.
        wreck->GetTransform().SetParent(services.GetPermanentSpawningHierarchy(), true);
        wreck->SetActive(true);
    }
}

InstructionBaseRunResult NonPlayerShipInstructionDestroySelfLightCruiser::Run() {
    DestroyShip();
    return Finished::IsFinished;
}

void NonPlayerShipInstructionDestroySelfMothership::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_destroyer", m_destroyer);
    engine::Field(v, "m_fighterDestroyedOverlay", m_fighterDestroyedOverlay);
}

// Awards and triggers the destroyer once, guarded by m_hasDoneDestroy, then keeps running so that
// no later instruction takes over the dying ship. DestroyShip is not called here, unlike in the
// other two destruction instructions.
InstructionBaseRunResult NonPlayerShipInstructionDestroySelfMothership::Run() {
    if (!m_hasDoneDestroy) {
        Award(true);
        DestroyWith(m_destroyer);
        m_hasDoneDestroy = true;
    }
    return Finished::IsStillRunning;
}
