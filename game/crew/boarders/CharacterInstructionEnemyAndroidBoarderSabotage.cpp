/*
 * Alternates between planting bombs and a pistol fight, asking for a bomb site first on each call
 * that gets past the delay. A site leads to a queued plant-bomb sub-action and a timer reset;
 * otherwise Run itself updates the target finder, keeps a firing square and walks there. The
 * square, the target it was chosen for and that target's own square persist between calls, so the
 * destination changes only when one of them goes stale. Run ends only when the avatar is gone, has
 * no movement controller or is no longer aboard.
 */
#include "game/crew/boarders/CharacterInstructionEnemyAndroidBoarderSabotage.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/combat/CharacterInstructionDoPhasePistolAttack.h"
#include "game/crew/boarders/CharacterInstructionEnemyAndroidPlantBomb.h"
#include "game/crew/boarders/EnemyBoarderVoiceAudio.h"
#include "game/crew/boarders/OnBoardBombTarget.h"
#include "game/crew/combat/OnBoardCombatServices.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipSystems.h"

CharacterInstructionEnemyAndroidBoarderSabotage::CharacterInstructionEnemyAndroidBoarderSabotage(
    CharacterAvatar* character, EnemyBoarderVoiceAudio* voice)
    : CharacterInstructionBase(character), m_voiceAudio(voice) {}

void CharacterInstructionEnemyAndroidBoarderSabotage::DoBegin() {
    if (CharacterAvatar* avatar = GetAvatar())
        if (OnBoardTargetFinder* finder = avatar->GetTargetFinder()) finder->SetIgnoreSeated(false);
}

// One pass sorts the live sites into targetable ones and a count of the rest. The limit applies to
// that count, not to the free sites: with a limit of two and five sites, one out of play leaves
// four to draw from, while two out of play give null although three are still free.
OnBoardBombTarget* CharacterInstructionEnemyAndroidBoarderSabotage::ChooseBombSite() {
    const OnBoardTargetManager* manager = OnBoardTargetManager::Instance();
    if (!manager) return nullptr;
    std::vector<OnBoardBombTarget*> candidates;
    int outOfPlay = 0;
    for (const auto& handle : manager->GetPlayerShipBombTargets()) {
        OnBoardBombTarget* site = handle.Get();
        if (!site) continue;
        if (site->IsTargetable())
            candidates.push_back(site);
        else
            ++outOfPlay;
    }
    if (candidates.empty() || outOfPlay >= OnBoardBombTarget::MAX_ACTIVE_BOMBS_ALLOWED) return nullptr;
    return candidates[engine::SharedRandom::Range(0, static_cast<int>(candidates.size()))];
}

InstructionBaseRunResult CharacterInstructionEnemyAndroidBoarderSabotage::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionEnemyAndroidBoarderSabotage::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (!movement || !movement->IsOnBoardShip()) return InstructionBaseRunResult::IsFinished;
    m_processingTime += deltaTime;
    // The timer starts at zero, so the first decision comes after the delay. Only the bomb branch
    // resets it; during the pistol fight it stays above the delay, so each call looks for a bomb
    // site again and the fight gives way as soon as one is available.
    if (!(m_processingTime > c_nextActionDelay)) return InstructionBaseRunResult::IsStillRunning;
    InstructionRunner* runner = avatar->GetInstructionRunner();
    if (!runner) return InstructionBaseRunResult::IsStillRunning;

    if (OnBoardBombTarget* site = ChooseBombSite()) {
        m_processingTime = 0.0f;
        m_fightingWithPistol = false;
        runner->QueueSubAction(MakeInstruction<CharacterInstructionEnemyAndroidPlantBomb>(avatar, site), this);
        return InstructionBaseRunResult::IsStillRunning;
    }

    m_fightingWithPistol = true;
    if (CharacterAnimation* animation = avatar->GetAnimation()) animation->SetIsHoldingHolsterItem();
    OnBoardTargetFinder* finder = avatar->GetTargetFinder();
    if (!finder) return InstructionBaseRunResult::IsStillRunning;
    // Set before UpdateTarget so that the finder can settle on a target it has no line of sight
    // to. HasLineOfSight further down then decides how to move towards the chosen square.
    finder->SetIgnoreLOS(true);
    finder->UpdateTarget(deltaTime);
    OnBoardTarget* target = finder->GetCurrentTarget();
    if (!target) return InstructionBaseRunResult::IsStillRunning;

    const OnBoardCombatShipTacticalGrid* grid = OnBoardCombatShipTacticalGrid::Instance();
    const OnBoardTarget* self = avatar->GetSelfTarget();
    const PositionConverter* pc = avatar->GetPositionConverter();
    // Without a position converter the ship-local origin stands in, so the distances and the aim
    // direction below are measured from there.
    const engine::Vector3 position = pc ? pc->GetShipLocalPosition() : engine::Vector3{};
    ShipGridSquare* targetSquare = target->GetCurrentGridSquare();
    const bool onSquare = self && self->GetCurrentGridSquare();
    // A new square is sought in four cases: none is held, the held one is full as judged with this
    // avatar's own target passed in, the target is a different one, or the target has moved to
    // another square. Otherwise the old choice stands, which keeps the walk from changing its goal
    // every frame.
    if (grid && targetSquare &&
        (!m_moveToGridSquare || (onSquare && grid->IsSquareFull(m_moveToGridSquare, self)) ||
         !(m_previousTarget == target) || targetSquare != m_targetGridSquare)) {
        m_moveToGridSquare = grid->GetFreeSquareNearest(targetSquare->m_lineOfSightToThisPositions, position);
        m_previousTarget = target;
        m_targetGridSquare = targetSquare;
        // Squares with a line of sight to the target's square come first, and good cover is only
        // the second choice. If both searches fail the pointer stays null, which makes the next
        // call search again.
        if (!m_moveToGridSquare)
            m_moveToGridSquare = grid->GetFreeSquareNearest(targetSquare->m_goodCoverFromThisPositions, position);
    }
    if (!m_moveToGridSquare) return InstructionBaseRunResult::IsStillRunning;

    NavMeshArea* area = nullptr;
    if (const ShipSystems* ship = PositionConverter::GetShipSystems()) area = ship->GetDefaultNavMeshArea();
    CharacterMovementController::WalkPath& path =
        movement->GetWalkPath(m_moveToGridSquare->m_shipLocalCentrePosition, area, m_walkPath);
    // With a line of sight the avatar strafes while turned along the vector to the target, and a
    // pistol attack is queued only once the strafe reports arrival within 0.2. Without one it just
    // walks to the square and queues nothing.
    if (finder->HasLineOfSight()) {
        if (movement->StrafeWalkRelativeToTarget(&path, 0.2f, target->GetShipLocalPosition() - position, false, this))
            runner->QueueSubAction(MakeInstruction<CharacterInstructionDoPhasePistolAttack>(avatar, nullptr), this);
    } else {
        movement->WalkTowardsWithThresholdIsFinished(&path, 0.2f, this, false);
    }
    return InstructionBaseRunResult::IsStillRunning;
}
