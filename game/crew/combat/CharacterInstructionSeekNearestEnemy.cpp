/*
 * Sends a crew member towards the boarder with the shortest walk and hands over to the attack
 * instruction. Each tick searches all enemy targets again, so the choice follows boarders as they
 * move, and the walk leads to a waiting square near or in sight of the boarder, not to the boarder
 * itself. The handover comes on arrival or as soon as the target finder has a target; with no
 * boarder worth seeking the instruction just finishes.
 */
#include "game/crew/combat/CharacterInstructionSeekNearestEnemy.h"

#include <limits>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/combat/CharacterInstructionAttackEnemyBoarder.h"
#include "game/crew/combat/OnBoardCombatServices.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/PositionConverter.h"

CharacterInstructionSeekNearestEnemy::CharacterInstructionSeekNearestEnemy(CharacterAvatar* character)
    : CharacterInstructionBase(character) {}

InstructionBaseRunResult CharacterInstructionSeekNearestEnemy::Run() {
    CharacterAvatar* avatar = GetAvatar();
    OnBoardTargetManager* manager = OnBoardTargetManager::Instance();
    const OnBoardCombatShipTacticalGrid* grid = OnBoardCombatShipTacticalGrid::Instance();
    const PositionConverter* pc = avatar ? avatar->GetPositionConverter() : nullptr;
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (!avatar || !manager || !pc) return InstructionBaseRunResult::IsFinished;
    const engine::Vector3 position = pc->GetShipLocalPosition();

    OnBoardTarget* best = nullptr;
    std::optional<float> bestLength;
    ShipGridSquare* waiting = nullptr;
    // A scratch path for measuring, kept apart from m_cachedWalkPath so that comparing boarders
    // does not disturb the path being walked.
    CharacterMovementController::WalkPath probe;
    for (const auto& handle : manager->GetTargetsFor(OnBoardTarget::TargetTeam::EnemyTeam)) {
        OnBoardTarget* candidate = handle.Get();
        if (!candidate) continue;
        CharacterAvatar* boarder = candidate->GetAvatar();
        if (ShipGridSquare* square = candidate->GetCurrentGridSquare()) {
            if (!movement) continue;
            const CharacterMovementController::WalkPath& path =
                movement->GetWalkPath(square->m_shipLocalCentrePosition, probe);
            // A boarder out of walking reach is no nearer for having no path.
            if (!path.m_isValid) continue;
            const float length = path.GetPathLength();
            const CharacterMovementController* boarderMovement = boarder ? boarder->GetMovementController() : nullptr;
            // Strictly shorter, so of two equally distant boarders the first one listed is kept.
            if ((!bestLength || length < *bestLength) && boarderMovement && boarderMovement->IsOnBoardShip()) {
                best = candidate;
                bestLength = length;
                waiting = grid ? grid->GetFreeSquareNearest(square->m_lineOfSightToThisPositions, position) : nullptr;
                // With no free square in sight of the boarder, the member waits at the airlock
                // space.
                if (!waiting && grid) waiting = grid->GetAirlockWaitingSpace();
            }
        } else if (!bestLength && OnBoardCombatServices::Get().CanBoarderSurviveInSpace(boarder)) {
            best = candidate;
            bestLength = std::numeric_limits<float>::max();
            waiting = grid ? grid->GetAirlockWaitingSpace() : nullptr;
        }
    }
    // A path to the previous boarder's waiting square is dropped when the choice changes.
    if (!(m_lastClosestEnemy == best)) m_cachedWalkPath.Clear();
    m_lastClosestEnemy = best;
    m_waitingSquare = waiting;
    if (!best) return InstructionBaseRunResult::IsFinished;

    OnBoardTargetFinder* finder = avatar->GetTargetFinder();
    if (finder) finder->UpdateTarget();
    bool arrived = false;
    // With no waiting square the member stays put, and only a target from the finder can end the
    // search.
    if (movement && waiting)
        arrived = movement->WalkTowardsWithThresholdIsFinished(
            &movement->GetWalkPath(waiting->m_shipLocalCentrePosition, m_cachedWalkPath), 0.5f, this, true);
    if (arrived || (finder && finder->GetCurrentTarget())) {
        // Passing false means the attack is not limited to self-defence, so it queues a new search
        // if it loses its target.
        if (InstructionRunner* runner = avatar->GetInstructionRunner())
            runner->QueueAction(MakeInstruction<CharacterInstructionAttackEnemyBoarder>(avatar, false), true);
        return InstructionBaseRunResult::IsFinished;
    }
    return InstructionBaseRunResult::IsStillRunning;
}
