/*
 * Drives the approach and the punches from a single Run: refresh the finder, settle the target,
 * let BoarderEngagement choose a square, strafe towards it, then test reach and facing. Moving and
 * punching are independent, so a punch can be queued before the square is reached. The instruction
 * finishes when the avatar or the target is gone, and otherwise keeps running.
 */
#include "game/crew/boarders/CharacterInstructionEnemyAndroidMeleeAttackTarget.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/boarders/BoarderEngagement.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/combat/CharacterInstructionDoMeleeAttack.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/PositionConverter.h"

CharacterInstructionEnemyAndroidMeleeAttackTarget::CharacterInstructionEnemyAndroidMeleeAttackTarget(
    CharacterAvatar* character, OnBoardTarget* targetOverride)
    : CharacterInstructionBase(character),
      m_mirrorPunchAttack(engine::SharedRandom::Range(0, 2) == 1),
      m_targetOverride(targetOverride) {}

InstructionBaseRunResult CharacterInstructionEnemyAndroidMeleeAttackTarget::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionEnemyAndroidMeleeAttackTarget::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return InstructionBaseRunResult::IsFinished;
    OnBoardTargetFinder* finder = avatar->GetTargetFinder();
    if (finder) finder->UpdateTarget(deltaTime);
    // The finder is consulted only while the override handle is empty, although it is updated on
    // every call either way.
    OnBoardTarget* target = m_targetOverride ? m_targetOverride.Get() : (finder ? finder->GetCurrentTarget() : nullptr);
    if (!target) return InstructionBaseRunResult::IsFinished;

    // The square pointer is dereferenced below without a check of its own, so nothing past this
    // line may run unless ChooseSquare succeeded.
    if (!BoarderEngagement::ChooseSquare(*avatar, *target, m_thisTargetShipGridSquare, m_previousTargetShipGridSquare))
        return InstructionBaseRunResult::IsStillRunning;
    const PositionConverter* pc = avatar->GetPositionConverter();
    const engine::Vector3 position = pc ? pc->GetShipLocalPosition() : engine::Vector3{};
    engine::Vector3 toTarget = target->GetShipLocalPosition() - position;
    const float distance = toTarget.Magnitude();
    if (CharacterMovementController* movement = avatar->GetMovementController())
        movement->StrafeWalkRelativeToTarget(
            &movement->GetWalkPath(m_thisTargetShipGridSquare->m_shipLocalCentrePosition, m_walkPath), 0.2f, toTarget,
            false, this);
    // The strafe above gets the full vector; only the facing test needs unit length. At almost
    // zero distance the division is skipped and the zero vector gives a facing of 0, so no punch
    // follows.
    toTarget = distance > 0.00001f ? toTarget / distance : engine::Vector3{};
    const float facing = pc ? engine::Vector3::Dot(toTarget, pc->GetShipLocalFowardDirection()) : 0.0f;
    // For unit vectors, 0.5 is the cosine of 60 degrees. A target 0.8 away and 45 degrees off
    // gives about 0.71 and is punched; at 70 degrees it gives about 0.34 and is not.
    if (distance < c_reach && facing > 0.5f)
        if (InstructionRunner* runner = avatar->GetInstructionRunner()) {
            runner->QueueSubAction(m_melee.Make(avatar, nullptr, m_mirrorPunchAttack), this);
            m_mirrorPunchAttack = !m_mirrorPunchAttack;
        }
    return InstructionBaseRunResult::IsStillRunning;
}
