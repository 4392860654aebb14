/*
 * Decides from the instruction at the head of the runner's queue whether a trick may start.
 */
#include "game/flight/npc/NonPlayerShipInstructionBase.h"

#include "game/frame/core/InstructionRunner.h"

bool NonPlayerShipInstructionBase::AllowsTrick(const InstructionRunner& runner) {
    InstructionBase* head = runner.GetCurrentInstruction();
    if (!head) return true;
    if (!head->CanCancel()) return false;
    // An instruction that is not a ship behaviour cannot block tricks, so being cancellable is
    // enough.
    const auto* behaviour = dynamic_cast<const NonPlayerShipInstructionBase*>(head);
    return !behaviour || !behaviour->IsBlockingTricks();
}
