/*
 * Steers and fires for attacking ships, one step per Run call. The fly-by asks its finder for the
 * best target on every step and ends by distance, firing time or the state of its wing. The
 * friendly fighter keeps one target while it moves between attacking, backing off and approaching.
 * The cruiser chooses between flying home, orbiting the player ship and heading for an enemy
 * cluster. Both fighters switch their guns off when finished or cancelled, since Run can end with
 * them firing.
 */
#include "game/combat/npc/NonPlayerShipAttackInstructions.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/finders/TargetFinderBase.h"
#include "game/combat/npc/EvasivenessHelpers.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/npc/NonPlayerShipServices.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/wings/FighterWingMember.h"
#include "game/flight/npc/NonPlayerShipMovementBehaviour.h"

VX_REGISTER_COMPONENT(NonPlayerShipInstructionFlyByAttack);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionFriendlyFighterAttackEnemies);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionCruiserPositioning);

;

using engine::Vector3;
using Finished = InstructionBaseRunResult;

// Fly-by

void NonPlayerShipInstructionFlyByAttack::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_maxRangeToReach", m_maxRangeToReach);
    engine::Field(v, "m_firingRange", m_firingRange);
    engine::Field(v, "m_maxFiringTime", m_maxFiringTime);
    engine::Field(v, "m_forwardWeaponsToFire", m_forwardWeaponsToFire);
    engine::Field(v, "m_targetIdentifier", m_targetIdentifier);
    engine::Field(v, "m_evasivenessHelpers", m_evasivenessHelpers);
    engine::Field(v, "m_attackSpeedMultiplier", m_attackSpeedMultiplier);
    engine::Field(v, "m_useEnemyInaccuracyScaling", m_useEnemyInaccuracyScaling);
    engine::Field(v, "m_turretsToToggle", m_turretsToToggle);
    engine::Field(v, "m_cancelIfWingForming", m_cancelIfWingForming);
    engine::Field(v, "m_fighterWingDetails", m_fighterWingDetails);
    engine::Field(v, "m_countTowardsWingCount", m_countTowardsWingCount);
}

void NonPlayerShipInstructionFlyByAttack::DoBegin() {
    m_firingTime = 0.0f;
    const TargetIdentifier* player = PlayerShip();
    // Picked once per run, so the aim stays on one spot instead of jumping at every step.
    m_randomOffset = player ? player->GetRandomPositionWithin() : Vector3{};
    if (EvasivenessHelpers* helpers = m_evasivenessHelpers.Get()) helpers->StartAttackRun();
}

// Shared by finish and cancel. Run can end on a step that has just switched the guns and turrets
// on, so they are switched off here. Clearing m_isRegistered lets the next run test the wing limit
// again.
void NonPlayerShipInstructionFlyByAttack::EndRun() {
    m_firingTime = 0.0f;
    SetFiring(m_forwardWeaponsToFire, false);
    SetTurretsAttacking(m_turretsToToggle, false);
    OnFinishedAttack.Invoke();
    m_isRegistered = false;
}

std::string NonPlayerShipInstructionFlyByAttack::GetDebugInfo() {
    return "firing time: " + std::to_string(m_firingTime);
}

