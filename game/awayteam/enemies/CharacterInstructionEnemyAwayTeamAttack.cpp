/*
 * Runs a firefight one tick at a time: the finder refreshes its target, then distance and line of
 * sight pick between standing, advancing and backing off. The movement controller does the walking
 * and the enemy controller takes the attack requests. The finder is put on alert in DoBegin and
 * taken off it in DoFinish or DoCancel. The choice is made anew each tick, so the enemy reacts at
 * once when the target moves.
 */
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamAttack.h"

#include "engine/core/Time.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/enemies/EnemyAwayTeamController.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetFinderFieldOfView.h"
#include "game/ship/navigation/PositionConverter.h"

using engine::Vector3;

CharacterInstructionEnemyAwayTeamAttack::CharacterInstructionEnemyAwayTeamAttack(CharacterAvatar* character,
                                                                                 EnemyAwayTeamController* controller)
    : CharacterInstructionBase(character), m_controller(controller) {}

void CharacterInstructionEnemyAwayTeamAttack::SetAlert(bool on) const {
    if (const EnemyAwayTeamController* c = m_controller.Get())
        if (OnBoardTargetFinderFieldOfView* finder = c->GetTargetFinder()) finder->SetIsAlert(on);
}

InstructionBaseRunResult CharacterInstructionEnemyAwayTeamAttack::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionEnemyAwayTeamAttack::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    EnemyAwayTeamController* controller = m_controller.Get();
    OnBoardTargetFinderFieldOfView* finder = controller ? controller->GetTargetFinder() : nullptr;
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    // A character or controller that has gone away ends the instruction instead of leaving it
    // stuck.
    if (!finder || !movement) return InstructionBaseRunResult::IsFinished;
    // Comes before the target is read, or this tick would act on an old one.
    finder->UpdateTarget(deltaTime);
    if (AwayTeamManager* manager = AwayTeamManager::Instance()) manager->SetActionEvent();
    OnBoardTarget* target = finder->GetCurrentTarget();
    const CharacterAvatar* targetCharacter = target ? target->GetAvatar() : nullptr;
    const CharacterHealthState* targetHealth = targetCharacter ? targetCharacter->GetHealthState() : nullptr;
    if (!targetHealth || targetHealth->GetCurrentState() != CharacterHealthState::CharacterState::Normal) {
        m_lastChoice = Choice::None;
        return InstructionBaseRunResult::IsFinished;
    }
    const Vector3 position = controller->GetLocalPosition();
    const Vector3 offset = target->GetShipLocalPosition() - position;
    const float d = offset.Magnitude();
    // Standing right on the target gives a zero direction instead of a division by zero.
    const Vector3 dir = d > 0.00001f ? offset / d : Vector3{};
    const bool sight = finder->HasLineOfSight();
    // Both ends are exclusive: in sight at 6 units it stands, at 8 it advances and at 5 it backs
    // off, while at 3 without sight it advances.
    if (d > c_tooClose && d < c_tooFar && sight) {
        Stand(dir);
    } else if (d >= c_tooFar || !sight) {
        m_lastChoice = Choice::Advance;
        movement->WalkTowardsWithThresholdIsFinished(
            &movement->GetWalkPath(target->GetShipLocalPosition(), m_cachedPath), 0.5f, this, false);
    } else {
        // Too close: a step straight away from the target, keeping the rifle on it.
        movement->GetWalkPath(position - dir, m_cachedPath);
        // With no valid path behind it, the enemy turns to the target and fights where it is.
        if (m_cachedPath.m_isValid) {
            m_lastChoice = Choice::BackOff;
            movement->StrafeWalkRelativeToTarget(&m_cachedPath, 0.5f, dir, false, this);
        } else {
            Stand(dir);
        }
    }
    return InstructionBaseRunResult::IsStillRunning;
}

// Relies on Run having checked the avatar and its movement controller.
void CharacterInstructionEnemyAwayTeamAttack::Stand(const Vector3& dir) {
    m_lastChoice = Choice::Stand;
    CharacterAvatar* avatar = GetAvatar();
    CharacterMovementController* movement = avatar->GetMovementController();
    movement->RotateTowardsSetTurnAmount(dir, 1.0f);
    const PositionConverter* pc = avatar->GetPositionConverter();
    const Vector3 forward = pc ? pc->GetShipLocalFowardDirection() : Vector3{};
    // For unit vectors 0.95 is about 18 degrees off the target. Without a position converter the
    // zero forward gives 0, so it turns but does not fire.
    if (Vector3::Dot(forward, dir) > c_facingToFire)
        if (EnemyAwayTeamController* controller = m_controller.Get()) controller->QueueAttack(this);
}
