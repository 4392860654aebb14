/*
 * Walks a character to the cargo-bay door and hands it over to the landing place. Run looks up
 * character, ship and door again on each tick, so the loss of one ends the walk. m_openedDoor
 * pairs a single RequestOpen with a single EndOpenRequest, and arrival, giving up and cancelling
 * all pass through CloseDoor.
 */
#include "game/crew/instructions/CharacterInstructionDisembarkShip.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterEmbarkServices.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/systems/ShipSystems.h"

CharacterInstructionDisembarkShip::CharacterInstructionDisembarkShip(CharacterAvatar* avatar,
                                                                     std::function<void()> onDone, ShipSystems* ship)
    : CharacterInstructionBase(avatar), m_onDone(std::move(onDone)), m_ship(ship) {}

ShipSystems* CharacterInstructionDisembarkShip::GetShip() const {
    if (ShipSystems* s = m_ship.Get()) return s;
    // The fallback is stored in the mutable handle, so the lookup is repeated only when the handle
    // is empty again.
    m_ship = PositionConverter::GetShipSystems();
    return m_ship.Get();
}

void CharacterInstructionDisembarkShip::CloseDoor() {
    if (!m_openedDoor) return;
    // Cleared first, so a second call cannot end a request twice.
    m_openedDoor = false;
    if (ShipSystems* ship = GetShip())
        if (ShipExternalDoor* door = ship->GetCargoBayDoor()) door->EndOpenRequest();
}

void CharacterInstructionDisembarkShip::DoCancel() {
    // A cancelled walker must not leave the hull door open behind it.
    CloseDoor();
    if (m_onDone) m_onDone();
}

InstructionBaseRunResult CharacterInstructionDisembarkShip::Run() {
    CharacterAvatar* self = GetAvatar();
    ShipSystems* ship = GetShip();
    ShipExternalDoor* door = ship ? ship->GetCargoBayDoor() : nullptr;
    CharacterMovementController* movement = self ? self->GetMovementController() : nullptr;
    PositionConverter* converter = self ? self->GetPositionConverter() : nullptr;
    // Tested on every tick, so a take-off in mid-walk also ends it. The door request is given
    // back, but m_onDone is not called.
    if (!ShipInteriorServices::Get().IsShipLanded() || !door || !movement || !converter) {
        CloseDoor();
        return InstructionBaseRunResult::IsFinished;
    }
    const engine::Vector3 doorPoint = PositionConverter::WorldToNavMeshPoint(door->GetTransform().GetPosition());
    // At 1.5 m the door is asked to open, at exactly 2 m not yet. The flag keeps later ticks from
    // adding further requests.
    if (!m_openedDoor && engine::Vector3::Distance(converter->GetShipLocalPosition(), doorPoint) < c_doorOpenDistance) {
        door->RequestOpen();
        m_openedDoor = true;
    }
    if (!movement->WalkTowardsWithThresholdIsFinished(&movement->GetWalkPath(doorPoint, m_walkPath), c_walkThreshold,
                                                      this, false))
        return InstructionBaseRunResult::IsStillRunning;
    CloseDoor();
    movement->DisembarkShip(CharacterEmbarkServices::Get().GetLandedAtStation());
    if (m_onDone) m_onDone();
    return InstructionBaseRunResult::IsFinished;
}
