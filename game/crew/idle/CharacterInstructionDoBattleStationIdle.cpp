/*
 * Gives back whatever node or slot the last round took, then queues the next activity as
 * sub-actions: a gathering nearby if the roll and the booking succeed, otherwise a walk to a free
 * node. The members record what is held, so GiveBack can return it from both Run and DoCancel.
 */
#include "game/crew/idle/CharacterInstructionDoBattleStationIdle.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/idle/BattleStationCrewIdleNavigation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/idle/CharacterInstructionDoCongregate.h"
#include "game/crew/movement/CharacterInstructionFaceDirection.h"
#include "game/crew/idle/CharacterInstructionIdleWalkToLocation.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/PositionConverter.h"

CharacterInstructionDoBattleStationIdle::CharacterInstructionDoBattleStationIdle(
    CharacterAvatar* avatar, BattleStationCrewIdleNavigation* idleInfo, NavMeshArea* navMeshArea)
    : CharacterInstructionBase(avatar), m_idleInfo(idleInfo), m_navMeshArea(navMeshArea) {}

// The handles are resolved at the moment of return; if the area or navigation has gone, only the
// local record is cleared. A held slot still answers true then, so the next choice is a walk all
// the same.
bool CharacterInstructionDoBattleStationIdle::GiveBack() {
    bool gathered = false;
    if (m_congregatedSlot) {
        if (BattleStationCongregationArea* area = m_congregatedArea.Get()) area->ReturnSlot(m_congregatedSlot);
        m_congregatedSlot = nullptr;
        m_congregatedArea = nullptr;
        gathered = true;
    }
    if (m_currentIdleNavPoint) {
        if (BattleStationCrewIdleNavigation* idle = m_idleInfo.Get()) idle->ReturnWalkNode(*m_currentIdleNavPoint);
        m_currentIdleNavPoint.reset();
    }
    return gathered;
}

InstructionBaseRunResult CharacterInstructionDoBattleStationIdle::Run() {
    const bool justGathered = GiveBack();
    CharacterAvatar* self = GetAvatar();
    BattleStationCrewIdleNavigation* idle = m_idleInfo.Get();
    InstructionRunner* runner = self ? self->GetInstructionRunner() : nullptr;
    if (!idle || !runner) return InstructionBaseRunResult::IsStillRunning;
    // Right after a gathering the roll is skipped. Otherwise a roll of 0.9 looks for a gathering,
    // while 0.5 goes straight to the walk nodes.
    if (!justGathered && engine::SharedRandom::Value() > 0.8f) {
        BattleStationCongregationArea* area = idle->GetValidCongregationArea(self->GetTransform().GetPosition());
        BattleStationCongregationArea::SlotInformation* slot = area ? area->BookSlot(true) : nullptr;
        if (slot && slot->m_transform) {
            // Recorded before the walk is queued, so a cancel on the way there already returns the
            // slot.
            m_congregatedArea = area;
            m_congregatedSlot = slot;
            engine::Transform* at = slot->m_transform.Get();
            runner->QueueSubAction(MakeInstruction<CharacterInstructionIdleWalkToLocation>(
                                       self, PositionConverter::WorldToNavMeshPoint(at->GetPosition()), m_navMeshArea),
                                   this);
            runner->QueueSubAction(
                MakeInstruction<CharacterInstructionFaceDirection>(self, at, false, engine::Vector3{}, 5.0f, 1.0f),
                this);
            runner->QueueSubAction(MakeInstruction<CharacterInstructionDoCongregate>(self, area, slot, true), this);
            return InstructionBaseRunResult::IsStillRunning;
        }
        // A slot without a transform gives nowhere to walk to. It was not recorded above, so
        // GiveBack would miss it.
        if (slot) area->ReturnSlot(slot);
    }
    // With no free node the member stays empty and nothing is queued; the next Run tries again.
    if ((m_currentIdleNavPoint = idle->GetAvailableWalkNode()))
        runner->QueueSubAction(
            MakeInstruction<CharacterInstructionIdleWalkToLocation>(self, *m_currentIdleNavPoint, m_navMeshArea), this);
    return InstructionBaseRunResult::IsStillRunning;
}
