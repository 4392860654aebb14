/*
 * Attacks a single ship system, either one given to the constructor or one chosen by PickTarget on
 * the first Run. Each call checks the ending conditions, keeps a firing square in the system's
 * room, strafes to it and, on arrival, leaves the attack itself to the avatar's
 * EnemyBoarderController. It finishes once the attack cap is reached or the system is missing or
 * can no longer be targeted.
 */
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/targeting/OnBoardSystemTarget.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/ship/navigation/PositionConverter.h"

namespace {
// Brings a system's world position into the space used by the grid lookup and by the avatar's
// ship-local position. The vector between the two makes sense only after this conversion.
engine::Vector3 SystemLocalPosition(const OnBoardSystemTarget& target) {
    return PositionConverter::WorldToNavMeshPoint(target.GetGameObject().GetTransform().GetPosition());
}
}  // namespace

CharacterInstructionEnemyBoarderAttackSystem::CharacterInstructionEnemyBoarderAttackSystem(CharacterAvatar* character,
                                                                                           int maxAttacks,
                                                                                           OnBoardSystemTarget* target)
    : CharacterInstructionBase(character), m_currentTarget(target), m_maxAttacks(maxAttacks) {}

// Two even coin flips set the rules for one pick: conduits only or all systems, and random scores
// or world distance. The lowest score wins, so distances of 9 and 4 choose the second system. If
// only conduits are allowed and none can be targeted, the result is null and Run finishes, even if
// other systems remain.
OnBoardSystemTarget* CharacterInstructionEnemyBoarderAttackSystem::PickTarget(const CharacterAvatar& character) {
    const OnBoardTargetManager* manager = OnBoardTargetManager::Instance();
    if (!manager) return nullptr;
    const bool conduitsOnly = engine::SharedRandom::Range(0, 2) == 1;
    const bool randomScore = engine::SharedRandom::Range(0, 2) == 1;
    const engine::Vector3 position = character.GetGameObject().GetTransform().GetPosition();
    OnBoardSystemTarget* best = nullptr;
    float bestScore = 0.0f;
    for (const auto& handle : manager->GetPlayerShipSystemTarget()) {
        OnBoardSystemTarget* t = handle.Get();
        if (!t || !t->IsTargetable() || (conduitsOnly && !t->IsConduit())) continue;
        const float score = randomScore ? engine::SharedRandom::Range(0.0f, 100.0f)
                                        : (t->GetGameObject().GetTransform().GetPosition() - position).Magnitude();
        // The null test lets the first candidate in whatever its score, so the starting value of
        // bestScore is never compared. On a tie the earlier system stays.
        if (!best || score < bestScore) {
            best = t;
            bestScore = score;
        }
    }
    return best;
}

InstructionBaseRunResult CharacterInstructionEnemyBoarderAttackSystem::Run() {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return InstructionBaseRunResult::IsFinished;
    // Picking only while the handle is empty keeps the coin flips from being repeated on every
    // frame, which would make the boarder waver between systems.
    if (!m_currentTarget) m_currentTarget = PickTarget(*avatar);
    OnBoardSystemTarget* target = m_currentTarget.Get();
    if ((m_maxAttacks > 0 && m_currentAttacks >= m_maxAttacks) || !target || !target->IsTargetable())
        return InstructionBaseRunResult::IsFinished;

    const OnBoardCombatShipTacticalGrid* grid = OnBoardCombatShipTacticalGrid::Instance();
    const OnBoardTarget* self = avatar->GetSelfTarget();
    const PositionConverter* pc = avatar->GetPositionConverter();
    const engine::Vector3 position = pc ? pc->GetShipLocalPosition() : engine::Vector3{};
    // The held square is kept until the grid reports it full, with this avatar's own target passed
    // to that test. The search starts from squares that have a line of sight to the system's
    // square and is narrowed to the system's room. If the system is on no grid square, the earlier
    // choice stays as it was.
    if (grid && (!m_targetsGridSquare || grid->IsSquareFull(m_targetsGridSquare, self)))
        if (const ShipGridSquare* atTarget = grid->GetGridSquare(SystemLocalPosition(*target)))
            m_targetsGridSquare = grid->GetFreeSquareNearestMatchRoom(atTarget->m_lineOfSightToThisPositions, position,
                                                                      target->GetRoom());
    // With no square to stand on, the instruction waits and searches again on the next call
    // instead of giving up.
    if (!m_targetsGridSquare) return InstructionBaseRunResult::IsStillRunning;

    CharacterMovementController* movement = avatar->GetMovementController();
    if (movement &&
        movement->StrafeWalkRelativeToTarget(&movement->GetWalkPath(m_targetsGridSquare->m_shipLocalCentrePosition,
                                                                    target->GetNavMeshArea(), m_walkPath),
                                             0.2f, SystemLocalPosition(*target) - position, false, this)) {
        // Attacks are counted when the avatar is in place, and the cap is tested at the top of the
        // next call. With m_maxAttacks at 2, the second arrival still queues its attack and the
        // call after it finishes.
        ++m_currentAttacks;
        if (EnemyBoarderController* controller = EnemyBoarderController::Of(avatar)) controller->QueueAttack(this);
    }
    return InstructionBaseRunResult::IsStillRunning;
}
