/*
 * Steers fighters through their basic behaviours: launching, idling, orbiting the player ship,
 * closing on a target and attacking in a wing. Each Run gives the movement behaviour an order for
 * the frame and reports whether the instruction is done; idling never reports that and leaves by
 * asking the playlist to flee. The wing attack is the most involved: it switches between joining
 * the leader and attacking, and takes its aim offset and approach side once at the start. Wing
 * members affect each other through the shared formation state, which ends the run for the others
 * when one finishes.
 */
#include "game/combat/npc/NonPlayerShipFighterInstructions.h"

#include <limits>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/finders/TargetFinderFighter.h"
#include "game/combat/npc/EvasivenessHelpers.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/npc/NonPlayerShipServices.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/wings/FighterWingMember.h"
#include "game/flight/npc/NonPlayerShipMovementBehaviour.h"
#include "game/flight/softcollider/SoftCollider.h"

VX_REGISTER_COMPONENT(NonPlayerShipInstructionLaunchFromShip);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionIdle);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionOrbit);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionReachRange);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionWingFormationAttack);

using engine::Vector3;
using Finished = InstructionBaseRunResult;
using WingState = FighterWing::WingFormationState;

namespace {
// A member component without an assigned wing counts as having none, so such a ship acts alone.
bool HasWing(const FighterWingMember* member) { return member && member->GetAssignedWing(); }
}  // namespace

// Launch

void NonPlayerShipInstructionLaunchFromShip::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_launchTime", m_launchTime);
}

void NonPlayerShipInstructionLaunchFromShip::SetSoftCollider(bool on) const {
    const NonPlayerShip* ship = m_ship.Get();
    if (SoftCollider* soft = ship ? ship->GetSoftCollider() : nullptr) soft->SetSoftColliderEnabled(on);
}

// Restarts the countdown on every launch and switches off the ship's soft collider, if it has one,
// before the first movement order.
void NonPlayerShipInstructionLaunchFromShip::DoBegin() {
    m_timer = m_launchTime;
    SetSoftCollider(false);
}

InstructionBaseRunResult NonPlayerShipInstructionLaunchFromShip::Run() {
    // Flies along the ship's own nose, so the direction it was launched in is the direction it
    // keeps.
    if (NonPlayerShipMovementBehaviour* movement = Movement()) movement->DoFlyInDirection(Forward(), 1.0f);
    m_timer -= FrameTime();
    // The timer has to fall below zero, so a launch that comes out at exactly zero runs one more
    // frame.
    return m_timer < 0.0f ? Finished::IsFinished : Finished::IsStillRunning;
}

// Idle

void NonPlayerShipInstructionIdle::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_targetFinder", m_targetFinder);
    engine::Field(v, "m_playlist", m_playlist);
    engine::Field(v, "m_fighterWing", m_fighterWing);
    engine::Field(v, "m_useWingFormation", m_useWingFormation);
    engine::Field(v, "m_fleeAfterNeverTargeted", m_fleeAfterNeverTargeted);
    engine::Field(v, "m_fleeAfterTargeted", m_fleeAfterTargeted);
    engine::Field(v, "m_canFlee", m_canFlee);
}

// Compares squared distances, which give the same order without a square root. The strict
// comparison keeps the first of two equally near points. With no points the result is a default
// vector and the count is 0.
Vector3 NonPlayerShipInstructionIdle::NearestCentralPoint(size_t* count) const {
    const std::vector<Vector3> points = NonPlayerShipServices::Get().GetAreaCentralPoints();
    if (count) *count = points.size();
    const Vector3 position = Position();
    Vector3 best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Vector3& point : points) {
        const float d = (point - position).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = point;
        }
    }
    return best;
}

void NonPlayerShipInstructionIdle::DoBegin() {
    m_centre = NearestCentralPoint();
    // Carries a third of the earlier idle time over: after 30 s of idling the next spell starts at
    // 9.9 s. A ship that keeps coming back to idle therefore reaches its flee limits sooner.
    m_idleTime *= 0.33f;
}

