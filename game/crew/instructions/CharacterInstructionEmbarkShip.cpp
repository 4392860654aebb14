/*
 * Stages a boarding scene and leaves the walking and sitting to sub-actions. The first Run that
 * finds a character and a ship does all the work: it takes the holds, warps the character to a
 * start point, and queues the walk and then the seat. The next Run finishes at once. Finishing and
 * cancelling both lead to Unstage, which gives back what Stage and Run took.
 */
#include "game/crew/instructions/CharacterInstructionEmbarkShip.h"

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterEmbarkServices.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/instructions/CharacterInstructioEnterFromDocked.h"
#include "game/crew/instructions/CharacterInstructionInteractWithItem.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystems.h"

CharacterInstructionEmbarkShip::CharacterInstructionEmbarkShip(CharacterAvatar* avatar, int index, bool findSeat,
                                                               ShipSystems* ship)
    : CharacterInstructionBase(avatar), m_index(index), m_findSeat(findSeat), m_ship(ship) {}

ShipSystems* CharacterInstructionEmbarkShip::GetShip() const {
    if (ShipSystems* s = m_ship.Get()) return s;
    m_ship = PositionConverter::GetShipSystems();
    return m_ship.Get();
}

// Does not test m_staged itself. It relies on Run getting here once, which m_hasQueuedSubAction
// ensures; a second call would take holds that Unstage releases only once.
void CharacterInstructionEmbarkShip::Stage() {
    m_staged = true;
    if (ShipSystems* ship = GetShip())
        if (ShipExternalDoor* door = ship->GetCargoBayDoor()) {
            door->SetBreachBlocked(true);
            door->RequestOpen();
        }
    CharacterEmbarkServices::Get().SetEmbarkStaging(true);
}

void CharacterInstructionEmbarkShip::Unstage() {
    // Nothing was asked for before the first tick.
    if (!m_staged) return;
    // Cleared before anything is released, so a repeated call cannot give the holds back twice.
    m_staged = false;
    // Character and ship are looked up separately: if one is gone, the other is still released,
    // and the staging and camera calls below still run.
    if (CharacterAvatar* self = GetAvatar()) {
        if (CharacterHealthState* health = self->GetHealthState()) health->SetNearlyInvincible(false);
        if (CharacterMovementController* movement = self->GetMovementController())
            movement->UnlockMovementToDefault(false);
    }
    if (ShipSystems* ship = GetShip())
        if (ShipExternalDoor* door = ship->GetCargoBayDoor()) {
            door->SetBreachBlocked(false);
            door->EndOpenRequest();
        }
    CharacterEmbarkServices& services = CharacterEmbarkServices::Get();
    services.SetEmbarkStaging(false);
    services.SetInteriorCamera();
}

InstructionBaseRunResult CharacterInstructionEmbarkShip::Run() {
    if (m_hasQueuedSubAction) return InstructionBaseRunResult::IsFinished;
    CharacterAvatar* self = GetAvatar();
    ShipSystems* ship = GetShip();
    // Leaves before Stage, so Unstage has nothing to undo.
    if (!self || !ship) return InstructionBaseRunResult::IsFinished;
    Stage();
    if (CharacterHealthState* health = self->GetHealthState()) health->SetNearlyInvincible(true);
    CharacterMovementController* movement = self->GetMovementController();
    const auto& starts = ship->GetAwayTeamEmbarkStartTransforms();
    const auto& ends = ship->GetAwayTeamEmbarkEndTransforms();
    // The index wraps around the list: index 3 with two points gives 3 % 2 = 1, the second one.
    // Starts and ends wrap by their own sizes, and the empty test avoids a modulo by zero.
    engine::Transform* start = starts.empty() ? nullptr : starts[static_cast<size_t>(m_index) % starts.size()].Get();
    engine::Transform* end = ends.empty() ? nullptr : ends[static_cast<size_t>(m_index) % ends.size()].Get();
    // Without both points the warp and walk are skipped, but the staging stays and the seat search
    // still runs.
    if (movement && start && end) {
        movement->SetNavMeshArea(ship->GetDefaultNavMeshArea());
        movement->UnlockMovementToDefault(false);
        movement->ClearRoomAreas();
        const engine::Vector3 startPoint = PositionConverter::WorldToNavMeshPoint(start->GetPosition());
        const engine::Quaternion startRotation = PositionConverter::WorldRotationToLocalRotation(start->GetRotation());
        movement->WarpToPosition(startPoint, startRotation);
        // This lock lasts beyond Run; Unstage releases it with UnlockMovementToDefault.
        movement->LockMovement(nullptr, nullptr);
        if (InstructionRunner* runner = self->GetInstructionRunner())
            runner->QueueSubAction(
                MakeInstruction<CharacterInstructioEnterFromDocked>(
                    self, m_index, PositionConverter::WorldToNavMeshPoint(end->GetPosition()), startPoint,
                    PositionConverter::WorldRotationToLocalRotation(end->GetRotation()), startRotation, 0.0f, 0.0f),
                this);
    }
    // Then to the first free passenger seat that will take it; with none free it stays where it arrives.
    if (m_findSeat)
        if (ShipStations* stations = ship->GetShipStations())
            for (const auto& handle : stations->GetPassengerSeatStations()) {
                Station* seat = handle.Get();
                // A seat is passed over if it offers this character no interaction or already has
                // a contract. With the first seat taken and the second free, the second is chosen.
                const InteractiveItem::InteractionOption* option = seat ? seat->GetInteraction(self) : nullptr;
                if (!option || !seat->GetCurrentContracts().empty()) continue;
                // The contract is created now, before the walk is over, so another passenger
                // boarding meanwhile already finds the seat taken.
                if (InstructionRunner* runner = self->GetInstructionRunner())
                    runner->QueueSubAction(MakeInstruction<CharacterInstructionInteractWithItem>(
                                               self, seat->CreateContract(self, *option)),
                                           this);
                break;
            }
    // Set even if nothing was queued, so the next Run finishes in that case too.
    m_hasQueuedSubAction = true;
    return InstructionBaseRunResult::IsStillRunning;
}
