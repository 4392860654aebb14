// Walks a character to the nearest standing point of an item and runs the item's use contract
// there: started once on arrival, pumped each tick until the item says it is finished. Stepping
// out of reach (with some slack once in use) walks it back; a burning character never starts.
// Cancelling it cancels the contract on the item.
#pragma once

#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/interaction/InteractiveItem.h"

class CharacterInstructionInteractWithItem : public CharacterInstructionBase {
public:
    CharacterInstructionInteractWithItem(CharacterAvatar* avatar, InteractiveItem::ContractPtr contract);

    bool CanCancel() override { return true; }
    void DoCancel() override;
    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;
    std::string GetDebugInfo() override;

    const InteractiveItem::ContractPtr& GetContract() const { return m_contract; }
    // The item stands in an area outside the ship (an engine).
    bool IsExternalEngine() const;
    bool HasStartedInteraction() const { return m_hasStartedInteraction; }

private:
    void ClearProgress();

    InteractiveItem::ContractPtr m_contract;
    bool m_hasStartedInteraction = false;
    bool m_interactedLastFrame = false;
    CharacterMovementController::WalkPath m_cachedWalkPath;
};
