/*
 * Walks a character to a point on the navigation mesh at strolling pace. Beginning lowers the
 * speed multipliers, each run advances the walk, and both ways out, finishing and cancelling, put
 * the speed back.
 */
#include "game/crew/idle/CharacterInstructionIdleWalkToLocation.h"

#include "game/crew/hub/CharacterAvatar.h"
#include "game/ship/navigation/NavMeshArea.h"

CharacterInstructionIdleWalkToLocation::CharacterInstructionIdleWalkToLocation(CharacterAvatar* avatar,
                                                                               const engine::Vector3& navMeshLocation,
                                                                               NavMeshArea* targetNavMeshArea)
    : CharacterInstructionBase(avatar),
      m_navMeshLocation(navMeshLocation),
      m_targetNavMeshArea(targetNavMeshArea),
      m_doSoftAvoid(avatar && avatar->GetSoftAvoider()) {}

void CharacterInstructionIdleWalkToLocation::DoBegin() {
    // Against the values set by RestoreSpeed, the first multiplier drops from 1.05 to 0.575 and
    // the second from 1.2 to 0.9.
    if (CharacterAvatar* avatar = GetAvatar())
        if (CharacterMovementController* movement = avatar->GetMovementController())
            movement->SetSpeedMultipliers(0.575f, 0.9f, false);
}

// The values of a stat factor of 1, whatever the stats gave before.
void CharacterInstructionIdleWalkToLocation::RestoreSpeed() {
    if (CharacterAvatar* avatar = GetAvatar())
        if (CharacterMovementController* movement = avatar->GetMovementController())
            movement->SetSpeedMultipliers(1.05f, 1.2f, false);
}

InstructionBaseRunResult CharacterInstructionIdleWalkToLocation::Run() {
    CharacterAvatar* avatar = GetAvatar();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    // Without a movement controller no progress is possible, so the instruction ends instead of
    // blocking the queue.
    if (!movement) return InstructionBaseRunResult::IsFinished;
    // The cached path belongs to the instruction, so it can be carried from one run to the next.
    CharacterMovementController::WalkPath& path =
        movement->GetWalkPath(m_navMeshLocation, m_targetNavMeshArea.Get(), m_cachedWalkPath);
    // Both ways of walking use the same 0.2 threshold, so avoidance changes the route but not when
    // the walk counts as done.
    const bool finished = m_doSoftAvoid ? movement->WalkTowardsWithThresholdIsFinishedDoSoftAvoid(
                                              &path, 0.2f, this, true, avatar->GetSoftAvoider())
                                        : movement->WalkTowardsWithThresholdIsFinished(&path, 0.2f, this, true);
    return finished ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
}
