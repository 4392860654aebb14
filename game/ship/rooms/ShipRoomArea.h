// One room of the player ship: its trigger volumes (the colliders on its own object), its air
// and light, the rooms it opens onto through internal doors and the external doors in its hull.
// Everything but the colliders and the alert count is wired by the ship's scene data.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "game/ship/rooms/ShipRoomLighting.h"

class ShipExternalDoor;
class ShipOpenableDoor;

class ShipRoomArea : public engine::Component {
public:
    // One neighbour and the internal doors between the two rooms. Each room lists the other.
    struct ShipRoomConnection {
        std::vector<engine::Handle<ShipOpenableDoor>> m_doors;
        engine::Handle<ShipRoomArea> m_toRoom;

        ShipRoomArea* GetConnectedToRoom() const { return m_toRoom.Get(); }
        const std::vector<engine::Handle<ShipOpenableDoor>>& GetAllDoors() const { return m_doors; }
        void VisitFields(engine::FieldVisitor& v);
    };

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

    const std::vector<engine::Handle<engine::Collider>>& GetRoomColliders() const { return m_roomColliders; }
    bool IsCorridor() const { return m_isCorridor; }
    const std::vector<ShipRoomConnection>& GetConnectedRooms() const { return m_connections; }
    const std::vector<engine::Handle<ShipExternalDoor>>& GetExternalDoors() const { return m_externalDoors; }
    ShipRoomAtmosphere* GetAtmosphere() const { return m_atmosphere.Get(); }
    ShipRoomLighting* GetLighting() const { return m_lighting.Get(); }
    // World position of the reference point; the room's own position when none is set.
    engine::Vector3 GetRoomPosition() const;

    engine::Color GetEmissiveLighting() const;
    engine::Color GetHighlightLighting() const;
    engine::Color GetShadowLighting() const;

    // Counted: every SetAlert is paired with one RemoveAlert by its caller.
    void SetAlert() { ++m_alertCounter; }
    void RemoveAlert() { --m_alertCounter; }
    bool IsShowingAlert() const { return m_alertCounter > 0; }

    // True when one of the room's colliders has world bounds holding the point.
    bool ContainsPoint(const engine::Vector3& worldPosition) const;

    engine::Handle<ShipRoomLighting> m_lighting;
    engine::Handle<ShipRoomAtmosphere> m_atmosphere;
    std::vector<ShipRoomConnection> m_connections;
    std::vector<engine::Handle<ShipExternalDoor>> m_externalDoors;
    engine::Handle<engine::Transform> m_roomPosition;
    bool m_isCorridor = false;
    bool m_useAwayTeamLighting = false;
    // An away-team level's lighting group; any component that gives room lighting colours.
    engine::Handle<engine::Component> m_awayTeamLighting;
    std::vector<engine::Handle<engine::Collider>> m_roomColliders;
    int m_alertCounter = 0;

private:
    const class RoomLightingColours* GetColourSource() const;
};
