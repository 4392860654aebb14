/*
 * Drives one charge by steering the avatar's movement controller towards whatever target the
 * controller's finder reports. DoBegin puts the finder on alert and starts the roar timer, Run
 * then chooses between striking, chasing and turning on the spot, and Reset undoes the alert and
 * the speed changes when the instruction finishes or is cancelled. The blow is not carried out
 * here: Run asks the controller to queue it as a sub-action tied to this instruction.
 */
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamJuggernautAttack.h"

#include "engine/core/Time.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/enemies/EnemyAwayTeamController.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetFinderFieldOfView.h"
#include "game/ship/navigation/PositionConverter.h"

using engine::Vector3;

CharacterInstructionEnemyAwayTeamJuggernautAttack::CharacterInstructionEnemyAwayTeamJuggernautAttack(
    CharacterAvatar* character, EnemyAwayTeamController* controller, bool doRoar)
    : CharacterInstructionBase(character), m_controller(controller), m_doRoar(doRoar) {}

void CharacterInstructionEnemyAwayTeamJuggernautAttack::DoBegin() {
    CharacterAvatar* avatar = GetAvatar();
    if (CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr) {
        movement->ResetJuggernautSpeed(0.0f);
        movement->SetFixedSpeedMultiplier(1.0f);
    }
    if (const EnemyAwayTeamController* c = m_controller.Get())
        if (OnBoardTargetFinderFieldOfView* finder = c->GetTargetFinder()) finder->SetIsAlert(true);
    if (m_doRoar) {
        m_roarTime = c_roarSeconds;
        if (CharacterAnimation* animation = avatar ? avatar->GetAnimation() : nullptr)
            animation->DoTrigger(c_roarTrigger);
    } else {
        // Any negative value means not roaring, so without a roar the enemy may strike or chase
        // from the first Run.
        m_roarTime = -1.0f;
    }
}

// Both DoFinish and DoCancel come here, so the alert and the speed multiplier do not outlast the
// charge, whichever way it ends.
void CharacterInstructionEnemyAwayTeamJuggernautAttack::Reset() {
    if (const EnemyAwayTeamController* c = m_controller.Get())
        if (OnBoardTargetFinderFieldOfView* finder = c->GetTargetFinder()) finder->SetIsAlert(false);
    CharacterAvatar* avatar = GetAvatar();
    if (CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr) {
        movement->SetFixedSpeedMultiplier(1.0f);
        movement->ResetJuggernautSpeed(0.0f);
    }
}

// Uses the avatar unchecked, as Facing does; Run calls them only after it has found an avatar and
// a movement controller.
void CharacterInstructionEnemyAwayTeamJuggernautAttack::Face(const Vector3& dir) const {
    if (CharacterMovementController* movement = GetAvatar()->GetMovementController())
        movement->RotateTowardsSetTurnAmount(dir, 1.0f);
}

float CharacterInstructionEnemyAwayTeamJuggernautAttack::Facing(const Vector3& dir) const {
    const PositionConverter* pc = GetAvatar()->GetPositionConverter();
    // With two unit vectors this is the cosine of the angle between them. Without a converter it
    // is 0, which fails the strike test.
    return pc ? Vector3::Dot(pc->GetShipLocalFowardDirection(), dir) : 0.0f;
}

InstructionBaseRunResult CharacterInstructionEnemyAwayTeamJuggernautAttack::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionEnemyAwayTeamJuggernautAttack::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    EnemyAwayTeamController* controller = m_controller.Get();
    OnBoardTargetFinderFieldOfView* finder = controller ? controller->GetTargetFinder() : nullptr;
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (!finder || !movement) return InstructionBaseRunResult::IsFinished;
    finder->UpdateTarget(deltaTime);
    if (AwayTeamManager* manager = AwayTeamManager::Instance()) manager->SetActionEvent();
    m_roarTime -= deltaTime;
    OnBoardTarget* target = finder->GetCurrentTarget();
    const CharacterAvatar* targetCharacter = target ? target->GetAvatar() : nullptr;
    const CharacterHealthState* health = targetCharacter ? targetCharacter->GetHealthState() : nullptr;
    // With no target in the Normal state a roar is still played out; the charge ends once the
    // timer is below zero.
    if (!health || health->GetCurrentState() != CharacterHealthState::CharacterState::Normal)
        return m_roarTime < 0.0f ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
    const Vector3 offset = target->GetShipLocalPosition() - controller->GetLocalPosition();
    const float d = offset.Magnitude();
    // On the very spot of the target there is no direction to take, so dir stays zero and the
    // division by zero is avoided.
    const Vector3 dir = d > 0.00001f ? offset / d : Vector3{};
    const bool sight = finder->HasLineOfSight();
    float multiplier = 1.0f;
    // The two ranges overlap between 1.5 and 2.0, where sight decides: at 1.8 a seen target is
    // struck, an unseen one is approached at 0.75 speed. At 1.2 without sight the enemy only
    // turns.
    if (d < c_strikeDistance && sight) {
        Face(dir);
        // A cosine of 0.95 allows about 18 degrees either side of straight ahead.
        if (m_roarTime < 0.0f && Facing(dir) > 0.95f) {
            controller->QueueAttack(this);
            movement->ResetJuggernautSpeed(0.0f);
        }
    } else if (d > c_chaseDistance && m_roarTime < 0.0f) {
        movement->WalkTowardsWithThresholdIsFinished(
            &movement->GetWalkPath(target->GetShipLocalPosition(), m_cachedPath), 0.5f, this, false);
        multiplier = sight ? 1.0f : c_unsightedSpeed;
    } else {
        Face(dir);
    }
    movement->SetFixedSpeedMultiplier(multiplier);
    return InstructionBaseRunResult::IsStillRunning;
}
