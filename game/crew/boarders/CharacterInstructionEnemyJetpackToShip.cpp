/*
 * Carries a boarder from open space onto the ship as a state machine that Run advances one step
 * per call. After an optional wait it flies to the ship, reserves a boarding point, flies to that
 * point's offset, turns toward the end point and climbs along a line held in nav mesh coordinates.
 * State, progress and the point pointer carry over between calls, and Release gives back the
 * reservation, the boarding mark and the soft collider. Stealth or a jump ends the run with
 * movement detached, and so does evasion once the ship has been reached.
 */
#include "game/crew/boarders/CharacterInstructionEnemyJetpackToShip.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/boarders/CharacterInstructionEnemyJetpackMoveLockedToShip.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/boarders/EnemyAndroidBoarderController.h"
#include "game/crew/boarders/EnemyBoarderServices.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/ship/navigation/PositionConverter.h"

namespace {

// Without a current ship this yields a default vector, so callers need no null test of their own.
engine::Vector3 ShipPosition() {
    const engine::Transform* ship = PositionConverter::GetCurrentShip();
    return ship ? ship->GetPosition() : engine::Vector3{};
}

// One flying step toward a world point; the character faces its direction of travel.
void FlyToward(CharacterAvatar& avatar, const engine::Vector3& point, float speed, float deltaTime) {
    engine::Transform& transform = avatar.GetGameObject().GetTransform();
    const engine::Vector3 position = transform.GetPosition();
    const engine::Vector3 toPoint = point - position;
    const float remaining = toPoint.Magnitude();
    // Guards the division below: at the target there is no direction to normalise or to face.
    if (remaining <= 0.00001f) return;
    const engine::Vector3 dir = toPoint / remaining;
    // Capping the step at the remaining distance prevents overshoot. At speed 40 and a delta of
    // 0.1 the step would be 4, but with 2.5 left the character moves 2.5 and lands exactly on the
    // point.
    const float step = std::fmin(speed * deltaTime, remaining);
    if (PositionConverter* pc = avatar.GetPositionConverter())
        pc->SetByWorldPosition(position + dir * step);
    else
        transform.SetPosition(position + dir * step);
    // The movement controller is given the heading as a nav mesh direction, so the world direction
    // is converted first.
    if (CharacterMovementController* movement = avatar.GetMovementController())
        movement->RotateTowards(PositionConverter::WorldDirectionToNavMeshDirection(dir));
}

void SetBoarding(CharacterAvatar* avatar, bool on) {
    if (!avatar) return;
    if (OnBoardTarget* target = avatar->GetSelfTarget()) target->SetBoardingShip(on);
}

void SetSoftCollider(CharacterAvatar* avatar, bool on) {
    if (EnemyBoarderController* controller = EnemyBoarderController::Of(avatar)) controller->SetSoftColliderOn(on);
}

}  // namespace

CharacterInstructionEnemyJetpackToShip::CharacterInstructionEnemyJetpackToShip(CharacterAvatar* character,
                                                                               float startDelay,
                                                                               engine::GameObject* flame)
    : CharacterInstructionBase(character), m_startDelay(startDelay), m_jetpackParticleFxNode(flame) {}

// The length h cancels out of the sine, leaving four full waves over the climb whatever its
// length. The factor 1 - progress fades them, so the lift is zero at the end point. At progress
// 1/16 the sine is 1 and the lift is 0.9375 x 2.5, about 2.34. In the second half of each wave the
// value is negative and the path dips below the line.
float CharacterInstructionEnemyJetpackToShip::GetBob(float h, float progress) {
    // A boarding point on the starting spot leaves nothing to climb (and no wave length).
    if (!(h > 0.0001f)) return 0.0f;
    const float wave = h / c_numberOfOscillations;
    return std::sin(h * progress / wave * 2.0f * engine::Mathf::Pi) * (1.0f - progress) * c_bobHeight;
}

void CharacterInstructionEnemyJetpackToShip::DoBegin() {
    JetpackSteering::ShowFlame(m_jetpackParticleFxNode.Get(), true);
}

