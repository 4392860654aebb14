// A door in a room's hull (the cargo-bay door). So far its scene data and open state; the open
// requests and the breach it makes come with the air system.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

class ShipRoomArea;

class ShipExternalDoor : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    ShipRoomArea* GetRoom() const;
    bool IsOpen() const { return m_externalDoorOpen; }
    bool IsOpenWithBreach() const { return m_isOpenWithBreach; }

    engine::Handle<ShipRoomArea> m_room;
    // Seconds in which this door alone would empty the whole ship; must be above 0.
    float m_totalShipDrainTime = 0.0f;
    engine::Handle<engine::Collider> m_physicsBlocker;
    engine::Handle<engine::Transform> m_breachPoint;
    bool m_externalDoorOpen = false;
    bool m_isOpenWithBreach = false;
};
