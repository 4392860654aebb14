/*
 * Keeps an enemy in a chosen animation while it has nothing to respond to. Each run looks for a
 * target and an alarm first, and either one ends the instruction before the animation is set
 * again.
 */
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamCustomAnimation.h"

#include "game/awayteam/AwayTeamAlarm.h"
#include "game/awayteam/enemies/EnemyAwayTeamController.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/targeting/OnBoardTargetFinderFieldOfView.h"

CharacterInstructionEnemyAwayTeamCustomAnimation::CharacterInstructionEnemyAwayTeamCustomAnimation(
    CharacterAvatar* character, EnemyAwayTeamController* controller, int customAnimIndex)
    : CharacterInstructionBase(character), m_controller(controller), m_customAnimIndex(customAnimIndex) {}

InstructionBaseRunResult CharacterInstructionEnemyAwayTeamCustomAnimation::Run() {
    CharacterAvatar* avatar = GetAvatar();
    const EnemyAwayTeamController* controller = m_controller.Get();
    if (!avatar || !controller) return InstructionBaseRunResult::IsFinished;
    OnBoardTargetFinderFieldOfView* finder = controller->GetTargetFinder();
    // A missing finder is allowed here, since an alarm can still end the instruction.
    if (finder) finder->UpdateTarget();
    // ShouldRespondToAlarms needs this argument, but only its yes or no is used here.
    AwayTeamAlarm* alarm = nullptr;
    if ((finder && finder->GetCurrentTarget()) || controller->ShouldRespondToAlarms(alarm))
        return InstructionBaseRunResult::IsFinished;
    if (CharacterAnimation* animation = avatar->GetAnimation()) animation->SetCustomAnimation(m_customAnimIndex);
    return InstructionBaseRunResult::IsStillRunning;
}
