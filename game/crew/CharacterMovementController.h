// How a character moves aboard. So far which ship rooms it stands in (in the order it entered
// them, as its trigger reports), the external door it touches, and warps of its position.
// Walking, attachment and drifts come later.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class PositionConverter;
class ShipExternalDoor;
class ShipRoomArea;

class CharacterMovementController : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // The initial room until a room is entered, then the room entered last among those it is
    // still in, else the room it left last.
    ShipRoomArea* GetRoomArea() const;
    void EnterArea(ShipRoomArea* room);
    void LeaveArea(ShipRoomArea* room);
    void ClearRoomAreas() { m_allShipRoomAreas.clear(); }
    void SetInitialRoom(ShipRoomArea* room);
    const std::vector<engine::Handle<ShipRoomArea>>& GetRoomAreas() const { return m_allShipRoomAreas; }

    void ExternalDoorCollision(ShipExternalDoor* door);
    // Forgets the door only when it is the one remembered.
    void ExternalDoorCollisionEnd(ShipExternalDoor* door);
    ShipExternalDoor* GetExternalDoor() const;

    // Puts the character at a ship-local position with a world rotation.
    void WarpToPosition(const engine::Vector3& position, const engine::Quaternion& rotation);

    engine::Handle<PositionConverter> m_positionConverter;
    std::vector<engine::Handle<ShipRoomArea>> m_allShipRoomAreas;
    engine::Handle<ShipRoomArea> m_lastShipRoomArea;
    engine::Handle<ShipRoomArea> m_initialRoom;
    engine::Handle<ShipExternalDoor> m_externalDoor;
};
