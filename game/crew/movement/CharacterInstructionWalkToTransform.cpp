/*
 * Run works in three stages on each call: the transform's world position becomes a nav-mesh point,
 * that point becomes the centre of a grid square, and the movement controller takes one step along
 * a path to it. Because the target is worked out anew each time, a transform that moves or a
 * square that gets taken redirects the walk. The cached path carries over between calls, so an
 * unchanged target does not need a new search.
 */
#include "game/crew/movement/CharacterInstructionWalkToTransform.h"

#include "engine/core/Transform.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/ship/navigation/PositionConverter.h"

CharacterInstructionWalkToTransform::CharacterInstructionWalkToTransform(CharacterAvatar* avatar, engine::Transform* t,
                                                                         Mode m)
    : CharacterInstructionBase(avatar), m_targetTransform(t), m_walkMode(m) {}

engine::Vector3 CharacterInstructionWalkToTransform::GetWalkTarget() const {
    const engine::Transform* transform = m_targetTransform.Get();
    // The origin returned here looks like an ordinary target, which is why Run tests the handle
    // before it asks.
    if (!transform) return {};
    const engine::Vector3 target = PositionConverter::WorldToNavMeshPoint(transform->GetPosition());
    const OnBoardCombatShipTacticalGrid* grid = OnBoardCombatShipTacticalGrid::Instance();
    ShipGridSquare* square = grid ? grid->GetGridSquare(target) : nullptr;
    // Off the grid there is no square to stand on: the transform's own point will do.
    if (!square) return target;
    if (m_walkMode == Mode::ToVisibleGridSquare) {
        const CharacterAvatar* avatar = GetAvatar();
        const CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
        const engine::Vector3 from = movement ? movement->GetShipLocalPosition() : target;
        // With every square that sees it taken, the square itself is the nearest that does.
        if (ShipGridSquare* seeing = grid->GetFreeSquareNearest(square->m_lineOfSightToThisPositions, from))
            square = seeing;
    }
    return square->m_shipLocalCentrePosition;
}

InstructionBaseRunResult CharacterInstructionWalkToTransform::Run() {
    CharacterAvatar* avatar = GetAvatar();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (!movement || !m_targetTransform.Get()) return InstructionBaseRunResult::IsFinished;
    CharacterMovementController::WalkPath& path = movement->GetWalkPath(GetWalkTarget(), m_cachedWalkPath);
    // The last argument asks for easing: with the threshold of 0.5, a final corner 0.7 away gives
    // a speed factor of 0.6.
    return movement->WalkTowardsWithThresholdIsFinished(&path, c_threshold, this, true)
               ? InstructionBaseRunResult::IsFinished
               : InstructionBaseRunResult::IsStillRunning;
}
