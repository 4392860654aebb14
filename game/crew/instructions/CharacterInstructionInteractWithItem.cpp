/*
 * Carries out one contract between a character and an item. Each Run checks the contract, asks the
 * item where to stand, and then either walks there or works on the item with StartContract first
 * and PumpContract after. When the item reports the work done, FinishContract closes it; if the
 * use becomes impossible, CancelContract does. The progress display is cleared at the beginning,
 * at the end, on cancel and whenever the character is out of reach.
 */
#include "game/crew/instructions/CharacterInstructionInteractWithItem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/navigation/PositionConverter.h"

namespace {
constexpr float c_keepUsingSlack = 1.15f;
constexpr float c_walkThreshold = 0.2f;

// Prefers the converter's world position and falls back to the transform for a character without a
// converter.
engine::Vector3 WorldPositionOf(const CharacterAvatar& character) {
    if (const PositionConverter* converter = character.GetPositionConverter()) return converter->GetWorldPosition();
    return character.GetTransform().GetPosition();
}

bool IsOnFire(const CharacterAvatar& character) {
    const CharacterFireController* fire = character.GetFireController();
    return fire && fire->IsOnFire();
}
}  // namespace

CharacterInstructionInteractWithItem::CharacterInstructionInteractWithItem(CharacterAvatar* avatar,
                                                                           InteractiveItem::ContractPtr contract)
    : CharacterInstructionBase(avatar), m_contract(std::move(contract)) {}

void CharacterInstructionInteractWithItem::ClearProgress() {
    if (CharacterAvatar* avatar = GetAvatar())
        if (CharacterInMissionController* controller = avatar->GetInMissionController())
            controller->SetCurrentActionProgress(0.0f, false, std::nullopt);
}

void CharacterInstructionInteractWithItem::DoBegin() { ClearProgress(); }
void CharacterInstructionInteractWithItem::DoFinish() { ClearProgress(); }

void CharacterInstructionInteractWithItem::DoCancel() {
    ClearProgress();
    if (!m_contract) return;
    // The item may be gone before its contract, and then there is nobody to tell.
    if (InteractiveItem* item = m_contract->m_forItem.Get()) item->CancelContract(*m_contract);
}

// Goes by the item's area override alone: without an override, or without an item, the answer is
// false.
bool CharacterInstructionInteractWithItem::IsExternalEngine() const {
    const InteractiveItem* item = m_contract ? m_contract->m_forItem.Get() : nullptr;
    const NavMeshArea* area = item ? item->GetContainerAreaOverride() : nullptr;
    return area && area->IsExternalToShip();
}

std::string CharacterInstructionInteractWithItem::GetDebugInfo() {
    const InteractiveItem* item = m_contract ? m_contract->m_forItem.Get() : nullptr;
    return item ? item->GetGameObject().GetName() : std::string("(item gone)");
}

InstructionBaseRunResult CharacterInstructionInteractWithItem::Run() {
    using Result = InstructionBaseRunResult;
    CharacterAvatar* avatar = GetAvatar();
    InteractiveItem* item = m_contract ? m_contract->m_forItem.Get() : nullptr;
    if (!avatar || !item) return Result::IsFinished;
    InteractiveItem::InteractionContract& contract = *m_contract;
    // Comes before any movement or work, so a contract withdrawn during the walk ends it on the
    // next tick.
    if (!item->IsContractStillValid(contract) || item->HasContractBeenCancelled(contract)) {
        item->CancelContract(contract);
        return Result::IsFinished;
    }
    avatar->ResetTimeSinceOrderGiven();

    const engine::Vector3 here = WorldPositionOf(*avatar);
    // Asked again on each tick from the current position, so the place to stand may change on the
    // way.
    InteractionPosition* position = item->GetInteractionStartPosition(here);
    if (!position) {
        // Nowhere to stand (the item has logged it): the use cannot happen.
        item->CancelContract(contract);
        return Result::IsFinished;
    }
    const engine::Vector3 point = position->GetPosition();
    float reach = position->GetNearnessThreshold();
    if (m_interactedLastFrame) reach *= c_keepUsingSlack;

    if (engine::Vector3::Distance(here, point) > reach) {
        ClearProgress();
        // Drops the extra reach, so the character must come back within the plain threshold.
        // m_hasStartedInteraction stays set, and the work then resumes with PumpContract.
        m_interactedLastFrame = false;
        if (CharacterMovementController* movement = avatar->GetMovementController()) {
            CharacterMovementController::WalkPath& path = movement->GetWalkPath(
                PositionConverter::WorldToNavMeshPoint(point), contract.m_navMeshArea.Get(), m_cachedWalkPath);
            // The result is ignored: arrival is decided by the distance test above on a later
            // tick.
            movement->WalkTowardsWithThresholdIsFinished(&path, c_walkThreshold, this, false);
        }
        return Result::IsStillRunning;
    }
    // Tested only within reach, so a burning character still walks to the item but cannot use it.
    if (IsOnFire(*avatar)) {
        item->CancelContract(contract);
        return Result::IsFinished;
    }

    if (CharacterMovementController* movement = avatar->GetMovementController())
        movement->RotateTowards(
            PositionConverter::WorldDirectionToNavMeshDirection(item->GetTransform().GetPosition() - here));
    // The value is inverted: a contract progress of 0.25 is passed on as 0.75 and falls to 0 as
    // the work completes.
    if (CharacterInMissionController* controller = avatar->GetInMissionController())
        controller->SetCurrentActionProgress(1.0f - item->GetContractProgress(), item->ShowContractProgress(),
                                             item->GetContractProgressIcon());
    m_interactedLastFrame = true;

    // The item may destroy itself in any of its steps.
    engine::Handle<InteractiveItem> alive(item);
    bool finished;
    // StartContract can already report the work as finished, and then PumpContract is never
    // called.
    if (!m_hasStartedInteraction) {
        m_hasStartedInteraction = true;
        finished = item->StartContract(contract, position);
    } else {
        finished = item->PumpContract(contract, position);
    }
    if (!finished) return Result::IsStillRunning;
    // Goes through the handle, because the raw item pointer may dangle after the step above.
    if (InteractiveItem* still = alive.Get()) still->FinishContract(contract, position);
    return Result::IsFinished;
}
