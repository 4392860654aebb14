/*
 * Puts a character at its end point on the navigation mesh, then moves it off the mesh and has it
 * walk in once a delay has passed. DoBegin sets up the pose and turns off the converter's
 * fast-local assumption. Run counts the delay, polls the walk, and turns the assumption back on
 * when the walk reports that it is done.
 */
#include "game/crew/instructions/CharacterInstructionAwayTeamSpawnEntrance.h"

#include "engine/core/Time.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/navigation/PositionConverter.h"

CharacterInstructionAwayTeamSpawnEntrance::CharacterInstructionAwayTeamSpawnEntrance(
    CharacterAvatar* avatar, const engine::Vector3& navMeshLocationEnd, const engine::Vector3& offNavMeshLocationStart,
    const engine::Quaternion& rotationEnd, const engine::Quaternion& rotationStart, float initialDelay)
    : CharacterInstructionBase(avatar),
      m_navMeshLocationEnd(navMeshLocationEnd),
      m_offNavMeshLocationStart(offNavMeshLocationStart),
      m_rotationEnd(rotationEnd),
      m_rotationStart(rotationStart),
      m_initialDelay(initialDelay) {}

void CharacterInstructionAwayTeamSpawnEntrance::DoBegin() {
    CharacterAvatar* self = GetAvatar();
    CharacterMovementController* movement = self ? self->GetMovementController() : nullptr;
    if (!movement) return;
    // Off the mesh the local position is no longer the ship-local one.
    if (PositionConverter* converter = self->GetPositionConverter()) converter->SetCanAssumeFastLocal(false);
    // The off-mesh warp must come second: in the other order the end pose would be the last one
    // applied.
    movement->WarpToPosition(m_navMeshLocationEnd, m_rotationEnd);
    movement->WarpNonNavMesh(m_offNavMeshLocationStart, m_rotationStart);
}

InstructionBaseRunResult CharacterInstructionAwayTeamSpawnEntrance::Run() {
    CharacterAvatar* self = GetAvatar();
    CharacterMovementController* movement = self ? self->GetMovementController() : nullptr;
    if (!movement) return InstructionBaseRunResult::IsFinished;
    // The timer is tested before it grows. With a delay of 1.0 and frames of 0.4 it reaches 1.2 on
    // the third run, and the walk starts on the fourth. A delay of zero walks on the first run.
    if (m_timer < m_initialDelay) {
        m_timer += static_cast<float>(engine::Time::DeltaTime());
        return InstructionBaseRunResult::IsStillRunning;
    }
    if (!movement->WalkTowardsNavMeshPositionIsFinished()) return InstructionBaseRunResult::IsStillRunning;
    movement->UnlockMovementToDefault(false);
    if (PositionConverter* converter = self->GetPositionConverter()) converter->SetCanAssumeFastLocal(true);
    return InstructionBaseRunResult::IsFinished;
}
