/*
 * Brings a character aboard from a point off the navigation mesh in three stages: placing it,
 * waiting its turn, then walking it over. The instruction cannot be cancelled, and it hands
 * movement back to the default mode when the walk is done.
 */
#include "game/crew/instructions/CharacterInstructioEnterFromDocked.h"

#include "engine/core/Time.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"

CharacterInstructioEnterFromDocked::CharacterInstructioEnterFromDocked(CharacterAvatar* avatar, int index,
                                                                       const engine::Vector3& navMeshLocationEnd,
                                                                       const engine::Vector3& offNavMeshLocationStart,
                                                                       const engine::Quaternion& rotationEnd,
                                                                       const engine::Quaternion& rotationStart,
                                                                       float initialDelay, float delayPerIndex)
    : CharacterInstructionBase(avatar),
      m_navMeshLocationEnd(navMeshLocationEnd),
      m_offNavMeshLocationStart(offNavMeshLocationStart),
      m_rotationEnd(rotationEnd),
      m_rotationStart(rotationStart),
      m_index(index),
      m_initialDelay(initialDelay),
      m_delayPerIndex(delayPerIndex) {}

void CharacterInstructioEnterFromDocked::DoBegin() {
    CharacterAvatar* self = GetAvatar();
    CharacterMovementController* movement = self ? self->GetMovementController() : nullptr;
    if (!movement) return;
    // The order matters: the first warp sets the place on the mesh to be reached, the second then
    // moves the character off the mesh to its starting point.
    movement->WarpToPosition(m_navMeshLocationEnd, m_rotationEnd);
    movement->WarpNonNavMesh(m_offNavMeshLocationStart, m_rotationStart);
}

InstructionBaseRunResult CharacterInstructioEnterFromDocked::Run() {
    CharacterAvatar* self = GetAvatar();
    CharacterMovementController* movement = self ? self->GetMovementController() : nullptr;
    if (!movement) return InstructionBaseRunResult::IsFinished;
    // With an initial delay of 0.5, 0.25 per index and index 2, the wait is 1 second; index 0
    // waits just the initial delay. The timer is compared before it grows, so the tick that fills
    // it still waits and the walk starts on the next one.
    if (m_timer < m_initialDelay + m_delayPerIndex * static_cast<float>(m_index)) {
        m_timer += static_cast<float>(engine::Time::DeltaTime());
        return InstructionBaseRunResult::IsStillRunning;
    }
    if (!movement->WalkTowardsNavMeshPositionIsFinished()) return InstructionBaseRunResult::IsStillRunning;
    // Done only on arrival, because default movement would otherwise take over while the character
    // is still off the mesh.
    movement->UnlockMovementToDefault(false);
    return InstructionBaseRunResult::IsFinished;
}
