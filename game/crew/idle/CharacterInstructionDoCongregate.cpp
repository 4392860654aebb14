/*
 * Counts the character into the area on begin and out again on finish or cancel, and in between
 * refreshes its pose from the area's state on each Run. The slot is only read here, to tell whose
 * turn it is to talk; returning it is left to the instruction that booked it.
 */
#include "game/crew/idle/CharacterInstructionDoCongregate.h"

#include <memory>

#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/instructions/CharacterInstructionAnimationNonInterruptable.h"
#include "engine/core/Transform.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"

CharacterInstructionDoCongregate::CharacterInstructionDoCongregate(CharacterAvatar* characterAvatar,
                                                                   BattleStationCongregationArea* area,
                                                                   BattleStationCongregationArea::SlotInformation* slot,
                                                                   bool shouldEverLeave)
    : CharacterInstructionBase(characterAvatar), m_area(area), m_shouldEverLeave(shouldEverLeave), m_slot(slot) {}

// The m_counted flag keeps a repeated begin from counting the same character twice.
void CharacterInstructionDoCongregate::DoBegin() {
    if (BattleStationCongregationArea* area = m_area.Get(); area && !m_counted) {
        area->SetIsCongregating(true);
        m_counted = true;
    }
}

void CharacterInstructionDoCongregate::Leave() {
    // Counted once in, counted once out, whichever way it ends.
    if (!m_counted) return;
    // Cleared even if the area has gone, so a later call has nothing left to undo.
    m_counted = false;
    if (BattleStationCongregationArea* area = m_area.Get()) area->SetIsCongregating(false);
}

InstructionBaseRunResult CharacterInstructionDoCongregate::Run() {
    // Once getting up has been queued, another Run must not queue it a second time.
    if (m_hasLeft) return InstructionBaseRunResult::IsFinished;
    BattleStationCongregationArea* area = m_area.Get();
    CharacterAvatar* self = GetAvatar();
    if (!area || !self) return InstructionBaseRunResult::IsFinished;
    const bool seated = area->GetAnimationStyle() == BattleStationCongregationArea::SlotPositionAnimationStyle::Seated;
    CharacterAnimation* animation = self->GetAnimation();
    if (animation) {
        if (seated) animation->SetIsSitting();
        // Someone alone neither talks nor listens. With two present and talking index 1, the
        // character in slot 1 chats and the one in slot 0 listens; without a slot it listens.
        if (area->GetNumberActive() > 1) {
            if (m_slot && m_slot->m_index == area->GetTalkingIndex())
                animation->SetIsChatting();
            else
                animation->SetIsListening();
        }
    }
    // Two conditions must hold to leave: the area ends the gathering and this character may go.
    if (!area->ShouldEndCongregate() || !m_shouldEverLeave) return InstructionBaseRunResult::IsStillRunning;
    if (!seated) return InstructionBaseRunResult::IsFinished;
    m_hasLeft = true;
    // Up from the table before walking on; the character keeps its size.
    const float scale = self->GetTransform().GetLocalScale().x;
    // Queued before finishing, so the character gets up before it does anything else. Without a
    // runner it finishes with no animation.
    if (InstructionRunner* runner = self->GetInstructionRunner())
        runner->QueueSubAction(MakeInstruction<CharacterInstructionAnimationNonInterruptable>(
                                   self, nullptr, nullptr, nullptr, nullptr, "TableStand", nullptr, 0.0f, scale, 0.0f),
                               this);
    return InstructionBaseRunResult::IsFinished;
}
