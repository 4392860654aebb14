/*
 * The target is snapped to a grid square once, on construction; each Run then asks the movement
 * controller for a path to it and takes one step along it, finishing when the controller reports
 * arrival.
 */
#include "game/crew/movement/CharacterInstructionWalkToLocation.h"

#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/navigation/NavMeshArea.h"

CharacterInstructionWalkToLocation::CharacterInstructionWalkToLocation(CharacterAvatar* avatar,
                                                                       const engine::Vector3& navMeshLocation,
                                                                       NavMeshArea* targetNavMeshArea, bool doSoftWalk)
    : CharacterInstructionBase(avatar),
      m_navMeshLocation(CharacterMovementController::SnapToGridSquare(navMeshLocation, targetNavMeshArea)),
      m_targetNavMeshArea(targetNavMeshArea),
      m_isSoft(doSoftWalk) {}

bool CharacterInstructionWalkToLocation::DoesWalkExternal() const {
    const NavMeshArea* area = m_targetNavMeshArea.Get();
    // A target area that is missing or gone counts as inside.
    return area && area->IsExternalToShip();
}

InstructionBaseRunResult CharacterInstructionWalkToLocation::Run() {
    CharacterAvatar* avatar = GetAvatar();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (!movement) return InstructionBaseRunResult::IsFinished;
    // The cached path is handed in so that it can be reused between ticks.
    CharacterMovementController::WalkPath& path =
        movement->GetWalkPath(m_navMeshLocation, m_targetNavMeshArea.Get(), m_cachedWalkPath);
    // Done every tick, so a long walk keeps counting as a fresh order until it ends.
    avatar->ResetTimeSinceOrderGiven();
    // A soft walk must come closer, 0.1 against 0.2, before it counts as arrived.
    const float threshold = m_isSoft ? 0.1f : 0.2f;
    return movement->WalkTowardsWithThresholdIsFinished(&path, threshold, this, m_isSoft)
               ? InstructionBaseRunResult::IsFinished
               : InstructionBaseRunResult::IsStillRunning;
}