InstructionBaseRunResult NonPlayerShipInstructionFlyByAttack::Run() {
    const TargetFinderBase* finder = m_targetIdentifier.Get();
    const TargetIdentifier* target = finder ? finder->GetBestTarget() : nullptr;
    if (!target || target->IsStealthed()) return Finished::IsFinished;

    const Vector3 targetPosition = target->GetPosition();
    Vector3 aim = LeadAimPoint(targetPosition + target->GetMainTransform().TransformDirection(m_randomOffset), *target,
                               m_forwardWeaponsToFire);
    if (const EvasivenessHelpers* helpers = m_evasivenessHelpers.Get())
        aim += helpers->GetAttackRunOffset(*target, 1.0f);
    const float e = (targetPosition - Position()).Magnitude();
    const bool facing = Faces(targetPosition, 0.95f);
    // With the default firing range of 600 this starts inside 750, ahead of the guns, and is
    // invoked again on every facing step, also while they fire.
    if (e < 1.25f * m_firingRange && facing) OnPreparingToFire.Invoke();
    NonPlayerShipMovementBehaviour* movement = Movement();
    if (e < m_firingRange && facing) {
        if (movement) movement->DoFlyTowards(aim, m_attackSpeedMultiplier);
        SetFiring(m_forwardWeaponsToFire, true, e);
        SetTurretsAttacking(m_turretsToToggle, true);
        m_firingTime += FrameTime();
    } else {
        SetFiring(m_forwardWeaponsToFire, false);
        SetTurretsAttacking(m_turretsToToggle, false);
        if (movement) movement->DoFlyTowards(aim, 1.0f);
    }
    // Coming closer than m_maxRangeToReach ends the pass. Otherwise the firing time does, unless
    // m_maxFiringTime is 0, which means no limit; m_firingTime grows only on firing steps, so time
    // spent approaching or turning does not count.
    if (e < m_maxRangeToReach || (m_maxFiringTime != 0.0f && m_firingTime > m_maxFiringTime))
        return Finished::IsFinished;
    if (!m_cancelIfWingForming) return Finished::IsStillRunning;

    FighterWingMember* wing = m_fighterWingDetails.Get();
    if (!wing || !wing->GetAssignedWing()) return Finished::IsStillRunning;
    // The flag is set before the count is read, so a leader is tested once per run whatever the
    // answer. The limit itself is allowed: with a limit of 2, two attacking wings pass and three
    // end the run.
    if (m_countTowardsWingCount && !m_isRegistered && IsWingLeader(*wing)) {
        m_isRegistered = true;
        const TargetManager* manager = TargetManager::Instance();
        if (manager && manager->GetCurrentAttackingWings() > NonPlayerShipServices::Get().GetMaxWingsDirect())
            return Finished::IsFinished;
    }
    // Any state but BreakFormation ends the run.
    return wing->GetAssignedWing()->GetFormationState() != FighterWing::WingFormationState::BreakFormation
               ? Finished::IsFinished
               : Finished::IsStillRunning;
}

// Friendly fighter

void NonPlayerShipInstructionFriendlyFighterAttackEnemies::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_forwardWeaponsToFire", m_forwardWeaponsToFire);
    engine::Field(v, "m_startAttackDistance", m_startAttackDistance);
    engine::Field(v, "m_stopAttackDistance", m_stopAttackDistance);
    engine::Field(v, "m_timeToBackoffFor", m_timeToBackoffFor);
    engine::Field(v, "m_minDistanceBackedOff", m_minDistanceBackedOff);
}

TargetIdentifier* NonPlayerShipInstructionFriendlyFighterAttackEnemies::BestTarget() const {
    const NonPlayerShip* ship = m_ship.Get();
    const TargetFinderBase* finder = ship ? ship->GetTargetFinder() : nullptr;
    return finder ? finder->GetBestTarget() : nullptr;
}

void NonPlayerShipInstructionFriendlyFighterAttackEnemies::DoBegin() {
    m_backoffTime = 0.0f;
    // Held until it is lost or a back-off ends, unlike the fly-by's target, which is looked up on
    // every step.
    m_targetShip = BestTarget();
    m_currentState = State::AttackingEnemy;
}

InstructionBaseRunResult NonPlayerShipInstructionFriendlyFighterAttackEnemies::Run() {
    const TargetIdentifier* target = m_targetShip.Get();
    if (!target || target->IsStealthed() || target->IsFleeingMidDistance()) {
        m_targetShip = BestTarget();
        m_backoffTime = 0.0f;
        m_currentState = State::AttackingEnemy;
        return Finished::IsFinished;
    }
    NonPlayerShipMovementBehaviour* movement = Movement();
    if (!movement) return Finished::IsStillRunning;
    const Vector3 targetPosition = target->GetPosition();
    const float distance = (targetPosition - Position()).Magnitude();
    switch (m_currentState) {
        case State::AttackingEnemy:
            movement->DoFlyTowards(LeadAimPoint(targetPosition, *target, m_forwardWeaponsToFire), 0.5f);
            // With the defaults of 100 and 500, a fighter at 600 goes over to backing off at once,
            // as does one at 90; only between the two does it stay in the attack.
            if (distance > m_stopAttackDistance && distance < m_startAttackDistance) {
                if (Faces(targetPosition, 0.95f)) SetFiring(m_forwardWeaponsToFire, true, distance);
            } else {
                const engine::Transform& own = GetTransform();
                const float r1 = engine::SharedRandom::Range(-100.0f, 100.0f);
                const float r2 = engine::SharedRandom::Range(-100.0f, 100.0f);
                // Forward plus a sideways vector of length 1 points 45 degrees off the nose, to a
                // random side. With r1 = 30 and r2 = 40 the sideways part is 0.6 up and 0.8 right.
                m_backoffVector = own.GetForward() + (own.GetUp() * r1 + own.GetRight() * r2).Normalized();
                m_currentState = State::BackingOff;
            }
            break;
        case State::BackingOff:
            SetFiring(m_forwardWeaponsToFire, false);
            movement->DoFlyInDirection(m_backoffVector, 1.0f);
            m_backoffTime += FrameTime();
            if (m_backoffTime > m_timeToBackoffFor) {
                // May be null; the check at the top of the next Run then ends the instruction.
                m_targetShip = BestTarget();
                m_currentState = State::ApproachingEnemy;
            }
            break;
        case State::ApproachingEnemy:
            // Below 300 by default it opens the distance first. At 350 it flies in and, being
            // under 500, goes over to attacking in the same step.
            if (distance < m_minDistanceBackedOff) {
                movement->DoFlyAway(targetPosition, 1.0f);
            } else {
                movement->DoFlyTowards(targetPosition, 1.0f);
                if (distance < m_startAttackDistance) m_currentState = State::AttackingEnemy;
            }
            break;
    }
    return Finished::IsStillRunning;
}

