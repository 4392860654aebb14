/*
 * Does its work in DoBegin: it books a slot, warps the character onto it and queues a gathering
 * that may never end by itself. Run merely keeps the instruction alive, so if no slot is found at
 * the start, Run does not look for one later.
 */
#include "game/crew/idle/CharacterInstructionDoBattleStationIdleSitOnly.h"

#include <memory>

#include "engine/core/Transform.h"
#include "game/crew/idle/BattleStationCrewIdleNavigation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/idle/CharacterInstructionDoCongregate.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/PositionConverter.h"

CharacterInstructionDoBattleStationIdleSitOnly::CharacterInstructionDoBattleStationIdleSitOnly(
    CharacterAvatar* avatar, BattleStationCrewIdleNavigation* idleInfo, NavMeshArea* navMeshArea)
    : CharacterInstructionBase(avatar), m_idleInfo(idleInfo), m_navMeshArea(navMeshArea) {}

void CharacterInstructionDoBattleStationIdleSitOnly::DoBegin() {
    CharacterAvatar* self = GetAvatar();
    BattleStationCrewIdleNavigation* idle = m_idleInfo.Get();
    if (!self || !idle) return;
    BattleStationCongregationArea* area = idle->GetAnyFreeConcgregationArea(true);
    BattleStationCongregationArea::SlotInformation* slot = area ? area->BookSlot(false) : nullptr;
    if (!slot) return;
    // Area and slot are recorded as a pair, and only once the booking has succeeded.
    m_congregatedArea = area;
    m_congregatedSlot = slot;
    // The warp replaces a walk, with the seat's world pose converted first. Without a transform or
    // movement controller the character gathers where it is.
    if (engine::Transform* at = slot->m_transform.Get())
        if (CharacterMovementController* movement = self->GetMovementController())
            movement->WarpToPosition(PositionConverter::WorldToNavMeshPoint(at->GetPosition()),
                                     PositionConverter::WorldRotationToLocalRotation(at->GetRotation()));
    // The final false is shouldEverLeave: the gathering goes on even when the area says it should
    // end.
    if (InstructionRunner* runner = self->GetInstructionRunner())
        runner->QueueSubAction(MakeInstruction<CharacterInstructionDoCongregate>(self, area, slot, false), this);
}