InstructionBaseRunResult NonPlayerShipInstructionIdle::Run() {
    m_idleTime += FrameTime();
    NonPlayerShipMovementBehaviour* movement = Movement();
    FighterWingMember* wing = m_fighterWing.Get();
    // Only followers flock. A wing leader, or a ship without a wing, takes the other branch and
    // finds its own course.
    if (movement && m_useWingFormation && HasWing(wing) && !IsWingLeader(*wing)) {
        Vector3 leader, leaderForward;
        float leaderSpeed = 0.0f;
        LeaderCourse(*wing, leader, leaderForward, leaderSpeed);
        movement->DoFlock(leader, leaderForward, leaderSpeed, 75.0f, 150.0f);
    } else if (movement) {
        size_t count = 0;
        const Vector3 centre = NearestCentralPoint(&count);
        const Vector3 toCentre = centre - Position();
        // The flag stays set once the ship is back inside the limit, so it flies on towards the
        // centre and does not hover around the edge. With exactly two central points the limit is
        // 500 instead of 750.
        if (toCentre.Magnitude() > (count == 2 ? 500.0f : 750.0f)) m_shouldRecentreAim = true;
        const Vector3 forward = Forward();
        if (m_shouldRecentreAim) {
            movement->DoFlyInDirection(toCentre, 0.5f);
            // Passed over the centre: drift on.
            if (Vector3::Dot(forward, toCentre.Normalized()) < -0.8f) m_shouldRecentreAim = false;
        } else {
            const TargetIdentifier* player = PlayerShip();
            const bool headingAtPlayer =
                player && Vector3::Dot(forward, (player->GetPosition() - Position()).Normalized()) > 0.9f;
            // Above 0.9 the player ship is within about 26 degrees of the nose, and the ship turns
            // round. Once it points elsewhere it simply flies on, which keeps an idle ship from
            // drifting into the player.
            movement->DoFlyInDirection(headingAtPlayer ? -forward : forward, 0.5f);
        }
    }

    const TargetFinderFighter* finder = m_targetFinder.Get();
    // Without a target finder there is no way to tell what was seen, so the ship does not flee
    // from here.
    if (m_canFlee && finder) {
        const TargetFinderFighter::CurrentState seen = finder->GetTargetState();
        // Each history has its own limit, one for a target that was found earlier and one for none
        // ever seen. In any other state the ship stays, however long it has idled.
        const bool flee =
            (seen == TargetFinderFighter::CurrentState::FoundPreviously && m_idleTime > m_fleeAfterTargeted) ||
            (seen == TargetFinderFighter::CurrentState::NeverSeen && m_idleTime > m_fleeAfterNeverTargeted);
        if (flee)
            if (NonPlayerShipStandardAIPlaylist* playlist = m_playlist.Get()) playlist->Flee();
    }
    // Idling has no end of its own. Something outside this method has to replace it.
    return Finished::IsStillRunning;
}

// Orbit

void NonPlayerShipInstructionOrbit::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_maxTimeToOperate", m_maxTimeToOperate);
}

InstructionBaseRunResult NonPlayerShipInstructionOrbit::Run() {
    const TargetIdentifier* player = PlayerShip();
    NonPlayerShipMovementBehaviour* movement = Movement();
    if (player && movement) movement->DoOrbit(player->GetPosition(), player->GetVelocity(), 50.0f, 150.0f, 1.0f);
    // Time runs on even without a player ship to orbit, so the instruction still ends and cannot
    // hold up the queue.
    m_time += FrameTime();
    return m_time > m_maxTimeToOperate ? Finished::IsFinished : Finished::IsStillRunning;
}

// Reach range

void NonPlayerShipInstructionReachRange::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_range", m_range);
    engine::Field(v, "m_targetIdentifier", m_targetIdentifier);
}

InstructionBaseRunResult NonPlayerShipInstructionReachRange::Run() {
    const TargetFinderBase* finder = m_targetIdentifier.Get();
    const TargetIdentifier* target = finder ? finder->GetBestTarget() : nullptr;
    // Without a visible target it goes on waiting and gives no new movement order, rather than
    // finishing as if the range had been reached.
    if (!target || target->IsStealthed()) return Finished::IsStillRunning;
    const Vector3 at = target->GetPosition();
    if (NonPlayerShipMovementBehaviour* movement = Movement()) movement->DoFlyTowards(at, 1.0f);
    // Measured from the position before this frame's order takes effect. At exactly m_range the
    // ship is not there yet.
    return (at - Position()).Magnitude() < m_range ? Finished::IsFinished : Finished::IsStillRunning;
}

// Wing attack run

