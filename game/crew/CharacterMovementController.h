// How a character moves aboard. So far which ship rooms it stands in (in the order it entered
// them, as its trigger reports), the external door it touches, and warps of its position.
// Walking, attachment and drifts come later.
#pragma once

#include <cstdint>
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
    enum class MovementMode : int32_t {
        DefaultOnboardShip = 0,
        Locked = 1,
        ExternalLaddering = 2,
        ExternalLoose = 3,
        ExternalLandableStation = 4,
        EscapePod = 5,
    };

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

    MovementMode GetCurrentMovementMode() const { return m_movementMode; }
    // The speed factor from the character's stats, and whether its gear provides gravity.
    void SetSpeedMultiplier(float speed, bool hasGravityBoots) {
        m_speedMultiplier = speed;
        m_hasGravityBoots = hasGravityBoots;
    }
    float GetSpeedMultiplier() const { return m_speedMultiplier; }
    bool HasGravityBoots() const { return m_hasGravityBoots; }

    engine::Handle<PositionConverter> m_positionConverter;
    MovementMode m_movementMode = MovementMode::DefaultOnboardShip;
    float m_speedMultiplier = 1.0f;
    bool m_hasGravityBoots = false;
    std::vector<engine::Handle<ShipRoomArea>> m_allShipRoomAreas;
    engine::Handle<ShipRoomArea> m_lastShipRoomArea;
    engine::Handle<ShipRoomArea> m_initialRoom;
    engine::Handle<ShipExternalDoor> m_externalDoor;
};