// Frees what the approach holds but keeps m_boardingConfig set, which OnRunnerDisabled relies on.
// The point lives inside the config, so it is touched only while the m_config handle still tests
// true.
void CharacterInstructionEnemyJetpackToShip::Release() {
    CharacterAvatar* avatar = GetAvatar();
    SetSoftCollider(avatar, false);
    SetBoarding(avatar, false);
    if (m_boardingConfig && m_config) m_boardingConfig->SetReserved(false);
}

void CharacterInstructionEnemyJetpackToShip::DoFinish() {
    JetpackSteering::ShowFlame(m_jetpackParticleFxNode.Get(), false);
    // Release needs the pointer to free the point, so it has to run before the pointer is cleared.
    // Once it is cleared, a repeated call skips the reservation.
    Release();
    m_boardingConfig = nullptr;
}

// A cancel can come after Run has locked movement to the ship, so movement is also detached here.
// On a normal end Run has already picked the right unlock, which is why DoFinish leaves movement
// alone.
void CharacterInstructionEnemyJetpackToShip::DoCancel() {
    DoFinish();
    if (CharacterAvatar* avatar = GetAvatar())
        if (CharacterMovementController* movement = avatar->GetMovementController())
            movement->UnlockMovementToDetached();
}

void CharacterInstructionEnemyJetpackToShip::OnRunnerDisabled() {
    // Resuming starts at the flight to the ship and skips the start delay. The remembered point is
    // tried again before a new search, and NavigatingToShip reserves it afresh.
    m_currentState = State::NavigatingToShip;
    m_progress = 0.0f;
    Release();
}