void NonPlayerShipInstructionWingFormationAttack::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_maxRangeToReach", m_maxRangeToReach);
    engine::Field(v, "m_maxDistFromWingLeader", m_maxDistFromWingLeader);
    engine::Field(v, "m_maxDistFromWingLeaderWhileJoining", m_maxDistFromWingLeaderWhileJoining);
    engine::Field(v, "m_firingRange", m_firingRange);
    engine::Field(v, "m_formDistance", m_formDistance);
    engine::Field(v, "m_maxFiringTime", m_maxFiringTime);
    engine::Field(v, "m_forwardWeaponsToFire", m_forwardWeaponsToFire);
    engine::Field(v, "m_targetIdentifier", m_targetIdentifier);
    engine::Field(v, "m_evasivenessHelpers", m_evasivenessHelpers);
    engine::Field(v, "m_attackSpeedMultiplier", m_attackSpeedMultiplier);
    engine::Field(v, "m_useEnemyInaccuracyScaling", m_useEnemyInaccuracyScaling);
    engine::Field(v, "m_turretsToToggle", m_turretsToToggle);
    engine::Field(v, "m_wingDetails", m_wingDetails);
    engine::Field(v, "m_verticalityOffset", m_verticalityOffset);
    engine::Field(v, "m_countTowardsWingCount", m_countTowardsWingCount);
}

// A ship without a wing leads itself. So when this is false there is a member with a wing, and Run
// relies on that when it dereferences the member.
bool NonPlayerShipInstructionWingFormationAttack::LeadsWing() const {
    FighterWingMember* wing = m_wingDetails.Get();
    return !HasWing(wing) || IsWingLeader(*wing);
}

// False for a ship without a wing, so its run is not cut short by a formation it does not have.
bool NonPlayerShipInstructionWingFormationAttack::WingBroken() const {
    const FighterWingMember* wing = m_wingDetails.Get();
    return HasWing(wing) && wing->GetAssignedWing()->GetFormationState() == WingState::BreakFormation;
}

void NonPlayerShipInstructionWingFormationAttack::DoBegin() {
    m_time = 0.0f;
    m_firingTime = 0.0f;
    const TargetIdentifier* player = PlayerShip();
    // Drawn once for the whole run, so the ship keeps aiming at one spot on the target instead of
    // jumping about every frame.
    m_randomOffset = player ? player->GetRandomPositionWithin() : Vector3{};
    if (EvasivenessHelpers* helpers = m_evasivenessHelpers.Get()) helpers->StartAttackRun();
    m_isJoiningLeader = true;
    FighterWingMember* wing = m_wingDetails.Get();
    // Only the leader marks the wing as attacking. Otherwise a break left over from the previous
    // run would end this one in its first frame.
    if (HasWing(wing) && IsWingLeader(*wing)) wing->SetStateAny(WingState::FormedAttacking);
    // Form up on this ship's own side of the player, bent up or down the way it already is.
    const Vector3 playerPosition = player ? player->GetPosition() : Vector3{};
    const float r = engine::SharedRandom::Range(0.0f, m_verticalityOffset);
    const bool above = Position().y > playerPosition.y;
    // Example: a ship level with the player and straight to its +x side gives (1, 0, 0). Level
    // does not count as above, so a draw of 0.5 bends it down to (1, -0.5, 0), which normalises to
    // about (0.89, -0.45, 0).
    m_formOffsetNormalised =
        ((Position() - playerPosition).Normalized() + Vector3{0.0f, above ? r : -r, 0.0f}).Normalized();
    // Allows the wing limit to be tested once again in the new run.
    m_isRegistered = false;
}

// Shared by cancel and finish. Run gives its fire orders only while it is running, so guns and
// turrets have to be told here to stop.
void NonPlayerShipInstructionWingFormationAttack::StopAttack() {
    m_time = 0.0f;
    m_firingTime = 0.0f;
    SetFiring(m_forwardWeaponsToFire, false);
    SetTurretsAttacking(m_turretsToToggle, false);
    m_isRegistered = false;
}

void NonPlayerShipInstructionWingFormationAttack::DoCancel() { StopAttack(); }

void NonPlayerShipInstructionWingFormationAttack::DoFinish() {
    StopAttack();
    FighterWingMember* wing = m_wingDetails.Get();
    // Any member that finishes breaks up the whole wing, not just the leader, and the others then
    // finish through WingBroken. A cancel leaves the formation as it is.
    if (HasWing(wing)) wing->SetStateAny(WingState::BreakFormation);
}

std::string NonPlayerShipInstructionWingFormationAttack::GetDebugInfo() {
    return std::to_string(OwnVelocity().Magnitude());
}

void NonPlayerShipInstructionWingFormationAttack::Fire(bool firing, float distance) {
    SetFiring(m_forwardWeaponsToFire, firing, distance);
    SetTurretsAttacking(m_turretsToToggle, firing);
    // Adds up all the firing of the run. Pauses do not reset it, so short bursts count towards the
    // limit as well.
    if (firing) m_firingTime += FrameTime();
}

