/*
 * Keeps track of the rooms a character stands in and the external door it touches, and places it
 * on a warp. Rooms are a list in entry order: EnterArea appends, LeaveArea removes, and
 * GetRoomArea searches from the newest back, passing over rooms that no longer exist.
 */
#include "game/crew/CharacterMovementController.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/PositionConverter.h"
#include "game/ship/ShipExternalDoor.h"
#include "game/ship/ShipRoomArea.h"

VX_REGISTER_COMPONENT(CharacterMovementController);

void CharacterMovementController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_positionConverter", m_positionConverter);
}

ShipRoomArea* CharacterMovementController::GetRoomArea() const {
    if (ShipRoomArea* initial = m_initialRoom.Get()) return initial;
    for (auto it = m_allShipRoomAreas.rbegin(); it != m_allShipRoomAreas.rend(); ++it)
        if (ShipRoomArea* room = it->Get()) return room;
    return m_lastShipRoomArea.Get();
}

void CharacterMovementController::EnterArea(ShipRoomArea* room) {
    // GetRoomArea prefers the initial room to the list, so keeping it would hide every room
    // entered.
    m_initialRoom.Reset();
    m_allShipRoomAreas.emplace_back(room);
}

void CharacterMovementController::LeaveArea(ShipRoomArea* room) {
    // Has to come before the erase. With A and B in the list, leaving A records nothing, and
    // leaving B then records B.
    if (m_allShipRoomAreas.size() == 1 && m_allShipRoomAreas.front() == room) m_lastShipRoomArea = room;
    auto it = std::find(m_allShipRoomAreas.begin(), m_allShipRoomAreas.end(), engine::Handle<ShipRoomArea>(room));
    // Removes one entry only, so a room entered twice must be left twice.
    if (it != m_allShipRoomAreas.end()) m_allShipRoomAreas.erase(it);
}

void CharacterMovementController::SetInitialRoom(ShipRoomArea* room) { m_initialRoom = room; }

void CharacterMovementController::ExternalDoorCollision(ShipExternalDoor* door) { m_externalDoor = door; }

ShipExternalDoor* CharacterMovementController::GetExternalDoor() const { return m_externalDoor.Get(); }

void CharacterMovementController::ExternalDoorCollisionEnd(ShipExternalDoor* door) {
    if (m_externalDoor == door) m_externalDoor.Reset();
}

void CharacterMovementController::WarpToPosition(const engine::Vector3& position, const engine::Quaternion& rotation) {
    PositionConverter* converter = m_positionConverter.Get();
    if (!converter) {
        // Without a converter the ship-local position is turned into a world point and set on the
        // transform itself.
        GetTransform().SetPositionAndRotation(PositionConverter::NavMeshToWorldPoint(position), rotation);
        return;
    }
    converter->SetByShipLocalPosition(position);
    converter->SetRotationWorld(rotation);
}
