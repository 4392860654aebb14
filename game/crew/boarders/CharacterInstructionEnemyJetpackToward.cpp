/*
 * Steers a boarder along its jetpack axis to the ship, then lands it on a reserved boarding point
 * with that axis swung away from the target. Each Run call asks ComputeTarget for a world point,
 * and ComputeTarget also reserves or frees the point and sets m_landing, so it has to run before
 * the flag is read. In flight the body turns and moves along its own axis. While landing it moves
 * straight at the target as the exhaust fades. Stealth or a jump ends the run at any stage,
 * evasion only during landing.
 */
#include "game/crew/boarders/CharacterInstructionEnemyJetpackToward.h"

#include <algorithm>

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

engine::Vector3 ShipPosition() {
    const engine::Transform* ship = PositionConverter::GetCurrentShip();
    return ship ? ship->GetPosition() : engine::Vector3{};
}

void SetBoarding(CharacterAvatar* avatar, bool on) {
    if (!avatar) return;
    if (OnBoardTarget* target = avatar->GetSelfTarget()) target->SetBoardingShip(on);
}

void SetSoftCollider(CharacterAvatar* avatar, bool on) {
    if (EnemyBoarderController* controller = EnemyBoarderController::Of(avatar)) controller->SetSoftColliderOn(on);
}

// Turns so that the jetpack axis (in the character's own axes) points along `along`.
void TurnJetpackToward(engine::Transform& transform, const engine::Vector3& jetpackDir, const engine::Vector3& along,
                       float degreesPerSecond, float deltaTime) {
    // With no direction to point along there is no rotation to compute, so the character keeps the
    // one it has.
    if (along.Magnitude() <= 0.00001f) return;
    const engine::Quaternion current = transform.GetRotation();
    // FromToRotation gives the turn in world space, so it is multiplied on the left of the current
    // rotation. With no rotation yet, an axis of (0,1,0) and a target along (1,0,0), that is a 90
    // degree turn, which takes one second at c_rotateSpeed.
    const engine::Quaternion wanted = engine::Quaternion::FromToRotation(current * jetpackDir, along) * current;
    transform.SetRotation(JetpackSteering::TurnTowards(current, wanted, degreesPerSecond, deltaTime));
}

}  // namespace

CharacterInstructionEnemyJetpackToward::CharacterInstructionEnemyJetpackToward(CharacterAvatar* character,
                                                                               engine::GameObject* flame,
                                                                               IEffectEngineExhaust* exhaust,
                                                                               engine::Vector3 jetpackDir)
    : CharacterInstructionBase(character),
      m_jetpackParticleFxNode(flame),
      m_exhaustEffect(exhaust),
      m_jetpackDir(jetpackDir) {}

void CharacterInstructionEnemyJetpackToward::DoBegin() {
    JetpackSteering::ShowFlame(m_jetpackParticleFxNode.Get(), true);
    JetpackSteering::SetExhaust(m_exhaustEffect.Get(), 1.0f);
}

// Unlike DoFinish, this leaves the flame and the soft collider as they are, because ComputeTarget
// also calls it in mid-flight when the boarder drifts away. Clearing the pointer makes the next
// call in reach search for a point again.
void CharacterInstructionEnemyJetpackToward::Release() {
    SetBoarding(GetAvatar(), false);
    if (m_boardingConfig && m_config) m_boardingConfig->SetReserved(false);
    m_boardingConfig = nullptr;
}

void CharacterInstructionEnemyJetpackToward::DoFinish() {
    JetpackSteering::ShowFlame(m_jetpackParticleFxNode.Get(), false);
    SetSoftCollider(GetAvatar(), false);
    Release();
}

// A cancelled approach may still be locked to the ship, so movement is detached after the shared
// cleanup.
void CharacterInstructionEnemyJetpackToward::DoCancel() {
    DoFinish();
    if (CharacterAvatar* avatar = GetAvatar())
        if (CharacterMovementController* movement = avatar->GetMovementController())
            movement->UnlockMovementToDetached();
}

// Returns the ship's position while out of reach or while no point is free, then the point's
// offset, then the boarding position. The caller must make sure there is an avatar, since it is
// used here without a test.
engine::Vector3 CharacterInstructionEnemyJetpackToward::ComputeTarget(EngineBoardingConfig& config) {
    CharacterAvatar* avatar = GetAvatar();
    CharacterMovementController* movement = avatar->GetMovementController();
    const engine::Vector3 position = avatar->GetGameObject().GetTransform().GetPosition();
    const engine::Vector3 ship = ShipPosition();
    if ((position - ship).Magnitude() > config.GetCloseToShipDistance()) {
        if (m_boardingConfig) {
            // Drifting out of reach undoes the landing, the movement lock and the reservation
            // together, so the approach can start over cleanly from the ship's position.
            m_landing = false;
            if (movement) movement->UnlockMovementToDetached();
            Release();
        }
        return ship;
    }
    if (!m_boardingConfig) {
        if (movement) movement->LockMovement(nullptr, PositionConverter::GetCurrentShip());
        m_boardingConfig = config.GetClosestTarget(position);
        // With every point taken the ship stays the target, and the search is repeated on the next
        // call.
        if (!m_boardingConfig) return ship;
        m_config = &config;
        m_boardingConfig->SetReserved(true);
    }
    const engine::Vector3 offset = m_boardingConfig->GetOffsetWorldPosition();
    // Once m_landing is set the offset is no longer checked, so a small drift away from it does
    // not send the boarder back. Leaving the ship's close range or a change of config does.
    if (!m_landing && (position - offset).Magnitude() > m_boardingConfig->GetCloseToOffsetDistance()) {
        SetSoftCollider(avatar, true);
        return offset;
    }
    SetSoftCollider(avatar, false);
    m_landing = true;
    const engine::Transform* boarding = m_boardingConfig->GetBoardingTransform();
    return boarding ? boarding->GetPosition() : offset;
}