// Cruiser

void NonPlayerShipInstructionCruiserPositioning::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
}

void NonPlayerShipInstructionCruiserPositioning::OrbitPlayer() const {
    const TargetIdentifier* player = PlayerShip();
    NonPlayerShipMovementBehaviour* movement = Movement();
    if (player && movement) movement->DoOrbit(player->GetPosition(), player->GetVelocity(), 300.0f, 400.0f, 0.5f);
}

// Each path returns IsStillRunning, so positioning does not end by itself. Recentring comes first,
// then an orbit already running, then the best cluster, then a new orbit.
InstructionBaseRunResult NonPlayerShipInstructionCruiserPositioning::Run() {
    NonPlayerShipMovementBehaviour* movement = Movement();
    if (!movement) return Finished::IsStillRunning;
    const TargetIdentifier* player = PlayerShip();
    const Vector3 playerPosition = player ? player->GetPosition() : Vector3{};
    // The centre nearest the player ship, not the cruiser. Squared distances compare the same way
    // as real ones, so no root is needed.
    Vector3 centre;
    float nearest = std::numeric_limits<float>::max();
    for (const Vector3& point : NonPlayerShipServices::Get().GetAreaCentralPoints()) {
        const float d = (point - playerPosition).SqrMagnitude();
        if (d < nearest) {
            nearest = d;
            centre = point;
        }
    }
    const Vector3 position = Position();
    const float a = (centre - position).Magnitude();
    // Two limits keep the cruiser from wavering at one border: past 700 it turns home, and it goes
    // on doing so at 650 or 410 until it is under 400.
    if (a > 700.0f) m_shouldRecentreAim = true;
    if (m_shouldRecentreAim) {
        movement->DoFlyInDirection(centre - position, 1.0f);
        if (a < 400.0f) m_shouldRecentreAim = false;
        return Finished::IsStillRunning;
    }

    const TargetManager* manager = TargetManager::Instance();
    int best = -1;
    float bestScore = 0.0f;
    if (manager) {
        const auto& clusters = manager->GetEnemyClustering();
        const auto& counts = manager->GetEnemyClusterCount();
        for (size_t i = 0; i < clusters.size(); ++i) {
            const float fromCruiser = (clusters[i] - position).Magnitude();
            if (fromCruiser <= 300.0f) continue;
            // Favours large clusters near both the centre and the cruiser. Four ships at 400 from
            // each score 0.5 x 0.5 x 4 = 1. At 800 or more from either the score is 0, which
            // cannot beat the starting bestScore.
            const float score = (1.0f - std::min((clusters[i] - centre).Magnitude() / 800.0f, 1.0f)) *
                                (1.0f - std::min(fromCruiser / 800.0f, 1.0f)) * static_cast<float>(counts[i]);
            if (score > bestScore) {
                bestScore = score;
                best = static_cast<int>(i);
            }
        }
    }
    // A started orbit runs out its time even when a cluster turns up meanwhile; recentring only
    // pauses the count.
    if (m_orbitTime > 0.0f) {
        m_orbitTime -= FrameTime();
        OrbitPlayer();
    } else if (best >= 0) {
        // best is set only inside the manager check, so manager is not null here.
        const Vector3 toCluster = manager->GetEnemyClustering()[static_cast<size_t>(best)] - position;
        // A dot product of 0.5 is 60 degrees: a cruiser already heading within that gets no new
        // order.
        if (Vector3::Dot(toCluster.Normalized(), Forward()) < 0.5f) movement->DoFlyInDirection(toCluster, 0.5f);
    } else {
        m_orbitTime = 10.0f;
        OrbitPlayer();
    }
    return Finished::IsStillRunning;
}