// Gives a real answer only on the first call of a run. The flag is set before the comparison, so a
// ship that passed once is not sent away later when more wings attack. With a limit of 3, a count
// of 3 passes and 4 ends the run.
bool NonPlayerShipInstructionWingFormationAttack::ExceedsWingLimit() {
    if (!m_countTowardsWingCount || m_isRegistered) return false;
    m_isRegistered = true;
    const TargetManager* manager = TargetManager::Instance();
    return manager && manager->GetCurrentAttackingWings() > NonPlayerShipServices::Get().GetMaxWingsDirect();
}

InstructionBaseRunResult NonPlayerShipInstructionWingFormationAttack::Run() {
    FighterWingMember* wing = m_wingDetails.Get();
    const bool leads = LeadsWing();
    Vector3 leader, leaderForward;
    float leaderSpeed = 0.0f;
    if (leads) {
        // A leader has nobody to join, so it goes straight to the attack branch and never meets
        // the wing limit.
        m_isJoiningLeader = false;
    } else {
        LeaderCourse(*wing, leader, leaderForward, leaderSpeed);
        const float toLeader = (leader - Position()).Magnitude();
        // Two distances decide, depending on the present mode. If they were 50 for joining and 150
        // for being formed, a ship 100 from its leader would stay in whichever mode it was in,
        // instead of switching back and forth.
        if (m_isJoiningLeader)
            m_isJoiningLeader = toLeader > m_maxDistFromWingLeaderWhileJoining;
        else
            m_isJoiningLeader = toLeader > m_maxDistFromWingLeader;
    }

    const TargetFinderBase* finder = m_targetIdentifier.Get();
    const TargetIdentifier* target = finder ? finder->GetBestTarget() : nullptr;
    // Losing the target or its going stealthed ends the run, unlike the range instruction above,
    // which waits.
    if (!target || target->IsStealthed()) return Finished::IsFinished;

    NonPlayerShipMovementBehaviour* movement = Movement();
    const Vector3 targetPosition = target->GetPosition();
    const float distance = (targetPosition - Position()).Magnitude();
    if (m_isJoiningLeader) {
        if (movement)
            movement->DoFlock(leader, leaderForward, leaderSpeed, 0.25f * m_maxDistFromWingLeaderWhileJoining,
                              m_maxDistFromWingLeaderWhileJoining);
        // A joining ship may fire in passing. It steers by its leader and not by the target, so
        // the facing test is looser here: about 26 degrees, against 18 in the attack branch.
        Fire(distance < m_firingRange && Faces(targetPosition, 0.9f), distance);
        // Tested after the order to fire, so a ship turned away by the limit depends on StopAttack
        // to silence its guns.
        if (ExceedsWingLimit()) return Finished::IsFinished;
    } else {
        const engine::Transform& targetTransform = target->GetMainTransform();
        // The offset is turned with the target, so the spot aimed at stays on the same part of its
        // hull. The lead is then worked out for the forward weapons, and any evasive offset is
        // added on top.
        Vector3 aim = LeadAimPoint(targetPosition + targetTransform.TransformDirection(m_randomOffset), *target,
                                   m_forwardWeaponsToFire);
        if (const EvasivenessHelpers* helpers = m_evasivenessHelpers.Get())
            aim += helpers->GetAttackRunOffset(*target, 1.0f);
        // Far out, the ship heads for a point on its own side of the target at 0.8 of the form
        // distance. With 500 that point is 400 out, inside the boundary, so the ship crosses it
        // and starts the actual attack.
        if (distance > m_formDistance) {
            if (movement)
                movement->DoFlyTowards(targetPosition + m_formOffsetNormalised * (m_formDistance * 0.8f), 1.0f);
        } else {
            Fire(distance < m_firingRange && Faces(targetPosition, 0.95f), distance);
            if (movement) movement->DoFlyTowards(aim, m_attackSpeedMultiplier);
        }
        m_time += FrameTime();
        // Coming nearer than this ends the pass. Joining ships are not tested, so one that is
        // brought close by its leader goes on flying with it.
        if (distance < m_maxRangeToReach) return Finished::IsFinished;
    }
    // Applies in both modes. A maximum firing time of zero means there is no limit.
    if (WingBroken() || (m_maxFiringTime != 0.0f && m_firingTime > m_maxFiringTime)) return Finished::IsFinished;
    return Finished::IsStillRunning;
}