InstructionBaseRunResult CharacterInstructionEnemyJetpackToward::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionEnemyJetpackToward::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return InstructionBaseRunResult::IsFinished;
    CharacterMovementController* movement = avatar->GetMovementController();
    const EnemyBoarderServices& services = EnemyBoarderServices::Get();
    if (services.IsPlayerShipStealthed() || services.IsPlayerShipJumping()) {
        if (movement) movement->UnlockMovementToDetached();
        return InstructionBaseRunResult::IsFinished;
    }
    if (CharacterAnimation* animation = avatar->GetAnimation()) animation->SetZeroGravity();
    EngineBoardingConfig* config = services.GetEngineBoardingConfig();
    if (!config) return InstructionBaseRunResult::IsStillRunning;
    // A point from another config must not be used. It is dropped without touching its
    // reservation, and the landing starts over with a point from the new config.
    if (m_boardingConfig && !(m_config == config)) {
        m_boardingConfig = nullptr;
        m_landing = false;
    }
    const engine::Vector3 target = ComputeTarget(*config);
    engine::Transform& transform = avatar->GetGameObject().GetTransform();
    const engine::Vector3 v = target - transform.GetPosition();
    const float distance = v.Magnitude();

    if (!m_landing) {
        JetpackSteering::SetExhaust(m_exhaustEffect.Get(), 1.0f);
        TurnJetpackToward(transform, m_jetpackDir, v, c_rotateSpeed, deltaTime);
        const float speed = EnemyAndroidBoarderController::GetJetpackSpeed(distance < config->GetCloseToShipDistance());
        // Movement follows the jetpack axis and not the line to the target, so the path curves
        // until the turn has caught up. The axis is not normalised, so its length scales the speed
        // and it should be a unit vector.
        transform.SetPosition(transform.GetPosition() + (transform.GetRotation() * m_jetpackDir) * speed * deltaTime);
        return InstructionBaseRunResult::IsStillRunning;
    }

    if (services.IsPlayerShipEvading()) {
        if (movement) movement->UnlockMovementToDetached();
        return InstructionBaseRunResult::IsFinished;
    }
    SetBoarding(avatar, true);
    // Exhaust is full from 15 units out and falls in proportion to distance: at 6 units amount is
    // 0.4 and t is 0.6.
    const float amount = std::min(distance / 15.0f, 1.0f);
    JetpackSteering::SetExhaust(m_exhaustEffect.Get(), amount);
    const float t = engine::Mathf::Clamp01(1.0f - amount);
    const engine::Transform* ship = PositionConverter::GetCurrentShip();
    const engine::Vector3 shipUp = ship ? ship->GetUp() : engine::Vector3(0, 1, 0);
    // Far out the axis points directly away from the target, which puts the feet first, and close
    // in it swings to the ship's up. As v keeps its length, the away part at 6 units is 6 x 0.4 =
    // 2.4 against 0.6 of up. At 1 unit it is about 0.07 against 0.93.
    TurnJetpackToward(transform, m_jetpackDir, (-v) * (1.0f - t) + shipUp * t, c_landingRotateSpeed, deltaTime);
    float speed = 10.0f;
    if (distance < 3.0f) {
        m_timeClose += deltaTime;
        // Chases a target that stays just out of reach. After two seconds within 3 units the speed
        // jumps from 10 to just over 14, then climbs with time: 2.5 seconds gives 15. Moving back
        // out to 3 units or more resets the count.
        if (m_timeClose > 2.0f) speed = std::clamp(2.0f * m_timeClose + 10.0f, 10.0f, 30.0f);
    } else {
        m_timeClose = 0.0f;
    }
    const float step = speed * deltaTime;
    // Landing completes when one step would cover the rest or after five seconds close by, so it
    // cannot hang near the point. As distance is greater than a step here, the division below
    // never sees zero.
    if (distance > step && m_timeClose < 5.0f) {
        transform.SetPosition(transform.GetPosition() + v / distance * step);
        return InstructionBaseRunResult::IsStillRunning;
    }
    transform.SetPosition(target);
    const engine::Transform* boarding = m_boardingConfig ? m_boardingConfig->GetBoardingTransform() : nullptr;
    if (movement) {
        // The warp takes a nav mesh point, so the world target is converted. The area is then set
        // before movement goes back to its default mode.
        movement->WarpToPosition(PositionConverter::WorldToNavMeshPoint(target),
                                 boarding ? boarding->GetRotation() : engine::Quaternion::Identity);
        if (m_boardingConfig) movement->SetNavMeshArea(m_boardingConfig->GetNavMeshArea());
        movement->UnlockMovementToDefault(true);
    }
    return InstructionBaseRunResult::IsFinished;
}