InstructionBaseRunResult CharacterInstructionEnemyJetpackToShip::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionEnemyJetpackToShip::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return InstructionBaseRunResult::IsFinished;
    CharacterMovementController* movement = avatar->GetMovementController();
    if (CharacterAnimation* animation = avatar->GetAnimation()) animation->SetZeroGravity();
    const EnemyBoarderServices& services = EnemyBoarderServices::Get();
    // The comparison depends on the order of the State values. Evasion stops a boarder in
    // NavigatingToEngineOffset or NavigatingToEngine, while one still waiting or flying to the
    // ship carries on.
    if (services.IsPlayerShipStealthed() || services.IsPlayerShipJumping() ||
        (m_currentState > State::NavigatingToShip && services.IsPlayerShipEvading())) {
        if (movement) movement->UnlockMovementToDetached();
        return InstructionBaseRunResult::IsFinished;
    }
    EngineBoardingConfig* config = services.GetEngineBoardingConfig();
    // With no config there are no points to choose from, so the instruction idles and asks again
    // on the next call.
    if (!config) return InstructionBaseRunResult::IsStillRunning;
    // The points live in the config: a config replaced under us leaves nothing to hold.
    if (m_boardingConfig && !(m_config == config)) {
        // The old point is dropped without clearing its reservation, because it belongs to the
        // config that was replaced.
        m_boardingConfig = nullptr;
        m_currentState = State::NavigatingToShip;
    }
    engine::Transform& transform = avatar->GetGameObject().GetTransform();
    PositionConverter* pc = avatar->GetPositionConverter();

    switch (m_currentState) {
        case State::Waiting:
            m_startDelay -= deltaTime;
            // The test is strictly below zero, so a delay of 0 passes on the first call with a
            // positive delta. Flying starts on the call after that.
            if (m_startDelay < 0.0f) m_currentState = State::NavigatingToShip;
            break;
        case State::NavigatingToShip: {
            const engine::Vector3 ship = ShipPosition();
            // Being exactly at the limit still counts as far, so the boarder flies on until it is
            // strictly inside the distance.
            if (!((transform.GetPosition() - ship).Magnitude() < config->GetCloseToShipDistance())) {
                FlyToward(*avatar, ship, EnemyAndroidBoarderController::GetJetpackSpeed(false), deltaTime);
                break;
            }
            EngineBoardingConfig::EngineConfig* point =
                m_boardingConfig ? m_boardingConfig : config->GetClosestTarget(transform.GetPosition());
            if (!point) break;  // every point taken: wait here until one is freed
            m_boardingConfig = point;
            m_config = config;
            // Point, config and reservation are set together, since Release needs the first two to
            // undo the third.
            point->SetReserved(true);
            SetSoftCollider(avatar, true);
            if (movement) movement->LockMovement(nullptr, PositionConverter::GetCurrentShip());
            m_currentState = State::NavigatingToEngineOffset;
            break;
        }
        case State::NavigatingToEngineOffset: {
            // The boarding mark is set on each call in this state and stays on through the climb
            // until Release clears it.
            SetBoarding(avatar, true);
            const engine::Vector3 offset = m_boardingConfig->GetOffsetWorldPosition();
            if (!((transform.GetPosition() - offset).Magnitude() < m_boardingConfig->GetCloseToOffsetDistance())) {
                FlyToward(*avatar, offset, EnemyAndroidBoarderController::GetJetpackSpeed(true), deltaTime);
                break;
            }
            const engine::Transform* boarding = m_boardingConfig->GetBoardingTransform();
            // A point with no boarding transform ends the climb at the offset itself, with the
            // current rotation kept.
            const engine::Vector3 endWorld = boarding ? boarding->GetPosition() : offset;
            engine::Vector3 dir = endWorld - transform.GetPosition();
            dir = dir.Magnitude() > 0.00001f ? dir.Normalized() : transform.GetForward();
            // For unit vectors a dot product above 0.9 means within about 26 degrees. A boarder
            // facing 90 degrees away turns about 64 degrees at 65 per second, so it waits roughly
            // one second before climbing.
            if (engine::Vector3::Dot(dir, transform.GetForward()) > 0.9f) {
                // Both ends are stored as nav mesh points, so the line stays fixed to the ship
                // while the ship moves through the world during the climb.
                m_targetNavMeshPositionStart = PositionConverter::WorldToNavMeshPoint(transform.GetPosition());
                m_targetNavMeshPositionEnd = PositionConverter::WorldToNavMeshPoint(endWorld);
                m_rotationStart = transform.GetRotation();
                m_rotationEnd = boarding ? boarding->GetRotation() : transform.GetRotation();
                SetSoftCollider(avatar, false);
                m_currentState = State::NavigatingToEngine;
                // The warp is given the far end of the climb, so position and rotation are put
                // back to the start right after it. Swapping these calls would leave the character
                // at the end point before the climb has begun.
                if (movement) movement->WarpToPosition(m_targetNavMeshPositionEnd, m_rotationEnd);
                if (pc) pc->SetByShipLocalPosition(m_targetNavMeshPositionStart);
                transform.SetRotation(m_rotationStart);
            } else {
                const engine::Quaternion wanted = engine::Quaternion::LookRotation(dir, transform.GetUp());
                transform.SetRotation(JetpackSteering::TurnTowards(
                    transform.GetRotation(), wanted, CharacterInstructionEnemyJetpackMoveLockedToShip::c_rotateSpeed,
                    deltaTime));
            }
            break;
        }
        case State::NavigatingToEngine: {
            // Progress grows by delta / 10, so a delta of 0.5 adds 0.05. Capping it at 1 makes the
            // last position the end point itself, where the bob is also zero.
            m_progress = std::fmin(1.0f, m_progress + deltaTime / c_boardingTime);
            const engine::Vector3 line = m_targetNavMeshPositionEnd - m_targetNavMeshPositionStart;
            const float bob = GetBob(line.Magnitude(), m_progress);
            const engine::Transform* ship = PositionConverter::GetCurrentShip();
            const engine::Vector3 up = ship ? ship->GetUp() : engine::Vector3(0, 1, 0);
            const engine::Vector3 local = m_targetNavMeshPositionStart + line * m_progress + up * bob;
            if (pc)
                pc->SetByShipLocalPosition(local);
            else
                transform.SetPosition(local);
            // Without the length check a climb of no length would normalise a zero vector.
            if (movement && line.Magnitude() > 0.00001f) movement->RotateTowards(line.Normalized());
            if (m_progress >= 1.0f) {
                if (movement) {
                    // The area is set before movement returns to its default mode, so that mode
                    // starts with the area of this boarding point. The reservation is still held
                    // here and is given back in DoFinish.
                    movement->SetNavMeshArea(m_boardingConfig->GetNavMeshArea());
                    movement->UnlockMovementToDefault(true);
                }
                return InstructionBaseRunResult::IsFinished;
            }
            break;
        }
    }
    return InstructionBaseRunResult::IsStillRunning;
}
